/*
 * Tests the main window's commands through its actions and RunCommand. When a command's need for
 * an open project or a selected entry is unmet, it must show only its one refusal message and open
 * no dialog. When the need is met, each command must open its form, which a ModalDriver records
 * without running a nested event loop. Further tests fix the menus and toolbars as text outlines,
 * check that commands are enabled and that disabled toolbar icons fade to grey, and cover About,
 * shortcuts, the view-style ticks and the profile library commands. Messages are checked through
 * t.messages, which is cleared before each count.
 */
#include "ProjectFixture.h"
#include "app/AppInfo.h"
#include "optimize/forms/UOptRun.h"
#include "report/forms/ReportPreview.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QTest>
#include <QToolButton>

namespace {

// Messages shared by several commands. The tables below pair each action object name with the
// exact text it must show.
const QString kAddWindow = QStringLiteral("请先打开或创建新工程后，再添加窗型！");
const QString kReport = QStringLiteral("请先打开或创建工程！");
const QString kPickToEdit = QStringLiteral("请选择要修改的窗型！");
const QString kPickToDelete = QStringLiteral("请选择窗型后，再删除！");
const QString kPickToView = QStringLiteral("请选择要查看的窗型！");

struct Refusal {
    const char* action;
    QString message;
};

// Commands that need an open project.
const Refusal kNeedProject[] = {
    {"actDesignWin", kAddWindow},
    {"actSingleWin", kAddWindow},
    {"actOptXc", "请打开工程后，再进行型材优化计算！"},
    {"actOptBl", "请打开工程后，再进行玻璃切割优化计算！"},
    {"actRptDraw3", kReport},
    {"actRptDraw2", kReport},
    {"actRptProdV", kReport},
    {"actRptProdH", kReport},
    {"actRptSumByWin", kReport},
    {"actRptSumByMat1", kReport},
    {"actRptSumByMat2", kReport},
    {"actRptXcCut", kReport},
    {"actRptBlCut", kReport},
    {"actRptXcList", kReport},
    {"actRptBlList", kReport},
    {"actRptPjList", kReport},
    {"actRptWeight", kReport},
};

// Commands that need a selected entry of the window list.
const Refusal kNeedEntry[] = {
    {"actEditWin", kPickToEdit},
    {"actDelWin", kPickToDelete},
    {"actWinRpt2", kPickToView},
    {"actWinRpt1", kPickToView},
};

class MainCommandsTest : public ProjectFixture {
protected:
    // Runs each command and expects exactly its message and no dialog.
    void ExpectRefusals(TfrmMain& w, const Refusal* begin, const Refusal* end)
    {
        // The empty drive lets any dialog a refused command opens return at once without blocking.
        // The driver still counts it, and the last check requires that count to stay zero.
        ModalDriver driver([](QDialog&) {});
        for (const Refusal* r = begin; r != end; ++r) {
            SCOPED_TRACE(r->action);
            // Cleared per command, so each comparison sees only the messages this one command
            // produced.
            t.messages.clear();
            w.RunCommand(r->action);
            // Comparing the whole list requires exactly this one message, not just its presence
            // among others.
            EXPECT_EQ(t.messages.all, QStringList{r->message});
        }
        EXPECT_EQ(driver.opened, 0);
    }

    // "text" per action, "text: a, b" per menu or drop-down.
    static QStringList Outline(const QList<QAction*>& actions)
    {
        // Recursive: a submenu's entries are joined with ", " inside its parent's line, so nested
        // menus flatten into one line per top-level entry, for example "工程报表(&R): 工程门窗大样图: 一行3个图,
        // 一行2个图, ...".
        QStringList lines;
        for (const QAction* a : actions) {
            if (a->isSeparator())
                continue;
            if (a->menu())
                lines << a->text() + ": " + Outline(a->menu()->actions()).join(", ");
            else
                lines << a->text();
        }
        return lines;
    }

