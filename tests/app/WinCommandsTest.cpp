/*
 * Drives the main window's window-type commands through the modal dialogs they open, with a
 * project loaded. The fixture seeds a supplier, a series and two hardware sets, and sets blYs so
 * that every form reports colour mode 1. AddSeriesWindow stores an enciphered design of that
 * series. Each test installs a ModalDriver whose callback checks and operates whatever dialog
 * opens, then runs a command. Afterwards it compares how many dialogs opened and what the window
 * list shows.
 */
#include "ProjectFixture.h"
#include "design/forms/UWinAdd.h"
#include "design/forms/UWinDesign.h"
#include "design/forms/UWinKu.h"
#include "design/forms/UWinSel.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QToolButton>

namespace {

// The window-type commands of the main window with the project open and
// supplier 1 "甲厂", series 7 "60系列" and the hardware sets 5 and 6.
class WinCommandsTest : public ProjectFixture {
protected:
    // Seeds the rows that the asserts look up: supplier 1, series 7 under it, and hardware sets 5
    // and 6.
    WinCommandsTest()
    {
        t.exec("INSERT INTO wdx_scm_sup(supID,shortName) VALUES(1,'甲厂')");
        t.exec("INSERT INTO wdx_scm_xclb(cateID,cateName,flag,supID) VALUES(7,'60系列','1',1)");
        t.exec("INSERT INTO wdx_dsgn_wujPtCate(fjID,fjName) VALUES(5,'标准五金')");
        t.exec("INSERT INTO wdx_dsgn_wujPtCate(fjID,fjName) VALUES(6,'加强五金')");
        // Every form checked below expects blColor 1, which follows from this setting.
        t.exec("UPDATE wdx_dsgn_SysSet SET blYs=1");
    }

    // A stored 1500 × 1200 window type of series 7 with hardware set 5 in its design.
    void AddSeriesWindow(const QString& winID)
    {
        TWindoor win;
        win.f_W = 1500;
        win.f_H = 1200;
        win.f_XlID = QStringLiteral("7");
        // The frame is a 1500 × 1200 rectangle with four bars, each TXC{60, "-1"}.
        win.CreateWK(MakeRectRegion(0, 0, 1500, 1200), TXCS(4, TXC{60, QStringLiteral("-1")}));
        TWins wins = WrapWindoor(win);
        // The hardware set is stored in the composite's f_pjID. The edit form shows this value
        // when the PJID column is NULL.
        wins.f_pjID = QStringLiteral("5");
        // The design is enciphered with the keys from the INI file, and the saved text is handed
        // to AddWindow for the window row.
        const QString path = SaveWinsXml(wins, LoadCipherKeys(CipherKeysIniPath()));
        AddWindow(winID, "C1", "1500", "1200", "2", "北面", &path);
        // Supplier and series columns are set after AddWindow, so the edit form can fill its
        // supplier and series boxes and lock them.
        t.exec(QStringLiteral("UPDATE wdx_dsgn_ProWins SET chjID=1,xlID=7,xlName='60系列' WHERE winID='%1'").arg(winID));
    }

