/*
 * Tests drive the settings dialog TfrmSettings against a test database that the fixture seeds. It
 * has a system page with company name, kerf, contact text and five lists, and a fee page with
 * seven fee fields. Each test builds and shows a fresh dialog, edits widgets found by object name
 * and clicks a store or close button. It then checks the captured messages, the focused widget,
 * whether the dialog is visible and its result, and the rows read back from wdx_dsgn_SysSet and
 * wdx_dsgn_ProFei. Storing the system page keeps the dialog open, storing the fees closes it
 * accepted, and a refused value changes neither table.
 */
#include "app/AppTestSupport.h"
#include "settings/USetings.h"
#include "support/TestDb.h"

#include <QComboBox>
#include <QTabWidget>

namespace {

// The seven fee fields, in the same order as the columns that Fees() selects, so index i of
// FeeTexts lines up with column i.
const char* const kFeeFields[] = {"txtJGF", "txtAZF", "txtJXF", "txtSDF", "txtYSF", "txtGLF", "txtQTF"};
// The five lists, in the order of the SysSet() columns JQD, BLJQD, OptT1, OptT2 and blYs, so
// Positions(dlg)[i] can be compared with the stored value.
const char* const kLists[] = {"cbJQD", "cbBLJQD", "cbOpt1", "cbOpt2", "cbBlColor"};

class SettingsFormTest : public ::testing::Test {
protected:
    SettingsFormTest()
    {
        // Each list column is seeded with a different index (2, 0, 1, 2, 1), so a list that read
        // the wrong column would show a wrong position.
        t.exec("UPDATE wdx_dsgn_SysSet SET cmpName='甲门窗厂',blade=2.5,JQD=2,BLJQD=0,OptT1=1,OptT2=2,blYs=1,"
               "LXFS='电话 123'");
        // Each fee gets its own value, including a zero and two fractional ones, so FeeTexts can
        // catch swapped fields and lost decimals.
        t.exec("UPDATE wdx_dsgn_ProFei SET JGF=35,AZF=20.5,JXF=0,SDF=3,YSF=5,GLF=8,QTF=1.25");
    }

    // Rows().value(0) gives an empty list when the table has no row, so comparisons against a row
    // read before the test still work once the row is deleted.
    QStringList Row(const char* sql) { return t.db->OpenQuery(sql).Rows().value(0); }
    QStringList SysSet() { return Row("SELECT cmpName,blade,JQD,BLJQD,OptT1,OptT2,blYs,LXFS FROM wdx_dsgn_SysSet"); }
    QStringList Fees() { return Row("SELECT JGF,AZF,JXF,SDF,YSF,GLF,QTF FROM wdx_dsgn_ProFei"); }

    static QComboBox* List(const TfrmSettings& dlg, const char* name) { return Child<QComboBox>(&dlg, name); }
    // Collects currentIndex of every list in kLists order; the tests show each stored value is
    // used directly as the index.
    static QList<int> Positions(const TfrmSettings& dlg)
    {
        QList<int> positions;
        for (const char* name : kLists)
            positions << List(dlg, name)->currentIndex();
        return positions;
    }
    static QStringList FeeTexts(const TfrmSettings& dlg)
    {
        QStringList texts;
        for (const char* name : kFeeFields)
            texts << Text(&dlg, name);
        return texts;
    }
    // Page 1 of pcSettings is the fee page; the tests switch to it before they edit or click
    // anything there.
    static void ShowFeePage(TfrmSettings& dlg) { Child<QTabWidget>(&dlg, "pcSettings")->setCurrentIndex(1); }

