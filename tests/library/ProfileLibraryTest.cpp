/*
 * Tests the main form TfrmMtrlXc: suppliers, their series, and the profile list of the clicked
 * series. Each test builds its own form on the fixture data and acts through widgets, actions and
 * ModalDriver callbacks. It then checks the list, the stored rows and the messages. The cases
 * cover how the list is shown and colored, what each command does without its selection, and the
 * series and bulk commands, which work on the current series only.
 */
#include "ProfileFixture.h"
#include "library/BandHeader.h"

#include <QLabel>
#include <QMenu>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

namespace {

using ProfileLibraryTest = ProfileFixture;

// Column 0 text of each top-level item, in order.
QStringList TopTexts(const QTreeWidget* tree)
{
    QStringList texts;
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        texts << tree->topLevelItem(i)->text(0);
    return texts;
}

TEST_F(ProfileLibraryTest, ShowsSuppliersSeriesAndTheProfilesOfTheClickedSeries)
{
    TfrmMtrlXc form;
    form.show();
    EXPECT_EQ(form.windowTitle(), "系列材料");
    auto* suppliers = Child<QComboBox>(&form, "cbSupName");
    EXPECT_EQ(suppliers->currentText(), "甲厂");
    EXPECT_EQ(suppliers->count(), 2);
    EXPECT_EQ(Child<QComboBox>(&form, "cbSupID")->currentText(), "1000");
    // 旧系列 belongs to 甲厂 but has flag '0', and it is not listed.
    EXPECT_EQ(TopTexts(Child<QTreeWidget>(&form, "tvSer")), (QStringList{"60系列", "70系列"}));
    auto* page = Child<QTabWidget>(&form, "pcXc");
    EXPECT_EQ(page->tabText(0), "系列型材");
    // No series is selected yet, so the list is empty and the tab has its plain caption.
    EXPECT_EQ(List(form)->topLevelItemCount(), 0);

    ClickSeries(form, "60系列");
    // The tab caption names the clicked series.
    EXPECT_EQ(page->tabText(0), "60系列 的型材");
    EXPECT_EQ(Codes(form), (QStringList{"K1", "K1>F1", "K1>F2", "T1"}));
    const QTreeWidgetItem* k1 = List(form)->topLevelItem(0);
    EXPECT_EQ(k1->text(TfrmMtrlXc::colName), "框");
    EXPECT_EQ(k1->text(TfrmMtrlXc::colMizh), "1.2");
    EXPECT_EQ(k1->text(TfrmMtrlXc::colParam), "");
    EXPECT_EQ(k1->child(0)->text(TfrmMtrlXc::colParam), "当主料>=1200时，需:2");
    // A main profile with auxiliaries is shown expanded.
    EXPECT_TRUE(k1->isExpanded());

    QStringList headings;
    const QTreeWidgetItem* header = List(form)->headerItem();
    // Only the visible columns are compared.
    for (int c = 0; c < TfrmMtrlXc::colCount; ++c)
        if (!List(form)->isColumnHidden(c))
            headings << header->text(c);
    EXPECT_EQ(headings, (QStringList{"代码", "名称", "原材长", "米重(Kg/m)", "单价(元/Kg)", "厚度", "颜色", "当主材>=X"}));
    QStringList bands;
    for (const TBandHeader::TBand& band : Child<TBandHeader>(&form, "bandXc")->Bands())
        bands << band.caption;
    EXPECT_EQ(bands, (QStringList{"基础", "参数"}));
    EXPECT_EQ(Child<QLabel>(&form, "lblStatus")->text(),
              "校正值:指为了使测量结果去掉系统误差,接近真实值而产生的数值,真值=测量值+校正值");
}

// Colors are checked on every column of each row.
TEST_F(ProfileLibraryTest, RowsAreRedGreenOrBlack)
{
    TfrmMtrlXc form;
    form.show();
    ClickSeries(form, "60系列");
    const auto* list = List(form);
    const struct {
        const QTreeWidgetItem* row;
        QColor color;
    } cases[] = {
        {list->topLevelItem(0), kMainWithAuxColor},
        {list->topLevelItem(0)->child(0), kAuxColor},
        {list->topLevelItem(0)->child(1), kAuxColor},
        {list->topLevelItem(1), kPlainColor},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row->text(0).toStdString());
        for (int col = 0; col < TfrmMtrlXc::colCount; ++col)
            EXPECT_EQ(c.row->foreground(col).color(), c.color);
    }
    EXPECT_EQ(kMainWithAuxColor, QColor(255, 0, 0));
    EXPECT_EQ(kAuxColor, QColor(0, 128, 0));
}

