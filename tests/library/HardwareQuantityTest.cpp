/*
 * Tests TfrmWjYladd, which stores one quantity line per set, component and item in wdx_dsgn_wujPt,
 * and how the set editor TfrmWjFj and the set viewer TfrmWjFjCk list those lines. The dialog is
 * built with a set id as text; Store picks a component and an item by combo position, types a
 * count and clicks OK, and the dialog stays open so several lines can be stored in a row. Lines
 * reads each line's set, item, count, component text and component code in ptID order.
 */
#include "GlassHardwareTestSupport.h"
#include "library/hardware/UWjFj.h"
#include "library/hardware/UWjFjCk.h"
#include "library/hardware/UWjYladd.h"

#include <QComboBox>
#include <QLabel>

namespace {

// The component texts in combo order; a line stores the text and its position plus one, so "F ..."
// at index 5 is stored with code 6.
const QStringList kComponents = {
    "A 外框每根材料使用的五金",
    "B 双推拉扇使用的五金",
    "C 三推拉扇使用的五金",
    "D 四推拉扇使用的五金",
    "E 上下推拉扇使用的五金",
    "F 左或右平开扇使用的五金",
    "G 上或下平开扇使用的五金",
    "H 左右(双)平开扇使用的五金",
    "I 中悬扇使用的五金",
    "J 左或右上悬窗使用的五金",
    "K 左或右平开门扇（带门板）使用的五金",
    "L 百叶窗扇使用的五金",
};

QStringList Items(const QComboBox* combo)
{
    QStringList texts;
    for (int i = 0; i < combo->count(); ++i)
        texts << combo->itemText(i);
    return texts;
}

// One set without lines and two items.
class HardwareQuantityTest : public ::testing::Test {
protected:
    HardwareQuantityTest()
    {
        t.exec("INSERT INTO wdx_scm_wujin(pjID,pjName,pjType,danwei,price) VALUES"
               "(5,'滑轮','双轮','个',6.5),(9,'合页','','片',4.2)");
        t.exec("INSERT INTO wdx_dsgn_wujPtCate(fjID,fjName) VALUES(1,'推拉配套'),(2,'平开配套')");
    }

    QStringList Lines() { return Rows(t, "SELECT fjID,wjID,wjCount,bz,winGjID FROM wdx_dsgn_wujPt ORDER BY ptID"); }

    // Chooses component `component` (0-based) and item `item` and stores `count`.
    static void Store(QDialog& d, int component, int item, const QString& count)
    {
        // Items appear in the combo in the order seeded here: index 0 is pjID 5 and index 1 is
        // pjID 9.
        Child<QComboBox>(&d, "cbGj")->setCurrentIndex(component);
        Child<QComboBox>(&d, "cbWj")->setCurrentIndex(item);
        SetText(&d, "txtC", count);
        Click(&d, "btnOK");
    }

    TestDb t;
};

TEST_F(HardwareQuantityTest, OffersEveryComponentAndEveryItem)
{
    TfrmWjYladd dlg("1");
    dlg.show();
    EXPECT_EQ(dlg.windowTitle(), "五金用量设置");
    EXPECT_EQ(Items(Child<QComboBox>(&dlg, "cbGj")), kComponents);
    EXPECT_EQ(Child<QComboBox>(&dlg, "cbGj")->currentIndex(), 0);
    // Each entry reads "name / type / unit"; 合页 has an empty type, hence two spaces between the
    // slashes. The hidden cbWjID holds the ids at the same positions.
    EXPECT_EQ(Items(Child<QComboBox>(&dlg, "cbWj")), (QStringList{"滑轮 / 双轮 / 个", "合页 /  / 片"}));
    EXPECT_EQ(Items(Child<QComboBox>(&dlg, "cbWjID")), (QStringList{"5", "9"}));
    EXPECT_FALSE(Child<QComboBox>(&dlg, "cbWjID")->isVisible());
    EXPECT_EQ(Child<QComboBox>(&dlg, "cbWj")->currentIndex(), 0);
    EXPECT_EQ(Text(&dlg, "txtC"), "1");
    EXPECT_EQ(Child<QLabel>(&dlg, "lblNote")->text(), "注：此处为构件的单位用量");
    EXPECT_EQ(Child<QPushButton>(&dlg, "btnOK")->text(), "确定(&O)");
    EXPECT_EQ(Child<QPushButton>(&dlg, "btnClose")->text(), "关闭(&C)");
}

// Each component's line carries its code (position + 1) and its text.
TEST_F(HardwareQuantityTest, EveryComponentStoresItsCodeAndText)
{
    TfrmWjYladd dlg("2");
    dlg.show();
    QStringList expected;
    for (int i = 0; i < kComponents.size(); ++i) {
        // Item index 1 is pjID 9 and the count is i + 1, so component 0 gives "2|9|1|A
        // 外框每根材料使用的五金|1".
        Store(dlg, i, 1, QString::number(i + 1));
        expected << QString("2|9|%1|%2|%1").arg(i + 1).arg(kComponents[i]);
    }
    EXPECT_EQ(Lines(), expected);
    EXPECT_TRUE(t.messages.all.isEmpty());
    EXPECT_TRUE(dlg.isVisible()) << "the dialog stays open for the next item";
}

TEST_F(HardwareQuantityTest, TheSameItemAndComponentKeepOneLineWithTheLastQuantity)
{
    TfrmWjYladd dlg("1");
    dlg.show();
    // The second store hits the same set, component 5 and item 0, so it updates that line; " 3 "
    // is trimmed to 3. A different component or item adds a line of its own.
    Store(dlg, 5, 0, "2");
    Store(dlg, 5, 0, " 3 ");
    Store(dlg, 6, 0, "1");  // another component: a line of its own
    Store(dlg, 5, 1, "4");  // another item
    EXPECT_EQ(Lines(), (QStringList{"1|5|3|F 左或右平开扇使用的五金|6", "1|5|1|G 上或下平开扇使用的五金|7",
                                    "1|9|4|F 左或右平开扇使用的五金|6"}));
    // Set "2" with the same component and item gets a fourth line, and set 1's first line keeps
    // its count of 3.
    TfrmWjYladd other("2");
    other.show();
    Store(other, 5, 0, "8");
    EXPECT_EQ(Lines().size(), 4) << "another set gets its own line";
    EXPECT_EQ(Lines()[0], "1|5|3|F 左或右平开扇使用的五金|6");
}

TEST_F(HardwareQuantityTest, RefusalsStoreNothing)
{
    const struct {
        const char* what;
        bool noItems;
        const char* count;
        QStringList messages;
        const char* focus; // field focused after the message, if any
    } cases[] = {
        {"no item", true, "1", {"请选择五金材料！"}, nullptr},
        {"no item and no count", true, "", {"请选择五金材料！"}, nullptr},
        {"no count", false, "  ", {"请输入五金的使用量！"}, "txtC"},
        {"count is no number", false, "两个", {}, nullptr},
    };
    // No items gives the item message even when the count is also empty; a blank count gives the
    // count message and focuses txtC; a non-number count is refused with no message. `stored`
    // counts LineStored signals and must stay 0.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        t.messages.clear();
        // The item table is emptied and refilled per case so no case depends on the one before;
        // the first pass removes the fixture's two items.
        t.exec("DELETE FROM wdx_scm_wujin");
        if (!c.noItems)
            t.exec("INSERT INTO wdx_scm_wujin(pjID,pjName) VALUES(5,'滑轮')");
        TfrmWjYladd dlg("1");
        dlg.show();
        int stored = 0;
        QObject::connect(&dlg, &TfrmWjYladd::LineStored, [&stored] { ++stored; });
        SetText(&dlg, "txtC", c.count);
        Click(&dlg, "btnOK");
        EXPECT_EQ(t.messages.all, c.messages);
        EXPECT_EQ(stored, 0);
        EXPECT_TRUE(Lines().isEmpty());
        if (c.focus) {
            EXPECT_EQ(dlg.focusWidget(), Child<QWidget>(&dlg, c.focus));
        }
    }
}

