/*
 * Tests the set editor TfrmWjFj: the set grid, the lines grid of the current set, the set and line
 * commands, and the button that opens the item list. The fixture puts three lines in set 1 out of
 * component order (ptID 10 is C, 11 is A, 12 is B), so the grid's order by component text is
 * visible. Sets and Lines read the two tables back in id order, and the last test opens the editor
 * from the main window.
 */
#include "GlassHardwareTestSupport.h"
#include "app/UnitMain.h"
#include "library/hardware/UWjFj.h"
#include "library/hardware/UWuJin.h"

#include <QAction>

namespace {

// Two sets: the first has three lines of two items, listed by component letter.
class HardwareSetsTest : public ::testing::Test {
protected:
    HardwareSetsTest()
    {
        t.exec("INSERT INTO wdx_scm_wujin(pjID,pjName,pjType,danwei,price) VALUES"
               "(1,'滑轮','双轮','个',6.5),(2,'角码','38型','个',0.8)");
        t.exec("INSERT INTO wdx_dsgn_wujPtCate(fjID,fjName) VALUES(1,'推拉配套'),(2,'平开配套')");
        t.exec("INSERT INTO wdx_dsgn_wujPt(ptID,fjID,wjID,wjCount,bz,winGjID) VALUES"
               "(10,1,1,2,'C 三推拉扇使用的五金',3),(11,1,2,2,'A 外框每根材料使用的五金',1),"
               "(12,1,1,4,'B 双推拉扇使用的五金',2)");
    }

    QStringList Sets() { return Rows(t, "SELECT fjID,fjName FROM wdx_dsgn_wujPtCate ORDER BY fjID"); }
    QStringList Lines() { return Rows(t, "SELECT ptID,fjID,wjID,wjCount,winGjID FROM wdx_dsgn_wujPt ORDER BY ptID"); }

    TestDb t;
};

TEST_F(HardwareSetsTest, ShowsTheLinesOfTheCurrentSetByComponent)
{
    TfrmWjFj frm;
    frm.show();
    EXPECT_EQ(frm.windowTitle(), "五金配套附件");
    EXPECT_EQ(PageCaption(&frm, "pcFj"), "配套名称");
    EXPECT_EQ(Headings(Child<QTableWidget>(&frm, "grdFj")), QStringList{"配套名称"});
    EXPECT_EQ(Headings(Child<QTableWidget>(&frm, "grdLines")),
              (QStringList{"配件名称", "规格型号", "用量", "单位", "说明"}));
    EXPECT_EQ(GridColumn(&frm, "grdFj"), (QStringList{"推拉配套", "平开配套"}));
    EXPECT_EQ(PageCaption(&frm, "pcLines"), "推拉配套");
    // The rows come out A, B, C although their ptIDs are 11, 12, 10; each row is item name, type,
    // count, unit and component text.
    EXPECT_EQ(GridRows(&frm, "grdLines"), (QStringList{"角码|38型|2|个|A 外框每根材料使用的五金",
                                                       "滑轮|双轮|4|个|B 双推拉扇使用的五金",
                                                       "滑轮|双轮|2|个|C 三推拉扇使用的五金"}));
    const auto* edit = Child<QPushButton>(&frm, "btnWuJin");
    EXPECT_EQ(edit->text(), "编辑五金材料数据");
    // Only the substrings "red" and "bold" are checked, not the whole style sheet.
    EXPECT_TRUE(edit->styleSheet().contains("red") && edit->styleSheet().contains("bold"));

    SelectGridRow(&frm, "grdFj", "平开配套");
    EXPECT_EQ(PageCaption(&frm, "pcLines"), "平开配套");
    EXPECT_TRUE(GridRows(&frm, "grdLines").isEmpty());
}

TEST_F(HardwareSetsTest, CommandsWithoutTheirRowOnlyTellTheUser)
{
    t.exec("DELETE FROM wdx_dsgn_wujPt");
    t.exec("DELETE FROM wdx_dsgn_wujPtCate");
    TfrmWjFj frm;
    frm.show();
    // Both tables are emptied, so no set or line is current and all four buttons refuse with their
    // own message.
    ExpectRefusals(t, frm, {
        {"btnFjEdit", "请选择要修改记录！"},
        {"btnFjDel", "请选择要删除的记录！"},
        {"btnLineAdd", "请选择要添加五金配件的配套名称！"},
        {"btnLineDel", "请选择要删除的五金配套信息！"},
    });
}

TEST_F(HardwareSetsTest, AddAndEditCheckTheNameAndStoreItAsTyped)
{
    const struct {
        const char* button;
        const char* caption;
        const char* prefill;
        QStringList sets;
    } cases[] = {
        {"btnFjAdd", "五金配套表", "", {"1|推拉配套", "2|平开配套", "3|O'Brien 配套"}},
        {"btnFjEdit", "五金配套", "推拉配套", {"1|O'Brien 配套", "2|平开配套"}},
    };
    // Add and edit share the same checks; they differ in title and prefill, edit being prefilled
    // with set 1's name because it is current at open. A blank name is refused with focus back on
    // the box, and the trimmed name is stored with its quote, add as id 3.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        // These two statements undo what the other case changed, so each case starts from the
        // fixture's two sets.
        t.exec("DELETE FROM wdx_dsgn_wujPtCate WHERE fjID>2");
        t.exec("UPDATE wdx_dsgn_wujPtCate SET fjName='推拉配套' WHERE fjID=1");
        t.messages.clear();
        TfrmWjFj frm;
        frm.show();
        ModalDriver driver([&](QDialog& d) {
            EXPECT_EQ(d.windowTitle(), QString::fromUtf8(c.caption));
            EXPECT_EQ(Text(&d, "txtFjName"), QString::fromUtf8(c.prefill));
            SetText(&d, "txtFjName", " ");
            Click(&d, "btnOK");
            EXPECT_EQ(d.focusWidget(), Child<QWidget>(&d, "txtFjName"));
            SetText(&d, "txtFjName", " O'Brien 配套 ");
            Click(&d, "btnOK");
        });
        Click(&frm, c.button);
        EXPECT_EQ(t.messages.all, QStringList{"请输入配套名称！"});
        EXPECT_EQ(Sets(), c.sets);
        EXPECT_TRUE(GridColumn(&frm, "grdFj").contains("O'Brien 配套"));
    }
}

