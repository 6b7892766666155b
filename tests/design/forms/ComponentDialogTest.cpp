/*
 * Drives every kind of component dialog through the fixture helpers and checks both what the
 * dialog hands over on OK and what it writes to the wdx_cl_selType, wdx_cl_sel and wdx_cl_boli
 * tables. The first test walks the MemberCases table: it fills the profile lists, picks the single
 * profile and glass, runs the member's own controls, stores a scheme and then clicks OK. Later
 * tests cover the scheme commands, the choose and same buttons, refusals, picks made after the
 * scheme was stored, member-specific controls, region-sized bead lists and the louver's clear. The
 * shared t.messages records every message and question and supplies queued answers in order, so
 * each test clears it right before the click it checks.
 */
#include "ComponentDialogFixture.h"

#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <ostream>

// Lets gtest show QString values in failure output as quoted UTF-8 text.
static void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

namespace {

// What a member shows and hands over when every list is filled and a glass
// kind is put on row 1 and on the first row of every pane.
struct TMemberCase {
    // Label passed to SCOPED_TRACE so that a failure names the member.
    const char* name;
    // Factory that returns a shown dialog of the member; see Maker.
    std::function<std::unique_ptr<TComponentDialog>()> open;
    QString caption;
    QStringList tabs;
    QStringList lists; // the profile lists, filled in this order
    std::function<void(TComponentDialog&)> choose; // the member's own controls
    // Expected ShuX after OK, for example {PKRT, 0.4} when the divided sash's txtBL is typed as
    // 40.
    TShuX shuX;
    // Expected number of clK entries, each 60 wide; 0 together with a non-zero beads count marks
    // the fixed glazing, whose only list is filled with Y1.
    int frames;
    // Expected number of clYt entries, each beadWidth wide and carrying the stored ids of lbID 2.
    int beads;
    double beadWidth;
    // True when one clT entry of width 60 is expected.
    bool mullion;
    // True when ShaShan must hold four entries of width 40; otherwise it must equal EmptyScreen().
    bool screen;
    QString panel; // the single profile's width handed over; empty: none
    // BH letters of the faBl entries joined in order; its length is also the number of wdx_cl_boli
    // rows expected for the scheme.
    QString letters;
};

// Builds a factory for dialog D with xlID 7 and a 1200 by 1500 rectangle as its region; the dialog
// is shown so that the hidden state after OK can be checked, and it is returned through the common
// base.
template <class D>
std::function<std::unique_ptr<TComponentDialog>()> Maker()
{
    return [] {
        auto dlg = std::make_unique<D>();
        dlg->xlID = "7";
        dlg->region = MakeRectRegion(0, 0, 1200, 1500);
        dlg->show();
        return std::unique_ptr<TComponentDialog>(std::move(dlg));
    };
}

// Ticks the named radio button of the dialog.
void Check(TComponentDialog& d, const char* name) { Child<QRadioButton>(&d, name)->setChecked(true); }
// Types text into the named field through the fixture's SetText.
void Type(TComponentDialog& d, const char* name, const QString& text) { SetText(&d, name, text); }

const QString kSash = QStringLiteral("扇框");
// Tab captions shared by the casement and the three sliding members.
const QStringList kSashTabs = {"扇框", "压条", "纱扇", "玻璃"};
// Lists those members fill (frames, beads and the screen's list) in that order.
const QStringList kSashLists = {"lstCl", "lstYaTiao", "lstShsh"};

std::vector<TMemberCase> MemberCases()
{
    return {
        {"fixed", Maker<TfrmShGud>(), "固定扇", {"压条", "玻璃"}, {"lstCl"}, {}, {GD, 1}, 0, 4, 40, false, false, {}, "AA"},
        {"casement", Maker<TfrmShanPk>(), "平开扇", kSashTabs, kSashLists,
         [](TComponentDialog& d) { Child<QComboBox>(&d, "cbOpen")->setCurrentIndex(4); }, {ZPK, 0}, 4, 4, 20,
         false, true, {}, "AA"},
        {"dividedSash", Maker<TfrmShPkT>(), "带梃平开扇", {"扇框", "扇梃", "扇压条", "玻璃"},
         {"lstCl", "lstT", "lstYaTiao"},
         [](TComponentDialog& d) {
             Check(d, "optRight");
             Type(d, "txtBL", "40");
             Type(d, "txtWidth", "120");
         },
         {PKRT, 0.4}, 4, 4, 20, true, false, "120", "AAB"},
        {"dividedPair", Maker<TfrmShPk2T>(), "带梃双平开扇", {"扇框", "扇梃", "固定压条", "玻璃"},
         {"lstCl", "lstT", "lstYaTiao"}, {}, {PK2T, 0.5}, 4, 4, 20, true, false, "100", "AABCD"},
        {"pair", Maker<TfrmShPkLR>(), "平开扇", {"扇框", "压条", "玻璃"}, {"lstCl", "lstYaTiao"}, {}, {PK2, 0.5}, 4, 4,
         20, false, false, {}, "AAB"},
        {"sliding2", Maker<TfrmShTL2>(), "双推拉(固定+单推拉)", kSashTabs, kSashLists,
         [](TComponentDialog& d) { Type(d, "txtL", "30"); }, {TL2, 0.3}, 8, 8, 20, false, true, {}, "AAB"},
        {"sliding3", Maker<TfrmShTl3>(), "三推拉", kSashTabs, kSashLists, [](TComponentDialog& d) { Check(d, "RadioButton1"); },
         {TL3DF, 0}, 8, 8, 20, false, true, {}, "AABC"},
        {"sliding4", Maker<TfrmShanTL4>(), "四推拉", kSashTabs, kSashLists, {}, {TL4, 0}, 8, 8, 20, false, true, {}, "AABCD"},
        {"vertical", Maker<TfrmShTLTb>(), "上下推拉扇", kSashTabs, kSashLists, {}, {TBTL, 0}, 4, 4, 20, false, true, {},
         "AAB"},
        {"louver", Maker<TfrmBaiYe>(), "百页", {"百叶材料"}, {}, [](TComponentDialog& d) { Check(d, "optS"); }, {BYS, 0},
         0, 0, 0, false, false, "100", ""},
    };
}

// Collects the tab texts of pcMain in tab order, for comparison with a member's expected tabs.
QStringList TabCaptions(const QWidget* dlg)
{
    QStringList captions;
    auto* tabs = Child<QTabWidget>(dlg, "pcMain");
    for (int i = 0; i < tabs->count(); ++i)
        captions << tabs->tabText(i);
    return captions;
}

} // namespace

