/*
 * Tests for the window-selection form TfrmWinSel on the WinLibFixture library. Pick answers the
 * library dialog, then tests type a size into txtW/txtH, edit frame parameters in column 2 of
 * GridView1 and divisions in column 2 of treePrms, and trigger tlValidate and tlSave. A save is
 * refused until a check has run. With IsAdd and proID set, a save writes the window into
 * wdx_dsgn_ProWins and its cut lines into wdx_dsgn_ProCl; without IsAdd it only hands NewWind
 * back.
 */
#include "WinLibFixture.h"
#include "design/FrameTemplate.h"
#include "design/forms/UWinKu.h"
#include "design/forms/UWinSel.h"

#include <QComboBox>
#include <QLabel>
#include <QTableWidget>
#include <QTreeWidget>

namespace {

// Template shapes in template pixels.
TFrame Gable()
{
    // Eaves at y 70 and ridge at (90, 30). The pick test shows this shape gives W1, W2, H1 and H2,
    // all proposed as "0".
    return TFrame({MakeLine(30, 70, 30, 150), MakeLine(30, 150, 150, 150), MakeLine(150, 150, 150, 70),
                   MakeLine(150, 70, 90, 30), MakeLine(90, 30, 30, 70)});
}

TFrame SemicircleTop()
{
    return TFrame({MakeLine(30, 90, 30, 150), MakeLine(30, 150, 150, 150), MakeLine(150, 150, 150, 90),
                   MakeArcLine({150, 90}, {30, 90}, 60, true)});
}

// A top bent inwards: an arc without an arc-height parameter.
TFrame HollowTop()
{
    // A negative arc height bends the top inwards. As AnArcWithoutItsHeightParameterIsRefused
    // shows, such an arc yields no "弧高" parameter.
    return TFrame({MakeLine(30, 90, 30, 150), MakeLine(30, 150, 150, 150), MakeLine(150, 150, 150, 90),
                   MakeArcLine({150, 90}, {30, 90}, -20, true)});
}

using TRows = QVector<QStringList>;

class WinSelTest : public WinLibFixture {
protected:
    // Project 160101000001 is the one ShowForProject saves into. A save needs hardware category 5;
    // SaveRefusals deletes it to get the refusal.
    WinSelTest()
    {
        t.exec("INSERT INTO wdx_Project(proID,proCode,proName) VALUES('160101000001','A1','甲工程')");
        t.exec("INSERT INTO wdx_dsgn_wujPtCate(fjID,fjName) VALUES(5,'标准五金')");
    }

    // Shown as the main window's "单窗设计" shows it, for the fixture's project.
    static void ShowForProject(TfrmWinSel& dlg)
    {
        // IsAdd together with proID is what makes tlSave store rows.
        // WithoutIsAddTheWindowIsOnlyHandedBack saves without them.
        dlg.IsAdd = true;
        dlg.proID = QStringLiteral("160101000001");
        dlg.show();
    }

    // The first entry picked and checked, then "保存" with no message left over.
    void PickAndSave(TfrmWinSel& dlg)
    {
        Pick(dlg);
        Trigger(&dlg, "tlValidate");
        // Cleared after the check, so callers see only the messages that tlSave raises.
        t.messages.clear();
        Trigger(&dlg, "tlSave");
    }

    // "选择窗型" answered with the library entry at `row`.
    void Pick(TfrmWinSel& dlg, int row = 0)
    {
        ModalDriver driver([row](QDialog& d) {
            // A reference dynamic_cast throws std::bad_cast, so the test fails if the modal is not
            // the window library.
            auto& library = dynamic_cast<TfrmWinKu&>(d);
            auto* list = Child<QListWidget>(&library, "lstWins");
            list->setCurrentRow(row);
            Trigger(&library, "tlSelWin");
        });
        Trigger(&dlg, "tlSelWinKu");
        // Exactly one modal dialog must open; a pick that showed no library or showed two would be
        // caught here.
        EXPECT_EQ(driver.opened, 1);
    }

    static TRows Grid(const TfrmWinSel& dlg)
    {
        TRows rows;
        const auto* grid = Child<QTableWidget>(&dlg, "GridView1");
        for (int r = 0; r < grid->rowCount(); ++r)
            rows.append({grid->item(r, 0)->text(), grid->item(r, 1)->text(), grid->item(r, 2)->text()});
        return rows;
    }

