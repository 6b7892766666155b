/*
 * Drives the profile add and edit dialogs of TfrmMtrlXc and the supplier form TfrmChangJia through
 * their widgets. Each test answers the modal dialogs with a ModalDriver callback, then checks the
 * stored rows, the list and the messages seen. The add dialog stays open after a save, so several
 * profiles can be entered in a row, while the edit dialogs close. Input is checked before anything
 * is written, text is trimmed, and quote characters are stored as typed.
 */
#include "ProfileFixture.h"
#include "library/profile/UChangJia.h"

#include <QLineEdit>
#include <QTableWidget>

namespace {

using ProfileDialogsTest = ProfileFixture;

const QString kCodeRequired = QStringLiteral("材料代码用来区分材料，请认真填写！");
// Columns compared in the row checks, in the order the expected rows list them; xlID is last.
const char* const kColumns = "xcCode,xcName,length,mizh,color,bihou,price,parID,zcMin,fcSl,xlID";

QComboBox* Combo(QDialog& d, const char* name) { return Child<QComboBox>(&d, name); }

// Collects every item text of a combo in order, including empty items.
QStringList Items(const QComboBox* combo)
{
    QStringList items;
    for (int i = 0; i < combo->count(); ++i)
        items << combo->itemText(i);
    return items;
}

// 70系列 has no profiles, so the code combo starts with no items and fills as codes are stored.
TEST_F(ProfileDialogsTest, AddMainProfilesOneAfterAnother)
{
    TfrmMtrlXc form;
    form.show();
    ClickSeries(form, "70系列");
    QStringList listWhileOpen;
    ModalDriver driver([&](QDialog& d) {
        EXPECT_EQ(d.windowTitle(), "新增型材");
        // A main profile's dialog has no minimum main length field.
        EXPECT_EQ(d.findChild<QLineEdit*>("txtZcMin"), nullptr);
        EXPECT_EQ(Text(&d, "txtMizh"), "0");
        EXPECT_EQ(Text(&d, "txtLength"), "6000");
        EXPECT_EQ(Text(&d, "txtBihou"), "0");
        EXPECT_EQ(Text(&d, "txtPrice"), "0");
        EXPECT_EQ(Items(Combo(d, "cbName")),
                  (QStringList{"框横", "框竖", "梃", "扇框横", "扇框竖", "压条横", "压条竖", "边封", "上固滑", "上滑",
                               "下滑", "勾企", "光企", "上方", "下方", ""}));
        EXPECT_TRUE(Items(Combo(d, "cbCode")).isEmpty());

        // The surrounding spaces are trimmed before saving, so "KF'60" is stored with its quote
        // intact.
        QTest::keyClicks(Combo(d, "cbCode")->lineEdit(), " KF'60 ");
        Combo(d, "cbName")->setEditText(" 框横 ");
        SetText(&d, "txtMizh", "1.25");
        SetText(&d, "txtColor", " 银白 ");
        Click(&d, "btnOK");
        // Stored, the list follows while the dialog stays open for the next one.
        EXPECT_TRUE(d.isVisible());
        // Taken inside the callback, so the check shows the form's list was refreshed before the
        // dialog closed.
        listWhileOpen = Codes(form);
        EXPECT_EQ(Combo(d, "cbName")->currentText(), "");
        // Only the name is cleared for the next entry: 米重 1.25 and color 银白 carry over to KF-61,
        // which is stored with an empty name.
        EXPECT_EQ(Items(Combo(d, "cbCode")), QStringList{"KF'60"});

        Combo(d, "cbCode")->setEditText("KF-61");
        Click(&d, "btnOK");
        Click(&d, "btnClose");
    });
    Click(&form, "btnAddMain");
    EXPECT_EQ(t.messages.all, (QStringList{"添加成功！", "添加成功！"}));
    EXPECT_EQ(listWhileOpen, QStringList{"KF'60"});
    EXPECT_EQ(Codes(form), (QStringList{"KF'60", "KF-61"}));
    // New ids follow the fixture's highest id 1003, giving 1004 and 1005; a main profile is stored
    // with parID 0, zcMin 0 and fcSl 1.
    EXPECT_EQ(Rows(QString("SELECT xcID,%1 FROM wdx_scm_xc WHERE xlID=1001 ORDER BY xcID").arg(kColumns)),
              (QVector<QStringList>{{"1004", "KF'60", "框横", "6000", "1.25", "银白", "0", "0", "0", "0", "1", "1001"},
                                    {"1005", "KF-61", "", "6000", "1.25", "银白", "0", "0", "0", "0", "1", "1001"}}));
}

TEST_F(ProfileDialogsTest, ProfileFieldsAreCheckedBeforeAnythingIsStored)
{
    // Every case is an auxiliary profile under K1, so that the 辅料 fields txtZcMin and txtFcSl
    // exist.
    const struct {
        const char* field; // edit or combo to fill
        const char* text;
        QString message;
    } cases[] = {
        {"cbCode", "", kCodeRequired},
        {"cbCode", "   ", kCodeRequired},
        {"txtMizh", "1,2x", "数字非法！"},
        {"txtLength", "长", "数字非法！"},
        {"txtPrice", "abc", "数字非法！"},
        {"txtZcMin", "x", "数字非法！"},
        {"txtFcSl", "两", "数字非法！"},
    };
    TfrmMtrlXc form;
    form.show();
    ClickSeries(form, "60系列");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        t.messages.clear();
        ClickRow(form, "K1");
        ModalDriver driver([&](QDialog& d) {
            // A valid code is set first so that the number cases get past the code check; the two
            // code cases then overwrite it.
            Combo(d, "cbCode")->setEditText("N1");
            // Names starting with 'c' are combos, the others are line edits.
            if (c.field[0] == 'c')
                Combo(d, c.field)->setEditText(c.text);
            else
                SetText(&d, c.field, c.text);
            Click(&d, "btnOK");
            EXPECT_TRUE(d.isVisible());
            Click(&d, "btnClose");
        });
        Click(&form, "btnAddAux");
        EXPECT_EQ(t.messages.all, QStringList{c.message});
    }
    // The count is still the 4 fixture rows, so no refused case stored anything.
    EXPECT_EQ(Rows("SELECT Count(*) FROM wdx_scm_xc"), QVector<QStringList>{{"4"}});
}

