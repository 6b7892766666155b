/*
 * Tests for the profile picker TfrmClSel on ProfileFixture. xlID, set before show, picks the
 * series, and the code, name and hidden ID combos follow each other's choice. The tlAux tree lists
 * the accessories of the chosen profile. btnOK hands the choice back in DbID, Code and Name, and
 * btnSet opens the series library and reloads the lists.
 */
#include "ProfileFixture.h"
#include "library/profile/UClSel.h"

#include <QCheckBox>

namespace {

using ClSelTest = ProfileFixture;

// Each row's colCount cells are joined with '|', so a whole row compares as one string.
QStringList AuxRows(const QWidget& picker)
{
    QStringList rows;
    const auto* list = Child<QTreeWidget>(&picker, "tlAux");
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        QStringList cells;
        for (int c = 0; c < TfrmClSel::colCount; ++c)
            cells << list->topLevelItem(i)->text(c);
        rows << cells.join('|');
    }
    return rows;
}

TEST_F(ClSelTest, ListsTheSeriesProfilesAndFollowsTheChoice)
{
    // Gives profile 1001 a category, so F1's aux row starts with "密封" while F2's first cell stays
    // empty.
    t.exec("UPDATE wdx_scm_xc SET xcCate='密封' WHERE xcID=1001");
    TfrmClSel picker;
    picker.xlID = "1000";
    picker.show();
    EXPECT_EQ(picker.windowTitle(), "选择材料");
    auto* codes = Child<QComboBox>(&picker, "cbCode");
    auto* names = Child<QComboBox>(&picker, "cbName");
    auto* ids = Child<QComboBox>(&picker, "cbID");
    EXPECT_FALSE(ids->isVisible());
    // Series 1000 holds four profiles, and the first one, K1, is selected on show.
    EXPECT_EQ(codes->count(), 4);
    EXPECT_EQ(codes->currentText(), "K1");
    EXPECT_EQ(names->currentText(), "框");
    EXPECT_EQ(ids->currentText(), "1000");
    EXPECT_EQ(AuxRows(picker), (QStringList{"密封|F1|胶条|当主料>=1200时，该料需要 2", "|F2|压线|当主料>=0时，该料需要 1"}));

    const struct {
        // The cases run in sequence on one picker. Choosing index 3 of the names selects T1
        // (1003), which has no aux rows. Going back to K1 restores two rows, and F1 has none. F1,
        // left selected, is what btnOK returns.
        QComboBox* list;
        int index;
        QString id, code, name;
        int auxRows;
    } cases[] = {
        {names, 3, "1003", "T1", "梃", 0},
        {codes, 0, "1000", "K1", "框", 2},
        {codes, 1, "1001", "F1", "胶条", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code.toStdString());
        c.list->setCurrentIndex(c.index);
        EXPECT_EQ(ids->currentText(), c.id);
        EXPECT_EQ(codes->currentText(), c.code);
        EXPECT_EQ(names->currentText(), c.name);
        EXPECT_EQ(AuxRows(picker).size(), c.auxRows);
    }

    Click(&picker, "btnOK");
    EXPECT_TRUE(picker.IsOk);
    EXPECT_EQ(picker.DbID, "1001");
    EXPECT_EQ(picker.Code, "F1");
    EXPECT_EQ(picker.Name, "胶条");
    EXPECT_EQ(picker.result(), QDialog::Accepted);
    EXPECT_TRUE(t.messages.all.isEmpty());
}

TEST_F(ClSelTest, CheckBoxesStartTickedAndUntickedAndControlTheLists)
{
    TfrmClSel picker;
    picker.xlID = "1000";
    picker.show();
    auto* has = Child<QCheckBox>(&picker, "chkHas");
    auto* same = Child<QCheckBox>(&picker, "chkSame");
    EXPECT_EQ(has->text(), "有材料");
    EXPECT_EQ(same->text(), "材料全部相同");
    EXPECT_TRUE(picker.HasMaterial());
    EXPECT_FALSE(picker.AllSame());

    // chkHas starts ticked, so the first click unticks it and disables all three combos, and the
    // second click enables them again.
    for (bool on : {false, true}) {
        QTest::mouseClick(has, Qt::LeftButton);
        EXPECT_EQ(picker.HasMaterial(), on);
        for (const char* name : {"cbCode", "cbName", "cbID"})
            EXPECT_EQ(Child<QComboBox>(&picker, name)->isEnabled(), on) << name;
    }
    QTest::mouseClick(same, Qt::LeftButton);
    EXPECT_TRUE(picker.AllSame());
}

TEST_F(ClSelTest, AnEmptySeriesHasNothingToChoose)
{
    TfrmClSel picker;
    // Series 1001 has no profiles, so OK is refused with a message and the picker stays open.
    picker.xlID = "1001";
    picker.show();
    Click(&picker, "btnOK");
    EXPECT_EQ(t.messages.all, QStringList{"请选择材料！"});
    EXPECT_FALSE(picker.IsOk);
    EXPECT_TRUE(picker.isVisible());
    EXPECT_TRUE(AuxRows(picker).isEmpty());
}

TEST_F(ClSelTest, SetMaterialOpensTheLibraryAndRefills)
{
    TfrmClSel picker;
    picker.xlID = "1001";
    picker.show();
    // The profile is inserted while the library dialog is open. After it closes, the picker
    // reloads and selects N1 with ID 1010.
    ModalDriver driver([&](QDialog& d) {
        EXPECT_EQ(d.windowTitle(), "系列材料");
        t.exec("INSERT INTO wdx_scm_xc(xcID,xcCode,xcName,xlID,parID) VALUES(1010,'N1','新料',1001,0)");
    });
    Click(&picker, "btnSet");
    EXPECT_EQ(driver.opened, 1);
    EXPECT_EQ(Child<QComboBox>(&picker, "cbCode")->currentText(), "N1");
    EXPECT_EQ(Child<QComboBox>(&picker, "cbID")->currentText(), "1010");
}

} // namespace