    static QStringList ToolBarOutline(const TfrmMain& w, const char* name)
    {
        QStringList lines;
        const QToolBar* bar = Child<QToolBar>(&w, name);
        for (QAction* a : bar->actions()) {
            // A drop-down is recognised through the tool button that shows the action, and its
            // line uses the button's text and menu.
            const auto* button = qobject_cast<QToolButton*>(bar->widgetForAction(a));
            if (button && button->menu())
                lines << button->text() + ": " + Outline(button->menu()->actions()).join(", ");
            else if (!a->isSeparator())
                lines << a->text();
        }
        return lines;
    }
};

TEST_F(MainCommandsTest, WithoutAProjectCommandsOnlyShowTheirMessage)
{
    TfrmMain w;
    // Without a project, the entry commands still show their own pick message, not the project
    // one.
    ExpectRefusals(w, std::begin(kNeedProject), std::end(kNeedProject));
    ExpectRefusals(w, std::begin(kNeedEntry), std::end(kNeedEntry));
}

TEST_F(MainCommandsTest, WithAProjectButNoSelectionEntryCommandsRefuse)
{
    // The window is stored before the main window is built; after SetProject the list shows it as
    // one entry with no selection.
    AddWindow(kProID + "0", "C1", "1500", "1200", "1", {});
    TfrmMain w;
    w.SetProject(kProID, "甲工程");
    ASSERT_EQ(List(w)->count(), 1);
    ExpectRefusals(w, std::begin(kNeedEntry), std::end(kNeedEntry));
    // A refusal must leave the entry in place, including the refused delete.
    EXPECT_EQ(List(w)->count(), 1);
}

TEST_F(MainCommandsTest, MetNeedsPassTheCheck)
{
    AddWindow(kProID + "0", "C1", "1500", "1200", "1", {});
    TfrmMain w;
    w.SetProject(kProID, "甲工程");
    // Selecting row 0 meets the entry need. Clearing the messages makes the final check see only
    // what the commands themselves report.
    List(w)->setCurrentRow(0);
    t.messages.clear();
    // Each form opens: the window-type forms, the optimization forms for the
    // open project, the reports with its pages (the single-window ones for the
    // selected window). The entry has no supplier row, so editing it opens nothing.
    QStringList opened;
    ModalDriver driver([&opened](QDialog& dialog) {
        const auto* run = qobject_cast<TOptRunForm*>(&dialog);
        const auto* report = qobject_cast<TfrmReportPreview*>(&dialog);
        // Each dialog is logged as its object name followed by the project id it was given, for an
        // optimization form, or its caption, for a report preview. Any other form is logged as its
        // name and a trailing space.
        opened << dialog.objectName() + " " + (run ? run->proID : report ? dialog.windowTitle() : QString());
    });
    // Both tables run in their order, so the expected list below follows the table order.
    for (const Refusal& r : kNeedProject)
        w.RunCommand(r.action);
    for (const Refusal& r : kNeedEntry)
        if (QString(r.action) != "actDelWin") // asks first; see the window list tests
            w.RunCommand(r.action);
    const QString r = "frmReportPreview ";
    // The paired report commands (three or two per row, vertical or horizontal materials, material
    // formats 1 and 2) open previews with the same caption. Both single-window reports are titled
    // with the entry's code, C1.
    EXPECT_EQ(opened, QStringList({"frmWinAdd ", "frmWinSel ", "frmOptXC " + kProID, "frmOptBl " + kProID,
                                   r + "工程门窗大样图", r + "工程门窗大样图", r + "工程门窗生产表",
                                   r + "工程门窗生产表", r + "工程材料汇总表（按窗型）", r + "工程材料汇总表（按材料）",
                                   r + "工程材料汇总表（按材料）", r + "型材切割方案表", r + "玻璃切割方案表",
                                   r + "工程型材下料表", r + "工程玻璃下料表", r + "工程配件下料表",
                                   r + "成本核算-窗型重量表", r + "单窗报表 - C1", r + "单窗报表 - C1"}));
    EXPECT_TRUE(t.messages.all.isEmpty()) << qPrintable(t.messages.all.join("|"));
}

TEST_F(MainCommandsTest, MenusAndToolbarsCarryEveryCommand)
{
    TfrmMain w;
    // The menu bar outline is compared as a whole, so adding, removing or reordering any entry
    // changes this expectation.
    EXPECT_EQ(Outline(w.menuBar()->actions()),
              QStringList({
                  "工程(&P): 新建工程, 打开工程",
                  "材料(&M): 系列型材, 玻璃设置, 配套五金",
                  "工程报表(&R): 工程门窗大样图: 一行3个图, 一行2个图, 工程门窗生产表: 材料竖向显示, 材料横向显示, "
                  "工程材料汇总表（按窗型）, 工程材料汇总表（按材料）: 报表格式1, 报表格式2, 型材切割方案表, "
                  "玻璃切割方案表, 工程型材下料表, 工程玻璃下料表, 工程配件下料表, 成本核算-窗型重量表",
                  "设置(&S): 系统设置(&T)",
                  "数据(&D): 数据还原, 数据备份",
                  "帮助(&A): 使用说明, 关于(&A)",
              }));
    EXPECT_EQ(ToolBarOutline(w, "tbMain"),
              QStringList({"型材优化", "玻璃优化", " 型材", "玻璃", "配套五金", "窗型图库", "系统设置"}));
    EXPECT_EQ(ToolBarOutline(w, "tbProject"), QStringList({"新建工程", "打开工程"}));
    EXPECT_EQ(ToolBarOutline(w, "tbWins"),
              QStringList({"设计窗型", "单窗设计", "编辑窗型", "删除窗型", "单窗报表: 材料分2列显示, 材料分1列显示",
                           "显示风格: 显示大图, 显示中图, 显示小图"}));
    EXPECT_EQ(Child<QAction>(&w, "actDesignWin")->toolTip(), "添加窗型");
}

// Every command of the main window can be clicked.
TEST_F(MainCommandsTest, EveryCommandIsEnabled)
{
    TfrmMain w;
    QStringList disabled;
    // Only direct children whose names start with "act" are checked, so actions owned by menus or
    // other widgets are left out.
    for (const QAction* a : w.findChildren<QAction*>(QString(), Qt::FindDirectChildrenOnly))
        if (a->objectName().startsWith("act") && !a->isEnabled())
            disabled << a->objectName();
    EXPECT_EQ(disabled, QStringList());
}

// A disabled toolbar button shows its picture faded to grey, an enabled one
// in its colours.
TEST_F(MainCommandsTest, DisabledToolbarButtonsHaveGreyIcons)
{
    struct TLook {
        int coloured = 0;
        // Starts at the maximum so that the first opaque pixel lowers it.
        int darkest = 255; // lightness over the window background
    };
    const auto look = [](const QImage& image) {
        const QColor window = QApplication::palette().color(QPalette::Window);
        TLook l;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                // Nearly transparent pixels are skipped so that soft icon edges do not count.
                if (c.alpha() < 32)
                    continue;
                // A pixel counts as coloured when any two of its channels differ by more than 12;
                // a pure grey has equal channels.
                if (std::max({std::abs(c.red() - c.green()), std::abs(c.green() - c.blue()),
                              std::abs(c.red() - c.blue())}) > 12)
                    ++l.coloured;
                const double a = c.alphaF();
                // The grey value is blended with the window background by alpha, as the pixel
                // would appear. For example, grey 40 at half alpha over a background of lightness
                // 240 gives 140.
                l.darkest = std::min(l.darkest, int(qGray(c.rgb()) * a + window.lightness() * (1 - a)));
            }
        return l;
    };
    TfrmMain w;
    // Every toolbar command has its form; disable one to see how it looks.
    Child<QAction>(&w, "actWinKu")->setEnabled(false);
    int disabled = 0;
    for (const QToolBar* bar : w.findChildren<QToolBar*>())
        for (const QAction* a : bar->actions()) {
            if (a->icon().isNull() || a->isEnabled())
                continue;
            ++disabled;
            SCOPED_TRACE(a->objectName().toStdString());
            // The disabled mode is what a toolbar draws for a disabled action. It must have no
            // coloured pixel, and no pixel darker than 110 after blending.
            const TLook grey = look(a->icon().pixmap(QSize(32, 32), QIcon::Disabled).toImage());
            EXPECT_EQ(grey.coloured, 0);
            EXPECT_GE(grey.darkest, 110) << "faded, not a full-strength picture";
        }
    // At least one disabled button must have been checked, or the loop proves nothing.
    EXPECT_GT(disabled, 0);
    // The opposite check on an enabled button, in normal mode, shows that the colour test can tell
    // the two looks apart.
    const TLook open = look(Child<QAction>(&w, "actOpenPro")->icon().pixmap(QSize(32, 32)).toImage());
    EXPECT_GT(open.coloured, 0) << "an enabled button keeps its colours";
}

