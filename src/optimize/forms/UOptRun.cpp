/*
 * Holds the run sequence of the optimization forms. RunRow builds the overall bar and the start
 * button, whose click calls the subclass's RunAll. RunAll then calls BeginRun, RunItem for each
 * item with StepOverall on success, and finally EndRun. BeginRun opens the TRunPlans that Plans()
 * and EndRun use, and RunItem sets m_running so that the progress window's accept and cancel reach
 * the worker that is running.
 */
#include "optimize/forms/UOptRun.h"

#include "data/UnitData.h"
#include "data/forms/UiHelpers.h"
#include "optimize/OptWorker.h"
#include "optimize/forms/OptRelay.h"
#include "optimize/forms/UnitCulcControler.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QProgressBar>
#include <QPushButton>

TOptRunForm::TOptRunForm(QString proID_, const char* objectName, const QString& caption, QWidget* parent)
    : QDialog(parent), proID(std::move(proID_)), sysSet(GetSysSet())
{
    setObjectName(QString::fromLatin1(objectName));
    setWindowTitle(caption);
}

QBoxLayout* TOptRunForm::RunRow(const char* buttonName)
{
    auto* row = new QHBoxLayout;
    pbAll = new QProgressBar;
    pbAll->setObjectName(QStringLiteral("pbAll"));
    pbAll->setRange(0, 1);
    pbAll->setValue(0);
    row->addWidget(pbAll, 1);
    QPushButton* start = AddButton(row, buttonName, QStringLiteral("开始优化计算"));
    connect(start, &QPushButton::clicked, this, [this] { RunAll(); });
    return row;
}

void TOptRunForm::BeginRun(TRunPlans::TKind kind, int items)
{
    m_plans.emplace(kind, proID);
    isStop = false;
    // With no items a 0..0 range would show a busy bar, so the maximum is at least 1.
    pbAll->setRange(0, std::max(items, 1));
    pbAll->setValue(0);
}

bool TOptRunForm::RunItem(TOptWorker& worker, int generations, const std::function<TPlanOutcome()>& store)
{
    TfrmCulcControler progress(this);
    progress.SetTotalMaximum(generations);
    connect(&progress, &TfrmCulcControler::calcAccept, this, &TOptRunForm::ReciveStop);
    connect(&progress, &TfrmCulcControler::calcCancel, this, &TOptRunForm::ReciveStop1);

    bool finished = false;
    // Runs on this thread while the worker waits: it stores the plan unless the run was stopped,
    // then closes the progress window.
    TOptRelay relay(progress, [&] {
        if (!isStop) {
            // A plan the database refused ends the run as stopped, so it is
            // not reported as complete and deletes no further plans.
            if (store() == TPlanOutcome::Failed)
                isStop = true;
            else
                progress.ReciveMsg();
        }
        progress.CloseByRun();
        finished = true;
    });
    m_running = &worker;
    worker.SetObserver(&relay);
    worker.Start();
    // Returns once the window closes, either through CloseByRun or through the user's cancel.
    ShowModal(progress);
    // After a cancel the worker still reports its end; the user cannot start
    // anything meanwhile.
    while (!finished)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents | QEventLoop::ExcludeUserInputEvents);
    // The worker's thread is joined only after its Finished report has been handled.
    worker.Wait();
    worker.SetObserver(nullptr);
    m_running = nullptr;
    return progress.isOk;
}

void TOptRunForm::StepOverall()
{
    pbAll->setValue(std::min(pbAll->value() + 1, pbAll->maximum()));
}

void TOptRunForm::EndRun(const QString& doneMessage)
{
    // Leftover plans are dropped only after a run that was not stopped. A failure to drop them
    // reports the run as stopped.
    if (!isStop && !m_plans->DropUnreplaced())
        isStop = true;
    m_plans.reset();
    ShowInfo(isStop ? QStringLiteral("已经停止计算!") : doneMessage);
}

void TOptRunForm::ReciveStop()
{
    if (m_running)
        m_running->Stop();
}

void TOptRunForm::ReciveStop1()
{
    ReciveStop();
    // Cancel stops the current worker and also ends the item loop of the form, which checks
    // isStop.
    isStop = true;
}
