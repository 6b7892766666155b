/*
 * Tests the project list dialog TfrmProjects: listing and counting projects, searching by name or
 * customer, opening, editing and deleting the selected project, and its behaviour on an empty grid
 * or an unreadable table. The fixture stores three projects, two of them with rows in every
 * dependent table. kProjectTables, with kFull and kNone, gives the row count per table that a
 * project should have before and after a delete. Messages and yes or no answers go through
 * t.messages, and a ModalDriver handles dialogs opened from the list.
 */
#include "AppTestSupport.h"
#include "app/UProEdit.h"
#include "app/UProjects.h"
#include "support/TestDb.h"

#include <QDateEdit>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>

namespace {

// Ids in insertion order; by descending begin date the list shows kP2, kP3, kP1.
const QString kP1 = QStringLiteral("160101000001");
const QString kP2 = QStringLiteral("160301000002");
const QString kP3 = QStringLiteral("160201000003");

// RowsOf returns counts in this order, so kFull and kNone follow it. wdx_Project comes first,
// which is why mid(1) drops it when only dependants are compared.
const char* const kProjectTables[] = {
    "wdx_Project",      "wdx_dsgn_ProCl",    "wdx_dsgn_ProBls",   "wdx_dsgn_ProPJ",
    "wdx_dsgn_ProWins", "wdx_dsgn_ProXcCut", "wdx_dsgn_ProBlCut",
};

// Three projects; the first two own rows in every dependent table.
class ProjectsTest : public ::testing::Test {
protected:
    ProjectsTest()
    {
        // The second name stores one apostrophe, written as a doubled quote in SQL, for the search
        // and display cases.
        t.exec("INSERT INTO wdx_Project(proID,proCode,proName,custName,begDt,endDt,LXR,LXDH,KHDZ) VALUES"
               "('160101000001','A1','甲工程','城南公司','2016-01-01','2016-04-01','张三','123','南路'),"
               "('160301000002','B2','O''Hara门窗','城北公司','2016-03-01','2016-06-01','','',''),"
               "('160201000003','C3','乙工程','甲方集团','2016-02-01','2016-05-01','','','')");
        // Only kP1 and kP2 get dependant rows; kP3 exists only in wdx_Project.
        for (const QString& id : {kP1, kP2}) {
            // Window id is the project id with "0" appended, e.g. 1601010000010.
            const QString win = id + "0";
            t.exec(QString("INSERT INTO wdx_dsgn_ProWins(winID,proID,winCode) VALUES('%1','%2','C1')").arg(win, id));
            // Two profile rows per project, which is why kFull holds 2 in the wdx_dsgn_ProCl
            // place.
            t.exec(QString("INSERT INTO wdx_dsgn_ProCl(proID,winID,clCode) VALUES('%1','%2','X'),('%1','%2','Y')")
                       .arg(id, win));
            t.exec(QString("INSERT INTO wdx_dsgn_ProBls(proID,winID,flag) VALUES('%1','%2','BL')").arg(id, win));
            t.exec(QString("INSERT INTO wdx_dsgn_ProPJ(proID,winID,wjID) VALUES('%1','%2',1)").arg(id, win));
            t.exec(QString("INSERT INTO wdx_dsgn_ProXcCut(proID,clCode) VALUES('%1','X')").arg(id));
            t.exec(QString("INSERT INTO wdx_dsgn_ProBlCut(proID,blCateID) VALUES('%1',1)").arg(id));
        }
    }

    int Rows(const char* table, const QString& proID)
    {
        // A table name cannot be bound, so it goes into the text; proID is bound.
        return t.db->OpenQuery(QString("SELECT * FROM %1 WHERE proID=:id").arg(table), {{"id", proID}})
            .RecordCount();
    }

    // Rows of each project table that belong to `proID`.
    QList<int> RowsOf(const QString& proID)
    {
        QList<int> counts;
        for (const char* table : kProjectTables)
            counts << Rows(table, proID);
        return counts;
    }

    static QStringList Column(const TfrmProjects& dlg, int column)
    {
        const auto* grid = Child<QTableWidget>(&dlg, "grdProjects");
        QStringList texts;
        for (int r = 0; r < grid->rowCount(); ++r)
            texts << grid->item(r, column)->text();
        return texts;
    }
    // Column 1 is 工程名称.
    static QStringList Names(const TfrmProjects& dlg) { return Column(dlg, 1); }
    static QString CountText(const TfrmProjects& dlg) { return Child<QLabel>(&dlg, "lblCount")->text(); }
    static void SelectRowOf(TfrmProjects& dlg, const QString& name)
    {
        // The name must be in the grid, because indexOf gives -1 otherwise.
        Child<QTableWidget>(&dlg, "grdProjects")->selectRow(int(Names(dlg).indexOf(name)));
    }