TEST_F(ProfileLibraryTest, ChoosingAnotherSupplierListsItsSeries)
{
    TfrmMtrlXc form;
    form.show();
    ClickSeries(form, "60系列");
    auto* suppliers = Child<QComboBox>(&form, "cbSupName");
    suppliers->setFocus();
    // The down key selects the next supplier, 乙厂 (1001), which has only 80系列; the profile list is
    // cleared with the old series.
    QTest::keyClick(suppliers, Qt::Key_Down);
    EXPECT_EQ(Child<QComboBox>(&form, "cbSupID")->currentText(), "1001");
    EXPECT_EQ(TopTexts(Child<QTreeWidget>(&form, "tvSer")), QStringList{"80系列"});
    EXPECT_EQ(List(form)->topLevelItemCount(), 0);
}

// Every command that needs a selection only tells the user and opens nothing.
TEST_F(ProfileLibraryTest, CommandsWithoutTheirSelectionOnlyTellTheUser)
{
    // NoSeries is a fresh form, SeriesNoRow has 60系列 clicked, AuxRow adds a click on F1,
    // MainWithAux a click on K1, and NoSupplier runs with every supplier deleted.
    enum class At { NoSeries, SeriesNoRow, AuxRow, MainWithAux, NoSupplier };
    const struct {
        At at;
        const char* command; // button or action
        // actSetPrice and actGenOther show nothing at all without a series.
        const char* message; // empty: nothing at all happens
    } cases[] = {
        {At::NoSeries, "btnSerEdit", "请选择要修改系列名称！"},
        {At::NoSeries, "btnSerDel", "请选择要删除系列名称！"},
        {At::NoSeries, "btnAddMain", "请选择要添加材料的系列！"},
        {At::NoSeries, "btnAddAux", "请选择要添加材料的系列！"},
        {At::NoSeries, "btnEdit", "请选择要编辑的材料记录！"},
        {At::NoSeries, "btnDel", "请选择要删除的材料记录！"},
        {At::NoSeries, "actCopy", "请选择要复制的材料记录！"},
        {At::NoSeries, "actSetPrice", ""},
        {At::NoSeries, "actSetColor", "请选择要统一设置颜色的系列！"},
        {At::NoSeries, "actGenOther", ""},
        {At::NoSeries, "actDelAll", "请选择要删除全部材料的系列！"},
        {At::NoSeries, "actExport", "请选择要导出型材的系列！"},
        {At::NoSeries, "actImport", "请选择要导入型材的系列！"},
        {At::SeriesNoRow, "btnAddAux", "请先选择要绑定材料的主型材！"},
        {At::SeriesNoRow, "btnEdit", "请选择要编辑的材料记录！"},
        {At::SeriesNoRow, "btnDel", "请选择要删除的材料记录！"},
        {At::SeriesNoRow, "actCopy", "请选择要复制的材料记录！"},
        {At::SeriesNoRow, "btnSerDel", "该类别有型材数据不能删除！"},
        {At::AuxRow, "btnAddAux", "请将辅材添加到同一个型材！"},
        {At::MainWithAux, "btnDel", "该材料有辅料信息，无法删除！"},
        {At::NoSupplier, "btnSerAdd", "请选择厂家后，再添加系列！"},
    };
    ModalDriver driver([](QDialog& d) { ADD_FAILURE() << "opened " << d.windowTitle().toStdString(); });
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        // This deletion stays for the rest of the loop, so NoSupplier cases must come last.
        if (c.at == At::NoSupplier)
            t.exec("DELETE FROM wdx_scm_sup");
        // A fresh form per case, so no selection carries over from the case before.
        TfrmMtrlXc form;
        form.show();
        if (c.at == At::SeriesNoRow || c.at == At::AuxRow || c.at == At::MainWithAux)
            ClickSeries(form, "60系列");
        if (c.at == At::AuxRow)
            ClickRow(form, "F1");
        if (c.at == At::MainWithAux)
            ClickRow(form, "K1");
        t.messages.clear();
        // Buttons start with 'b'; everything else is triggered as an action.
        if (c.command[0] == 'b')
            Click(&form, c.command);
        else
            Trigger(form, c.command);
        EXPECT_EQ(t.messages.all, c.message[0] ? QStringList{c.message} : QStringList{});
    }
    // Nothing was added or deleted, including by the NoSupplier case.
    EXPECT_EQ(Rows("SELECT Count(*) FROM wdx_scm_xc"), QVector<QStringList>{{"4"}});
    EXPECT_EQ(Rows("SELECT Count(*) FROM wdx_scm_xclb"), QVector<QStringList>{{"4"}});
}