TEST_F(ComponentDialogTest, EveryMemberHandsOverTheStoredEntriesOfItsLists)
{
    // Profile code each list is filled with, looked up by list name.
    const QMap<QString, QString> profileOf = {
        {"lstCl", "K1"}, {"lstYaTiao", "Y1"}, {"lstT", "T1"}, {"lstShsh", "S1"}};
    for (const TMemberCase& c : MemberCases()) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<TComponentDialog> dlg = c.open();
        EXPECT_EQ(dlg->windowTitle(), c.caption);
        EXPECT_EQ(TabCaptions(dlg.get()), c.tabs);
        for (const QString& list : c.lists) {
            // The fixed glazing keeps its beads in its only list.
            const QString code = c.beads && c.frames == 0 ? "Y1" : profileOf.value(list);
            Fill(dlg.get(), list.toLatin1().constData(), code);
        }
        // Only members that hand over a single profile, those with a panel width, get M1 picked.
        if (!c.panel.isEmpty())
            PickSingle(dlg.get(), "M1");
        // Uses findChild rather than Child because the louver has no glass tab and so no lstBoli.
        if (auto* glass = dlg->findChild<TGlassGridView*>("lstBoli")) {
            // Rows 0, 1, 3, 6 and so on receive the glass; row 0 passes the modulo test too.
            for (int row = 0; row < glass->Grid().RowCount(); ++row)
                if (row == 1 || row % 3 == 0)
                    PickGlass(dlg.get(), row, "中空玻璃");
        }
        if (c.choose)
            c.choose(*dlg);
        // A scheme has to exist before OK is accepted; it is added after every pick so that
        // nothing counts as unsaved and OK asks no question.
        AddScheme(dlg.get(), "方案一");
        ASSERT_FALSE(Scheme(dlg.get()).isEmpty());
        // Drops the setup's messages so that only OK's own messages are compared.
        t.messages.clear();

        // The fixed glazing's OK button is named btnOk; every other member uses btkOK.
        Click(dlg.get(), c.caption == "固定扇" ? "btnOk" : "btkOK");
        EXPECT_EQ(t.messages.all, QStringList());
        // ASSERT, so the entry checks below are skipped for a member that refused.
        ASSERT_TRUE(dlg->IsOk);
        EXPECT_FALSE(dlg->isVisible());
        EXPECT_EQ(dlg->ShuX, c.shuX);

        // Expected list for one lbID: count entries of the given width, the i-th carrying the i-th
        // stored entry id, or an empty id where fewer ids are stored.
        const auto expect = [&](int lbID, int count, double width) {
            TXCS xcs;
            const QStringList ids = EntryIds(dlg.get(), lbID);
            for (int i = 0; i < count; ++i)
                xcs.append(TXC{width, ids.value(i)});
            return xcs;
        };
        // As the calls below pair them, lbID 1 holds frames, 2 beads, 5 the mullion, 4 the single
        // profile and 3 the screen.
        EXPECT_EQ(dlg->clK, expect(1, c.frames, 60));
        EXPECT_EQ(dlg->clYt, expect(2, c.beads, c.beadWidth));
        EXPECT_EQ(dlg->clT, expect(5, c.mullion ? 1 : 0, 60));
        // The panel width is read from its text, so "120" gives 120.0; no panel means no entry.
        EXPECT_EQ(dlg->clMb, expect(4, c.panel.isEmpty() ? 0 : 1, c.panel.toDouble()));
        const TXCS screen = expect(3, c.screen ? 4 : 0, 40);
        // Only the first four screen entries form the expected screen; a member without a screen
        // must report EmptyScreen().
        const TShSh expectedScreen =
            c.screen ? TShSh{screen[0], screen[1], screen[2], screen[3]} : TComponentDialog::EmptyScreen();
        EXPECT_EQ(dlg->ShaShan, expectedScreen);
        QString letters;
        // Every glass choice must carry cateID 2 and no stus, whatever its row.
        for (const TFaBoli& choice : dlg->faBl) {
            letters += choice.BH;
            EXPECT_EQ(choice.cateID, "2");
            EXPECT_TRUE(choice.stus.isEmpty());
        }
        EXPECT_EQ(letters, c.letters);
        // One glass row per letter is stored for the scheme.
        EXPECT_EQ(Rows("SELECT ID FROM wdx_cl_boli WHERE tyID=:ty ORDER BY shuX", {{"ty", Scheme(dlg.get())}}).size(),
                  c.letters.size());
    }
}

