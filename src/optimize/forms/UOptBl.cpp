/*
 * Builds the glass-cutting form: a category choice, the category's stock sheets with tick boxes,
 * the panes it must cut, and a tolerance field. Choosing a category reloads both lists from the
 * project data and restores the ticks kept in m_unticked, which RememberTick updates as the user
 * ticks sheets. btnOKClick shows each category in turn, gathers its ticked sheets and runs a
 * TD2Rect job through the shared TOptRunForm sequence of BeginRun, RunItem and EndRun.
 */
#include "optimize/forms/UOptBl.h"

#include "data/UnitData.h"
#include "data/forms/UiHelpers.h"
#include "optimize/UnitD2Rect.h"
#include "optimize/forms/OptLists.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSignalBlocker>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

QAction* MenuCommand(QMenu* menu, const char* name, const QString& caption)
{
    QAction* action = menu->addAction(caption);
    action->setObjectName(QString::fromLatin1(name));
    return action;
}

} // namespace

TfrmOptBl::TfrmOptBl(const QString& proID, QWidget* parent)
    : TOptRunForm(proID, "frmOptBl", QStringLiteral("玻璃切割优化"), parent)
{
    cbCateName = new QComboBox;
    cbCateName->setObjectName(QStringLiteral("cbCateName"));
    cbCateName->setMinimumWidth(160);
    // Gets the form as parent because no layout takes it. It stays hidden and holds the category
    // ids in the same order as cbCateName holds their names.
    cbCateID = new QComboBox(this);
    cbCateID->setObjectName(QStringLiteral("cbCateID"));
    cbCateID->hide();
    auto* categoryRow = new QHBoxLayout;
    categoryRow->addWidget(new QLabel(QStringLiteral("类别：")));
    categoryRow->addWidget(cbCateName);
    categoryRow->addStretch();

    lstBlYp = MakeList("lstBlYp", {QStringLiteral("选择"), QStringLiteral("长"), QStringLiteral("宽"),
                                   QStringLiteral("厚度")});
    lstBlYp->setContextMenuPolicy(Qt::CustomContextMenu);
    pmYp = new QMenu(this);
    pmYp->setObjectName(QStringLiteral("pmYp"));
    connect(MenuCommand(pmYp, "A1", QStringLiteral("全选(&A)")), &QAction::triggered, this, &TfrmOptBl::A1Click);
    pmYp->addSeparator();
    connect(MenuCommand(pmYp, "N2", QStringLiteral("全反选")), &QAction::triggered, this, &TfrmOptBl::N2Click);
    // The request position is in viewport coordinates, so it is mapped from the viewport before
    // the menu pops up.
    connect(lstBlYp, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { pmYp->popup(lstBlYp->viewport()->mapToGlobal(at)); });
    lstBlList = MakeList("lstBlList", {QStringLiteral("序号"), QStringLiteral("窗型代号"), QStringLiteral("长"),
                                       QStringLiteral("宽"), QStringLiteral("数量")});
    auto* lists = new QHBoxLayout;
    lists->addWidget(MakeGroup("grpYp", QStringLiteral("玻璃原片"), lstBlYp), 2);
    lists->addWidget(MakeGroup("grpBlList", QStringLiteral("使用的玻璃列表"), lstBlList), 3);

    txtGC = new QLineEdit(QStringLiteral("0"));
    txtGC->setObjectName(QStringLiteral("txtGC"));
    txtGC->setMaximumWidth(80);
    auto* options = new QHBoxLayout;
    options->addWidget(new QLabel(QStringLiteral("切割公差：")));
    options->addWidget(txtGC);
    options->addWidget(new QLabel(QStringLiteral("(例如301*301可以按照300*300切割)")));
    options->addStretch();

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(categoryRow);
    layout->addLayout(lists, 1);
    layout->addLayout(options);
    layout->addLayout(RunRow("btnOK"));
    resize(680, 460);

    // Signals from lstBlYp are connected only after this first fill, so the initial ticks are
    // never recorded as user choices.
    FillCategories();
    // The first category's sheets and panes show at once; an empty form looks like a project without glass.
    if (cbCateName->count() > 0)
        cbCateNameChange();
    // A choice of the user, even of the entry already shown, fills the lists.
    connect(cbCateName, &QComboBox::activated, this, &TfrmOptBl::cbCateNameChange);
    connect(lstBlYp, &QTreeWidget::itemChanged, this, &TfrmOptBl::RememberTick);
}

void TfrmOptBl::FillCategories()
{
    // Ids and names are collected in one pass, so entry i of each combo belongs to the same
    // category.
    m_categories = ProjectGlassCategories(proID);
    QStringList ids;
    QStringList names;
    for (const TGlassCategory& c : m_categories) {
        ids << c.id;
        names << c.name;
    }
    FillComboPair(cbCateID, cbCateName, ids, names);
}