TEST_F(ProfileLibraryTest, OperationButtonOffersTheListCommands)
{
    TfrmMtrlXc form;
    QStringList captions;
    // Separators are skipped; the form need not be shown to read the menu.
    for (const QAction* a : Child<QToolButton>(&form, "btnOp")->menu()->actions())
        if (!a->isSeparator())
            captions << a->text();
    EXPECT_EQ(captions, (QStringList{"复制该材料", "统一设置单价", "统一设置颜色", "生成其他系列材料", "删除全部材料",
                                     "导出型材...", "导入型材..."}));
}

TEST_F(ProfileLibraryTest, SeriesAreAddedRenamedAndDeleted)
{
    TfrmMtrlXc form;
    form.show();
    QStringList captions;
    {
        ModalDriver driver([&](QDialog& d) {
            captions << d.windowTitle();
            QTest::keyClicks(Child<QLineEdit>(&d, "txtName"), " O'Neil 90 ");
            Click(&d, "btnOK");
        });
        Click(&form, "btnSerAdd");
    }
    // The name is trimmed, the new series gets id 1004 after the fixture's 1003 with flag '1', and
    // it belongs to the current supplier 1000.
    EXPECT_EQ(Rows("SELECT cateID,cateName,flag,supID FROM wdx_scm_xclb WHERE cateID=1004"),
              (QVector<QStringList>{{"1004", "O'Neil 90", "1", "1000"}}));
    EXPECT_EQ(TopTexts(Child<QTreeWidget>(&form, "tvSer")), (QStringList{"60系列", "70系列", "O'Neil 90"}));

    ClickSeries(form, "O'Neil 90");
    {
        ModalDriver driver([&](QDialog& d) {
            captions << d.windowTitle();
            EXPECT_EQ(Text(&d, "txtName"), "O'Neil 90");
            SetText(&d, "txtName", "95系列");
            Click(&d, "btnOK");
        });
        Click(&form, "btnSerEdit");
    }
    EXPECT_EQ(Rows("SELECT cateName FROM wdx_scm_xclb WHERE cateID=1004"), QVector<QStringList>{{"95系列"}});
    EXPECT_EQ(Child<QTabWidget>(&form, "pcXc")->tabText(0), "95系列 的型材");
    EXPECT_EQ(captions, (QStringList{"添加", "修改"}));

    // The first delete is declined, keeping 5 series, and the second removes 95系列.
    t.messages.answers = {false, true};
    Click(&form, "btnSerDel");
    EXPECT_EQ(Rows("SELECT Count(*) FROM wdx_scm_xclb"), QVector<QStringList>{{"5"}});
    Click(&form, "btnSerDel");
    EXPECT_EQ(Rows("SELECT Count(*) FROM wdx_scm_xclb"), QVector<QStringList>{{"4"}});
    EXPECT_EQ(t.messages.all, (QStringList{"添加成功！", "修改成功！",
                                           "您确定要删除“95系列”吗？删除后会影响使用该系列材料的窗型计算！",
                                           "您确定要删除“95系列”吗？删除后会影响使用该系列材料的窗型计算！"}));
    EXPECT_EQ(TopTexts(Child<QTreeWidget>(&form, "tvSer")), (QStringList{"60系列", "70系列"}));
}