TEST_F(ComponentDialogTest, SchemeCommandsWriteEveryListOfTheKind)
{
    // The divided sash has frames, a mullion, beads, a single profile and glass, so one scheme
    // writes every lbID but the screen's.
    auto dlg = Open<TfrmShPkT>();
    Fill(dlg.get(), "lstCl", "K1");
    Fill(dlg.get(), "lstT", "T1");
    Press(dlg.get(), "lstYaTiao", 1, pbChoose, Answer("Y1"));
    PickSingle(dlg.get(), "M1");
    // Right after the pick, the box shows code and name with a spaced dash; after the scheme is
    // stored and reloaded, it shows them without spaces.
    EXPECT_EQ(Text(dlg.get(), "txtName"), "M1 - 门板");
    PickGlass(dlg.get(), 3, "5mm白玻");
    AddScheme(dlg.get(), "方案一");

    const QString first = Scheme(dlg.get());
    // The first scheme is stored with def 100 for this member's template and xlID 7.
    EXPECT_EQ(Rows("SELECT tyNM,gjID,flag,xlID,def FROM wdx_cl_selType"), QStringList{"方案一|1|4|7|100"});
    // lbID:shxu:profile, the auxiliary profile of K1 under each frame entry.
    EXPECT_EQ(Rows("SELECT lbID,shxu,clID,parID<>-1,clW FROM wdx_cl_sel WHERE tyID=:ty ORDER BY lbID,parID<>-1,shxu,ID",
                   {{"ty", first}}),
              QStringList({"1|0|1000|0|", "1|1|1000|0|", "1|2|1000|0|", "1|3|1000|0|", "1|0|1003|1|",
                           "1|0|1003|1|", "1|0|1003|1|", "1|0|1003|1|", "2|1|1002|0|", "4|0|1006|0|100",
                           "5|0|1004|0|"}));
    // Only glass row 3 was picked, so there is one glass rule with shuX 3.
    EXPECT_EQ(Rows("SELECT cateID,wVal,hVal,shuX FROM wdx_cl_boli"), QStringList{"1|0|0|3"});
    // Reloaded: the rows carry their entry ids, the box shows code and name.
    EXPECT_EQ(Cells(List(dlg.get(), "lstYaTiao")->Grid(), SchemeGrid::EntryId),
              QStringList({"", EntryIds(dlg.get(), 2).value(0), "", ""}));
    EXPECT_EQ(Text(dlg.get(), "txtName"), "M1-门板");

    // A second scheme becomes the default and current; "保存方案" writes edits.
    AddScheme(dlg.get(), "方案二");
    const QString second = Scheme(dlg.get());
    // Adding a scheme moves def 100 to it and sets the earlier one to 0.
    EXPECT_EQ(Rows("SELECT tyNM,def FROM wdx_cl_selType ORDER BY tyID"), QStringList({"方案一|0", "方案二|100"}));
    // Edits after storing: bead row 1 is emptied, row 2 filled, the single profile and glass row 3
    // cleared, and glass row 0 set.
    Press(dlg.get(), "lstYaTiao", 1, pbChoose, Answer(""));
    Press(dlg.get(), "lstYaTiao", 2, pbChoose, Answer("Y1"));
    PickSingle(dlg.get(), "");
    PickGlass(dlg.get(), 3, "");
    PickGlass(dlg.get(), 0, "中空玻璃");
    // Saving rewrites the current scheme's rows, so among lbID 2 and 4 only bead row 2 remains,
    // and only glass row 0.
    Trigger(dlg.get(), "actSaveFa");
    EXPECT_EQ(Rows("SELECT lbID,shxu,clID FROM wdx_cl_sel WHERE tyID=:ty AND lbID IN (2,4)", {{"ty", second}}),
              QStringList{"2|2|1002"});
    EXPECT_EQ(Rows("SELECT cateID,shuX FROM wdx_cl_boli WHERE tyID=:ty", {{"ty", second}}), QStringList{"2|0"});

    // The first scheme chosen again and made the default.
    Child<QComboBox>(dlg.get(), "cbFaName")->setCurrentIndex(1);
    EXPECT_EQ(Scheme(dlg.get()), first);
    EXPECT_EQ(Cells(List(dlg.get(), "lstYaTiao")->Grid(), SchemeGrid::Code), QStringList({"", "Y1", "", ""}));
    // Set default moves def 100 to the current scheme and keeps it selected by name.
    Trigger(dlg.get(), "actSetDef");
    EXPECT_EQ(Rows("SELECT tyNM,def FROM wdx_cl_selType ORDER BY tyID"), QStringList({"方案一|100", "方案二|0"}));
    EXPECT_EQ(Child<QComboBox>(dlg.get(), "cbFaName")->currentText(), "方案一");

    // "清空材料" empties the lists and the box, not the store.
    Trigger(dlg.get(), "actClearCls");
    EXPECT_EQ(Cells(List(dlg.get(), "lstCl")->Grid(), SchemeGrid::Code), QStringList({"", "", "", ""}));
    EXPECT_EQ(Text(dlg.get(), "txtName"), "");
    // All 11 rows written for the first scheme are still stored.
    EXPECT_EQ(Rows("SELECT ID FROM wdx_cl_sel WHERE tyID=:ty", {{"ty", first}}).size(), 11);

    // Deleting asks first; declined keeps the scheme.
    t.messages.answers = {false, true};
    Trigger(dlg.get(), "actDelFa");
    EXPECT_EQ(Rows("SELECT tyNM FROM wdx_cl_selType").size(), 2);
    Trigger(dlg.get(), "actDelFa");
    EXPECT_EQ(t.messages.questions, QStringList({"确定要删除该方案吗？", "确定要删除该方案吗？"}));
    EXPECT_EQ(Rows("SELECT tyNM,def FROM wdx_cl_selType"), QStringList{"方案二|100"});
    // Deleting also removes the scheme's entries and glass rows.
    EXPECT_EQ(Rows("SELECT ID FROM wdx_cl_sel WHERE tyID=:ty", {{"ty", first}}), QStringList());
    EXPECT_EQ(Rows("SELECT ID FROM wdx_cl_boli WHERE tyID=:ty", {{"ty", first}}), QStringList());
    // The remaining scheme becomes current, and its bead row 2 is reloaded into the list.
    EXPECT_EQ(Scheme(dlg.get()), second);
    EXPECT_EQ(Cells(List(dlg.get(), "lstYaTiao")->Grid(), SchemeGrid::Code), QStringList({"", "", "Y1", ""}));
}

