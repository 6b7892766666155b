#pragma once
#include "data/BLL.h"
#include "optimize/RunPlans.h"

#include <QDialog>
#include <functional>
#include <optional>

class QBoxLayout;
class QProgressBar;
class TOptWorker;

// What the two optimization forms share: the run over the project's items
// one after the other, each on a worker thread with the progress window
// "计算控制器" shown modally, the plans stored as the items finish, the
// overall progress bar, the start button and the closing message.
class TOptRunForm : public QDialog {
    Q_OBJECT
public:
    const QString proID;

protected:
    TOptRunForm(QString proID, const char* objectName, const QString& caption, QWidget* parent);

    // The row with the overall progress bar and the start button "开始优化计算".
    QBoxLayout* RunRow(const char* buttonName);

    // The start button's command.
    virtual void RunAll() = 0;

    // Starts a run of `items` items storing into `kind`'s plan table.
    void BeginRun(TRunPlans::TKind kind, int items);
    TRunPlans& Plans() { return *m_plans; }
    // Runs `worker` with a progress window of `generations` generations;
    // `store` keeps its plan once it has finished, unless the run was
    // cancelled. True when the plan was accepted or completed.
    bool RunItem(TOptWorker& worker, int generations, const std::function<TPlanOutcome()>& store);
    void StepOverall();
    // Drops the plans of items a completed run did not reach and shows
    // `doneMessage`, or "已经停止计算!" after a cancel or a failed store.
    void EndRun(const QString& doneMessage);

    TSysSet sysSet;
    bool isStop = false;

private:
    void ReciveStop();  // accept: the optimizer ends after its current generation
    void ReciveStop1(); // cancel: the whole run stops as well

    std::optional<TRunPlans> m_plans;
    TOptWorker* m_running = nullptr;
    QProgressBar* pbAll = nullptr;
};