    static void SetGrid(const TfrmWinSel& dlg, const QStringList& values)
    {
        auto* grid = Child<QTableWidget>(&dlg, "GridView1");
        for (int r = 0; r < values.size(); ++r)
            grid->item(r, 2)->setText(values[r]);
    }

    static TRows Tree(const TfrmWinSel& dlg)
    {
        TRows rows;
        const auto* tree = Child<QTreeWidget>(&dlg, "treePrms");
        for (int r = 0; r < tree->topLevelItemCount(); ++r)
            rows.append({tree->topLevelItem(r)->text(0), tree->topLevelItem(r)->text(1),
                         tree->topLevelItem(r)->text(2)});
        return rows;
    }

    static void SetTree(const TfrmWinSel& dlg, const QStringList& values)
    {
        auto* tree = Child<QTreeWidget>(&dlg, "treePrms");
        for (int r = 0; r < values.size(); ++r)
            tree->topLevelItem(r)->setText(2, values[r]);
    }

    // Centre x of each vertical mullion.
    static QVector<double> MullionX(const TWindoor& win)
    {
        QVector<double> x;
        for (const TBar& bar : win.TS)
            x.append((bar.L1.P1.X + bar.L2.P1.X) / 2);
        return x;
    }

    TRows ProjectWins()
    {
        // The column order matches the expected rows in SaveStoresANewWindowTypeWithItsResults.
        return t.db
            ->OpenQuery("SELECT proID,chjID,xlID,xlName,winCode,winCount,Width,Height,BeiZhu FROM wdx_dsgn_ProWins")
            .Rows();
    }
};

TEST_F(WinSelTest, PickShowsTheTemplateParametersAndTheDivisions)
{
    const struct {
        const char* name;
        TFrame frame;
        TRows grid;
    } cases[] = {
        {"rectangle", Rectangle(), {{"1", "W1", "1200"}, {"2", "H1", "1500"}}},
        {"gable", Gable(), {{"1", "W1", "0"}, {"2", "W2", "0"}, {"3", "H1", "0"}, {"4", "H2", "0"}}},
        {"arch", SemicircleTop(), {{"1", "W1", "0"}, {"2", "H1", "0"}, {"3", "H2", "0"}, {"4", "弧高1", "0"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The table is emptied for each case, so row 0 of the library is always this case's entry.
        t.exec("DELETE FROM wdx_dsgn_TkWins");
        AddTemplateWin("三格窗", Divided(1200, 1500, {600, 900}), c.frame);
        TfrmWinSel dlg;
        dlg.show();
        EXPECT_EQ(Child<QLabel>(&dlg, "lblXlName")->text(), "系列名称：");
        Pick(dlg);
        EXPECT_EQ(Child<QLabel>(&dlg, "lblXlName")->text(), "60系列");
        EXPECT_EQ(dlg.txtW->text(), "1200");
        EXPECT_EQ(dlg.txtH->text(), "1500");
        EXPECT_EQ(Grid(dlg), c.grid);
        // Mullions at 600 and 900 in 1200 give the parts 600, 300 and 300, whatever the frame
        // template.
        EXPECT_EQ(Tree(dlg), (TRows{{"1", "W1", "600"}, {"2", "W2", "300"}, {"3", "W3", "300"}, {"4", "H1", "1500"}}));
        EXPECT_TRUE(t.messages.all.isEmpty()) << qPrintable(t.messages.all.join('|'));
    }
}

TEST_F(WinSelTest, NewSizesRebuildTheWindowFromThePickedOne)
{
    AddTemplateWin("三格窗", Divided(1200, 1500, {600, 900}), Rectangle());
    TfrmWinSel dlg;
    dlg.show();
    Pick(dlg);
    const struct {
        const char* field;
        QString text;
        QString message;
        double W, H; // of NewWind
        TRows grid;
    } steps[] = {
        {"txtW", "2400", {}, 2400, 1500, {{"1", "W1", "2400"}, {"2", "H1", "1500"}}},
        {"txtH", " 1800 ", {}, 2400, 1800, {{"1", "W1", "2400"}, {"2", "H1", "1800"}}},
        // Below 300: the new window stays as it was.
        {"txtH", "250", {}, 2400, 1800, {{"1", "W1", "2400"}, {"2", "H1", "250"}}},
        {"txtW", "12a", "数字非法！", 2400, 1800, {{"1", "W1", ""}, {"2", "H1", "250"}}},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.text.toStdString());
        t.messages.clear();
        SetText(&dlg, s.field, s.text);
        EXPECT_EQ(t.messages.all, s.message.isEmpty() ? QStringList{} : QStringList{s.message});
        EXPECT_EQ(dlg.NewWind.f_W, s.W);
        EXPECT_EQ(dlg.NewWind.f_H, s.H);
        EXPECT_EQ(Grid(dlg), s.grid);
    }
    // The rebuild scales the mullions with the width: 600 and 900 of 1200 become 1200 and 1800 of
    // 2400, hence the tree 1200, 600, 600.
    EXPECT_EQ(MullionX(dlg.NewWind), (QVector<double>{1200, 1800}));
    EXPECT_EQ(Tree(dlg), (TRows{{"1", "W1", "1200"}, {"2", "W2", "600"}, {"3", "W3", "600"}, {"4", "H1", "1800"}}));
}

TEST_F(WinSelTest, CheckTestsTheFrameParametersAgainstTheSize)
{
    // Built on a gable: five frame bars for the five sides.
    TWindoor gable = Frame(1200, 1500);
    // Walls run from y 500 down to 1500 and the ridge is at (600, 0), so five frame profiles are
    // needed.
    gable.CreateWK({MakeLine(0, 500, 0, 1500), MakeLine(0, 1500, 1200, 1500), MakeLine(1200, 1500, 1200, 500),
                    MakeLine(1200, 500, 600, 0), MakeLine(600, 0, 0, 500)},
                   TXCS(5, kProfile));
    AddTemplateWin("山墙窗", gable, Gable());
    const struct {
        QStringList values; // W1, W2, H1, H2
        QString message;
    } cases[] = {
        {{"600.5", "599.5", "500", "1000"}, {}},
        {{"600", "599", "500", "1000"}, "请检查外框参数输入是否有误？"},
        {{"1200", "0", "500", "1000"}, "请检查外框参数输入是否有误？"},
        {{"600", "600", "abc", "1000"}, "请检查外框参数输入是否有误？"},
        {{"600", "600", "500", "900"}, "请检查外框参数输入是否有误？"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.values.join(',').toStdString());
        TfrmWinSel dlg;
        dlg.show();
        Pick(dlg);
        SetGrid(dlg, c.values);
        t.messages.clear();
        Trigger(&dlg, "tlValidate");
        EXPECT_EQ(t.messages.all, c.message.isEmpty() ? QStringList{} : QStringList{c.message});
        if (c.message.isEmpty()) {
            // The frame follows the gable: its ridge is 500 above the eaves.
            double top = 1e9;
            // The loop takes the smallest Y over each frame bar's first line; a rebuilt gable must
            // reach y 0.
            for (const TBar& bar : dlg.NewWind.WK)
                top = std::min({top, bar.L1.P1.Y, bar.L1.P2.Y});
            EXPECT_NEAR(top, 0, 1e-6);
            EXPECT_EQ(dlg.NewWind.WK.size(), 5);
        }
    }
}

TEST_F(WinSelTest, CheckMovesTheMullionsToTheTypedDivisions)
{
    // 600.04 is listed as "600" and still found at one decimal.
    AddTemplateWin("三格窗", Divided(1200, 1500, {600.04, 900}), Rectangle());
    // The parts must add up to 1200 and H1 to 1500. 450.5+300+449.5 puts the mullions at 450.5 and
    // 750.5. A refused case leaves them at 600.04 and 900; an accepted "600" moves the first one
    // to exactly 600.
    const struct {
        QStringList values; // W1, W2, W3, H1
        QString message;
        QVector<double> x;
    } cases[] = {
        {{"600", "300", "300", "1500"}, {}, {600, 900}},
        {{"500", "400", "300", "1500"}, {}, {500, 900}},
        {{"450.5", "300", "449.5", "1500"}, {}, {450.5, 750.5}},
        {{"500", "300", "300", "1500"}, "请检查分格参数输入是否有误？", {600.04, 900}},
        {{"600", "300", "300", "1400"}, "请检查分格参数输入是否有误？", {600.04, 900}},
        {{"600", "x", "300", "1500"}, "请检查分格参数输入是否有误？", {600.04, 900}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.values.join(',').toStdString());
        TfrmWinSel dlg;
        dlg.show();
        Pick(dlg);
        SetTree(dlg, c.values);
        t.messages.clear();
        Trigger(&dlg, "tlValidate");
        EXPECT_EQ(t.messages.all, c.message.isEmpty() ? QStringList{} : QStringList{c.message});
        const QVector<double> x = MullionX(dlg.NewWind);
        ASSERT_EQ(x.size(), c.x.size());
        for (int i = 0; i < x.size(); ++i)
            EXPECT_NEAR(x[i], c.x[i], 1e-9);
    }
}

TEST_F(WinSelTest, NothingProceedsBeforeAWindowIsPicked)
{
    TfrmWinSel dlg;
    dlg.show();
    const struct {
        const char* action;
        QString message;
    } cases[] = {
        {"tlValidate", "请先选择窗型！"},
        {"ToolButton2", "请先选择窗型！"},
        {"tlSave", "请选检查结果！"},
    };
    for (const auto& c : cases) {
        t.messages.clear();
        Trigger(&dlg, c.action);
        EXPECT_EQ(t.messages.all, QStringList{c.message}) << c.action;
    }
    // The library closed without a pick changes nothing.
    AddTemplateWin("三格窗", Divided(1200, 1500, {600}), Rectangle());
    // Rejecting the library dialog stands for closing it without a pick.
    ModalDriver driver([](QDialog& d) { d.reject(); });
    Trigger(&dlg, "tlSelWinKu");
    EXPECT_TRUE(dlg.txtW->text().isEmpty());
    t.messages.clear();
    Trigger(&dlg, "tlValidate");
    EXPECT_EQ(t.messages.all, QStringList{"请先选择窗型！"});
}

TEST_F(WinSelTest, AnArcWithoutItsHeightParameterIsRefused)
{
    AddTemplateWin("凹顶窗", Divided(1200, 1500, {600}), HollowTop());
    TfrmWinSel dlg;
    dlg.show();
    Pick(dlg);
    // Only the corners give parameters; the arc has none.
    EXPECT_EQ(Grid(dlg), (TRows{{"1", "W1", "1200"}, {"2", "H1", "1500"}}));
    t.messages.clear();
    Trigger(&dlg, "tlValidate");
    // A failed check does not count as a result, so the following save is still refused.
    EXPECT_EQ(t.messages.all, QStringList{"外框模板的弧高参数与弧线数目不一致，无法按参数生成外框！"});
    Trigger(&dlg, "tlSave");
    EXPECT_EQ(t.messages.all.last(), "请选检查结果！");
}

TEST_F(WinSelTest, SaveStoresANewWindowTypeWithItsResults)
{
    AddTemplateWin("三格窗", Divided(1200, 1500, {600, 900}), Rectangle());
    TfrmWinSel dlg;
    ShowForProject(dlg);
    Pick(dlg);
    SetText(&dlg, "txtCode", "C7");
    SetText(&dlg, "txtC", "3");
    SetText(&dlg, "txtMemo", "  客厅 ");
    SetText(&dlg, "txtW", "2400");
    Trigger(&dlg, "tlSave");
    // Refused even with every field filled, because no check has run yet.
    EXPECT_EQ(t.messages.all, QStringList{"请选检查结果！"});

    Trigger(&dlg, "tlValidate");
    t.messages.clear();
    Trigger(&dlg, "tlSave");
    EXPECT_TRUE(t.messages.all.isEmpty()) << qPrintable(t.messages.all.join('|'));
    EXPECT_TRUE(dlg.IsOk);
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    // The memo is stored trimmed. The width comes from txtW and the height stays at the picked
    // 1500. The series name is that of series 7.
    EXPECT_EQ(ProjectWins(), (TRows{{"160101000001", "1", "7", "60系列", "C7", "3", "2400", "1500", "客厅"}}));
    const TRows lines =
        t.db->OpenQuery("SELECT clCode,length,clCount FROM wdx_dsgn_ProCl WHERE length=2400 OR length=1500").Rows();
    // The frame at the new size, for three windows.
    EXPECT_EQ(lines, (TRows{{"K60", "1500", "3"}, {"K60", "2400", "3"}, {"K60", "1500", "3"}, {"K60", "2400", "3"}}));
    EXPECT_EQ(t.db->OpenQuery("SELECT clCode FROM wdx_dsgn_ProCl").RecordCount(), 6); // and two mullions
    // Every cut line belongs to the one stored window.
    EXPECT_EQ(t.db->OpenQuery("SELECT DISTINCT winID FROM wdx_dsgn_ProCl").RecordCount(), 1);
}

TEST_F(WinSelTest, SaveRefusals)
{
    AddTemplateWin("三格窗", Divided(1200, 1500, {600, 900}), Rectangle());
    {
        SCOPED_TRACE("no hardware set");
        // With no hardware category the save is refused and focus moves to cbPtName. The category
        // is put back so the next block can save.
        t.exec("DELETE FROM wdx_dsgn_wujPtCate");
        TfrmWinSel dlg;
        ShowForProject(dlg);
        // Activated so that focusWidget reports the focus the form sets.
        dlg.activateWindow();
        PickAndSave(dlg);
        EXPECT_EQ(t.messages.all, QStringList{"请选择当前窗型的配套五金附件！"});
        EXPECT_EQ(dlg.focusWidget(), Child<QComboBox>(&dlg, "cbPtName"));
        EXPECT_FALSE(dlg.IsOk);
        t.exec("INSERT INTO wdx_dsgn_wujPtCate(fjID,fjName) VALUES(5,'标准五金')");
    }
    {
        SCOPED_TRACE("the store fails");
        // Dropping the cut-line table makes storing fail. The empty ProWins shows that no window
        // row is left behind either.
        t.exec("DROP TABLE wdx_dsgn_ProCl");
        TfrmWinSel dlg;
        ShowForProject(dlg);
        PickAndSave(dlg);
        EXPECT_EQ(t.messages.all, QStringList{"窗型保存失败，请检查后重新保存！"});
        EXPECT_FALSE(dlg.IsOk);
        EXPECT_TRUE(dlg.isVisible());
        EXPECT_TRUE(ProjectWins().isEmpty());
    }
}

TEST_F(WinSelTest, ARebuildThatDropsAMullionAsksBeforeItIsStored)
{
    AddTemplateWin("三格窗", Divided(1200, 1500, {600, 900}), Rectangle());
    TfrmWinSel dlg;
    ShowForProject(dlg);
    Pick(dlg);
    // The second mullion would lie left of the first, outside its part.
    SetTree(dlg, {"1000", "-100", "300", "1500"});
    Trigger(&dlg, "tlValidate");
    EXPECT_EQ(MullionX(dlg.NewWind), QVector<double>{1000});
    const QString question = QStringLiteral("新窗型缺少原窗型的部分梃或扇，确定要保存吗？");
    t.messages.clear();
    // Declining the question stores nothing and leaves IsOk false.
    t.messages.answers = {false};
    Trigger(&dlg, "tlSave");
    EXPECT_EQ(t.messages.all, QStringList{question});
    EXPECT_TRUE(ProjectWins().isEmpty());
    EXPECT_FALSE(dlg.IsOk);

    t.messages.clear();
    // The question is asked again. With no queued answer the save goes ahead, as the stored row
    // shows.
    Trigger(&dlg, "tlSave");
    EXPECT_EQ(t.messages.all, QStringList{question});
    EXPECT_EQ(ProjectWins().size(), 1);
    EXPECT_TRUE(dlg.IsOk);
}

TEST_F(WinSelTest, WithoutIsAddTheWindowIsOnlyHandedBack)
{
    AddTemplateWin("三格窗", Divided(1200, 1500, {600, 900}), Rectangle());
    TfrmWinSel dlg;
    // Fixing the code and count disables both fields. Without IsAdd the memo and its label stay
    // hidden.
    dlg.FixCodeAndCount(QStringLiteral("C2"), QStringLiteral("4"));
    dlg.show();
    EXPECT_FALSE(dlg.txtCode->isEnabled());
    EXPECT_FALSE(dlg.txtC->isEnabled());
    EXPECT_EQ(dlg.txtCode->text(), "C2");
    EXPECT_FALSE(dlg.txtMemo->isVisible());
    EXPECT_FALSE(dlg.Label5->isVisible());
    Pick(dlg);
    SetText(&dlg, "txtH", "1800");
    Trigger(&dlg, "tlValidate");
    Trigger(&dlg, "tlSave");
    EXPECT_TRUE(dlg.IsOk);
    EXPECT_EQ(dlg.NewWind.f_H, 1800);
    EXPECT_EQ(dlg.NewWind.TS.size(), 2);
    // The save only sets IsOk and leaves the rebuilt NewWind; no project row is written.
    EXPECT_TRUE(ProjectWins().isEmpty());
}

} // namespace