TEST_F(ProfileLibraryTest, DeletingAProfileAsksAndNamesWhatStillUsesIt)
{
    t.exec("INSERT INTO wdx_cl_selType(tyID,tyNM) VALUES(1,'平开窗方案')");
    t.exec("INSERT INTO wdx_cl_sel(ID,tyID,clID,parID) VALUES(10,1,1002,-1)");
    t.exec("INSERT INTO wdx_Project(proID,proName) VALUES('1','甲工程')");
    t.exec("INSERT INTO wdx_dsgn_ProCl(proID,clID) VALUES('1',10)");
    TfrmMtrlXc form;
    form.show();
    ClickSeries(form, "60系列");

    // Unused: one question; cancelled, then accepted.
    ClickRow(form, "T1");
    t.messages.answers = {false};
    Click(&form, "btnDel");
    ClickRow(form, "T1");
    Click(&form, "btnDel");
    EXPECT_EQ(t.messages.questions, (QStringList{"确定要删除材料“T1梃吗？", "确定要删除材料“T1梃吗？"}));
    EXPECT_EQ(Codes(form), (QStringList{"K1", "K1>F1", "K1>F2"}));

    // Used: the uses are named first; cancelling keeps the profile.
    t.messages.clear();
    ClickRow(form, "F2");
    t.messages.answers = {false};
    Click(&form, "btnDel");
    ASSERT_EQ(t.messages.questions.size(), 1);
    // F2 (1002) is used by a 材料方案 row and, through that row's ID 10, by a project, so both are
    // named before the plain question.
    EXPECT_EQ(t.messages.questions[0], "要删除的材料仍在使用：\n材料方案：平开窗方案\n工程：甲工程\n"
                                       "删除后这些方案和工程的窗型计算将找不到该材料，确定要继续吗？");
    ClickRow(form, "F2");
    Click(&form, "btnDel");
    // The second attempt asks the uses question again and then the plain one, which is third in
    // all.
    EXPECT_EQ(t.messages.questions.size(), 3);
    EXPECT_EQ(t.messages.questions[2], "确定要删除材料“F2压线吗？");
    EXPECT_EQ(Codes(form), (QStringList{"K1", "K1>F1"}));
    EXPECT_EQ(Rows("SELECT xcID FROM wdx_scm_xc ORDER BY xcID"), (QVector<QStringList>{{"1000"}, {"1001"}}));
}

TEST_F(ProfileLibraryTest, CopyingAProfileAddsItUnderAFreeId)
{
    TfrmMtrlXc form;
    form.show();
    ClickSeries(form, "60系列");
    ClickRow(form, "F1");
    Trigger(form, "actCopy");
    EXPECT_EQ(t.messages.all, QStringList{"生成成功！"});
    // N = 1004; the copy keeps its main profile.
    EXPECT_EQ(Rows("SELECT xcID,xcCode,parID,xlID,zcMin,fcSl FROM wdx_scm_xc WHERE xcID>1003"),
              (QVector<QStringList>{{"2005", "F1", "1000", "1000", "1200", "2"}}));
    // The copy is listed as a second F1 under K1.
    EXPECT_EQ(Codes(form), (QStringList{"K1", "K1>F1", "K1>F2", "K1>F1", "T1"}));
}

TEST_F(ProfileLibraryTest, PriceAndColourAreSetForTheWholeSeries)
{
    // A profile in 70系列, used to show that series 1001 is left unchanged.
    t.exec("INSERT INTO wdx_scm_xc(xcID,xcCode,xlID,parID,price,color) VALUES(1100,'X',1001,0,5,'黑')");
    TfrmMtrlXc form;
    form.show();
    ClickSeries(form, "60系列");
    QStringList captions;
    {
        ModalDriver driver([&](QDialog& d) {
            captions << d.windowTitle();
            auto* price = Child<QLineEdit>(&d, "txtPrice");
            EXPECT_EQ(price->text(), "25");
            // A non-numeric price is refused with 数字非法！ and the dialog stays open for another try.
            price->setText("二十");
            Click(&d, "btnOK"); // refused, the dialog stays
            EXPECT_TRUE(d.isVisible());
            price->setText("26.5");
            Click(&d, "btnOK");
        });
        Trigger(form, "actSetPrice");
    }
    {
        ModalDriver driver([&](QDialog& d) {
            captions << d.windowTitle();
            SetText(&d, "txtColor", "香槟'金");
            Click(&d, "btnOK");
        });
        Trigger(form, "actSetColor");
    }
    EXPECT_EQ(captions, (QStringList{"设置单价", "统一设置型材的颜色"}));
    EXPECT_EQ(t.messages.all, QStringList{"数字非法！"});
    // DISTINCT yields a single row, so every profile of 60系列 got the new price and color.
    EXPECT_EQ(Rows("SELECT DISTINCT price,color FROM wdx_scm_xc WHERE xlID=1000"),
              (QVector<QStringList>{{"26.5", "香槟'金"}}));
    EXPECT_EQ(Rows("SELECT price,color FROM wdx_scm_xc WHERE xlID=1001"), (QVector<QStringList>{{"5", "黑"}}));
    EXPECT_EQ(List(form)->topLevelItem(0)->text(TfrmMtrlXc::colColor), "香槟'金");
}

