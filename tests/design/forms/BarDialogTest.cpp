/*
 * These tests drive the bar dialogs through ComponentDialogTest. Shown opens each dialog for xlID
 * "7" without a region. The tests type into fields and click buttons, then check three things: the
 * messages logged in t.messages, the dialog's result fields, and the scheme rows stored, which
 * they read back through Rows and EntryIds. The last test feeds a louver dialog's result into a
 * TWindoor to confirm that the blade's cut line is found through its scheme entry.
 */
#include "ComponentDialogFixture.h"
#include "design/forms/components/BarDialogs.h"
#include "design/forms/components/USizeEdit.h"
#include "model/Windoor.h"

#include <QRadioButton>
#include <ostream>

// Lets gtest print QString values in failure output as quoted text.
static void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

namespace {

using BarDialogTest = ComponentDialogTest;

template <class D>
std::unique_ptr<D> Shown()
{
    auto dlg = std::make_unique<D>();
    dlg->xlID = "7";
    dlg->show();
    return dlg;
}

} // namespace

TEST_F(BarDialogTest, MullionTakesThePositionAndTheStoredEntry)
{
    auto dlg = Shown<TfrmTingAdd>();
    EXPECT_EQ(dlg->windowTitle(), "添加梃");
    EXPECT_EQ(dlg->txtL->text(), "0");
    EXPECT_TRUE(Child<QRadioButton>(dlg.get(), "RadioButton1")->isChecked());
    // Without a scheme the mullion has no profile; an emptied position becomes "0.00" first.
    dlg->txtL->clear();
    Click(dlg.get(), "btnOK");
    EXPECT_EQ(dlg->txtL->text(), "0.00");
    // The first click only normalizes the emptied position, and the dialog is refused; the second
    // click, on "0.00", is accepted.
    EXPECT_FALSE(dlg->IsOk);
    Click(dlg.get(), "btnOK");
    ASSERT_TRUE(dlg->IsOk);
    // With no scheme, the entry ID stays empty while the width is 60.
    EXPECT_EQ(dlg->xc, (TXC{60, ""}));
    EXPECT_FALSE(dlg->isFt);

    auto stored = Shown<TfrmTingAdd>();
    Fill(stored.get(), "lstCl", "K1");
    AddScheme(stored.get(), "框-梃");
    // One scheme row is stored, carrying the name, the values 1 and 101, and xlID 7 from Shown.
    EXPECT_EQ(Rows("SELECT tyNM,gjID,flag,xlID FROM wdx_cl_selType"), QStringList{"框-梃|1|101|7"});
    Child<QRadioButton>(stored.get(), "RadioButton2")->setChecked(true);
    stored->txtL->setText("600.5");
    Click(stored.get(), "btnOK");
    ASSERT_TRUE(stored->IsOk);
    // The ID is the first main entry of list 1 of the scheme just added.
    EXPECT_EQ(stored->xc, (TXC{60, EntryIds(stored.get(), 1).value(0)}));
    EXPECT_TRUE(stored->isFt);
}

TEST_F(BarDialogTest, SlantedMullionNeedsAScheme)
{
    auto dlg = Shown<TfrmTingAddX>();
    dlg->txtW->setText("300.0");
    dlg->txtH->setText("450.0");
    Click(dlg.get(), "btnOK");
    // Without a scheme, OK is refused with a message, even though width and height are filled.
    EXPECT_EQ(t.messages.all, QStringList{"请先创建材料方案！"});
    EXPECT_FALSE(dlg->IsOk);

    Fill(dlg.get(), "lstCl", "K2");
    AddScheme(dlg.get(), "斜接");
    // Its schemes are apart from the straight mullion's.
    EXPECT_EQ(Rows("SELECT gjID,flag FROM wdx_cl_selType"), QStringList{"2|101"});
    // A fresh straight-mullion dialog lists none of the slanted schemes in cbFaName.
    EXPECT_EQ(Child<QComboBox>(Shown<TfrmTingAdd>().get(), "cbFaName")->count(), 0);
    Click(dlg.get(), "btnOK");
    ASSERT_TRUE(dlg->IsOk);
    // Once accepted, txtL reads "45", while the typed width and height keep their exact text.
    EXPECT_EQ(dlg->txtL->text(), "45");
    EXPECT_EQ(dlg->txtW->text(), "300.0");
    EXPECT_EQ(dlg->txtH->text(), "450.0");
    EXPECT_EQ(dlg->xc.ID, EntryIds(dlg.get(), 1).value(0));
}

