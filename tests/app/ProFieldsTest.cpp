/*
 * Tests the project add and edit dialogs, TfrmProAdd and TfrmProEdit, which share the base
 * TfrmProFields. The test database's clock stands on the last day of November. Each test fills the
 * line edits and date edits by object name, clicks btnOK or btnClose, then reads the row back from
 * wdx_Project and checks the messages that t.messages recorded. TfrmProEdit must have proID set
 * before OK, because that id picks the row it writes. TfrmProAdd fills proID itself from the
 * clock. The tests cover default dates, trimming, ids made in the same second, empty dates, failed
 * writes and the order in which required fields are checked.
 */
#include "AppTestSupport.h"
#include "app/UProAdd.h"
#include "app/UProEdit.h"
#include "support/TestDb.h"

#include <QDateEdit>
#include <functional>
#include <memory>

namespace {

// The last day of a month: three months later falls on a shorter month.
const QDateTime kNow(QDate(2016, 11, 30), QTime(15, 30, 45));
// Id of the one row the constructor stores. Tests that must not change that row compare against
// its stored values.
const QString kExisting = QStringLiteral("160101000000");

class ProFieldsTest : public ::testing::Test {
protected:
    ProFieldsTest()
    {
        // Fixes the add dialog's default dates and the id it makes.
        t.db->SetClock([] { return kNow; });
        // One stored project, so a ProjectCount of 1 later shows that nothing else was written.
        t.exec("INSERT INTO wdx_Project(proID,proCode,proName,custName,begDt,endDt,LXR,LXDH,KHDZ) "
               "VALUES('160101000000','A1','甲工程','甲方','2016-01-01','2016-04-01','张三','123','南路')");
    }

    // Puts `pad` around every text to check trimming. The name carries an apostrophe, so a value
    // that needs quoting in SQL text reaches the store.
    static void FillAll(QWidget& dlg, const QString& pad)
    {
        SetText(&dlg, "txtProCode", pad + "C-01" + pad);
        SetText(&dlg, "txtProName", pad + "O'Neil 门窗" + pad);
        SetText(&dlg, "txtCustName", pad + "城南公司" + pad);
        SetText(&dlg, "txtLXR", pad + "李四" + pad);
        SetText(&dlg, "txtLXDH", pad + "0571-1234" + pad);
        SetText(&dlg, "txtKHDZ", pad + "北路1号" + pad);
        // Both dates differ from the add dialog's defaults, so ExpectStoredFill passes only if the
        // picked dates were saved.
        Child<QDateEdit>(&dlg, "dt1")->setDate(QDate(2016, 12, 5));
        Child<QDateEdit>(&dlg, "dt2")->setDate(QDate(2017, 1, 15));
    }

    // The id is bound as :id, not pasted into the SQL text.
    TResultSet Row(const QString& id)
    {
        return t.db->OpenQuery("SELECT * FROM wdx_Project WHERE proID=:id", {{"id", id}});
    }

    int ProjectCount() { return t.db->OpenQuery("SELECT * FROM wdx_Project").RecordCount(); }

    // Expects the values FillAll typed, without padding and with dates as yyyy-MM-dd. When the row
    // is missing, ASSERT_EQ leaves this helper before FieldByName reads an empty result; the
    // calling test goes on.
    static void ExpectStoredFill(const TResultSet& row)
    {
        ASSERT_EQ(row.RecordCount(), 1);
        EXPECT_EQ(row.FieldByName("proCode"), "C-01");
        EXPECT_EQ(row.FieldByName("proName"), "O'Neil 门窗");
        EXPECT_EQ(row.FieldByName("custName"), "城南公司");
        EXPECT_EQ(row.FieldByName("LXR"), "李四");
        EXPECT_EQ(row.FieldByName("LXDH"), "0571-1234");
        EXPECT_EQ(row.FieldByName("KHDZ"), "北路1号");
        EXPECT_EQ(row.FieldByName("begDt"), "2016-12-05");
        EXPECT_EQ(row.FieldByName("endDt"), "2017-01-15");
    }

