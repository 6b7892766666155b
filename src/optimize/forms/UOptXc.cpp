/*
 * Builds the profile-cutting form: stock rows (code and stock length) with tick boxes, the cut
 * sizes of the current row, a kerf field and a cap on how many sizes one bar may carry. Making a
 * row current reloads m_sizes and the size list from the project. btnOkClick visits each ticked
 * row in list order, makes it current so the sizes reload, and runs a TD1Ga job through the shared
 * BeginRun, RunItem and EndRun sequence.
 */
#include "optimize/forms/UOptXc.h"

#include "data/UnitData.h"
#include "optimize/D1Ga.h"
#include "optimize/forms/OptLists.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QTreeWidget>
#include <QVBoxLayout>

TfrmOptXC::TfrmOptXC(const QString& proID, QWidget* parent)
    : TOptRunForm(proID, "frmOptXC", QStringLiteral("型材优化"), parent)
{
    lstXcList = MakeList("lstXcList", {QStringLiteral("选择"), QStringLiteral("型材代码"), QStringLiteral("原材长")});
    lstSize = MakeList("lstSize", {QStringLiteral("选择"), QStringLiteral("长度(mm)"), QStringLiteral("数量")});
    grpSize = MakeGroup("grpSize", QStringLiteral("型材下料尺寸列表"), lstSize);

    auto* lists = new QHBoxLayout;
    lists->addWidget(MakeGroup("grpXcList", QStringLiteral("使用的型材列表"), lstXcList), 1);
    lists->addWidget(grpSize, 1);

    txtBladeWidth = new QLineEdit;
    txtBladeWidth->setObjectName(QStringLiteral("txtBladeWidth"));
    txtBladeWidth->setMaximumWidth(80);
    cbSizeCate = new QComboBox;
    cbSizeCate->setObjectName(QStringLiteral("cbSizeCate"));
    // Index 0 means no limit, and entries 1 to 8 sit at the index equal to their number.
    cbSizeCate->addItem(QStringLiteral("不限"));
    for (int n = 1; n <= 8; ++n)
        cbSizeCate->addItem(QString::number(n));
    auto* options = new QHBoxLayout;
    options->addWidget(new QLabel(QStringLiteral("刀口损耗：")));
    options->addWidget(txtBladeWidth);
    options->addSpacing(24);
    options->addWidget(new QLabel(QStringLiteral("每根原材最多切割   ")));
    options->addWidget(cbSizeCate);
    options->addWidget(new QLabel(QStringLiteral("种尺寸。")));
    options->addStretch();

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(lists, 1);
    layout->addLayout(options);
    layout->addLayout(RunRow("btnOk"));
    resize(640, 460);

    cbSizeCate->setCurrentIndex(0);
    // The kerf field starts from the system setting; each run parses the field again.
    txtBladeWidth->setText(Figure(sysSet.Blade));
    FillXcList();
    connect(lstXcList, &QTreeWidget::currentItemChanged, this, &TfrmOptXC::lstXcListChange);
    // Ticking a row also calls lstXcListChange, which always reloads the current row, not
    // necessarily the one ticked.
    connect(lstXcList, &QTreeWidget::itemChanged, this, &TfrmOptXC::lstXcListChange);
}

void TfrmOptXC::FillXcList()
{
    // Signals are blocked because clearing changes the current item, and m_stocks is refilled only
    // after the clear.
    const QSignalBlocker detached(lstXcList);
    lstXcList->clear();
    m_stocks = ProjectProfileStocks(proID);
    for (int row = 0; row < m_stocks.size(); ++row)
        AddRow(lstXcList, {RowNumber(row), m_stocks[row].code, Figure(m_stocks[row].length)}, true);
}

void TfrmOptXC::lstXcListChange()
{
    const int row = lstXcList->indexOfTopLevelItem(lstXcList->currentItem());
    // With no current row the size list is left as it was. m_stocks and the rows are filled in the
    // same order, so row indexes m_stocks.
    if (row < 0)
        return;
    const TProfileStock& stock = m_stocks[row];
    grpSize->setTitle(stock.code + QStringLiteral(" / ") + Figure(stock.length) + QStringLiteral(" 的下料尺寸："));
    lstSize->clear();
    m_sizes = ProjectProfileSizes(proID, stock.code);
    for (int i = 0; i < m_sizes.size(); ++i)
        AddRow(lstSize, {RowNumber(i), Figure(m_sizes[i].length), Figure(m_sizes[i].count)});
}

void TfrmOptXC::btnOkClick()
{
    const std::optional<double> kerf = ReadKerf(txtBladeWidth->text());
    if (!kerf) {
        ShowInfo(QStringLiteral("数字非法！"));
        txtBladeWidth->setFocus();
        return;
    }
    const int generations = OptGenerations(sysSet.OptT1);
    // Index 0 gives kNoKindLimit; otherwise the entry's text is the cap, for example "3" gives 3.
    const int maxCutCate = cbSizeCate->currentIndex() <= 0 ? kNoKindLimit : cbSizeCate->currentText().toInt();

    // The bar's maximum counts every row; unticked or unaccepted rows do not step it.
    BeginRun(TRunPlans::TKind::Profile, lstXcList->topLevelItemCount());
    for (int row = 0; row < lstXcList->topLevelItemCount() && !isStop; ++row) {
        QTreeWidgetItem* item = lstXcList->topLevelItem(row);
        if (item->checkState(0) != Qt::Checked)
            continue;
        {
            // The signal is blocked and lstXcListChange is called below instead, so m_sizes
            // reloads even when the row is already current and no signal would come.
            const QSignalBlocker quiet(lstXcList);
            lstXcList->setCurrentItem(item);
        }
        lstXcListChange();
        const TProfileJob job = MakeProfileJob(m_stocks[row], m_sizes, *kerf, generations, maxCutCate);
        TD1Ga ga(job.rawArr, job.eleArr, job.prm);
        // The store callback captures job and ga by reference; both outlive RunItem, which runs
        // the callback before it returns.
        if (RunItem(ga, generations, [&] { return Plans().StoreProfile(job, ga); }))
            StepOverall();
        QCoreApplication::processEvents();
    }
    EndRun(QStringLiteral("型材切割方案计算完毕！"));
}
