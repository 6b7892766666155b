/*
 * Drives the glass library form TfrmBoli against a database seeded with two kinds and two sheets,
 * checking what its grids show and what each button stores or refuses. Each test builds and shows
 * a form and clicks its buttons; dialogs opened by a click are handled inside a ModalDriver
 * callback, whose `opened` count is checked afterwards. Table contents are read back through Rows
 * with a fixed ORDER BY, so comparisons are positional. t.messages records every message shown and
 * supplies the queued yes/no answers to questions. The last test reaches the same form through the
 * main window's toolbar and menu actions.
 */
#include "GlassHardwareTestSupport.h"
#include "app/UnitMain.h"
#include "library/glass/UBoli.h"

#include <QAction>

namespace {

// Two kinds; the first has two sheets.
class GlassLibraryTest : public ::testing::Test {
protected:
    // The ids matter to later tests: kinds 1 and 2 and sheets 10 and 11 are seeded, and new rows
    // are expected to come back as kind 3 and sheet 12.
    GlassLibraryTest()
    {
        // Kind 2 gets no sheets, which is what lets it be deleted below and what empties the sheet
        // grid when it is selected.
        t.exec("INSERT INTO wdx_scm_boliCate(cateID,cateName) VALUES(1,'5mm白玻'),(2,'中空玻璃')");
        // Price 32 must show as "32" and 36.5 as "36.5" in both the grid and the read-back rows,
        // so whole and fractional prices are both covered.
        t.exec("INSERT INTO wdx_scm_boli(blID,length,width,houdu,color,price,CateID) VALUES"
               "(10,2440,1830,'5mm','白',32,1),(11,3300,2140,'5mm','白',36.5,1)");
    }

    // Rows joins each record's fields with "|", so "1|5mm白玻" is kind id 1 followed by its name.
    QStringList Kinds() { return Rows(t, "SELECT cateID,cateName FROM wdx_scm_boliCate ORDER BY cateID"); }
    QStringList Sheets()
    {
        // CateID is read last so a test can see which kind a new or edited sheet belongs to; the
        // grid itself has no such column.
        return Rows(t, "SELECT blID,length,width,houdu,color,price,CateID FROM wdx_scm_boli ORDER BY blID");
    }

