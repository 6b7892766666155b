#include "ComponentDialogFixture.h"

#include <QLineEdit>
#include <ostream>

static void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

namespace {

// K2 gets its own auxiliary profile F2 beside K1's F1.
class SchemeRepickTest : public ComponentDialogTest {
protected:
    void SetUp() override
    {
        ComponentDialogTest::SetUp();
        t.exec("INSERT INTO wdx_scm_xc(xcID,xcCode,xcName,xlID,parID) VALUES(1007,'F2','衬钢',7,1001)");
    }

    // Types a correction value into the first auxiliary row of `row`, as a
    // user does: the editor opened on the cell, the text typed, Enter.
    static void TypeAuxVal(const QWidget* dlg, const char* list, int row, const QString& text)
    {
        TSchemeGridView* view = List(dlg, list);
        QTreeWidgetItem* child = view->topLevelItem(row)->child(0);
        ASSERT_NE(child, nullptr);
        view->setCurrentItem(child, SchemeGrid::Val);
        view->editItem(child, SchemeGrid::Val);
        auto* editor = view->viewport()->findChild<QLineEdit*>();
        ASSERT_NE(editor, nullptr);
        editor->selectAll();
        QTest::keyClicks(editor, text);
        QTest::keyClick(editor, Qt::Key_Return);
        // The value is committed, and the editor deleted, from the event loop.
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(child->text(SchemeGrid::Val), text);
    }

    // The scheme's auxiliary entries of list 1 as "row:code:val", by row.
    QStringList AuxEntries(const QWidget* dlg)
    {
        return Rows("SELECT p.shxu,x.xcCode,s.val FROM wdx_cl_sel s JOIN wdx_cl_sel p ON s.parID=p.ID "
                    "JOIN wdx_scm_xc x ON s.clID=x.xcID WHERE s.tyID=:ty AND s.lbID=1 ORDER BY p.shxu,s.shxu",
                    {{"ty", Scheme(dlg)}});
    }
};

} // namespace

TEST_F(SchemeRepickTest, SavedRowsHoldTheNewProfilesAuxiliariesWithTheTypedValues)
{
    auto dlg = Open<TfrmShanPk>();
    Fill(dlg.get(), "lstCl", "K1");
    AddScheme(dlg.get(), "方案");
    ASSERT_EQ(AuxEntries(dlg.get()), QStringList({"0|F1|0", "1|F1|0", "2|F1|0", "3|F1|0"}));

    TypeAuxVal(dlg.get(), "lstCl", 3, "4"); // before any choice
    Press(dlg.get(), "lstCl", 0, pbChoose, Answer("K2"));
    TypeAuxVal(dlg.get(), "lstCl", 0, "3");   // the new profile's auxiliary
    TypeAuxVal(dlg.get(), "lstCl", 1, "1.5"); // an untouched row, after the choice
    Trigger(dlg.get(), "actSaveFa");

    EXPECT_EQ(Rows("SELECT shxu,clID FROM wdx_cl_sel WHERE parID=-1 AND lbID=1 ORDER BY shxu"),
              QStringList({"0|1001", "1|1000", "2|1000", "3|1000"}));
    EXPECT_EQ(AuxEntries(dlg.get()), QStringList({"0|F2|3", "1|F1|1.5", "2|F1|0", "3|F1|4"}));
    // The reloaded list shows the same.
    const SchemeGrid& grid = List(dlg.get(), "lstCl")->Grid();
    ASSERT_EQ(grid.Row(0).Children.size(), 1);
    EXPECT_EQ(grid.Row(0).Children[0].Cells[SchemeGrid::Code], "F2");
    EXPECT_EQ(grid.Row(0).Children[0].Cells[SchemeGrid::Val], "3");
    EXPECT_EQ(t.messages.all, QStringList());

    // Chosen again with the same profile: the typed value stays.
    Press(dlg.get(), "lstCl", 0, pbChoose, Answer("K2"));
    Trigger(dlg.get(), "actSaveFa");
    EXPECT_EQ(AuxEntries(dlg.get()), QStringList({"0|F2|3", "1|F1|1.5", "2|F1|0", "3|F1|4"}));

    // "同" takes row 0's profile to row 1: its auxiliary follows.
    Press(dlg.get(), "lstCl", 1, pbSame);
    Trigger(dlg.get(), "actSaveFa");
    EXPECT_EQ(AuxEntries(dlg.get()), QStringList({"0|F2|3", "1|F2|0", "2|F1|0", "3|F1|4"}));
}