// The editor's list follows every stored line while the dialog is still open.
TEST_F(HardwareQuantityTest, TheEditorListsEachLineAsItIsStored)
{
    TfrmWjFj frm;
    frm.show();
    QList<QStringList> seen;
    ModalDriver driver([&](QDialog& d) {
        // The grid is read inside the callback, before the dialog closes, so it must already
        // include each stored line. After the second store the "A" line comes first, as the editor
        // lists lines by component text.
        Store(d, 1, 0, "2");
        seen << GridRows(&frm, "grdLines");
        Store(d, 0, 1, "4");
        seen << GridRows(&frm, "grdLines");
        Click(&d, "btnClose");
    });
    Click(&frm, "btnLineAdd");
    ASSERT_EQ(seen.size(), 2);
    EXPECT_EQ(seen[0], QStringList{"滑轮|双轮|2|个|B 双推拉扇使用的五金"});
    EXPECT_EQ(seen[1], (QStringList{"合页||4|片|A 外框每根材料使用的五金", "滑轮|双轮|2|个|B 双推拉扇使用的五金"}));
    EXPECT_EQ(Lines(), (QStringList{"1|5|2|B 双推拉扇使用的五金|2", "1|9|4|A 外框每根材料使用的五金|1"}));
}

TEST_F(HardwareQuantityTest, TheViewerListsPricesAndEditsTheLinesOfItsSet)
{
    t.exec("INSERT INTO wdx_dsgn_wujPt(ptID,fjID,wjID,wjCount,bz,winGjID) VALUES"
           "(1,2,9,2,'F 左或右平开扇使用的五金',6),(2,1,5,2,'B 双推拉扇使用的五金',2)");
    TfrmWjFjCk frm("2");
    frm.show();
    EXPECT_EQ(frm.windowTitle(), "五金配套附件");
    EXPECT_EQ(PageCaption(&frm, "pcLines"), "配套用量");
    EXPECT_EQ(Headings(Child<QTableWidget>(&frm, "grdLines")),
              (QStringList{"配件名称", "配件类型", "单位", "单价", "备注"}));
    EXPECT_EQ(GridRows(&frm, "grdLines"), QStringList{"合页||片|4.2|F 左或右平开扇使用的五金"});

    // Component index 11 is "L ...", stored with code 12 for item 5 and count 6 in set 2, and the
    // viewer lists it after 合页.
    ModalDriver driver([&](QDialog& d) { Store(d, 11, 0, "6"); });
    Click(&frm, "btnLineAdd");
    EXPECT_EQ(GridRows(&frm, "grdLines"),
              (QStringList{"合页||片|4.2|F 左或右平开扇使用的五金", "滑轮|双轮|个|6.5|L 百叶窗扇使用的五金"}));

    SelectGridRow(&frm, "grdLines", "合页");
    Click(&frm, "btnLineDel");
    EXPECT_EQ(t.messages.all, QStringList{"确定要删除五金配件吗?"});
    // No answer is queued and the 合页 line is removed; set 1's line and the new set 2 line remain.
    EXPECT_EQ(Lines(), (QStringList{"1|5|2|B 双推拉扇使用的五金|2", "2|5|6|L 百叶窗扇使用的五金|12"}));
    EXPECT_EQ(GridRows(&frm, "grdLines"), QStringList{"滑轮|双轮|个|6.5|L 百叶窗扇使用的五金"});
}

} // namespace