TEST_F(ProfileDialogsTest, AddAuxiliaryProfileUnderTheSelectedMain)
{
    TfrmMtrlXc form;
    form.show();
    ClickSeries(form, "60系列");
    ClickRow(form, "T1");
    ModalDriver driver([&](QDialog& d) {
        EXPECT_EQ(d.windowTitle(), "新增型材");
        auto* main = Child<QLineEdit>(&d, "txtMain");
        EXPECT_EQ(main->text(), "T1/梃");
        EXPECT_TRUE(main->isReadOnly());
        // New auxiliary profiles start with minimum main length 0 and quantity 1.
        EXPECT_EQ(Text(&d, "txtZcMin"), "0");
        EXPECT_EQ(Text(&d, "txtFcSl"), "1");
        // The code combo offers every code already in the series, main and auxiliary.
        EXPECT_EQ(Items(Combo(d, "cbCode")), (QStringList{"K1", "F1", "F2", "T1"}));
        Combo(d, "cbCode")->setEditText("F9");
        SetText(&d, "txtZcMin", "1500");
        SetText(&d, "txtFcSl", "");
        Click(&d, "btnOK");
        Click(&d, "btnClose");
    });
    Click(&form, "btnAddAux");
    EXPECT_EQ(t.messages.all, QStringList{"添加成功！"});
    // An empty number field counts as 0.
    EXPECT_EQ(Rows(QString("SELECT %1 FROM wdx_scm_xc WHERE xcID=1004").arg(kColumns)),
              (QVector<QStringList>{{"F9", "", "6000", "0", "", "0", "0", "1003", "1500", "0", "1000"}}));
    EXPECT_EQ(Codes(form), (QStringList{"K1", "K1>F1", "K1>F2", "T1", "T1>F9"}));
    // T1 is the second top-level row, and having an auxiliary now turns it red.
    EXPECT_EQ(List(form)->topLevelItem(1)->foreground(0).color(), kMainWithAuxColor);
}

TEST_F(ProfileDialogsTest, EditMainProfileFromItsRow)
{
    TfrmMtrlXc form;
    form.show();
    ClickSeries(form, "60系列");
    ClickRow(form, "K1");
    ModalDriver driver([&](QDialog& d) {
        // A main profile's edit dialog is titled 修改, unlike 编辑型材 for an auxiliary one, and has no
        // quantity field.
        EXPECT_EQ(d.windowTitle(), "修改");
        EXPECT_EQ(d.findChild<QLineEdit*>("txtFcSl"), nullptr);
        EXPECT_EQ(Combo(d, "cbCode")->currentText(), "K1");
        EXPECT_EQ(Combo(d, "cbName")->currentText(), "框");
        EXPECT_EQ(Text(&d, "txtMizh"), "1.2");
        EXPECT_EQ(Text(&d, "txtLength"), "6000");
        EXPECT_EQ(Text(&d, "txtColor"), "白");
        EXPECT_EQ(Text(&d, "txtBihou"), "1.4");
        EXPECT_EQ(Text(&d, "txtPrice"), "22");
        Combo(d, "cbName")->setEditText("O'框");
        SetText(&d, "txtPrice", "30");
        Click(&d, "btnOK");
        // Unlike the add dialog, the edit dialog closes on a successful save.
        EXPECT_FALSE(d.isVisible());
    });
    // A double-click on the K1 row opens the edit dialog, just as btnEdit does.
    QTest::mouseDClick(List(form)->viewport(), Qt::LeftButton, {},
                       List(form)->visualItemRect(List(form)->topLevelItem(0)).center());
    EXPECT_EQ(driver.opened, 1);
    EXPECT_EQ(t.messages.all, QStringList{"修改成功！"});
    EXPECT_EQ(Rows(QString("SELECT %1 FROM wdx_scm_xc WHERE xcID=1000").arg(kColumns)),
              (QVector<QStringList>{{"K1", "O'框", "6000", "1.2", "白", "1.4", "30", "0", "0", "1", "1000"}}));
    // The list row is updated in place with the new name.
    EXPECT_EQ(List(form)->topLevelItem(0)->text(TfrmMtrlXc::colName), "O'框");
}

