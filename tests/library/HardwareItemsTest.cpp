/*
 * Drives the hardware item list TfrmWuJin against two seeded items: its grid, the refusals of edit
 * and delete without a row, the add and edit dialogs, and deleting items that projects still use.
 * Dialogs are handled in ModalDriver callbacks, and Items reads the item table back in pjID order,
 * so new rows show up last.
 */
#include "GlassHardwareTestSupport.h"
#include "library/hardware/UWuJin.h"

namespace {

class HardwareItemsTest : public ::testing::Test {
protected:
    HardwareItemsTest()
    {
        // Item 2 has an empty remark, which shows as a trailing "|" in its joined grid row.
        t.exec("INSERT INTO wdx_scm_wujin(pjID,pjName,pjType,danwei,price,bz) VALUES"
               "(1,'滑轮','双轮','个',6.5,'推拉'),(2,'月牙锁','L型','把',8,'')");
    }

    QStringList Items() { return Rows(t, "SELECT pjID,pjName,pjType,danwei,price,bz FROM wdx_scm_wujin ORDER BY pjID"); }

    TestDb t;
};

TEST_F(HardwareItemsTest, ListsEveryItem)
{
    TfrmWuJin frm;
    frm.show();
    EXPECT_EQ(frm.windowTitle(), "五金配件");
    EXPECT_EQ(Headings(Child<QTableWidget>(&frm, "grdWuJin")),
              (QStringList{"配件名称", "配件类型", "单位", "单价", "备注"}));
    EXPECT_EQ(GridRows(&frm, "grdWuJin"), (QStringList{"滑轮|双轮|个|6.5|推拉", "月牙锁|L型|把|8|"}));
    // The "&A" in the caption is Qt's keyboard mnemonic marker.
    EXPECT_EQ(Child<QPushButton>(&frm, "btnAdd")->text(), "新增(&A)");
}

TEST_F(HardwareItemsTest, EditAndDeleteNeedAnItem)
{
    t.exec("DELETE FROM wdx_scm_wujin");
    TfrmWuJin frm;
    frm.show();
    ExpectRefusals(t, frm, {
        {"btnEdit", "请选择要修改的五金配件！"},
        {"btnDelete", "请选择要删除的记录！"},
    });
}

// The name is checked before the price: cases one and two fail on the name whatever the price
// holds, and case three has a name but a blank price, so the price message appears and focus moves
// to the price box. The price box starts at "0".
TEST_F(HardwareItemsTest, AddChecksNameThenPriceAndStoresTheTrimmedTexts)
{
    const struct {
        const char* name;
        const char* price;
        const char* message;
        const char* focus;
    } refused[] = {
        {"", "0", "请输入五金配件名称！", "txtPjName"},
        {"  ", "", "请输入五金配件名称！", "txtPjName"},
        {"执手", " ", "请输入单价！", "txtPrice"},
    };
    TfrmWuJin frm;
    frm.show();
    ModalDriver driver([&](QDialog& d) {
        EXPECT_EQ(d.windowTitle(), "新增五金");
        EXPECT_EQ(Text(&d, "txtPrice"), "0");
        for (const auto& c : refused) {
            SCOPED_TRACE(c.message);
            t.messages.clear();
            SetText(&d, "txtPjName", c.name);
            SetText(&d, "txtPrice", c.price);
            Click(&d, "btnOK");
            EXPECT_EQ(t.messages.all, QStringList{QString::fromUtf8(c.message)});
            EXPECT_EQ(d.focusWidget(), Child<QWidget>(&d, c.focus));
        }
        t.messages.clear();
        // Name, unit and price are stored trimmed (" 把" becomes "把", "15.5 " becomes 15.5), quotes
        // are kept, and the new item takes id 3.
        SetText(&d, "txtPjName", " O'Brien 执手 ");
        SetText(&d, "txtPjType", "7字型");
        SetText(&d, "txtDanwei", " 把");
        SetText(&d, "txtPrice", "15.5 ");
        SetText(&d, "txtBz", "内开'用'");
        Click(&d, "btnOK");
    });
    Click(&frm, "btnAdd");
    EXPECT_TRUE(t.messages.all.isEmpty());
    EXPECT_EQ(Items().last(), "3|O'Brien 执手|7字型|把|15.5|内开'用'");
    EXPECT_EQ(GridColumn(&frm, "grdWuJin").last(), "O'Brien 执手");
}

// With only a name typed, the default price "0" is stored as 0 and the other texts as empty
// fields: "3|角码|||0|".
TEST_F(HardwareItemsTest, AddWithTheDefaultPriceStoresZero)
{
    TfrmWuJin frm;
    frm.show();
    ModalDriver driver([](QDialog& d) {
        SetText(&d, "txtPjName", "角码");
        Click(&d, "btnOK");
    });
    Click(&frm, "btnAdd");
    EXPECT_EQ(Items().last(), "3|角码|||0|");
}

// The edit dialog is prefilled from item 1; only its name and price change, and item 2 stays as
// seeded.
TEST_F(HardwareItemsTest, EditIsPrefilledAndChangesOnlyThatItem)
{
    TfrmWuJin frm;
    frm.show();
    SelectGridRow(&frm, "grdWuJin", "滑轮");
    ModalDriver driver([](QDialog& d) {
        EXPECT_EQ(d.windowTitle(), "编辑");
        EXPECT_EQ(Text(&d, "txtPjName"), "滑轮");
        EXPECT_EQ(Text(&d, "txtPjType"), "双轮");
        EXPECT_EQ(Text(&d, "txtDanwei"), "个");
        EXPECT_EQ(Text(&d, "txtPrice"), "6.5");
        EXPECT_EQ(Text(&d, "txtBz"), "推拉");
        SetText(&d, "txtPjName", "滑轮'重型'");
        SetText(&d, "txtPrice", "9");
        Click(&d, "btnOK");
    });
    Click(&frm, "btnEdit");
    EXPECT_EQ(Items(), (QStringList{"1|滑轮'重型'|双轮|个|9|推拉", "2|月牙锁|L型|把|8|"}));
    EXPECT_EQ(GridColumn(&frm, "grdWuJin"), (QStringList{"滑轮'重型'", "月牙锁"}));
}

// Set lines that name a deleted item stay; saved project rows are named in the question.
TEST_F(HardwareItemsTest, DeleteAsksNamingTheProjectsThatStillUseTheItem)
{
    // The set line uses item 1. Project rows: ...01 uses item 1 once, ...02 uses item 1 twice and
    // item 2 once, so item 1's question names both projects once each and item 2's names only
    // O'Hara.
    t.exec("INSERT INTO wdx_dsgn_wujPtCate(fjID,fjName) VALUES(1,'推拉配套')");
    t.exec("INSERT INTO wdx_dsgn_wujPt(fjID,wjID,wjCount,bz,winGjID) VALUES(1,1,2,'B 双推拉扇使用的五金',2)");
    t.exec("INSERT INTO wdx_Project(proID,proName) VALUES('160101000001','甲工程'),('160101000002','O''Hara')");
    t.exec("INSERT INTO wdx_dsgn_ProPJ(proID,winID,wjID,pjCount) VALUES('160101000001','1',1,4),"
           "('160101000002','2',1,2),('160101000002','3',1,2),('160101000002','4',2,1)");
    const struct {
        const char* item;
        QString question;
    } cases[] = {
        {"滑轮", "该五金配件仍被使用：\n工程：O'Hara、甲工程\n确定要删除选择的五金配件吗？"},
        {"月牙锁", "该五金配件仍被使用：\n工程：O'Hara\n确定要删除选择的五金配件吗？"},
    };
    // Each item is tried with false and then true; Items is counted just before the click, so the
    // expected size is before minus one only when the answer is true.
    for (const auto& c : cases) {
        for (const bool answer : {false, true}) {
            SCOPED_TRACE(QString("%1 %2").arg(c.item).arg(answer).toStdString());
            t.messages.clear();
            t.messages.answers = {answer};
            TfrmWuJin frm;
            frm.show();
            SelectGridRow(&frm, "grdWuJin", c.item);
            const int before = int(Items().size());
            Click(&frm, "btnDelete");
            EXPECT_EQ(t.messages.all, QStringList{c.question});
            EXPECT_EQ(Items().size(), before - (answer ? 1 : 0));
            EXPECT_EQ(GridColumn(&frm, "grdWuJin").contains(c.item), !answer);
        }
    }
    // After both items are deleted, the set line and all four project rows remain.
    EXPECT_EQ(Rows(t, "SELECT fjID,wjID,wjCount FROM wdx_dsgn_wujPt"), QStringList{"1|1|2"});
    EXPECT_EQ(Rows(t, "SELECT Count(*) FROM wdx_dsgn_ProPJ"), QStringList{"4"});
}

// No answer is queued here, and the item is still deleted, so the question counts as accepted in
// this setup.
TEST_F(HardwareItemsTest, DeleteOfAnUnusedItemAsksThePlainQuestion)
{
    TfrmWuJin frm;
    frm.show();
    SelectGridRow(&frm, "grdWuJin", "月牙锁");
    Click(&frm, "btnDelete");
    EXPECT_EQ(t.messages.all, QStringList{"确定要删除选择的五金配件吗？"});
    EXPECT_EQ(Items(), QStringList{"1|滑轮|双轮|个|6.5|推拉"});
}

} // namespace