TEST_F(BarDialogTest, CouplingBarChecksItsFieldsAndTakesTheTypedWidth)
{
    // Each refusal gives the size, the width, the single expected message and the object name
    // expected to hold focus afterwards; a non-numeric width like "2o" moves focus to txtSize, not
    // txtW.
    const struct {
        const char* size;
        const char* width;
        QString message;
        const char* focus;
    } refusals[] = {
        {" ", "20", "请输入尺寸！", "txtSize"},
        {"1500", "", "请输入材料的宽度！", "txtW"},
        {"1500", "2o", "请输入数字！", "txtSize"},
        {"15OO", "20", "请输入数字！", "txtSize"},
    };
    auto dlg = Shown<TfrmPjl>();
    EXPECT_EQ(dlg->windowTitle(), "拼接料");
    EXPECT_EQ(dlg->txtW->text(), "20");
    // Row 0 of lstCl offers no pbSame button.
    EXPECT_EQ(List(dlg.get(), "lstCl")->ChooseButton(0, pbSame), nullptr);
    // Activating the window lets focusWidget report the focus that a refusal sets.
    dlg->activateWindow();
    for (const auto& r : refusals) {
        SCOPED_TRACE(r.message.toStdString());
        // Clearing the log first leaves only this refusal's message to compare.
        t.messages.clear();
        dlg->txtSize->setText(r.size);
        dlg->txtW->setText(r.width);
        Click(dlg.get(), "btnOK");
        EXPECT_EQ(t.messages.all, QStringList{r.message});
        EXPECT_FALSE(dlg->IsOk);
        EXPECT_EQ(dlg->focusWidget() ? dlg->focusWidget()->objectName() : QString(), r.focus);
    }
    Fill(dlg.get(), "lstCl", "K1");
    AddScheme(dlg.get(), "拼接");
    dlg->txtSize->setText("1500");
    dlg->txtW->setText("25");
    Click(dlg.get(), "btnOK");
    ASSERT_TRUE(dlg->IsOk);
    EXPECT_EQ(dlg->Size, 1500);
    // The width comes from the typed 25, not from the default 20 shown in txtW.
    EXPECT_EQ(dlg->XC, (TXC{25, EntryIds(dlg.get(), 1).value(0)}));
}

TEST_F(BarDialogTest, CouplingBarDeletesTheChosenScheme)
{
    auto dlg = Shown<TfrmPjl>();
    Fill(dlg.get(), "lstCl", "K1");
    AddScheme(dlg.get(), "一");
    Fill(dlg.get(), "lstCl", "K2");
    AddScheme(dlg.get(), "二");
    // The combo lists "一" at index 1, as the grid showing K1 confirms; deleting it leaves "二", and
    // the grid switches to K2.
    Child<QComboBox>(dlg.get(), "cbFaName")->setCurrentIndex(1);
    EXPECT_EQ(Cells(List(dlg.get(), "lstCl")->Grid(), SchemeGrid::Code), QStringList{"K1"});
    Trigger(dlg.get(), "actDelFa");
    EXPECT_EQ(Rows("SELECT tyNM FROM wdx_cl_selType"), QStringList{"二"});
    EXPECT_EQ(Cells(List(dlg.get(), "lstCl")->Grid(), SchemeGrid::Code), QStringList{"K2"});
}

TEST_F(BarDialogTest, SizeDialogAcceptsOnlyANumber)
{
    const struct {
        const char* typed;
        QString message;
        double size;
    } cases[] = {{"", "请输入尺寸！", 0}, {"abc", "请输入数字！", 0}, {" 850.5 ", "", 850.5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        TfrmSizeEdit dlg;
        EXPECT_EQ(dlg.windowTitle(), "尺寸");
        dlg.show();
        t.messages.clear();
        dlg.txtSize->setText(c.typed);
        Click(&dlg, "btnOK");
        EXPECT_EQ(t.messages.all, c.message.isEmpty() ? QStringList() : QStringList{c.message});
        EXPECT_EQ(dlg.Size, c.size);
        // On acceptance the dialog hides itself, and on a refusal it stays open.
        EXPECT_EQ(dlg.isVisible(), c.message.isEmpty() ? false : true);
    }
    TfrmSizeEdit closed;
    closed.show();
    closed.txtSize->setText("900");
    // Closing without OK leaves Size at 0, even with "900" typed.
    closed.close();
    EXPECT_EQ(closed.Size, 0);
}

// The blade of a louver is the scheme's single-profile entry, through which
// its cut line finds code, correction value and auxiliary profiles.
TEST_F(BarDialogTest, LouverCutLinesFindTheBladeThroughItsSchemeEntry)
{
    // D1's parID 1006 is M1's xcID in the fixture, so D1 becomes M1's auxiliary profile.
    t.exec("INSERT INTO wdx_scm_xc(xcID,xcCode,xcName,xlID,parID) VALUES(1007,'D1','端盖',7,1006)");
    auto dlg = Shown<TfrmBaiYe>();
    PickSingle(dlg.get(), "M1");
    SetText(dlg.get(), "txtWidth", "150");
    SetText(dlg.get(), "txtVal", "-4");
    AddScheme(dlg.get(), "百叶");
    Click(dlg.get(), "btkOK");
    ASSERT_TRUE(dlg->IsOk);

    TWindoor win;
    win.f_W = 1200;
    win.f_H = 1500;
    // A 1200 by 1500 frame with four bars of width 60 and ID "-1".
    win.CreateWK(MakeRectRegion(0, 0, 1200, 1500), TXCS(4, TXC{60, "-1"}));
    ASSERT_TRUE(win.AddShan(dlg->ShuX, dlg->clK, dlg->clT, dlg->clYt, dlg->clMb, 0, dlg->ShaShan, dlg->faBl));
    win.CalXcSizes();
    const TXCSzArr* blades = nullptr;
    for (const TXCSzArr& element : win.XCSizes)
        blades = element.ZC.flag == "MB" ? &element : blades;
    ASSERT_TRUE(blades);
    EXPECT_EQ(blades->ZC.xcCode, "M1");
    // The correction value is the -4 typed into txtVal.
    EXPECT_EQ(blades->ZC.val, -4);
    EXPECT_EQ(blades->ZC.count, 10); // 1500 / 150
    ASSERT_EQ(blades->FC.size(), 1);
    EXPECT_EQ(blades->FC[0].xcCode, "D1");
}
