/*
 * Defines every main-window command as a row of a static table and turns each row into a QAction
 * owned by the main window. A row holds the name its action gets, its caption, and a need:
 * nothing, an open project, or a selected window. It also holds the message shown when that need
 * is unmet and the TfrmMain member that opens its form. TMainActions indexes the actions by name.
 * Whether triggered or run by name, a command goes through the private Run, which checks the need
 * against the owner's ProID or SelectedWinID, ticks a checkable action, then calls the member.
 */
#include "app/UMainCommands.h"

#include "app/UnitMain.h"
#include "data/UnitData.h"

#include <QAction>
#include <QHash>
#include <QKeySequence>

namespace {

const QString kNeedProjectToAdd = QStringLiteral("请先打开或创建新工程后，再添加窗型！");
const QString kNeedEntryToView = QStringLiteral("请选择要查看的窗型！");
const QString kNeedProjectForReport = QStringLiteral("请先打开或创建工程！");

// The thirteen Report rows below share the need for an open project and the same refusal text.
TMainCommand Report(const QString& name, const QString& caption, void (TfrmMain::*open)())
{
    return {name, caption, TNeed::Project, kNeedProjectForReport, open};
}

} // namespace

const QVector<TMainCommand>& MainCommands()
{
    using M = TfrmMain;
    // A function-local static, built on the first call and kept for the life of the program.
    // TMainActions stores pointers to these entries, and they stay valid because the const vector
    // is never changed after it is built.
    static const QVector<TMainCommand> commands = {
        {"actNewPro", QStringLiteral("新建工程"), TNeed::Nothing, {}, &M::NewProject},
        {"actOpenPro", QStringLiteral("打开工程"), TNeed::Nothing, {}, &M::OpenProject},

        {"actDesignWin", QStringLiteral("设计窗型"), TNeed::Project, kNeedProjectToAdd, &M::DesignWindow},
        {"actSingleWin", QStringLiteral("单窗设计"), TNeed::Project, kNeedProjectToAdd, &M::SingleWindow},
        {"actEditWin", QStringLiteral("编辑窗型"), TNeed::Entry, QStringLiteral("请选择要修改的窗型！"),
         &M::EditWindow},
        {"actDelWin", QStringLiteral("删除窗型"), TNeed::Entry, QStringLiteral("请选择窗型后，再删除！"),
         &M::DeleteWindow},
        {"actWinRpt2", QStringLiteral("材料分2列显示"), TNeed::Entry, kNeedEntryToView,
         &M::OpenReportOf<TReportKind::Window2>},
        {"actWinRpt1", QStringLiteral("材料分1列显示"), TNeed::Entry, kNeedEntryToView,
         &M::OpenReportOf<TReportKind::Window1>},
        // Checkable: running one ticks it and unticks the other two.
        {"actViewLarge", QStringLiteral("显示大图"), TNeed::Nothing, {}, &M::LoadWindowList},
        {"actViewMedium", QStringLiteral("显示中图"), TNeed::Nothing, {}, &M::LoadWindowList},
        {"actViewSmall", QStringLiteral("显示小图"), TNeed::Nothing, {}, &M::LoadWindowList},

        {"actOptXc", QStringLiteral("型材优化"), TNeed::Project,
         QStringLiteral("请打开工程后，再进行型材优化计算！"), &M::OptimizeProfiles},
        {"actOptBl", QStringLiteral("玻璃优化"), TNeed::Project,
         QStringLiteral("请打开工程后，再进行玻璃切割优化计算！"), &M::OptimizeGlass},

        {"actXcTool", QStringLiteral(" 型材"), TNeed::Nothing, {}, &M::OpenProfileLibrary},
        {"actXcMenu", QStringLiteral("系列型材"), TNeed::Nothing, {}, &M::OpenProfileLibrary},
        {"actBoliTool", QStringLiteral("玻璃"), TNeed::Nothing, {}, &M::OpenGlassLibrary},
        {"actBoliMenu", QStringLiteral("玻璃设置"), TNeed::Nothing, {}, &M::OpenGlassLibrary},
        {"actWjFj", QStringLiteral("配套五金"), TNeed::Nothing, {}, &M::OpenHardwareSets},
        {"actWinKu", QStringLiteral("窗型图库"), TNeed::Nothing, {}, &M::OpenWindowLibrary},
        {"actSettingsTool", QStringLiteral("系统设置"), TNeed::Nothing, {}, &M::OpenSettings},
        {"actSettingsMenu", QStringLiteral("系统设置(&T)"), TNeed::Nothing, {}, &M::OpenSettings},
        {"actRestore", QStringLiteral("数据还原"), TNeed::Nothing, {}, &M::OpenRestore},
        {"actBackup", QStringLiteral("数据备份"), TNeed::Nothing, {}, &M::OpenBackup},
        {"actGuide", QStringLiteral("使用说明"), TNeed::Nothing, {}, &M::OpenGuide},
        {"actAbout", QStringLiteral("关于(&A)"), TNeed::Nothing, {}, &M::ShowAbout},

        Report("actRptDraw3", QStringLiteral("一行3个图"), &M::OpenReportOf<TReportKind::Drawings3>),
        Report("actRptDraw2", QStringLiteral("一行2个图"), &M::OpenReportOf<TReportKind::Drawings2>),
        Report("actRptProdV", QStringLiteral("材料竖向显示"), &M::OpenReportOf<TReportKind::ProductionV>),
        Report("actRptProdH", QStringLiteral("材料横向显示"), &M::OpenReportOf<TReportKind::ProductionH>),
        Report("actRptSumByWin", QStringLiteral("工程材料汇总表（按窗型）"), &M::OpenReportOf<TReportKind::SummaryByWin>),
        Report("actRptSumByMat1", QStringLiteral("报表格式1"), &M::OpenReportOf<TReportKind::SummaryByMat1>),
        Report("actRptSumByMat2", QStringLiteral("报表格式2"), &M::OpenReportOf<TReportKind::SummaryByMat2>),
        Report("actRptXcCut", QStringLiteral("型材切割方案表"), &M::OpenReportOf<TReportKind::ProfilePlans>),
        Report("actRptBlCut", QStringLiteral("玻璃切割方案表"), &M::OpenReportOf<TReportKind::GlassPlans>),
        Report("actRptXcList", QStringLiteral("工程型材下料表"), &M::OpenReportOf<TReportKind::ProfileList>),
        Report("actRptBlList", QStringLiteral("工程玻璃下料表"), &M::OpenReportOf<TReportKind::GlassList>),
        Report("actRptPjList", QStringLiteral("工程配件下料表"), &M::OpenReportOf<TReportKind::HardwareList>),
        Report("actRptWeight", QStringLiteral("成本核算-窗型重量表"), &M::OpenReportOf<TReportKind::Costing>),
    };
    return commands;
}