TEST_F(ComponentDialogTest, CommandsWithoutSchemeDoNothingAndTheNameDialogCanBeLeft)
{
    auto dlg = Open<TfrmShanPk>();
    Fill(dlg.get(), "lstCl", "K1");
    // Save, set default and delete with no scheme must pass silently, with no message.
    for (const char* action : {"actSaveFa", "actSetDef", "actDelFa"})
        Trigger(dlg.get(), action);
    {
        // The driver rejects the name dialog opened by actAddFa; the block limits the driver to
        // that one trigger.
        ModalDriver driver([](QDialog& d) { d.reject(); });
        Trigger(dlg.get(), "actAddFa");
    }
    EXPECT_EQ(Rows("SELECT tyID FROM wdx_cl_selType"), QStringList());
    EXPECT_EQ(Rows("SELECT ID FROM wdx_cl_sel"), QStringList());
    EXPECT_EQ(t.messages.all, QStringList());
    // The list keeps its picks: QStringList(4, "K1") is four K1 rows.
    EXPECT_EQ(Cells(List(dlg.get(), "lstCl")->Grid(), SchemeGrid::Code), QStringList(4, "K1"));
}

TEST_F(ComponentDialogTest, ChooseButtonsFillTheFocusedRow)
{
    auto dlg = Open<TfrmShanPk>();
    // A reference to the grid, so later checks see every change made through the buttons.
    const SchemeGrid& grid = List(dlg.get(), "lstCl")->Grid();
    // From row 2 on, all the same; row 1 keeps its emptiness.
    Press(dlg.get(), "lstCl", 1, pbChoose, Answer("K2", true));
    EXPECT_EQ(Cells(grid, SchemeGrid::Code), QStringList({"", "K2", "K2", "K2"}));
    // ProfileId 1001 is the stored id of K2, seen again as clID 1001 in the louver test.
    EXPECT_EQ(Cells(grid, SchemeGrid::ProfileId), QStringList({"", "1001", "1001", "1001"}));
    // A picker closed without confirmation and "同" on the first row change nothing.
    Press(dlg.get(), "lstCl", 0, pbChoose, Answer("K1", false, false));
    Press(dlg.get(), "lstCl", 0, pbSame);
    // √ marks rows that hold a profile; row 0 stays unmarked.
    EXPECT_EQ(Cells(grid, SchemeGrid::Mark), QStringList({"", "√", "√", "√"}));
    // "有材料" unticked marks the row "×".
    Press(dlg.get(), "lstCl", 2, pbChoose, Answer(""));
    EXPECT_EQ(Cells(grid, SchemeGrid::Mark), QStringList({"", "√", "×", "√"}));
    // The code is emptied too, while rows 1 and 3 keep K2.
    EXPECT_EQ(Cells(grid, SchemeGrid::Code), QStringList({"", "K2", "", "K2"}));
    // K1 brings its auxiliary profile; "同" copies it with the profile.
    Press(dlg.get(), "lstCl", 0, pbChoose, Answer("K1"));
    Press(dlg.get(), "lstCl", 1, pbSame);
    EXPECT_EQ(Cells(grid, SchemeGrid::Code), QStringList({"K1", "K1", "", "K2"}));
    // Same on row 1 copies row 0's K1 with its one auxiliary child F1; row 3 keeps K2 with no
    // child.
    EXPECT_EQ(grid.Row(1).Children.size(), 1);
    EXPECT_EQ(grid.Row(1).Children.value(0).Cells.value(SchemeGrid::Code), "F1");
    EXPECT_TRUE(grid.Row(3).Children.isEmpty());

    // Glass: the values restart at 0; unticked empties the row.
    auto* glass = Child<TGlassGridView>(dlg.get(), "lstBoli");
    // WVal is set to -3 first so that the pick's reset to 0 can be seen.
    glass->Grid().SetCell(1, GlassGrid::WVal, "-3");
    PickGlass(dlg.get(), 1, "5mm白玻");
    EXPECT_EQ(glass->Grid().Row(1).Cells, QStringList({"A2层", "5mm白玻", "√", "1", "0", "0", "", ""}));
    PickGlass(dlg.get(), 1, "");
    // Clearing the pick leaves only the row label.
    EXPECT_EQ(glass->Grid().Row(1).Cells, QStringList({"A2层", "", "", "", "", "", "", ""}));
}