    TestDb t;
};

TEST_F(SettingsFormTest, ShowsBothPagesLoadedFromTheDatabase)
{
    TfrmSettings dlg;
    dlg.show();
    EXPECT_EQ(dlg.windowTitle(), "系统设置");
    const auto* pages = Child<QTabWidget>(&dlg, "pcSettings");
    ASSERT_EQ(pages->count(), 2);
    EXPECT_EQ(pages->tabText(0), "系统参数");
    EXPECT_EQ(pages->tabText(1), "费用设置");
    EXPECT_EQ(pages->currentIndex(), 0);

    EXPECT_EQ(Text(&dlg, "txtCmpName"), "甲门窗厂");
    EXPECT_EQ(Text(&dlg, "txtBlade"), "2.5");
    EXPECT_EQ(Text(&dlg, "txtLXFS"), "电话 123");
    // Each position is the raw stored value: JQD=2, BLJQD=0, OptT1=1, OptT2=2, blYs=1.
    EXPECT_EQ(Positions(dlg), QList<int>({2, 0, 1, 2, 1}));
    EXPECT_EQ(FeeTexts(dlg), QStringList({"35", "20.5", "0", "3", "5", "8", "1.25"}));

    const QStringList precision = {"保留一位小数", "四舍五入(取整)", "舍掉小数(取整)"};
    const QStringList effort = {"快速优化", "常规优化", "深度计算"};
    // Both precision lists share one item set and both optimisation lists share another; the fifth
    // list is the colour list with two items.
    const QList<QStringList> items = {precision, precision, effort, effort, {"淡蓝色", "无    色"}};
    for (int i = 0; i < 5; ++i) {
        QStringList texts;
        for (int j = 0; j < List(dlg, kLists[i])->count(); ++j)
            texts << List(dlg, kLists[i])->itemText(j);
        EXPECT_EQ(texts, items[i]) << kLists[i];
    }
}

TEST_F(SettingsFormTest, StoringAnUnchangedSystemPageWritesBackTheSameValues)
{
    const QStringList before = SysSet();
    TfrmSettings dlg;
    dlg.show();
    // Nothing was edited, so the click must only write back what was loaded, and the success
    // message must still appear.
    Click(&dlg, "btnSysOK");
    EXPECT_EQ(t.messages.all, QStringList{"保存成功！"});
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_EQ(SysSet(), before);
}

TEST_F(SettingsFormTest, StoresEditedSystemValuesTrimmedAndStaysOpen)
{
    TfrmSettings dlg;
    dlg.show();
    SetText(&dlg, "txtCmpName", "  乙厂 ");
    SetText(&dlg, "txtBlade", " 4 ");
    SetText(&dlg, "txtLXFS", " 0571-1 ");
    // These indices are stored as they stand, which is why the expected row holds "1", "2", "0",
    // "0", "0" for the list columns.
    const int positions[] = {1, 2, 0, 0, 0};
    for (int i = 0; i < 5; ++i)
        List(dlg, kLists[i])->setCurrentIndex(positions[i]);
    Click(&dlg, "btnSysOK");
    EXPECT_EQ(t.messages.all, QStringList{"保存成功！"});
    EXPECT_TRUE(dlg.isVisible());
    // The surrounding spaces typed into the three text fields are gone from the stored values.
    EXPECT_EQ(SysSet(), QStringList({"乙厂", "4", "1", "2", "0", "0", "0", "0571-1"}));
}

TEST_F(SettingsFormTest, KerfShowsFiveOnlyWhileTheTableHasNoRow)
{
    {
        TfrmSettings dlg;
        dlg.show();
        EXPECT_EQ(Text(&dlg, "txtBlade"), "2.5");
    }
    // With the table empty the dialog falls back to "5" for the kerf, a blank name and position 0
    // in every list.
    t.exec("DELETE FROM wdx_dsgn_SysSet");
    TfrmSettings dlg;
    dlg.show();
    EXPECT_EQ(Text(&dlg, "txtBlade"), "5");
    EXPECT_EQ(Text(&dlg, "txtCmpName"), "");
    EXPECT_EQ(Positions(dlg), QList<int>({0, 0, 0, 0, 0}));
    // Nothing to update: no row appears and nothing is said.
    Click(&dlg, "btnSysOK");
    EXPECT_TRUE(t.messages.all.isEmpty());
    // Storing updates the existing row and never inserts one, so the table stays empty.
    EXPECT_EQ(t.db->OpenQuery("SELECT * FROM wdx_dsgn_SysSet").RecordCount(), 0);
}

TEST_F(SettingsFormTest, KerfThatIsNoNumberIsRefusedOnItsField)
{
    const QStringList before = SysSet();
    // Each text fails to parse as a whole number: letters, a unit suffix, or two decimal points.
    for (const char* text : {"abc", "5mm", "1.2.3"}) {
        SCOPED_TRACE(text);
        t.messages.clear();
        TfrmSettings dlg;
        dlg.show();
        SetText(&dlg, "txtCmpName", "改了");
        SetText(&dlg, "txtBlade", text);
        // Focus is put on another field first, so the later focus check shows that the dialog
        // moved focus to txtBlade itself.
        Child<QLineEdit>(&dlg, "txtLXFS")->setFocus();
        Click(&dlg, "btnSysOK");
        EXPECT_EQ(t.messages.all, QStringList{"数字非法！"});
        EXPECT_EQ(dlg.focusWidget(), Child<QWidget>(&dlg, "txtBlade"));
        EXPECT_TRUE(dlg.isVisible());
        // The company name was changed too, and the unchanged row shows the refusal stopped the
        // whole save, not just the kerf.
        EXPECT_EQ(SysSet(), before);
    }
}

TEST_F(SettingsFormTest, EmptyFeeFieldStopsAtTheFirstWithItsFocus)
{
    const QStringList before = Fees();
    // Trial first=k empties field k and every field after it, so the refusal must name the
    // earliest empty field, even with later ones empty as well.
    for (int first = 0; first < 7; ++first) {
        SCOPED_TRACE(kFeeFields[first]);
        t.messages.clear();
        TfrmSettings dlg;
        dlg.show();
        ShowFeePage(dlg);
        // This field and every later one are empty or blank.
        for (int i = first; i < 7; ++i)
            SetText(&dlg, kFeeFields[i], i % 2 ? "   " : "");
        // Odd indices get spaces and even ones get nothing, so blank and empty input both count as
        // empty.
        Click(&dlg, "btnFeiOK");
        EXPECT_EQ(t.messages.all, QStringList{"不能为空！"});
        EXPECT_EQ(dlg.focusWidget(), Child<QWidget>(&dlg, kFeeFields[first]));
        EXPECT_TRUE(dlg.isVisible());
        EXPECT_EQ(Fees(), before);
    }
}

TEST_F(SettingsFormTest, FeeThatIsNoNumberIsRefusedOnItsField)
{
    const QStringList before = Fees();
    for (const char* field : kFeeFields) {
        SCOPED_TRACE(field);
        t.messages.clear();
        TfrmSettings dlg;
        dlg.show();
        ShowFeePage(dlg);
        // txtJGF gets a valid value first, so in the trials for the later fields the first field
        // is not what causes the refusal.
        SetText(&dlg, "txtJGF", "40");
        SetText(&dlg, field, "十元");
        Click(&dlg, "btnFeiOK");
        EXPECT_EQ(t.messages.all, QStringList{"数字非法！"});
        EXPECT_EQ(dlg.focusWidget(), Child<QWidget>(&dlg, field));
        EXPECT_TRUE(dlg.isVisible());
        EXPECT_EQ(Fees(), before);
    }
}

TEST_F(SettingsFormTest, NegativeKerfAndFeesAreRefusedOnTheirField)
{
    const QStringList sysBefore = SysSet();
    const QStringList feesBefore = Fees();
    const struct {
        const char* field;
        const char* text;
    } cases[] = {{"txtBlade", "-1"}, {"txtBlade", "-0.01"}, {"txtJGF", "-35"}, {"txtSDF", "-1e3"}, {"txtGLF", "-0.5"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " " + c.text);
        t.messages.clear();
        TfrmSettings dlg;
        dlg.show();
        // Kerf cases are stored with the system page's button and fee cases with the fee page's,
        // and each refusal must leave both tables untouched.
        const bool kerf = QByteArray(c.field) == "txtBlade";
        if (!kerf)
            ShowFeePage(dlg);
        SetText(&dlg, c.field, c.text);
        Click(&dlg, kerf ? "btnSysOK" : "btnFeiOK");
        EXPECT_EQ(t.messages.all, QStringList{"数字非法！"});
        EXPECT_EQ(dlg.focusWidget(), Child<QWidget>(&dlg, c.field));
        EXPECT_TRUE(dlg.isVisible());
        EXPECT_EQ(SysSet(), sysBefore);
        EXPECT_EQ(Fees(), feesBefore);
    }

    // Zero is a valid kerf and fee.
    TfrmSettings dlg;
    // One dialog stores both pages in turn; that works because storing the system page leaves the
    // dialog open.
    dlg.show();
    SetText(&dlg, "txtBlade", "0");
    Click(&dlg, "btnSysOK");
    ShowFeePage(dlg);
    SetText(&dlg, "txtJGF", "0");
    Click(&dlg, "btnFeiOK");
    EXPECT_EQ(SysSet().value(1), "0");
    EXPECT_EQ(Fees().value(0), "0");
}

TEST_F(SettingsFormTest, StoringTheFeesSavesTrimmedNumbersAndCloses)
{
    TfrmSettings dlg;
    dlg.show();
    ShowFeePage(dlg);
    // The last value is -1 and the expected row stores it as "-1", while the first value loses its
    // spaces.
    const QStringList typed = {" 40 ", "0", "2.5", "3", "4", "5.75", "-1"};
    for (int i = 0; i < 7; ++i)
        SetText(&dlg, kFeeFields[i], typed[i]);
    Click(&dlg, "btnFeiOK");
    EXPECT_EQ(t.messages.all, QStringList{"保存成功！"});
    EXPECT_FALSE(dlg.isVisible());
    // Storing the fees both hides the dialog and accepts it.
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(Fees(), QStringList({"40", "0", "2.5", "3", "4", "5.75", "-1"}));
}

TEST_F(SettingsFormTest, EitherCloseButtonClosesWithoutStoring)
{
    const QStringList sysSet = SysSet();
    const QStringList fees = Fees();
    for (const char* button : {"btnSysClose", "btnFeiClose"}) {
        SCOPED_TRACE(button);
        TfrmSettings dlg;
        dlg.show();
        SetText(&dlg, "txtCmpName", "不存");
        // Both pages are edited before closing, so either button must discard the edits on both
        // pages.
        SetText(&dlg, "txtJGF", "99");
        if (QString(button) == "btnFeiClose")
            ShowFeePage(dlg);
        Click(&dlg, button);
        EXPECT_FALSE(dlg.isVisible());
        EXPECT_EQ(dlg.result(), QDialog::Rejected);
    }
    // Closing shows no message at all, across both trials.
    EXPECT_TRUE(t.messages.all.isEmpty());
    EXPECT_EQ(SysSet(), sysSet);
    EXPECT_EQ(Fees(), fees);
}

} // namespace