TEST_F(ProfileLibraryTest, GeneratingAnotherSeriesCopiesMainAndAuxiliaryPairs)
{
    t.exec("INSERT INTO wdx_scm_xclb(cateID,cateName,flag,supID) VALUES(1004,'65系列','1',1000)");
    TfrmMtrlXc form;
    form.show();
    ClickSeries(form, "60系列");
    QStringList offered;
    ModalDriver driver([&](QDialog& d) {
        EXPECT_EQ(d.windowTitle(), "选择要生成材料的系列");
        auto* names = Child<QComboBox>(&d, "cbName");
        for (int i = 0; i < names->count(); ++i)
            offered << names->itemText(i);
        // Index 1 is 65系列 (1004), added above; only the current supplier's other shown series are
        // offered.
        names->setCurrentIndex(1);
        Click(&d, "btnOK");
    });
    Trigger(form, "actGenOther");
    EXPECT_EQ(offered, (QStringList{"70系列", "65系列"}));
    EXPECT_EQ(t.messages.all, QStringList{"生成成功！"});
    // N = 1004: ids and parents shift together, main profiles keep parent 0.
    EXPECT_EQ(Rows("SELECT xcID,xcCode,parID FROM wdx_scm_xc WHERE xlID=1004 ORDER BY xcID"),
              (QVector<QStringList>{{"2004", "K1", "0"}, {"2005", "F1", "2004"}, {"2006", "F2", "2004"},
                                    {"2007", "T1", "0"}}));
    // The form stays on 60系列 after generating.
    EXPECT_EQ(Child<QTabWidget>(&form, "pcXc")->tabText(0), "60系列 的型材");
}

TEST_F(ProfileLibraryTest, DeleteAllAsksThenEmptiesTheSeries)
{
    t.exec("INSERT INTO wdx_cl_selType(tyID,tyNM) VALUES(1,'推拉窗方案')");
    // T1 (1003) is used by a 材料方案 row, so deleting the whole series names that use first.
    t.exec("INSERT INTO wdx_cl_sel(ID,tyID,clID,parID) VALUES(10,1,1003,-1)");
    TfrmMtrlXc form;
    form.show();
    ClickSeries(form, "60系列");
    const QString uses = "要删除的材料仍在使用：\n材料方案：推拉窗方案\n删除后这些方案和工程的窗型计算将找不到该材料，确定要继续吗？";

    const struct {
        QVector<bool> answers;
        QStringList messages;
        int left;
    } cases[] = {
        {{false}, {"确定要删除全部材料吗？"}, 4},
        {{true, false}, {"确定要删除全部材料吗？", uses}, 4},
        {{true, true}, {"确定要删除全部材料吗？", uses, "删除成功！"}, 0},
        // An empty series reports success as well.
        {{true}, {"确定要删除全部材料吗？", "删除成功！"}, 0},
    };
    for (const auto& c : cases) {
        t.messages.clear();
        t.messages.answers = c.answers;
        Trigger(form, "actDelAll");
        EXPECT_EQ(t.messages.all, c.messages);
        // The 4 profiles sit in 2 top-level rows, K1 and T1.
        EXPECT_EQ(List(form)->topLevelItemCount(), c.left == 0 ? 0 : 2);
        EXPECT_EQ(Rows("SELECT Count(*) FROM wdx_scm_xc WHERE xlID=1000"),
                  QVector<QStringList>{{QString::number(c.left)}});
    }
}

TEST_F(ProfileLibraryTest, SupplierFormChangesReloadTheSupplierList)
{
    TfrmMtrlXc form;
    form.show();
    ModalDriver driver([&](QDialog& d) {
        // The supplier form 厂家信息 also opens as a dialog; its btnAdd opens the name dialog, which
        // the second branch answers.
        if (d.windowTitle() == "厂家信息") {
            Click(&d, "btnAdd");
            return;
        }
        QTest::keyClicks(Child<QLineEdit>(&d, "txtName"), "O'Brien");
        Click(&d, "btnOK");
    });
    Click(&form, "btnAddSup");
    auto* suppliers = Child<QComboBox>(&form, "cbSupName");
    // The form reloads the supplier combo, so the new supplier becomes the third item.
    ASSERT_EQ(suppliers->count(), 3);
    EXPECT_EQ(suppliers->itemText(2), "O'Brien");
}

} // namespace