    TestDb t;
};

// The default end date is three months after today. From 30 November the month step lands in
// February, which has no 30th, so QDate::addMonths clamps it to 28 February 2017.
TEST_F(ProFieldsTest, NewProjectStartsTodayAndEndsThreeMonthsLater)
{
    TfrmProAdd dlg;
    EXPECT_EQ(dlg.windowTitle(), "新建工程");
    EXPECT_EQ(Child<QDateEdit>(&dlg, "dt1")->date(), QDate(2016, 11, 30));
    EXPECT_EQ(Child<QDateEdit>(&dlg, "dt2")->date(), QDate(2017, 2, 28));
}

TEST_F(ProFieldsTest, AddStoresTrimmedFieldsUnderTheClockId)
{
    TfrmProAdd dlg;
    dlg.show();
    FillAll(dlg, "  ");
    Click(&dlg, "btnOK");

    // Exactly one information message, the success notice, and no other info.
    EXPECT_EQ(t.messages.infos, QStringList{"添加成功！"});
    // kNow written as yyMMddhhmmss: 16 11 30 15 30 45.
    EXPECT_EQ(dlg.proID, "161130153045");
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    // A successful write accepts the dialog and hides it.
    EXPECT_FALSE(dlg.isVisible());
    ExpectStoredFill(Row("161130153045"));
}

// Two adds within the same clock second get ids one apart, 161130153045 then 161130153046, so the
// second insert does not clash with the first.
TEST_F(ProFieldsTest, ProjectsCreatedInTheSameSecondAreBothStored)
{
    QStringList ids;
    for (const char* name : {"一号", "二号"}) {
        TfrmProAdd dlg;
        dlg.show();
        // Only code and name are set; the add accepts the other fields at their defaults.
        SetText(&dlg, "txtProCode", "C");
        SetText(&dlg, "txtProName", QString::fromUtf8(name));
        Click(&dlg, "btnOK");
        ids << dlg.proID;
    }
    EXPECT_EQ(ids, (QStringList{"161130153045", "161130153046"}));
    EXPECT_EQ(Row(ids[0]).FieldByName("proName"), "一号");
    EXPECT_EQ(Row(ids[1]).FieldByName("proName"), "二号");
}

TEST_F(ProFieldsTest, EditStoresTheChangesOfItsProjectOnly)
{
    // A second project, to show that the edit's write touches only the proID it was given.
    t.exec("INSERT INTO wdx_Project(proID,proCode,proName) VALUES('160202000000','B2','乙工程')");
    TfrmProEdit dlg;
    EXPECT_EQ(dlg.windowTitle(), "工程编辑");
    // isOk starts false and is expected true only after a successful save.
    EXPECT_FALSE(dlg.isOk);
    // Set before show and before OK; this id picks the row that the save writes.
    dlg.proID = kExisting;
    dlg.show();
    FillAll(dlg, " ");
    Click(&dlg, "btnOK");

    EXPECT_EQ(t.messages.infos, QStringList{"修改成功！"});
    EXPECT_TRUE(dlg.isOk);
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    ExpectStoredFill(Row(kExisting));
    EXPECT_EQ(Row("160202000000").FieldByName("proName"), "乙工程");
}

// Dates stored empty stay empty through an edit that does not touch them;
// a date the user picks is stored.
TEST_F(ProFieldsTest, EmptyStoredDatesStayEmptyUnlessSet)
{
    // Empty strings in both date columns, not NULL.
    t.exec("INSERT INTO wdx_Project(proID,proCode,proName,begDt,endDt) VALUES('160202000000','B2','乙工程','','')");
    const struct {
        const char* name;
        std::function<void(QDateEdit*, QDateEdit*)> touch;
        const char* begDt;
        const char* endDt;
    } cases[] = {
        {"untouched", [](QDateEdit*, QDateEdit*) {}, "", ""},
        {"end date set", [](QDateEdit*, QDateEdit* end) { end->setDate(QDate(2016, 3, 1)); }, "", "2016-03-01"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears both dates at the start of each case, because the previous case stored an end
        // date.
        t.exec("UPDATE wdx_Project SET begDt='',endDt='' WHERE proID='160202000000'");
        TfrmProEdit dlg;
        dlg.proID = "160202000000";
        // Loads row 0 of the stored project into the dialog, so the date edits start from the
        // empty stored dates.
        dlg.SetFields(ProjectFromRow(Row(dlg.proID), 0));
        dlg.show();
        auto* dt1 = Child<QDateEdit>(&dlg, "dt1");
        auto* dt2 = Child<QDateEdit>(&dlg, "dt2");
        EXPECT_EQ(dt1->text().trimmed(), "") << "an empty date shows no made-up day";
        // Only the "end date set" case changes dt2. dt1 is left alone in both cases, so begDt must
        // stay empty each time.
        c.touch(dt1, dt2);
        SetText(&dlg, "txtProName", "乙工程二期");
        Click(&dlg, "btnOK");
        const TResultSet row = Row(dlg.proID);
        EXPECT_EQ(row.FieldByName("proName"), "乙工程二期");
        EXPECT_EQ(row.FieldByName("begDt"), c.begDt);
        EXPECT_EQ(row.FieldByName("endDt"), c.endDt);
    }
}

// A failed write shows nothing and leaves the dialog open with no result.
TEST_F(ProFieldsTest, FailedWriteKeepsTheDialogOpen)
{
    // Every insert into wdx_Project now aborts, so the add's write fails.
    t.exec("CREATE TRIGGER no_insert BEFORE INSERT ON wdx_Project BEGIN SELECT RAISE(ABORT, 'locked'); END");
    TfrmProAdd add;
    add.show();
    FillAll(add, "");
    Click(&add, "btnOK");
    // A failed insert leaves proID empty and keeps the dialog open, and the row count stays at the
    // fixture's one.
    EXPECT_TRUE(add.proID.isEmpty());
    EXPECT_TRUE(add.isVisible());
    EXPECT_EQ(ProjectCount(), 1);

    TfrmProEdit edit;
    // An id with no row: the edit's save is expected to count as failed, leaving isOk false and
    // the dialog visible.
    edit.proID = "999999999999";
    edit.show();
    FillAll(edit, "");
    Click(&edit, "btnOK");
    EXPECT_FALSE(edit.isOk);
    EXPECT_TRUE(edit.isVisible());
    // Neither failure shows a message of any kind.
    EXPECT_TRUE(t.messages.all.isEmpty());
}

// Closing with every field filled writes nothing, rejects the dialog and shows no message.
TEST_F(ProFieldsTest, CloseStoresNothing)
{
    TfrmProAdd dlg;
    dlg.show();
    FillAll(dlg, "");
    Click(&dlg, "btnClose");
    EXPECT_EQ(dlg.result(), QDialog::Rejected);
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_TRUE(dlg.proID.isEmpty());
    EXPECT_EQ(ProjectCount(), 1);
    EXPECT_TRUE(t.messages.all.isEmpty());
}

// Code is checked before name, and whitespace alone counts as empty. When both are empty, only the
// code message appears, and focus goes to that field.
TEST_F(ProFieldsTest, RequiredFieldsStopAtTheFirstEmptyOneWithItsFocus)
{
    const struct {
        const char* code;
        const char* name;
        const char* message;
        const char* focus;
    } cases[] = {
        {"", "N", "请输入工程代码！！", "txtProCode"},
        {"   ", "N", "请输入工程代码！！", "txtProCode"},
        {"", "", "请输入工程代码！！", "txtProCode"},
        {"C", "", "请输入工程名称！！", "txtProName"},
        {"C", "  ", "请输入工程名称！！", "txtProName"},
    };
    // Both dialogs go through the same cases through their shared base TfrmProFields; the edit
    // gets kExisting as its target.
    for (bool editing : {false, true}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << (editing ? "edit" : "add") << " code='" << c.code
                                            << "' name='" << c.name << "'");
            // Cleared for each case, so each case expects exactly one info message.
            t.messages.clear();
            std::unique_ptr<TfrmProFields> dlg;
            if (editing) {
                auto edit = std::make_unique<TfrmProEdit>();
                edit->proID = kExisting;
                dlg = std::move(edit);
            } else {
                dlg = std::make_unique<TfrmProAdd>();
            }
            dlg->show();
            SetText(dlg.get(), "txtProCode", QString::fromUtf8(c.code));
            SetText(dlg.get(), "txtProName", QString::fromUtf8(c.name));
            // Focus is moved elsewhere first, so the focus check shows that the dialog moved it to
            // the empty field.
            Child<QLineEdit>(dlg.get(), "txtKHDZ")->setFocus();
            Click(dlg.get(), "btnOK");

            EXPECT_EQ(t.messages.infos, QStringList{QString::fromUtf8(c.message)});
            EXPECT_EQ(dlg->focusWidget(), Child<QWidget>(dlg.get(), c.focus));
            EXPECT_TRUE(dlg->isVisible());
            // A refused OK writes nothing: no new row, and the edit dialog leaves the stored name
            // as it was.
            EXPECT_EQ(ProjectCount(), 1);
            EXPECT_EQ(Row(kExisting).FieldByName("proName"), "甲工程");
        }
    }
}

} // namespace
