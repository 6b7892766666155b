/*
 * Tests the window library dialog over a fixture database filled by AddLibraryWins: paging at most
 * 100 entries at a time, filtering by series and supplier, commands that need a selected entry,
 * renaming, deleting and picking a design. The tests act through the dialog's actions with
 * Trigger, answer dialogs with ModalDriver and questions through t.messages, then compare the list
 * captions and the stored tkName column. Entries appear as 窗1, 窗2 and so on, the captions Names
 * rebuilds for a page.
 */
#include "WinLibFixture.h"
#include "design/forms/UWinKu.h"
#include "storage/AesCipher.h"

#include <QComboBox>
#include <QTableWidget>

namespace {

class WinKuTest : public WinLibFixture {
protected:
    static QListWidget* List(const TfrmWinKu& dlg) { return Child<QListWidget>(&dlg, "lstWins"); }
    static bool Enabled(const TfrmWinKu& dlg, const char* action) { return Child<QAction>(&dlg, action)->isEnabled(); }

    // Both ends are included: Names(201, 250) gives 50 captions.
    static QStringList Names(int from, int to)
    {
        QStringList names;
        for (int i = from; i <= to; ++i)
            names << QStringLiteral("窗%1").arg(i);
        return names;
    }

    // Sets both the current row and its selected state.
    static void Select(const TfrmWinKu& dlg, int row)
    {
        List(dlg)->setCurrentRow(row);
        List(dlg)->item(row)->setSelected(true);
    }
};

TEST_F(WinKuTest, PagesHoldAtMostOneHundredEntries)
{
    AddLibraryWins(250);
    TfrmWinKu dlg;
    dlg.show();
    struct TPage {
        const char* action; // run before the check, or nullptr
        int page;
        int first;
        int last;
        bool pre;
        bool next;
    };
    // 250 entries give three pages, the last holding 201–250. Next on the last page and Previous
    // on the first leave the page unchanged, with that button disabled.
    const TPage pages[] = {
        {nullptr, 1, 1, 100, false, true},
        {"tlNext", 2, 101, 200, true, true},
        {"tlNext", 3, 201, 250, true, false},
        {"tlNext", 3, 201, 250, true, false},
        {"tlPre", 2, 101, 200, true, true},
        {"tlPre", 1, 1, 100, false, true},
        {"tlPre", 1, 1, 100, false, true},
    };
    EXPECT_EQ(dlg.totalCount, 250);
    EXPECT_EQ(dlg.totalPage, 3);
    for (const TPage& p : pages) {
        SCOPED_TRACE(testing::Message() << (p.action ? p.action : "shown") << " -> page " << p.page);
        if (p.action)
            Trigger(&dlg, p.action);
        EXPECT_EQ(dlg.curPage, p.page);
        EXPECT_EQ(Captions(List(dlg)), Names(p.first, p.last));
        EXPECT_EQ(Enabled(dlg, "tlPre"), p.pre);
        EXPECT_EQ(Enabled(dlg, "tlNext"), p.next);
    }
    // List icons are 100 × 100 pixels.
    EXPECT_EQ(List(dlg)->item(0)->icon().availableSizes().value(0), QSize(100, 100));
    EXPECT_TRUE(t.messages.all.isEmpty());
}

TEST_F(WinKuTest, AnEmptySeriesAndASupplierWithoutSeriesShowNothing)
{
    AddLibraryWins(3);
    TfrmWinKu dlg;
    dlg.show();
    ASSERT_EQ(List(dlg)->count(), 3);

    auto* series = Child<QTableWidget>(&dlg, "DBGrid1");
    ASSERT_EQ(series->rowCount(), 2);
    // The second series has no windows: an empty list, zero pages and both paging buttons
    // disabled.
    series->setCurrentCell(1, 0);
    EXPECT_EQ(List(dlg)->count(), 0);
    EXPECT_EQ(dlg.totalPage, 0);
    EXPECT_FALSE(Enabled(dlg, "tlPre"));
    EXPECT_FALSE(Enabled(dlg, "tlNext"));

    series->setCurrentCell(0, 0);
    ASSERT_EQ(List(dlg)->count(), 3);
    // The supplier at index 1 has ID 2 and no series, so the series grid and the list both empty.
    Child<QComboBox>(&dlg, "cbCompName")->setCurrentIndex(1);
    EXPECT_EQ(Child<QComboBox>(&dlg, "cbCompID")->currentText(), "2");
    EXPECT_EQ(series->rowCount(), 0);
    EXPECT_EQ(List(dlg)->count(), 0);
}

TEST_F(WinKuTest, CommandsOnTheListNeedASelectedEntry)
{
    AddLibraryWins(2);
    TfrmWinKu dlg;
    dlg.show();
    ModalDriver driver([](QDialog&) {});
    // Each command without a selection shows only the message, opens no dialog and neither accepts
    // nor closes the dialog.
    for (const char* action : {"tlRename", "tlDel", "tlSelWin"}) {
        SCOPED_TRACE(action);
        t.messages.clear();
        Trigger(&dlg, action);
        EXPECT_EQ(t.messages.all, QStringList{"请选择窗型!"});
    }
    EXPECT_EQ(driver.opened, 0);
    EXPECT_EQ(dlg.result(), QDialog::Rejected);
    EXPECT_TRUE(dlg.WinXml.isEmpty());
}

TEST_F(WinKuTest, RenameStoresTheTrimmedNameOnlyWhenConfirmed)
{
    AddLibraryWins(3);
    TfrmWinKu dlg;
    dlg.show();
    const struct {
        const char* button;
        QString typed;
        QString caption;
    } cases[] = {
        {"btnCancel", QStringLiteral("不要"), QStringLiteral("窗2")},
        {"btnOK", QStringLiteral("  平开窗 "), QStringLiteral("平开窗")},
        {"btnOK", QStringLiteral("  "), QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        Select(dlg, 1);
        QString shown;
        ModalDriver driver([&](QDialog& d) {
            EXPECT_EQ(d.windowTitle(), "修改窗型名称");
            shown = Text(&d, "txtTkName");
            SetText(&d, "txtTkName", c.typed);
            Click(&d, c.button);
        });
        const QString before = List(dlg)->item(1)->text();
        Trigger(&dlg, "tlRename");
        EXPECT_EQ(shown, before);
        EXPECT_EQ(List(dlg)->item(1)->text(), c.caption);
        // Read in tkID order, so only the second entry may change.
        EXPECT_EQ(t.db->OpenQuery("SELECT tkName FROM wdx_dsgn_TkWins ORDER BY tkID").Rows(),
                  (QVector<QStringList>{{"窗1"}, {c.caption}, {"窗3"}}));
    }
}

TEST_F(WinKuTest, DeleteAsksAndReloadsTheSeriesAtPageOne)
{
    AddLibraryWins(150);
    TfrmWinKu dlg;
    dlg.show();
    Trigger(&dlg, "tlNext");
    Select(dlg, 0); // 窗101

    // The first question is answered no, leaving page 2 and all 150 entries.
    t.messages.answers = {false};
    Trigger(&dlg, "tlDel");
    EXPECT_EQ(t.messages.questions, QStringList{"确定要删除选择的窗型吗？"});
    EXPECT_EQ(dlg.curPage, 2);
    EXPECT_EQ(dlg.totalCount, 150);

    // The second delete goes through and the list reloads at page 1 with 149 entries, so page 2
    // now starts at 窗102.
    Trigger(&dlg, "tlDel");
    EXPECT_EQ(dlg.curPage, 1);
    EXPECT_EQ(dlg.totalCount, 149);
    EXPECT_EQ(Captions(List(dlg)), Names(1, 100));
    EXPECT_TRUE(t.db->OpenQuery("SELECT tkID FROM wdx_dsgn_TkWins WHERE tkName='窗101'").IsEmpty());
    Trigger(&dlg, "tlNext");
    EXPECT_EQ(Captions(List(dlg)).first(), "窗102");
}

TEST_F(WinKuTest, PickingHandsBackTheDecipheredDesign)
{
    AddLibraryWins(1);
    // The second entry, at row 1 after 窗1.
    const QString wide = AddLibraryWin("宽窗", Frame(2400, 1500));
    const QString expected = WinsToXml(WrapWindoor(Frame(2400, 1500)));
    for (const bool byDoubleClick : {false, true}) {
        SCOPED_TRACE(byDoubleClick ? "double-click, button hidden" : "button");
        TfrmWinKu dlg;
        if (byDoubleClick)
            dlg.HideSelectButton();
        dlg.show();
        EXPECT_EQ(Child<QAction>(&dlg, "tlSelWin")->isVisible(), !byDoubleClick);
        Select(dlg, 1);
        if (byDoubleClick) {
            emit List(dlg)->itemDoubleClicked(List(dlg)->item(1));
        } else {
            Trigger(&dlg, "tlSelWin");
        }
        EXPECT_EQ(dlg.tkID, wide);
        // startsWith, because the deciphered document may carry more after the window's XML.
        EXPECT_TRUE(dlg.WinXml.startsWith(expected)) << qPrintable(dlg.WinXml.left(200));
        EXPECT_EQ(dlg.result(), QDialog::Accepted);
    }
}

TEST_F(WinKuTest, AnEntryThatVanishedLeavesTheFormOpenWithoutAMessage)
{
    AddLibraryWins(2);
    TfrmWinKu dlg;
    dlg.show();
    Select(dlg, 0);
    // Removed behind the open dialog, so picking finds no row: the dialog stays open with no
    // design, no ID and no message.
    t.exec("DELETE FROM wdx_dsgn_TkWins WHERE tkName='窗1'");
    Trigger(&dlg, "tlSelWin");
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_TRUE(dlg.WinXml.isEmpty());
    EXPECT_TRUE(dlg.tkID.isEmpty());
    EXPECT_TRUE(t.messages.all.isEmpty());
}

} // namespace