    TestDb t;
};

// The first kind is current when the form opens: the sheet page caption carries its name and the
// sheet grid lists kind 1's two sheets, five columns each.
TEST_F(GlassLibraryTest, ShowsTheSheetsOfTheCurrentKind)
{
    TfrmBoli frm;
    frm.show();
    EXPECT_EQ(frm.windowTitle(), "玻璃管理");
    EXPECT_EQ(Headings(Child<QTableWidget>(&frm, "grdCate")), QStringList{"类别名称"});
    EXPECT_EQ(Headings(Child<QTableWidget>(&frm, "grdBoli")), (QStringList{"长", "宽", "厚度", "颜色", "单价"}));
    EXPECT_EQ(PageCaption(&frm, "pcCate"), "玻璃类别");
    EXPECT_EQ(GridColumn(&frm, "grdCate"), (QStringList{"5mm白玻", "中空玻璃"}));
    EXPECT_EQ(PageCaption(&frm, "pcBoli"), "5mm白玻");
    EXPECT_EQ(GridRows(&frm, "grdBoli"), (QStringList{"2440|1830|5mm|白|32", "3300|2140|5mm|白|36.5"}));

    // Selecting kind 2 must refresh both the caption and the sheet grid; since kind 2 has no
    // sheets the grid becomes empty, and changing the selection shows no message.
    SelectGridRow(&frm, "grdCate", "中空玻璃");
    EXPECT_EQ(PageCaption(&frm, "pcBoli"), "中空玻璃");
    EXPECT_TRUE(GridRows(&frm, "grdBoli").isEmpty());
    EXPECT_TRUE(t.messages.all.isEmpty());
}

// With both tables emptied there is no current kind or sheet, so each of the five buttons must
// show only its own message and open no dialog.
TEST_F(GlassLibraryTest, CommandsWithoutTheirRowOnlyTellTheUser)
{
    t.exec("DELETE FROM wdx_scm_boli");
    t.exec("DELETE FROM wdx_scm_boliCate");
    TfrmBoli frm;
    frm.show();
    ExpectRefusals(t, frm, {
        {"btnCateEdit", "请选择要修改记录！"},
        {"btnCateDel", "请选择要删除的记录！"},
        {"btnAdd", "请选择类别后，再添加玻璃尺寸数据！"},
        {"btnEdit", "请选择记录后，再修改玻璃信息！"},
        {"btnDelete", "请选择记录后，再删除玻璃信息！"},
    });
}

TEST_F(GlassLibraryTest, AddKindChecksTheNameAndStoresItAsTyped)
{
    TfrmBoli frm;
    frm.show();
    // The first entry is spaces only, so the name is trimmed before the empty check: the message
    // appears, focus returns to the name box and the dialog stays open for the second try.
    ModalDriver driver([&](QDialog& d) {
        EXPECT_EQ(d.windowTitle(), "新增类别");
        ASSERT_NE(d.findChild<QTabWidget*>(), nullptr);
        EXPECT_EQ(d.findChild<QTabWidget*>()->tabText(0), "类别名称");
        SetText(&d, "txtCateName", "   ");
        Click(&d, "btnOK");
        EXPECT_EQ(t.messages.infos, QStringList{"请输入类别名称！"});
        EXPECT_EQ(d.focusWidget(), Child<QWidget>(&d, "txtCateName"));
        EXPECT_TRUE(d.isVisible());
        // Leading and trailing spaces are dropped on storing, while the inner spaces and single
        // quotes must reach the table unchanged.
        SetText(&d, "txtCateName", " 6mm 'Low-E' 玻璃 ");
        Click(&d, "btnOK");
    });
    Click(&frm, "btnCateAdd");

    EXPECT_EQ(driver.opened, 1);
    // A successful store adds nothing to t.messages, so the refusal is the only entry.
    EXPECT_EQ(t.messages.all, QStringList{"请输入类别名称！"}) << "storing shows no message";
    EXPECT_EQ(Kinds(), (QStringList{"1|5mm白玻", "2|中空玻璃", "3|6mm 'Low-E' 玻璃"}));
    EXPECT_EQ(GridColumn(&frm, "grdCate"), (QStringList{"5mm白玻", "中空玻璃", "6mm 'Low-E' 玻璃"}));
}

// Every line edit is filled with "9" before btnClose, so any store on closing would show up in the
// tables. The two edit buttons open without a selection step because kind 1 and its first sheet
// are current at open, giving four dialogs.
TEST_F(GlassLibraryTest, ClosingADialogStoresNothing)
{
    TfrmBoli frm;
    frm.show();
    ModalDriver driver([](QDialog& d) {
        for (QLineEdit* edit : d.findChildren<QLineEdit*>())
            edit->setText("9");
        Click(&d, "btnClose");
    });
    for (const char* button : {"btnCateAdd", "btnCateEdit", "btnAdd", "btnEdit"})
        Click(&frm, button);
    EXPECT_EQ(driver.opened, 4);
    EXPECT_EQ(Kinds(), (QStringList{"1|5mm白玻", "2|中空玻璃"}));
    EXPECT_EQ(Sheets(), (QStringList{"10|2440|1830|5mm|白|32|1", "11|3300|2140|5mm|白|36.5|1"}));
    EXPECT_TRUE(t.messages.all.isEmpty());
}

// An empty name "" is refused with the same message as spaces. The new name replaces kind 2's
// only, and the page caption follows it, so kind 2 is still current after the grid reloads.
TEST_F(GlassLibraryTest, EditKindRenamesOnlyTheCurrentKind)
{
    TfrmBoli frm;
    frm.show();
    SelectGridRow(&frm, "grdCate", "中空玻璃");
    ModalDriver driver([&](QDialog& d) {
        EXPECT_EQ(d.windowTitle(), "修改");
        EXPECT_EQ(Text(&d, "txtCateName"), "中空玻璃");
        SetText(&d, "txtCateName", "");
        Click(&d, "btnOK");
        SetText(&d, "txtCateName", "O'Neil 中空");
        Click(&d, "btnOK");
    });
    Click(&frm, "btnCateEdit");
    EXPECT_EQ(t.messages.all, QStringList{"请输入类别名称！"});
    EXPECT_EQ(Kinds(), (QStringList{"1|5mm白玻", "2|O'Neil 中空"}));
    EXPECT_EQ(PageCaption(&frm, "pcBoli"), "O'Neil 中空") << "the edited kind stays current";
}

// Kind 1 is current and has two sheets, so the refusal is shown in place of the question and both
// kinds remain.
TEST_F(GlassLibraryTest, AKindWithSheetsCannotBeDeleted)
{
    TfrmBoli frm;
    frm.show();
    Click(&frm, "btnCateDel");
    EXPECT_EQ(t.messages.all, QStringList{"当前类别下有数据，不能删除！"});
    EXPECT_EQ(Kinds().size(), 2);
}

TEST_F(GlassLibraryTest, DeletingAnUnusedKindAsksOnce)
{
    // Each pass builds a fresh form: answer false keeps both kinds, answer true removes kind 2.
    // The question is asked once either way, and the grid is reloaded to match the table.
    for (const bool answer : {false, true}) {
        SCOPED_TRACE(answer);
        t.messages.clear();
        t.messages.answers = {answer};
        TfrmBoli frm;
        frm.show();
        SelectGridRow(&frm, "grdCate", "中空玻璃");
        Click(&frm, "btnCateDel");
        EXPECT_EQ(t.messages.all, QStringList{"确定要删除选择的记录吗？"});
        EXPECT_EQ(Kinds(), answer ? QStringList{"1|5mm白玻"} : (QStringList{"1|5mm白玻", "2|中空玻璃"}));
        EXPECT_EQ(GridColumn(&frm, "grdCate").size(), Kinds().size());
    }
}

// Schemes and project rows refer to a kind by its id: the question names them,
// and what refers to the kind stays as it is.
TEST_F(GlassLibraryTest, DeletingAKindInUseNamesItsUsers)
{
    // Scheme 1001 refers to kind 2 twice (rows 1001 and 1002) and scheme 1000 once (row 1000), so
    // both are named once each; row 1003 links scheme 1000 to kind 1.
    t.exec("INSERT INTO wdx_cl_selType(tyID,tyNM,flag) VALUES(1000,'推拉窗方案',7),(1001,'平开窗方案',3)");
    t.exec("INSERT INTO wdx_cl_boli(ID,tyID,cateID,shuX) VALUES(1000,1000,2,1),(1001,1001,2,1),(1002,1001,2,2),"
           "(1003,1000,1,3)");
    // Project ...01 uses kind 2 through two identical ProBls rows and ...02 through ProBlCut, so
    // each is named once; project ...03 uses only kind 1 and is left out.
    t.exec("INSERT INTO wdx_Project(proID,proName) VALUES('160101000001','甲工程'),('160101000002','乙工程'),"
           "('160101000003','丙工程')");
    t.exec("INSERT INTO wdx_dsgn_ProBls(proID,winID,blID,flag) VALUES('160101000001','1601010000010',2,'BL'),"
           "('160101000001','1601010000010',2,'BL'),('160101000003','1601010000030',1,'BL')");
    t.exec("INSERT INTO wdx_dsgn_ProBlCut(proID,blCateID) VALUES('160101000002',2)");
    // Both lists come out in the order written here, which is not id order: scheme 1001 before
    // 1000 and project ...02 before ...01.
    const QString question = "该玻璃类别仍被使用：\n材料方案：平开窗方案、推拉窗方案\n工程：乙工程、甲工程\n"
                             "确定要删除选择的记录吗？";
    for (const bool answer : {false, true}) {
        SCOPED_TRACE(answer);
        t.messages.clear();
        t.messages.answers = {answer};
        TfrmBoli frm;
        frm.show();
        SelectGridRow(&frm, "grdCate", "中空玻璃");
        Click(&frm, "btnCateDel");
        EXPECT_EQ(t.messages.all, QStringList{question});
        EXPECT_EQ(Kinds().size(), answer ? 1 : 2);
    }
    // Three scheme rows for kind 2 (ids 1000 to 1002) and two project rows with blID 2 are left in
    // place after the kind is gone.
    EXPECT_EQ(Rows(t, "SELECT Count(*) FROM wdx_cl_boli WHERE cateID=2"), QStringList{"3"});
    EXPECT_EQ(Rows(t, "SELECT Count(*) FROM wdx_dsgn_ProBls WHERE blID=2"), QStringList{"2"});
}

TEST_F(GlassLibraryTest, NewSheetStartsWithTheKindNameAndChecksItsRequiredFields)
{
    // Each case leaves one required field empty; the checks run in the order length, width, price.
    const struct {
        const char* length;
        const char* width;
        const char* price;
        const char* message;
        const char* focus;
    } refused[] = {
        {"", "", "", "请输入长度！", "txtLength"},
        {" ", "1830", "30", "请输入长度！", "txtLength"},
        {"2440", "", "", "请输入宽度！", "txtWidth"},
        {"2440", "1830", " ", "请输入价格！", "txtPrice"},
    };
    TfrmBoli frm;
    frm.show();
    ModalDriver driver([&](QDialog& d) {
        EXPECT_EQ(d.windowTitle(), "新增玻璃");
        // The thickness box is prefilled with the current kind's name "5mm白玻"; the last step below
        // overwrites it.
        EXPECT_EQ(Text(&d, "txtHoudu"), "5mm白玻");
        // Each case clears the messages first so only that click's message is compared, and the
        // dialog must still be visible so the next case reuses it. Case three leaves width and
        // price empty but expects only the width message, so the checks stop at the first failure.
        for (const auto& c : refused) {
            SCOPED_TRACE(c.message);
            t.messages.clear();
            SetText(&d, "txtLength", c.length);
            SetText(&d, "txtWidth", c.width);
            SetText(&d, "txtPrice", c.price);
            Click(&d, "btnOK");
            EXPECT_EQ(t.messages.all, QStringList{QString::fromUtf8(c.message)});
            EXPECT_EQ(d.focusWidget(), Child<QWidget>(&d, c.focus));
            EXPECT_TRUE(d.isVisible());
        }
        t.messages.clear();
        // " 1650 " and " 茶色 " are stored trimmed, "1200.5" keeps its fraction and the quotes in
        // the thickness are kept: the new row reads "12|1650|1200.5|5mm 'A'级|茶色|28.8|1".
        SetText(&d, "txtLength", " 1650 ");
        SetText(&d, "txtWidth", "1200.5");
        SetText(&d, "txtHoudu", "5mm 'A'级");
        SetText(&d, "txtColor", " 茶色 ");
        SetText(&d, "txtPrice", "28.8");
        Click(&d, "btnOK");
    });
    Click(&frm, "btnAdd");
    EXPECT_TRUE(t.messages.all.isEmpty());
    EXPECT_EQ(Sheets().last(), "12|1650|1200.5|5mm 'A'级|茶色|28.8|1");
    EXPECT_EQ(GridRows(&frm, "grdBoli").size(), 3);
}

// A length of "长边" is no number: OK leaves the dialog open and shows no message, so the visibility
// is recorded inside the callback right after the click.
TEST_F(GlassLibraryTest, ASizeThatIsNoNumberIsRefusedSilently)
{
    TfrmBoli frm;
    frm.show();
    bool stillOpen = false;
    ModalDriver driver([&](QDialog& d) {
        SetText(&d, "txtLength", "长边");
        SetText(&d, "txtWidth", "1830");
        SetText(&d, "txtPrice", "30");
        Click(&d, "btnOK");
        stillOpen = d.isVisible();
    });
    Click(&frm, "btnAdd");
    EXPECT_TRUE(stillOpen);
    EXPECT_TRUE(t.messages.all.isEmpty());
    EXPECT_EQ(Sheets().size(), 2);
}

// With kind 2 current the thickness box shows "中空玻璃" and the new sheet gets CateID 2; the colour
// left empty reads as an empty field between the two "|".
TEST_F(GlassLibraryTest, SheetsOfTheSecondKindGoToTheSecondKind)
{
    TfrmBoli frm;
    frm.show();
    SelectGridRow(&frm, "grdCate", "中空玻璃");
    ModalDriver driver([](QDialog& d) {
        EXPECT_EQ(Text(&d, "txtHoudu"), "中空玻璃");
        SetText(&d, "txtLength", "2440");
        SetText(&d, "txtWidth", "1830");
        SetText(&d, "txtPrice", "95");
        Click(&d, "btnOK");
    });
    Click(&frm, "btnAdd");
    EXPECT_EQ(Sheets().last(), "12|2440|1830|中空玻璃||95|2");
    EXPECT_EQ(GridRows(&frm, "grdBoli"), QStringList{"2440|1830|中空玻璃||95"});
}

// Selecting by length "3300" makes sheet 11 current; its five fields are prefilled, only colour
// and price change, and sheet 10 stays as seeded.
TEST_F(GlassLibraryTest, EditSheetChangesOnlyThatSheet)
{
    TfrmBoli frm;
    frm.show();
    SelectGridRow(&frm, "grdBoli", "3300");
    ModalDriver driver([](QDialog& d) {
        EXPECT_EQ(d.windowTitle(), "修改");
        EXPECT_EQ(Text(&d, "txtLength"), "3300");
        EXPECT_EQ(Text(&d, "txtWidth"), "2140");
        EXPECT_EQ(Text(&d, "txtHoudu"), "5mm");
        EXPECT_EQ(Text(&d, "txtColor"), "白");
        EXPECT_EQ(Text(&d, "txtPrice"), "36.5");
        SetText(&d, "txtColor", "O'Hara蓝");
        SetText(&d, "txtPrice", "40");
        Click(&d, "btnOK");
    });
    Click(&frm, "btnEdit");
    EXPECT_EQ(Sheets(), (QStringList{"10|2440|1830|5mm|白|32|1", "11|3300|2140|5mm|O'Hara蓝|40|1"}));
    EXPECT_EQ(GridRows(&frm, "grdBoli").last(), "3300|2140|5mm|O'Hara蓝|40");
}

TEST_F(GlassLibraryTest, DeleteSheetAsksAndRemovesOnlyThatSheet)
{
    // The false pass keeps both sheets and the true pass removes sheet 11, leaving only sheet 10;
    // the grid row count is compared with the table each time.
    for (const bool answer : {false, true}) {
        SCOPED_TRACE(answer);
        t.messages.clear();
        t.messages.answers = {answer};
        TfrmBoli frm;
        frm.show();
        SelectGridRow(&frm, "grdBoli", "3300");
        Click(&frm, "btnDelete");
        EXPECT_EQ(t.messages.all, QStringList{"确定要删除选择的玻璃信息！"});
        EXPECT_EQ(Sheets().size(), answer ? 1 : 2);
        EXPECT_EQ(GridRows(&frm, "grdBoli").size(), Sheets().size());
    }
    EXPECT_EQ(Sheets(), QStringList{"10|2440|1830|5mm|白|32|1"});
}

// Both actions must be enabled, and each trigger opens one modal dialog carrying the library
// form's title.
TEST_F(GlassLibraryTest, MainWindowOpensTheLibraryFromToolbarAndMenu)
{
    TfrmMain w;
    QStringList titles;
    ModalDriver driver([&](QDialog& d) { titles << d.windowTitle(); });
    for (const char* action : {"actBoliTool", "actBoliMenu"}) {
        ASSERT_TRUE(Child<QAction>(&w, action)->isEnabled());
        Child<QAction>(&w, action)->trigger();
    }
    EXPECT_EQ(titles, (QStringList{"玻璃管理", "玻璃管理"}));
}

} // namespace