QString TfrmOptBl::CurrentCateID() const
{
    return cbCateID->currentText();
}

void TfrmOptBl::cbCateNameChange()
{
    // Keeps the hidden id combo on the same index, so CurrentCateID returns the id of the name
    // shown.
    cbCateID->setCurrentIndex(cbCateName->currentIndex());
    const QString cateID = CurrentCateID();
    // value() gives an empty set for a category the user has not touched yet, so all of its sheets
    // start ticked.
    const QSet<QString> unticked = m_unticked.value(cateID);
    {
        // Rebuilding with signals blocked keeps the ticks set here from reaching RememberTick.
        // m_sheets is refilled before the rows, so row i always matches m_sheets[i].
        const QSignalBlocker quiet(lstBlYp);
        lstBlYp->clear();
        m_sheets = GlassSheets(cateID);
        for (const TGlassSheet& s : m_sheets) {
            QTreeWidgetItem* item = AddRow(lstBlYp, {QString(), Figure(s.length), Figure(s.width), s.houdu}, true);
            // Ticks are remembered by sheet id, not by row, so they survive a reload even if the
            // order changes.
            if (unticked.contains(s.id))
                item->setCheckState(0, Qt::Unchecked);
        }
    }
    lstBlList->clear();
    m_panes = ProjectGlassPanes(proID, cateID);
    for (int i = 0; i < m_panes.size(); ++i) {
        const TGlassPane& p = m_panes[i];
        AddRow(lstBlList, {RowNumber(i), p.winCode, Figure(p.length), Figure(p.width), Figure(p.count)});
    }
}

void TfrmOptBl::RememberTick(QTreeWidgetItem* item)
{
    const int row = lstBlYp->indexOfTopLevelItem(item);
    // itemChanged fires for any edit of a row; a row outside m_sheets is ignored.
    if (row < 0 || row >= m_sheets.size())
        return;
    QSet<QString>& unticked = m_unticked[CurrentCateID()];
    if (item->checkState(0) == Qt::Checked)
        unticked.remove(m_sheets[row].id);
    else
        unticked.insert(m_sheets[row].id);
}

// Each setCheckState emits itemChanged, so RememberTick records every row and the menu commands
// persist like single ticks.
void TfrmOptBl::SetAllTicks(Qt::CheckState state)
{
    for (int row = 0; row < lstBlYp->topLevelItemCount(); ++row)
        lstBlYp->topLevelItem(row)->setCheckState(0, state);
}

void TfrmOptBl::A1Click()
{
    SetAllTicks(Qt::Checked);
}

void TfrmOptBl::N2Click()
{
    SetAllTicks(Qt::Unchecked);
}

QVector<TGlassSheet> TfrmOptBl::TickedSheets() const
{
    QVector<TGlassSheet> ticked;
    // Stops at the shorter of the list and m_sheets, so a mismatch never indexes past m_sheets.
    for (int row = 0; row < lstBlYp->topLevelItemCount() && row < m_sheets.size(); ++row)
        if (lstBlYp->topLevelItem(row)->checkState(0) == Qt::Checked)
            ticked.append(m_sheets[row]);
    return ticked;
}

void TfrmOptBl::btnOKClick()
{
    const std::optional<int> tolerance = ReadTolerance(txtGC->text());
    if (!tolerance) {
        ShowInfo(QStringLiteral("数字非法！"));
        txtGC->setFocus();
        return;
    }
    // One parameter set, built before the loop, serves every category.
    const TD2RPrm prm = GlassRunPrm(OptGenerations(sysSet.OptT2), *tolerance);

    // The bar's maximum counts every category. Skipped or unaccepted categories do not step it, so
    // it can end short of full.
    BeginRun(TRunPlans::TKind::Glass, int(m_categories.size()));
    for (int i = 0; i < m_categories.size() && !isStop; ++i) {
        // setCurrentIndex does not emit activated, so cbCateNameChange is called explicitly. It
        // reloads m_sheets and m_panes, which TickedSheets and MakeGlassJob read.
        cbCateName->setCurrentIndex(i);
        cbCateNameChange();
        const QVector<TGlassSheet> sheets = TickedSheets();
        if (sheets.isEmpty())
            continue;
        const TGlassJob job = MakeGlassJob(m_categories[i], sheets, m_panes, prm);
        TD2Rect rect(job.rawArr, job.eleArr, job.prm);
        // The store callback captures job and rect by reference; both outlive RunItem, which runs
        // the callback before it returns.
        if (RunItem(rect, prm.OptTime, [&] { return Plans().StoreGlass(job, rect); }))
            StepOverall();
        // Lets the form repaint and handle pending events between categories.
        QCoreApplication::processEvents();
    }
    EndRun(QStringLiteral("玻璃切割优化排样方案计算完毕！"));
}