    TestDb t;
    // Rows a project with dependants has in each kProjectTables entry, in that order.
    const QList<int> kFull{1, 2, 1, 1, 1, 1, 1};
    const QList<int> kNone{0, 0, 0, 0, 0, 0, 0};
};

TEST_F(ProjectsTest, ListsAllProjectsNewestFirst)
{
    TfrmProjects dlg;
    EXPECT_EQ(Names(dlg), (QStringList{"O'Hara门窗", "乙工程", "甲工程"}));
    // Column 6 holds begin dates, shown in descending order.
    EXPECT_EQ(Column(dlg, 6), (QStringList{"2016-03-01", "2016-02-01", "2016-01-01"}));
    EXPECT_EQ(CountText(dlg), "满足条件的工程数量：3");

    const auto* grid = Child<QTableWidget>(&dlg, "grdProjects");
    QStringList headings;
    for (int c = 0; c < grid->columnCount(); ++c)
        headings << grid->horizontalHeaderItem(c)->text();
    // The first heading starts with a space.
    EXPECT_EQ(headings, (QStringList{" 工程代码", "工程名称", "客户名称", "联系人", "联系电话", "地址",
                                     "开工日期", "完工日期"}));
}

TEST_F(ProjectsTest, SearchFindsNameOrCustomer)
{
    const struct {
        const char* key;
        QStringList names;
    } cases[] = {
        {"甲", {"乙工程", "甲工程"}},          // name, and customer 甲方集团
        {"城北", {"O'Hara门窗"}},
        {"'", {"O'Hara门窗"}},
        {"  乙工程 ", {"乙工程"}},
        {"无此工程", {}},
        {"", {"O'Hara门窗", "乙工程", "甲工程"}},
    };
    TfrmProjects dlg;
    dlg.show();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        auto* key = Child<QLineEdit>(&dlg, "txtKey");
        key->clear();
        // The apostrophe is typed key by key and the other keys are set in one go. The grid is
        // expected to follow the field either way, with no search button clicked.
        if (QString::fromUtf8(c.key) == "'")
            QTest::keyClicks(key, c.key);
        else
            key->setText(QString::fromUtf8(c.key));
        QStringList names = Names(dlg);
        // Both lists are sorted, so only membership is checked here; order is covered by
        // ListsAllProjectsNewestFirst.
        names.sort();
        QStringList expected = c.names;
        expected.sort();
        EXPECT_EQ(names, expected);
        EXPECT_EQ(CountText(dlg), QString("满足条件的工程数量：%1").arg(c.names.size()));
    }
    // No key, the apostrophe included, raises a database error message.
    EXPECT_TRUE(t.messages.all.isEmpty());
}

TEST_F(ProjectsTest, OpenTakesTheCurrentRow)
{
    TfrmProjects dlg;
    dlg.show();
    // The selected project is the middle row, so Open must take the selected row, not the first.
    SelectRowOf(dlg, "乙工程");
    Click(&dlg, "btnOpen");
    EXPECT_EQ(dlg.proID, kP3);
    EXPECT_EQ(dlg.proName, "乙工程");
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
}

TEST_F(ProjectsTest, OpenAndEditOnAnEmptyGridOnlyTellTheUser)
{
    const struct {
        const char* button;
        const char* message;
    } cases[] = {
        {"btnOpen", "请选择要打开的工程！"},
        {"btnEdit", "请先选择工程！！"},
    };
    // The driver sees any modal dialog, so opened staying 0 shows that no edit form appeared.
    ModalDriver driver([](QDialog&) {});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        t.messages.clear();
        TfrmProjects dlg;
        dlg.show();
        // A key that matches nothing empties the grid before the button is clicked.
        SetText(&dlg, "txtKey", "无此工程");
        Click(&dlg, c.button);
        EXPECT_EQ(t.messages.infos, QStringList{QString::fromUtf8(c.message)});
        EXPECT_TRUE(dlg.isVisible());
        EXPECT_TRUE(dlg.proID.isEmpty());
    }
    EXPECT_EQ(driver.opened, 0);
}

TEST_F(ProjectsTest, EditShowsTheRowAndRepeatsTheSearchAfterAChange)
{
    TfrmProjects dlg;
    dlg.show();
    // The key matches the two names that contain 工程 and leaves out the quoted name.
    SetText(&dlg, "txtKey", "工程");
    SelectRowOf(dlg, "甲工程");

    ModalDriver driver([&](QDialog& d) {
        // A reference dynamic_cast throws std::bad_cast when the dialog is of another type, which
        // fails the test.
        auto& edit = dynamic_cast<TfrmProEdit&>(d);
        EXPECT_EQ(edit.proID, kP1);
        EXPECT_EQ(Text(&edit, "txtProCode"), "A1");
        EXPECT_EQ(Text(&edit, "txtProName"), "甲工程");
        EXPECT_EQ(Text(&edit, "txtCustName"), "城南公司");
        EXPECT_EQ(Text(&edit, "txtLXR"), "张三");
        EXPECT_EQ(Text(&edit, "txtLXDH"), "123");
        EXPECT_EQ(Text(&edit, "txtKHDZ"), "南路");
        EXPECT_EQ(Child<QDateEdit>(&edit, "dt1")->date(), QDate(2016, 1, 1));
        EXPECT_EQ(Child<QDateEdit>(&edit, "dt2")->date(), QDate(2016, 4, 1));
        SetText(&edit, "txtProName", "丙");
        Click(&edit, "btnOK");
    });
    Click(&dlg, "btnEdit");

    // One edit form and one success message. The list is then searched again with the same key, so
    // the renamed project drops out.
    EXPECT_EQ(driver.opened, 1);
    EXPECT_EQ(t.messages.infos, QStringList{"修改成功！"});
    EXPECT_EQ(Names(dlg), QStringList{"乙工程"}) << "the renamed project no longer matches the key";
    EXPECT_EQ(CountText(dlg), "满足条件的工程数量：1");
}