    // Maps design units to imgPnl pixels: a 10 px margin plus x / dv. With dv = 2, the point (100,
    // 100) becomes (60, 60).
    static QPoint Pixel(double x, double y, double dv) { return {int(10 + x / dv), int(10 + y / dv)}; }
};

// The part is designed in the real window design editor, opened from the
// composite editor at the part's size.
TEST_F(WinCommandsTest, DesignWindowOpensTheCompositeEditorInNewModeAndListsTheSavedType)
{
    TfrmMain w;
    w.SetProject(kProID, "甲工程");
    int designed = 0;
    // Called for each modal dialog. TfrmWinAdd opens first, and its tlDesignWin action opens
    // TfrmWinDesign from inside it, which is why opened ends at 2 while designed ends at 1.
    ModalDriver driver([&](QDialog& d) {
        if (auto* editor = dynamic_cast<TfrmWinDesign*>(&d)) {
            ++designed;
            EXPECT_FALSE(editor->ISEdit);
            EXPECT_EQ(editor->xlID, "7");
            EXPECT_EQ(editor->ChjID, "1");
            EXPECT_EQ(editor->blColor, 1);
            EXPECT_EQ(editor->lblXlName->text(), "60系列");
            EXPECT_EQ(editor->txtWinW->text(), "1500");
            EXPECT_TRUE(editor->txtWinW->isReadOnly());
            EXPECT_TRUE(editor->txtWinH->isReadOnly());
            // Replacing the part's frame with a 1500 × 1500 one before saving is what makes the
            // stored caption read 1500×1500.
            editor->Windoor.CreateWK(MakeRectRegion(0, 0, 1500, 1500), TXCS(4, TXC{60, QStringLiteral("-1")}));
            QTest::mouseClick(Child<QToolButton>(editor, "tlSave"), Qt::LeftButton);
            return;
        }
        auto& form = dynamic_cast<TfrmWinAdd&>(d);
        EXPECT_FALSE(form.isEdit);
        EXPECT_FALSE(form.tlWinEdit->isEnabled());
        EXPECT_TRUE(form.tlNew->isEnabled());
        EXPECT_EQ(form.proID, kProID);
        EXPECT_EQ(form.blColor, 1);
        // The click selects the part under (100, 100) in design units, so tlDesignWin has a part
        // to open at its size.
        QTest::mouseClick(Child<QWidget>(&form, "imgPnl"), Qt::LeftButton, {}, Pixel(100, 100, form.dv));
        Child<QAction>(&form, "tlDesignWin")->trigger();
        Child<QAction>(&form, "tlSave")->trigger();
        EXPECT_TRUE(form.isOk);
    });
    w.RunCommand("actDesignWin");
    EXPECT_EQ(designed, 1);
    EXPECT_EQ(driver.opened, 2);
    EXPECT_EQ(Captions(w), QStringList{"C1-1500×1500×1"});
}

TEST_F(WinCommandsTest, SingleWindowDesignStoresIntoTheOpenProject)
{
    TfrmMain w;
    w.SetProject(kProID, "甲工程");
    // Only checks that TfrmWinSel opens in add mode for the open project. Nothing is saved, so the
    // list stays empty.
    ModalDriver driver([](QDialog& d) {
        auto& form = dynamic_cast<TfrmWinSel&>(d);
        EXPECT_TRUE(form.IsAdd);
        EXPECT_EQ(form.proID, kProID);
        EXPECT_TRUE(form.txtMemo->isVisible());
    });
    w.RunCommand("actSingleWin");
    EXPECT_EQ(driver.opened, 1);
    EXPECT_TRUE(Captions(w).isEmpty());
}

TEST_F(WinCommandsTest, EditWindowHandsTheStoredTypeToTheEditor)
{
    // The window ID is the project ID followed by "0".
    AddSeriesWindow(kProID + "0");
    const struct {
        const char* how;
        QString pjID; // stored in the PJID column; empty: NULL
        QString set;  // the set the editor shows
    } cases[] = {
        {"command", {}, "5"},
        {"double-click", "6", "6"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        // A NULL PJID leaves the set stored in the design (5); a value of 6 takes precedence over
        // it.
        t.exec(c.pjID.isEmpty() ? QStringLiteral("UPDATE wdx_dsgn_ProWins SET PJID=NULL")
                                : QStringLiteral("UPDATE wdx_dsgn_ProWins SET PJID=%1").arg(c.pjID));
        TfrmMain w;
        w.SetProject(kProID, "甲工程");
        // Selecting row 0 gives actEditWin its target; the double-click case passes the item
        // directly.
        List(w)->setCurrentRow(0);
        ModalDriver driver([&](QDialog& d) {
            auto& form = dynamic_cast<TfrmWinAdd&>(d);
            EXPECT_TRUE(form.isEdit);
            EXPECT_EQ(form.winID, kProID + "0");
            EXPECT_EQ(form.proID, kProID);
            EXPECT_EQ(form.txtWinCode->text(), "C1");
            EXPECT_EQ(form.txtW->text(), "1500");
            EXPECT_EQ(form.txtH->text(), "1200");
            // The size can be changed: the parts are rebuilt at the new size.
            EXPECT_TRUE(form.txtW->isEnabled());
            EXPECT_TRUE(form.txtH->isEnabled());
            EXPECT_FALSE(form.tlNew->isEnabled());
            EXPECT_EQ(form.txtWinCount->text(), "2");
            EXPECT_EQ(form.cbCompName->currentText(), "甲厂");
            EXPECT_FALSE(form.cbCompName->isEnabled());
            EXPECT_EQ(form.cbXlID->currentText(), "7");
            EXPECT_EQ(form.cbXlName->currentText(), "60系列");
            EXPECT_FALSE(form.cbXlName->isEnabled());
            EXPECT_EQ(form.txtMemo->text(), "北面");
            EXPECT_EQ(form.cbPtID->currentText(), c.set);
            EXPECT_EQ(form.cbPtName->currentIndex(), form.cbPtID->currentIndex());
            ASSERT_EQ(form.Wins.f_wins.size(), 1u);
            EXPECT_EQ(form.Wins.f_wins[0]->f_W, 1500);
            // The count is changed to 3 before saving, so the caption must end in ×3.
            form.txtWinCount->setText("3");
            Child<QAction>(&form, "tlSave")->trigger();
            EXPECT_TRUE(form.isOk);
        });
        if (QString(c.how) == "command")
            w.RunCommand("actEditWin");
        else
            emit List(w)->itemDoubleClicked(List(w)->item(0));
        EXPECT_EQ(driver.opened, 1);
        EXPECT_EQ(Captions(w), QStringList{"C1-1500×1200×3"});
        // Puts the count back to 2, because the next case builds a new main window from the same
        // database.
        t.exec("UPDATE wdx_dsgn_ProWins SET winCount=2");
    }
}

TEST_F(WinCommandsTest, EditingATypeWithoutItsSupplierDoesNothing)
{
    AddSeriesWindow(kProID + "0");
    // With no supplier rows left, the stored type's chjID=1 matches nothing.
    t.exec("DELETE FROM wdx_scm_sup");
    TfrmMain w;
    w.SetProject(kProID, "甲工程");
    List(w)->setCurrentRow(0);
    t.messages.clear();
    // The callback does nothing, but each opened dialog is still counted. None may open, and no
    // message may be shown.
    ModalDriver driver([](QDialog&) {});
    w.RunCommand("actEditWin");
    EXPECT_EQ(driver.opened, 0);
    EXPECT_TRUE(t.messages.all.isEmpty());
}

TEST_F(WinCommandsTest, WindowLibraryOpensForBrowsingOnly)
{
    // The library must open once, with and without a project, hiding its tlSelWin action and
    // raising no message.
    for (const bool withProject : {false, true}) {
        SCOPED_TRACE(withProject);
        TfrmMain w;
        if (withProject)
            w.SetProject(kProID, "甲工程");
        t.messages.clear();
        ModalDriver driver([](QDialog& d) {
            auto& library = dynamic_cast<TfrmWinKu&>(d);
            EXPECT_FALSE(Child<QAction>(&library, "tlSelWin")->isVisible());
            EXPECT_EQ(library.blColor, 1);
        });
        w.RunCommand("actWinKu");
        EXPECT_EQ(driver.opened, 1);
        EXPECT_TRUE(t.messages.all.isEmpty());
    }
}

} // namespace