TEST_F(ProfileDialogsTest, EditAuxiliaryProfileShowsWhatIsStored)
{
    TfrmMtrlXc form;
    form.show();
    ClickSeries(form, "60系列");
    ClickRow(form, "F1");
    // Changed behind the list's back: the dialog reads the database.
    t.exec("UPDATE wdx_scm_xc SET fcSl=3 WHERE xcID=1001");
    ModalDriver driver([&](QDialog& d) {
        EXPECT_EQ(d.windowTitle(), "编辑型材");
        EXPECT_EQ(Text(&d, "txtMain"), "K1/框");
        EXPECT_EQ(Text(&d, "txtFcSl"), "3");
        EXPECT_EQ(Text(&d, "txtZcMin"), "1200");
        SetText(&d, "txtZcMin", "1300");
        Click(&d, "btnOK");
    });
    Click(&form, "btnEdit");
    EXPECT_EQ(t.messages.all, QStringList{"修改成功！"});
    EXPECT_EQ(Rows("SELECT zcMin,fcSl,parID FROM wdx_scm_xc WHERE xcID=1001"),
              (QVector<QStringList>{{"1300", "3", "1000"}}));
    // The 参数 column is built from zcMin and fcSl: 1300 and 3 read "当主料>=1300时，需:3".
    EXPECT_EQ(List(form)->topLevelItem(0)->child(0)->text(TfrmMtrlXc::colParam), "当主料>=1300时，需:3");
}

TEST_F(ProfileDialogsTest, SupplierFormAddsEditsAndDeletes)
{
    TfrmChangJia form;
    form.show();
    // The fixture has two suppliers, so the grid starts with two rows.
    auto* grid = Child<QTableWidget>(&form, "grdSup");
    EXPECT_EQ(form.windowTitle(), "厂家信息");
    EXPECT_EQ(grid->horizontalHeaderItem(0)->text(), "厂家名称");
    EXPECT_EQ(grid->rowCount(), 2);

    QStringList captions;
    {
        // One driver answers both the add and the edit dialog: each first gets only spaces, is
        // refused with the focus on txtName, and then has "O'Hara" typed after those spaces.
        ModalDriver driver([&](QDialog& d) {
            captions << d.windowTitle();
            SetText(&d, "txtName", "   ");
            Click(&d, "btnOK"); // refused
            EXPECT_EQ(d.focusWidget(), Child<QLineEdit>(&d, "txtName"));
            QTest::keyClicks(Child<QLineEdit>(&d, "txtName"), "O'Hara");
            Click(&d, "btnOK");
        });
        Click(&form, "btnAdd");
        // The added supplier is the third row.
        grid->setCurrentCell(2, 0);
        Click(&form, "btnEdit");
    }
    EXPECT_EQ(captions, (QStringList{"添加厂家", "编辑厂家"}));
    // The stored name is "O'Hara" without the leading spaces, under the new id 1002.
    EXPECT_EQ(Rows("SELECT supID,shortName FROM wdx_scm_sup WHERE supID=1002"),
              (QVector<QStringList>{{"1002", "O'Hara"}}));
    EXPECT_EQ(t.messages.all, (QStringList{"请输入名称！", "添加成功！", "请输入名称！", "修改成功！"}));
    EXPECT_TRUE(form.changed);

    t.messages.clear();
    // The first delete is declined and the second accepted, so only supplier 1000 goes.
    t.messages.answers = {false, true};
    grid->setCurrentCell(0, 0);
    Click(&form, "btnDel");
    Click(&form, "btnDel");
    const QString question = "确定要删除选择的厂家吗？删除后会影响使用该厂家材料的工程数据！";
    EXPECT_EQ(t.messages.all, (QStringList{question, question}));
    // The supplier goes; its series stay.
    EXPECT_EQ(Rows("SELECT supID FROM wdx_scm_sup ORDER BY supID"), (QVector<QStringList>{{"1001"}, {"1002"}}));
    // 60系列, 70系列 and 旧系列 still belong to the deleted supplier 1000.
    EXPECT_EQ(Rows("SELECT Count(*) FROM wdx_scm_xclb WHERE supID=1000"), QVector<QStringList>{{"3"}});
    EXPECT_EQ(grid->rowCount(), 2);
}

TEST_F(ProfileDialogsTest, SupplierFormWithoutRowsOnlyTellsTheUser)
{
    t.exec("DELETE FROM wdx_scm_sup");
    TfrmChangJia form;
    form.show();
    // Any dialog opening here fails the test.
    ModalDriver driver([](QDialog&) { ADD_FAILURE(); });
    Click(&form, "btnEdit");
    Click(&form, "btnDel");
    EXPECT_EQ(t.messages.all, (QStringList{"请选择要修改的记录！", "请选择要删除的记录！"}));
    // Refused commands leave the changed flag unset.
    EXPECT_FALSE(form.changed);
}

} // namespace
