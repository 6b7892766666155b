/*
 * Checks the kind picker TfrmBoliSel, which fills a visible name combo and a hidden id combo from
 * the glass kind table and, on OK, returns the chosen kind's id, name and checkbox state. One test
 * uses three kinds and the other an empty table.
 */
#include "GlassHardwareTestSupport.h"
#include "library/glass/UBoliSel.h"

#include <QCheckBox>
#include <QComboBox>

namespace {

QStringList Items(const QComboBox* combo)
{
    QStringList texts;
    for (int i = 0; i < combo->count(); ++i)
        texts << combo->itemText(i);
    return texts;
}

TEST(GlassPickerTest, ChoosingANameChoosesItsKind)
{
    TestDb t;
    t.exec("INSERT INTO wdx_scm_boliCate(cateID,cateName) VALUES(7,'5mm白玻'),(3,'O''Neil 中空'),(12,'4mm压花')");
    TfrmBoliSel dlg;
    dlg.show();
    EXPECT_EQ(dlg.windowTitle(), "选择玻璃（门花）");
    auto* names = Child<QComboBox>(&dlg, "cbName");
    const auto* ids = Child<QComboBox>(&dlg, "cbID");
    EXPECT_FALSE(ids->isVisible());
    const QStringList kinds = Items(names);
    ASSERT_EQ(kinds.size(), 3);
    ASSERT_EQ(Items(ids).size(), 3);
    // The twin lists stay aligned by position.
    const QHash<QString, QString> idOf{{"5mm白玻", "7"}, {"O'Neil 中空", "3"}, {"4mm压花", "12"}};
    for (int i = 0; i < kinds.size(); ++i)
        EXPECT_EQ(Items(ids)[i], idOf.value(kinds[i]));
    EXPECT_EQ(names->currentIndex(), 0);
    EXPECT_EQ(dlg.CateID(), idOf.value(kinds[0]));

    const auto* hasYt = Child<QCheckBox>(&dlg, "chkHasYt");
    EXPECT_EQ(hasYt->text(), "有玻璃材料");
    EXPECT_TRUE(hasYt->isChecked());
    Child<QCheckBox>(&dlg, "chkHasYt")->setChecked(false);

    // The index is looked up rather than written out, because the test does not fix the order of
    // the names.
    names->setCurrentIndex(int(kinds.indexOf("O'Neil 中空")));
    Click(&dlg, "btnOK");
    EXPECT_TRUE(dlg.IsOk);
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(dlg.CateID(), "3");
    EXPECT_EQ(dlg.CateName(), "O'Neil 中空");
    EXPECT_FALSE(dlg.HasYt());
    EXPECT_TRUE(t.messages.all.isEmpty());
}

// With no kinds both combos are empty, and OK shows the message, leaves IsOk false and keeps the
// dialog open.
TEST(GlassPickerTest, WithoutKindsItAsksForAChoice)
{
    TestDb t;
    TfrmBoliSel dlg;
    dlg.show();
    EXPECT_EQ(Child<QComboBox>(&dlg, "cbName")->count(), 0);
    EXPECT_EQ(Child<QComboBox>(&dlg, "cbID")->count(), 0);
    Click(&dlg, "btnOK");
    EXPECT_EQ(t.messages.all, QStringList{"请选择材料！"});
    EXPECT_FALSE(dlg.IsOk);
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_TRUE(dlg.CateID().isEmpty());
}

} // namespace