// The desktop's usual keys for the everyday commands.
QKeySequence ShortcutOf(const QString& name)
{
    static const QHash<QString, QKeySequence> keys = {
        {QStringLiteral("actNewPro"), QKeySequence::New},
        {QStringLiteral("actOpenPro"), QKeySequence::Open},
        {QStringLiteral("actDelWin"), QKeySequence(Qt::Key_Delete)},
        {QStringLiteral("actGuide"), QKeySequence(Qt::Key_F1)},
    };
    // A name without an entry gets an empty QKeySequence, so that action has no shortcut.
    return keys.value(name);
}

TMainActions::TMainActions(TfrmMain& owner) : m_owner(owner)
{
    for (const TMainCommand& command : MainCommands()) {
        // Each action is a child of the main window, so the window deletes it.
        auto* action = new QAction(command.caption, &owner);
        action->setObjectName(command.name);
        action->setShortcut(ShortcutOf(command.name));
        // The slot captures this and the address of the static table entry. The main window is the
        // connection context, so the connection ends when that window is destroyed.
        QObject::connect(action, &QAction::triggered, &owner,
                         [this, c = &command, action] { Run(*c, action); });
        m_commands.insert(command.name, {&command, action});
    }
}

QAction* TMainActions::Action(const QString& name) const
{
    // A missing name yields a default pair whose action is nullptr.
    return m_commands.value(name).second;
}

void TMainActions::Run(const QString& name) const
{
    const auto found = m_commands.constFind(name);
    // An unknown name does nothing and shows no message.
    if (found != m_commands.constEnd())
        Run(*found->first, found->second);
}

void TMainActions::Run(const TMainCommand& command, QAction* action) const
{
    // TNeed::Nothing is never refused; Project needs a non-empty ProID and Entry a non-empty
    // SelectedWinID. For example, actEditWin with no window selected shows its refusal, and the
    // form never opens.
    const bool refused = (command.need == TNeed::Project && m_owner.ProID().isEmpty())
                         || (command.need == TNeed::Entry && m_owner.SelectedWinID().isEmpty());
    if (refused) {
        ShowInfo(command.refusal);
        return;
    }
    // The three view-size commands share one member, LoadWindowList, and differ only in which
    // action is ticked here before that member is called. Ticking here also covers a run by name,
    // which involves no click.
    if (action->isCheckable())
        action->setChecked(true);
    (m_owner.*command.open)();
}