TEST_F(MainCommandsTest, AboutShowsTheProduct)
{
    TfrmMain w;
    Child<QAction>(&w, "actAbout")->trigger();
    ASSERT_EQ(t.messages.infos.size(), 1);
    EXPECT_TRUE(t.messages.infos[0].contains(kAppTitle));
}

// Keys reach the commands through the main window, with their needs checked.
TEST_F(MainCommandsTest, ShortcutsRunTheirCommands)
{
    TfrmMain w;
    w.show();
    // Keys reach window-wide shortcuts only while the window is active, so it is made active
    // before any key is sent.
    QApplication::setActiveWindow(&w);
    const struct {
        QKeySequence keys;
        const char* action;
        const char* dialog; // caption of the form it opens, or empty
        QString message;    // or the message it shows
    } cases[] = {
        {QKeySequence::New, "actNewPro", "新建工程", {}},
        {QKeySequence::Open, "actOpenPro", "打开工程", {}},
        {QKeySequence(Qt::Key_Delete), "actDelWin", "", kPickToDelete},
        {QKeySequence(Qt::Key_F1), "actGuide", "使用说明", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.action);
        // The binding is checked on the action first, so a failure tells a wrong key apart from a
        // key that does not run the command.
        EXPECT_EQ(Child<QAction>(&w, c.action)->shortcut(), c.keys);
        t.messages.clear();
        QStringList captions;
        // A driver per case keeps each case's captions separate and restores the previous modal
        // hook when the iteration ends.
        ModalDriver driver([&](QDialog& d) { captions << d.windowTitle(); });
        QTest::keySequence(&w, c.keys);
        // An empty dialog caption means the key must open nothing. With nothing selected, the
        // delete key must show only its pick message.
        EXPECT_EQ(captions, QString(c.dialog).isEmpty() ? QStringList{} : QStringList{c.dialog});
        if (!c.message.isEmpty()) {
            EXPECT_EQ(t.messages.all, QStringList{c.message});
        }
    }
}