TEST_F(ProjectsTest, DeleteRemovesTheProjectWithItsRowsInEveryTable)
{
    TfrmProjects dlg;
    dlg.show();
    SelectRowOf(dlg, "甲工程");
    // One queued yes for the confirmation question.
    t.messages.answers = {true};
    Click(&dlg, "btnDelete");

    EXPECT_EQ(t.messages.questions, QStringList{"确定要删除选择的记录吗？删除后无法恢复！"});
    EXPECT_TRUE(t.messages.infos.isEmpty());
    // kP1 loses its rows in all seven tables, while kP2 keeps every one of its own.
    EXPECT_EQ(RowsOf(kP1), kNone);
    EXPECT_EQ(RowsOf(kP2), kFull);
    EXPECT_EQ(Names(dlg), (QStringList{"O'Hara门窗", "乙工程"}));
    EXPECT_EQ(CountText(dlg), "满足条件的工程数量：2");
}

TEST_F(ProjectsTest, DeleteGoesWhollyOrNotAtAll)
{
    const struct {
        const char* what;
        bool answer;
        const char* key;
        const char* blocker; // a statement that makes one dependant delete fail
    } cases[] = {
        {"cancelled", false, "", nullptr},
        {"empty grid", true, "无此工程", nullptr},
        {"failing dependant", true, "",
         "CREATE TRIGGER keep_plans BEFORE DELETE ON wdx_dsgn_ProBlCut BEGIN SELECT RAISE(ABORT, 'kept'); END"},
    };
    // Cancel, an empty grid, and a trigger that aborts deletes from wdx_dsgn_ProBlCut: in each
    // case the delete must have no effect on any table.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        t.messages.clear();
        // The trigger is created only in the last case, so the earlier cases run without it.
        if (c.blocker)
            t.exec(c.blocker);
        TfrmProjects dlg;
        dlg.show();
        SetText(&dlg, "txtKey", QString::fromUtf8(c.key));
        const QStringList before = Names(dlg);
        t.messages.answers = {c.answer};
        Click(&dlg, "btnDelete");

        // The question is asked once in every case, even when the key has emptied the grid, and no
        // info message follows.
        EXPECT_EQ(t.messages.questions.size(), 1);
        EXPECT_TRUE(t.messages.infos.isEmpty());
        EXPECT_EQ(RowsOf(kP1), kFull);
        EXPECT_EQ(RowsOf(kP2), kFull);
        EXPECT_EQ(Rows("wdx_Project", kP3), 1);
        EXPECT_EQ(Names(dlg), before);
    }
}

// Dependants go only with their project row: here someone else deleted the
// row after the list was read.
TEST_F(ProjectsTest, DependantsStayWhenTheProjectRowIsAlreadyGone)
{
    TfrmProjects dlg;
    dlg.show();
    SelectRowOf(dlg, "甲工程");
    // The row disappears after the dialog read its list.
    t.exec("DELETE FROM wdx_Project WHERE proID='160101000001'");
    Click(&dlg, "btnDelete");
    // mid(1) skips wdx_Project, whose row is already gone; each dependant table keeps its rows.
    EXPECT_EQ(RowsOf(kP1).mid(1), kFull.mid(1));
    EXPECT_EQ(Names(dlg), (QStringList{"O'Hara门窗", "乙工程", "甲工程"})) << "the list stays as it was";
}

TEST_F(ProjectsTest, UnreadableListShowsTheErrorAndDeletesNothing)
{
    // Renaming the table makes the dialog's list query fail when the dialog loads.
    t.exec("ALTER TABLE wdx_Project RENAME TO wdx_Project_away");
    TfrmProjects dlg;
    dlg.show();
    // The load failure is reported once, and the count reads 0.
    EXPECT_EQ(t.messages.infos, QStringList{"连接数据库出现异常情况！"});
    EXPECT_EQ(CountText(dlg), "满足条件的工程数量：0");

    t.messages.clear();
    // With nothing listed, delete only asks for a selection; no confirmation question is put.
    Click(&dlg, "btnDelete");
    EXPECT_EQ(t.messages.infos, QStringList{"请选择要删除的记录！"});
    EXPECT_TRUE(t.messages.questions.isEmpty());
    EXPECT_EQ(RowsOf(kP1).mid(1), kFull.mid(1));
}

} // namespace