TEST_F(ComponentDialogTest, RefusalsLeaveTheDialogOpen)
{
    // Preparation steps, composed per case; each case opens a fresh dialog.
    const auto scheme = [](TComponentDialog& d) { AddScheme(&d, "方案"); };
    const auto framesAndScheme = [&](TComponentDialog& d) {
        Fill(&d, "lstCl", "K1");
        scheme(d);
    };
    const auto divided = [&](TComponentDialog& d) {
        Fill(&d, "lstCl", "K1");
        Fill(&d, "lstT", "T1");
        PickSingle(&d, "M1");
        Check(d, "optLeft");
        scheme(d);
    };
    const struct {
        const char* name;
        std::function<std::unique_ptr<TComponentDialog>()> open;
        std::function<void(TComponentDialog&)> prepare;
        QString message;
    } cases[] = {
        {"no scheme", Maker<TfrmShanPk>(), {}, "请先创建材料方案！"},
        {"no scheme, fixed", Maker<TfrmShGud>(), {}, "请先创建材料方案！"},
        {"frame row 3 empty",
         Maker<TfrmShTL2>(),
         [&](TComponentDialog& d) {
             Fill(&d, "lstCl", "K1");
             Press(&d, "lstCl", 2, pbChoose, Answer(""));
             scheme(d);
         },
         "当前第 3 个框没有选择材料！"},
        {"no frames, divided", Maker<TfrmShPk2T>(),
         [&](TComponentDialog& d) {
             Fill(&d, "lstT", "T1");
             scheme(d);
         },
         "请选择扇框材料！"},
        {"no opening", Maker<TfrmShanPk>(), framesAndScheme, "请选择扇开启方向！"},
        {"no sash mullion", Maker<TfrmShPkT>(), framesAndScheme, "请选择扇梃材料！"},
        {"no side",
         Maker<TfrmShPkT>(),
         [&](TComponentDialog& d) {
             Fill(&d, "lstT", "T1");
             framesAndScheme(d);
         },
         "请选择开启方向！"},
        {"panel width 0", Maker<TfrmShPkT>(), [&](TComponentDialog& d) { divided(d); Type(d, "txtWidth", "0"); },
         "门镶板宽度不能为空或0！"},
        {"panel width empty", Maker<TfrmShPkT>(), [&](TComponentDialog& d) { divided(d); Type(d, "txtWidth", " "); },
         "门镶板宽度不能为空或0！"},
        {"share no number", Maker<TfrmShPkT>(), [&](TComponentDialog& d) { divided(d); Type(d, "txtBL", "半"); },
         "'半' 不是有效的数字"},
        {"left share no number", Maker<TfrmShTL2>(),
         [&](TComponentDialog& d) { framesAndScheme(d); Type(d, "txtL", "x"); }, "'x' 不是有效的数字"},
        {"no blade", Maker<TfrmBaiYe>(), {}, "请选择百叶材料！"},
        {"blade without scheme", Maker<TfrmBaiYe>(), [](TComponentDialog& d) { PickSingle(&d, "M1"); },
         "请先创建材料方案！"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<TComponentDialog> dlg = c.open();
        if (c.prepare)
            c.prepare(*dlg);
        t.messages.clear();
        // Fixed glazing names its button btnOk; the others use btkOK.
        Click(dlg.get(), dlg->findChild<QPushButton*>("btnOk") ? "btnOk" : "btkOK");
        EXPECT_EQ(t.messages.all, QStringList{c.message});
        // A refusal leaves IsOk false and the dialog shown.
        EXPECT_FALSE(dlg->IsOk);
        EXPECT_TRUE(dlg->isVisible());
    }
}

TEST_F(ComponentDialogTest, APickNotYetSavedIsSavedBeforeItIsHandedOver)
{
    auto dlg = Open<TfrmShPkLR>();
    Fill(dlg.get(), "lstCl", "K1");
    AddScheme(dlg.get(), "方案");
    // Row 2 changed and a bead row filled since the scheme was stored.
    Press(dlg.get(), "lstCl", 1, pbChoose, Answer("K2"));
    Press(dlg.get(), "lstYaTiao", 0, pbChoose, Answer("Y1"));
    t.messages.clear();
    // Declining the save question stops OK and writes nothing: all four frame rows still hold 1000
    // and no bead row exists.
    t.messages.answers = {false};
    Click(dlg.get(), "btkOK");
    EXPECT_EQ(t.messages.all, QStringList{"方案尚未保存，是否保存后继续？"});
    EXPECT_FALSE(dlg->IsOk);
    EXPECT_EQ(Rows("SELECT shxu,clID FROM wdx_cl_sel WHERE parID=-1 ORDER BY lbID,shxu"),
              QStringList({"0|1000", "1|1000", "2|1000", "3|1000"}));

    t.messages.clear();
    // No answer is queued this time; the question is asked again and OK goes on.
    Click(dlg.get(), "btkOK");
    EXPECT_EQ(t.messages.all, QStringList{"方案尚未保存，是否保存后继续？"});
    ASSERT_TRUE(dlg->IsOk);
    // The save comes first: frame row 1 now holds K2's 1001 and bead row 0 holds Y1's 1002.
    EXPECT_EQ(Rows("SELECT lbID,shxu,clID FROM wdx_cl_sel WHERE parID=-1 ORDER BY lbID,shxu"),
              QStringList({"1|0|1000", "1|1|1001", "1|2|1000", "1|3|1000", "2|0|1002"}));
    const QStringList frames = EntryIds(dlg.get(), 1);
    // The handed-over frame entry is the id of the newly written row, 60 wide.
    EXPECT_EQ(dlg->clK.value(1), (TXC{60, frames.value(1)}));
    // Four bead slots are handed over; only row 0 is filled, 20 wide, and the rest are default
    // TXC.
    EXPECT_EQ(dlg->clYt, TXCS({TXC{20, EntryIds(dlg.get(), 2).value(0)}, TXC{}, TXC{}, TXC{}}));
}

TEST_F(ComponentDialogTest, GlassAndSingleProfilePicksCountAsUnsavedToo)
{
    auto sash = Open<TfrmShPkLR>();
    Fill(sash.get(), "lstCl", "K1");
    AddScheme(sash.get(), "方案");
    // A glass pick alone, made after the scheme was stored, also triggers the save question.
    PickGlass(sash.get(), 4, "5mm白玻");
    t.messages.clear();
    Click(sash.get(), "btkOK");
    EXPECT_EQ(t.messages.questions, QStringList{"方案尚未保存，是否保存后继续？"});
    ASSERT_TRUE(sash->IsOk);
    const QString rule = Rows("SELECT ID FROM wdx_cl_boli WHERE shuX=4").value(0);
    EXPECT_FALSE(rule.isEmpty());
    EXPECT_EQ(sash->faBl, (TFaBolis{{rule, "B", "1", ""}}));

    // The blade handed over is the entry of the newly picked profile.
    auto louver = Open<TfrmBaiYe>();
    PickSingle(louver.get(), "M1");
    AddScheme(louver.get(), "百叶");
    PickSingle(louver.get(), "K2");
    t.messages.clear();
    Click(louver.get(), "btkOK");
    EXPECT_EQ(t.messages.questions, QStringList{"方案尚未保存，是否保存后继续？"});
    ASSERT_TRUE(louver->IsOk);
    EXPECT_EQ(Rows("SELECT ID,clID FROM wdx_cl_sel WHERE lbID=4 AND tyID=:ty", {{"ty", Scheme(louver.get())}}),
              QStringList{louver->clMb.value(0).ID + "|1001"});
    // With optS unticked the louver reports BYH; the table case ticks optS and gets BYS.
    EXPECT_EQ(louver->ShuX, (TShuX{BYH, 0}));
}

TEST_F(ComponentDialogTest, OwnControlsOfTheMembers)
{
    // The shares of a two-panel sliding sash add up to 100.
    auto sliding = Open<TfrmShTL2>();
    // Typing one share sets the other to 100 minus it: 30 gives 70, and 33.5 gives 66.5.
    for (const auto& [typed, other] : {std::pair<const char*, const char*>{"30", "70"}, {"33.5", "66.5"}}) {
        Type(*sliding, "txtL", typed);
        EXPECT_EQ(Text(sliding.get(), "txtR"), other);
    }
    // A non-number in txtR leaves txtL at its last value.
    Type(*sliding, "txtR", "abc");
    EXPECT_EQ(Text(sliding.get(), "txtL"), "33.5");
    Type(*sliding, "txtR", "20");
    EXPECT_EQ(Text(sliding.get(), "txtL"), "80");

    // Three panels: unequal unless "三等分" is chosen.
    auto three = Open<TfrmShTl3>();
    Fill(three.get(), "lstCl", "K1");
    AddScheme(three.get(), "方案");
    // Without RadioButton1 the three-panel slide reports TL3 and sType 不等分; with it, as in the
    // member table, it reports TL3DF.
    Click(three.get(), "btkOK");
    EXPECT_EQ(three->ShuX.ShanType, TL3);
    EXPECT_EQ(three->sType, "不等分");

    // Every opening of the casement sash.
    const struct {
        TShanType type;
        const char* name;
    } openings[] = {{LPK, "Left"}, {RPK, "Right"}, {TPK, "Top"}, {BPK, "Bottom"},
                    {ZPK, "Middle"}, {LTPK, "LeftTop"}, {RTPK, "RightTop"}};
    auto casement = Open<TfrmShanPk>();
    // No opening is preselected, which is why the casement needs cbOpen set before OK.
    EXPECT_EQ(Child<QComboBox>(casement.get(), "cbOpen")->currentIndex(), -1);
    Fill(casement.get(), "lstCl", "K1");
    AddScheme(casement.get(), "方案");
    // Combo index i maps to openings[i] in both ShuX and pkShanType; the same dialog is confirmed
    // once per index.
    for (int i = 0; i < int(std::size(openings)); ++i) {
        Child<QComboBox>(casement.get(), "cbOpen")->setCurrentIndex(i);
        Click(casement.get(), "btkOK");
        EXPECT_EQ(casement->ShuX, (TShuX{openings[i].type, 0}));
        EXPECT_EQ(casement->pkShanType, openings[i].name);
    }

    // A divided sash without a door panel: the lower pane is glazed.
    auto divided = Open<TfrmShPkT>();
    // Defaults are a share of 50 and a panel width of 100.
    EXPECT_EQ(Text(divided.get(), "txtBL"), "50");
    EXPECT_EQ(Text(divided.get(), "txtWidth"), "100");
    Fill(divided.get(), "lstCl", "K1");
    Fill(divided.get(), "lstT", "T1");
    Check(*divided, "optLeft");
    AddScheme(divided.get(), "方案");
    Click(divided.get(), "btkOK");
    ASSERT_TRUE(divided->IsOk);
    // The default share of 50 is handed over as 0.5; with no single profile picked, clMb stays
    // empty.
    EXPECT_EQ(divided->ShuX, (TShuX{PKLT, 0.5}));
    EXPECT_EQ(divided->PkType, "Left");
    EXPECT_TRUE(divided->clMb.isEmpty());
}

TEST_F(ComponentDialogTest, FixedGlazingHasOneBeadRowPerRegionLine)
{
    // Stores a scheme with four Y1 rows on the default four-line rectangle.
    auto four = Open<TfrmShGud>();
    Fill(four.get(), "lstCl", "Y1");
    AddScheme(four.get(), "方案");

    // A fifth line from (0,1500) to (600,1600) is inserted at index 1, and the following line's
    // start is moved to that end point.
    TRegion five = MakeRectRegion(0, 0, 1200, 1500);
    five.insert(1, MakeLine(0, 1500, 600, 1600));
    five[2].P1 = {600, 1600};
    auto dlg = Open<TfrmShGud>(five);
    // Opened on five lines, the grid grows to five rows, and the stored scheme fills the first
    // four.
    EXPECT_EQ(List(dlg.get(), "lstCl")->Grid().Labels(), QStringList({"1", "2", "3", "4", "5"}));
    EXPECT_EQ(Cells(List(dlg.get(), "lstCl")->Grid(), SchemeGrid::Code), QStringList({"Y1", "Y1", "Y1", "Y1", ""}));
    Click(dlg.get(), "btnOk");
    ASSERT_TRUE(dlg->IsOk);
    ASSERT_EQ(dlg->clYt.size(), 5);
    // Row 3 carries width 40 and its stored id; row 4 was never filled and is a default TXC.
    EXPECT_EQ(dlg->clYt[3], (TXC{40, EntryIds(dlg.get(), 2).value(3)}));
    EXPECT_EQ(dlg->clYt[4], TXC{});
}

TEST_F(ComponentDialogTest, LouverAsksBeforeItsBoxIsCleared)
{
    auto dlg = Open<TfrmBaiYe>();
    EXPECT_EQ(Text(dlg.get(), "txtWidth"), "100");
    EXPECT_EQ(Text(dlg.get(), "txtVal"), "0");
    PickSingle(dlg.get(), "M1");
    // The first clear is declined and keeps the box; the second empties name, id, width and value.
    t.messages.answers = {false, true};
    Trigger(dlg.get(), "actClearCls");
    EXPECT_EQ(Text(dlg.get(), "txtName"), "M1 - 门板");
    Trigger(dlg.get(), "actClearCls");
    EXPECT_EQ(t.messages.questions, QStringList({"确定要清空所有材料吗？", "确定要清空所有材料吗？"}));
    for (const char* field : {"txtName", "txtID", "txtWidth", "txtVal"})
        EXPECT_EQ(Text(dlg.get(), field), "") << field;
}