TEST_F(MainCommandsTest, ViewStyleWithoutAProjectOnlyMovesTheTick)
{
    TfrmMain w;
    // The status text is read before any style change; it must be unchanged at the end, so without
    // a project the style commands only move the tick.
    const QString date = StatusInfo(w);
    const auto ticked = [&w] {
        QStringList names;
        for (const char* name : {"actViewLarge", "actViewMedium", "actViewSmall"})
            if (Child<QAction>(&w, name)->isChecked())
                names << name;
        return names;
    };
    // The large view is ticked at the start. Triggering an action and calling RunCommand each
    // leave exactly one of the three ticked.
    EXPECT_EQ(ticked(), QStringList{"actViewLarge"});
    Child<QAction>(&w, "actViewSmall")->trigger();
    EXPECT_EQ(ticked(), QStringList{"actViewSmall"});
    w.RunCommand("actViewMedium");
    EXPECT_EQ(ticked(), QStringList{"actViewMedium"});
    EXPECT_EQ(StatusInfo(w), date);
    EXPECT_TRUE(t.messages.all.isEmpty());
}

} // namespace

TEST_F(MainCommandsTest, ProfileLibraryCommandsOpenTheLibraryForm)
{
    TfrmMain w;
    // The toolbar action and the menu action both open the library form, and each gets its own
    // driver and caption list.
    for (const char* name : {"actXcTool", "actXcMenu"}) {
        SCOPED_TRACE(name);
        QStringList captions;
        ModalDriver driver([&](QDialog& d) { captions << d.windowTitle(); });
        Child<QAction>(&w, name)->trigger();
        EXPECT_EQ(captions, QStringList{"系列材料"});
    }
}