// Set 1 is current and has three lines, so the refusal is shown in place of the question and both
// tables keep their rows.
TEST_F(HardwareSetsTest, ASetWithLinesCannotBeDeleted)
{
    TfrmWjFj frm;
    frm.show();
    Click(&frm, "btnFjDel");
    EXPECT_EQ(t.messages.all, QStringList{"当前配套有五金用量数据，不能删除！"});
    EXPECT_EQ(Sets().size(), 2);
    EXPECT_EQ(Lines().size(), 3);
}

// Lines whose item was deleted are not listed, so such a set counts as
// empty: it goes together with those lines.
TEST_F(HardwareSetsTest, DeletingASetTakesItsUnlistedLinesAlong)
{
    t.exec("INSERT INTO wdx_dsgn_wujPt(ptID,fjID,wjID,wjCount,bz,winGjID) VALUES"
           "(20,2,99,1,'F 左或右平开扇使用的五金',6),(21,2,98,2,'A 外框每根材料使用的五金',1)");
    for (const bool answer : {false, true}) {
        SCOPED_TRACE(answer);
        t.messages.clear();
        t.messages.answers = {answer};
        TfrmWjFj frm;
        frm.show();
        SelectGridRow(&frm, "grdFj", "平开配套");
        ASSERT_TRUE(GridRows(&frm, "grdLines").isEmpty());
        Click(&frm, "btnFjDel");
        EXPECT_EQ(t.messages.all, QStringList{"确定要删除选择的记录吗？"});
        EXPECT_EQ(Sets().size(), answer ? 1 : 2);
        EXPECT_EQ(Lines().size(), answer ? 3 : 5);
        EXPECT_EQ(GridColumn(&frm, "grdFj").size(), Sets().size());
    }
    EXPECT_EQ(Sets(), QStringList{"1|推拉配套"});
}

TEST_F(HardwareSetsTest, ASetDeleteThatFailsKeepsItsLines)
{
    t.exec("INSERT INTO wdx_dsgn_wujPt(ptID,fjID,wjID,wjCount,bz,winGjID) VALUES(20,2,99,1,'F',6)");
    t.exec("CREATE TRIGGER keep_sets BEFORE DELETE ON wdx_dsgn_wujPtCate BEGIN SELECT RAISE(ABORT, 'kept'); END");
    TfrmWjFj frm;
    frm.show();
    SelectGridRow(&frm, "grdFj", "平开配套");
    Click(&frm, "btnFjDel");
    EXPECT_EQ(t.messages.all, QStringList{"确定要删除选择的记录吗？"});
    EXPECT_EQ(Sets().size(), 2);
    EXPECT_EQ(Lines().size(), 4) << "the set's lines are deleted only with the set";
}

TEST_F(HardwareSetsTest, DeleteLineAsksAndRemovesOnlyThatLine)
{
    for (const bool answer : {false, true}) {
        SCOPED_TRACE(answer);
        t.messages.clear();
        t.messages.answers = {answer};
        TfrmWjFj frm;
        frm.show();
        SelectGridRow(&frm, "grdLines", "B 双推拉扇使用的五金", 4);
        Click(&frm, "btnLineDel");
        EXPECT_EQ(t.messages.all, QStringList{"确定要删除五金配件吗?"});
        EXPECT_EQ(GridColumn(&frm, "grdLines", 4).contains("B 双推拉扇使用的五金"), !answer);
    }
    EXPECT_EQ(Lines(), (QStringList{"10|1|1|2|3", "11|1|2|2|1"}));
}

TEST_F(HardwareSetsTest, TheItemListOpensFromTheEditorAndItsChangesShowInTheLines)
{
    TfrmWjFj frm;
    frm.show();
    QStringList titles;
    // The callback receives the item list and then, from its btnEdit click, the nested edit
    // dialog, which the dynamic_cast tells apart. After the rename, the editor's first line (the A
    // line, item 2) shows the new name.
    ModalDriver driver([&](QDialog& d) {
        titles << d.windowTitle();
        if (auto* items = dynamic_cast<TfrmWuJin*>(&d)) {
            SelectGridRow(items, "grdWuJin", "角码");
            Click(items, "btnEdit");
        } else {
            SetText(&d, "txtPjName", "角码'铝'");
            Click(&d, "btnOK");
        }
    });
    Click(&frm, "btnWuJin");
    EXPECT_EQ(titles, (QStringList{"五金配件", "编辑"}));
    EXPECT_EQ(GridColumn(&frm, "grdLines").first(), "角码'铝'");
}

// The action must be enabled, and triggering it opens one modal dialog with the set editor's
// title.
TEST_F(HardwareSetsTest, MainWindowOpensTheSetEditor)
{
    TfrmMain w;
    QStringList titles;
    ModalDriver driver([&](QDialog& d) { titles << d.windowTitle(); });
    ASSERT_TRUE(Child<QAction>(&w, "actWjFj")->isEnabled());
    Child<QAction>(&w, "actWjFj")->trigger();
    EXPECT_EQ(titles, QStringList{"五金配套附件"});
}

} // namespace
