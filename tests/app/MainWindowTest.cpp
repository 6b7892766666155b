/*
 * Drives the main window TfrmMain against a test database whose clock is fixed and which holds two
 * projects, checking the status bar, the new and open project buttons, and the project tree. The
 * fixture sets the clock, the company name and the projects before any window is built, so what a
 * window shows right after construction comes from them. Each test builds its own window. A
 * ModalDriver callback answers the dialogs that the toolbar buttons open. Results are read back
 * through ProID, ProName and the one-line text that Tree makes of the tree.
 */
#include "AppTestSupport.h"
#include "app/UProAdd.h"
#include "app/UProjects.h"
#include "app/UnitMain.h"
#include "support/TestDb.h"

#include <QDateEdit>
#include <QLabel>
#include <QLocale>
#include <QTableWidget>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>

namespace {

// The instant the test clock returns. A new project's id is expected to be this instant as
// yyMMddhhmmss, 160512153045, and the status bar's date to be its day.
const QDateTime kNow(QDate(2016, 5, 12), QTime(15, 30, 45));

class MainWindowTest : public ::testing::Test {
protected:
    MainWindowTest()
    {
        // Every clock read made through t.db returns kNow, so generated ids and default dates
        // repeat from run to run.
        t.db->SetClock([] { return kNow; });
        // The name the status label stsCompany is expected to show in brackets.
        t.exec("UPDATE wdx_dsgn_SysSet SET cmpName='甲厂'");
        // Two projects for the open dialog to list; the ids, codes and dates of the first are what
        // OpenProjectShowsTheChosenOne reads back.
        t.exec("INSERT INTO wdx_Project(proID,proCode,proName,custName,begDt,endDt) VALUES"
               "('160101000001','A1','甲工程','城南公司','2016-01-01','2016-04-01'),"
               "('160301000002','B2','乙工程','城北公司','2016-03-01','2016-06-01')");
    }

    // Clicks the button of `action` on the page "工程信息".
    static void ClickProjectTool(TfrmMain& w, const char* action)
    {
        // widgetForAction gives null when the action is not on the toolbar tbProject, so `action`
        // must be one of its actions.
        auto* toolbar = Child<QToolBar>(&w, "tbProject");
        QTest::mouseClick(toolbar->widgetForAction(Child<QAction>(&w, action)), Qt::LeftButton);
    }

    // The project tree as "root: child, child, ..." with every node expanded.
    static QString Tree(const TfrmMain& w)
    {
        const auto* tree = Child<QTreeWidget>(&w, "tvProject");
        // Any count other than one root comes back as text, such as "0 roots" when no project is
        // open, so a comparison fails readably instead of reading a null item.
        if (tree->topLevelItemCount() != 1)
            return QString("%1 roots").arg(tree->topLevelItemCount());
        const QTreeWidgetItem* root = tree->topLevelItem(0);
        QStringList children;
        for (int i = 0; i < root->childCount(); ++i)
            children << root->child(i)->text(0);
        // A collapsed root is marked, so an expected string with ": " also checks that the root is
        // expanded, e.g. "甲工程: A1, <customer>, 2016/1/1, 2016/4/1".
        return root->text(0) + (root->isExpanded() ? ": " : " (collapsed): ") + children.join(", ");
    }

    // Dates in the Chinese form on any machine.
    static QString ShortDate(int y, int m, int d) { return QStringLiteral("%1/%2/%3").arg(y).arg(m).arg(d); }

    // Built before the constructor body runs, so t.db is ready for SetClock and the inserts.
    TestDb t;
};

// With no project open, the labels show the stored company and the clock's day as yyyy-MM-dd, and
// ProID is empty.
TEST_F(MainWindowTest, StatusBarShowsCompanyAndToday)
{
    TfrmMain w;
    EXPECT_EQ(Child<QLabel>(&w, "stsCompany")->text(), "单位名称：[甲厂]");
    EXPECT_EQ(Child<QLabel>(&w, "stsInfo")->text(), "操作日期：[2016-05-12]");
    EXPECT_TRUE(w.ProID().isEmpty());
}

TEST_F(MainWindowTest, NewProjectBecomesTheOpenProject)
{
    TfrmMain w;
    w.show();
    // The name is typed with spaces around it, and both ProName and the tree expect it trimmed.
    ModalDriver driver([](QDialog& d) {
        ASSERT_TRUE(dynamic_cast<TfrmProAdd*>(&d));
        SetText(&d, "txtProCode", "N1");
        SetText(&d, "txtProName", "  新工程 ");
        SetText(&d, "txtCustName", "新客户");
        Click(&d, "btnOK");
    });
    ClickProjectTool(w, "actNewPro");

    EXPECT_EQ(driver.opened, 1);
    EXPECT_EQ(w.ProID(), "160512153045");
    EXPECT_EQ(w.ProName(), "新工程");
    // The end date is three months after the begin date, 5/12 to 8/12, which is the default the
    // add dialog fills in when only code, name and customer are typed.
    EXPECT_EQ(Tree(w), "新工程: N1, 新客户, " + ShortDate(2016, 5, 12) + ", " + ShortDate(2016, 8, 12));
}

TEST_F(MainWindowTest, OpenProjectShowsTheChosenOne)
{
    TfrmMain w;
    w.show();
    ModalDriver driver([](QDialog& d) {
        ASSERT_TRUE(dynamic_cast<TfrmProjects*>(&d));
        auto* grid = Child<QTableWidget>(&d, "grdProjects");
        grid->selectRow(1); // newest first: 乙工程, 甲工程
        Click(&d, "btnOpen");
    });
    ClickProjectTool(w, "actOpenPro");

    // Row 1 holds the older project, so its id, name and dates become the open ones.
    EXPECT_EQ(w.ProID(), "160101000001");
    EXPECT_EQ(w.ProName(), "甲工程");
    EXPECT_EQ(Tree(w), "甲工程: A1, 城南公司, " + ShortDate(2016, 1, 1) + ", " + ShortDate(2016, 4, 1));
}

TEST_F(MainWindowTest, ClosedDialogsKeepTheOpenProject)
{
    TfrmMain w;
    w.show();
    // SetProject opens a project directly, without any dialog.
    w.SetProject("160301000002", "乙工程");
    const QString shown = Tree(w);
    // Both dialogs are rejected. The test expects the open project, the tree and the two stored
    // rows to stay the same, so a cancelled add writes nothing.
    ModalDriver driver([](QDialog& d) { d.reject(); });
    ClickProjectTool(w, "actNewPro");
    ClickProjectTool(w, "actOpenPro");

    EXPECT_EQ(driver.opened, 2);
    EXPECT_EQ(w.ProID(), "160301000002");
    EXPECT_EQ(Tree(w), shown);
    EXPECT_EQ(t.db->OpenQuery("SELECT * FROM wdx_Project").RecordCount(), 2);
}

TEST_F(MainWindowTest, HeaderOfAVanishedProjectKeepsTheTree)
{
    TfrmMain w;
    w.SetProject("160301000002", "乙工程");
    const QString shown = Tree(w);
    // An id with no row in wdx_Project leaves the tree showing the previous project's nodes.
    w.SetProject("999999999999", "无");
    EXPECT_EQ(Tree(w), shown);
}

} // namespace
