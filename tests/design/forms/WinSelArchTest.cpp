#include "WinLibFixture.h"
#include "design/forms/UWinKu.h"
#include "design/forms/UWinSel.h"

#include <QTableWidget>
#include <QTreeWidget>
#include <ostream>

static void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

namespace {

// Sides from y 90 down to 150 and a semicircular top rising to y 30.
TFrame SemicircleTop()
{
    return TFrame({MakeLine(30, 90, 30, 150), MakeLine(30, 150, 150, 150), MakeLine(150, 150, 150, 90),
                   MakeArcLine({150, 90}, {30, 90}, 60, true)});
}

} // namespace

class WinSelArchTest : public WinLibFixture {
protected:
    WinSelArchTest()
    {
        t.exec("INSERT INTO wdx_Project(proID,proCode,proName) VALUES('160101000001','A1','甲工程')");
        t.exec("INSERT INTO wdx_dsgn_wujPtCate(fjID,fjName) VALUES(5,'标准五金')");
    }

    // 1200 × 1600 with a semicircular top, a transom at its spring line, a
    // fixed pane with four beads in the arch and one below.
    static TWindoor ArchedWithTransom()
    {
        TWindoor win;
        win.f_W = 1200;
        win.f_H = 1600;
        win.f_XlID = QStringLiteral("7");
        win.CreateWK({MakeLine(0, 600, 0, 1600), MakeLine(0, 1600, 1200, 1600), MakeLine(1200, 1600, 1200, 600),
                      MakeArcLine({1200, 600}, {0, 600}, 600, true)},
                     TXCS(4, kProfile));
        win.AddTing(0, 600, 1200, 600, kProfile, 0, false);
        for (int region = 0; region < int(win.f_Regions.size()); ++region) {
            const TXCS beads(win.f_Regions[region].size(), TXC{20, QStringLiteral("2000")});
            EXPECT_TRUE(win.AddShan({GD, 1}, {}, {}, beads, {}, region, {}, {}));
        }
        return win;
    }

    void Pick(TfrmWinSel& dlg)
    {
        ModalDriver driver([](QDialog& d) {
            auto* list = Child<QListWidget>(&d, "lstWins");
            list->setCurrentRow(0);
            Trigger(&d, "tlSelWin");
        });
        Trigger(&dlg, "tlSelWinKu");
    }

    static void SetGrid(const TfrmWinSel& dlg, const QStringList& values)
    {
        auto* grid = Child<QTableWidget>(&dlg, "GridView1");
        for (int r = 0; r < values.size(); ++r)
            grid->item(r, 2)->setText(values[r]);
    }

    static QStringList Tree(const TfrmWinSel& dlg)
    {
        QStringList rows;
        const auto* tree = Child<QTreeWidget>(&dlg, "treePrms");
        for (int r = 0; r < tree->topLevelItemCount(); ++r)
            rows << tree->topLevelItem(r)->text(1) + u'=' + tree->topLevelItem(r)->text(2);
        return rows;
    }

    int ProjectWins() { return t.db->OpenQuery("SELECT winID FROM wdx_dsgn_ProWins").RecordCount(); }

    static int Beads(const TWindoor& win)
    {
        int beads = 0;
        for (const WdxShan& group : win.SS)
            for (const auto& shan : group.Shans)
                beads += int(shan.YT.size());
        return beads;
    }
};

// The arched window made 1000 wide: its semicircle gets 500 of the height.
// Left where the tree proposes it, the transom no longer meets the spring
// line and the arch pane loses its beads: the check says so and saving asks
// first. Moved to the new spring line, every part is kept.
TEST_F(WinSelArchTest, ANarrowerArchKeepsEveryPartOrSaysWhatIsLost)
{
    const TWindoor arched = ArchedWithTransom();
    ASSERT_EQ(arched.TS.size(), 1);
    ASSERT_EQ(arched.SS.size(), 2);
    ASSERT_EQ(Beads(arched), 6);
    AddTemplateWin("拱窗", arched, SemicircleTop());
    const QString lost = QStringLiteral("新窗型缺少原窗型的部分梃或扇，请检查外框和分格参数！");
    const QString question = QStringLiteral("新窗型缺少原窗型的部分梃或扇，确定要保存吗？");

    TfrmWinSel dlg;
    dlg.IsAdd = true;
    dlg.proID = QStringLiteral("160101000001");
    dlg.show();
    Pick(dlg);
    SetText(&dlg, "txtW", "1000");
    EXPECT_EQ(Tree(dlg), QStringList({"W1=1000", "H1=600", "H2=1000"}));
    SetGrid(dlg, {"1000", "500", "1100", "500"});
    t.messages.clear();
    Trigger(&dlg, "tlValidate");
    EXPECT_EQ(t.messages.all, QStringList{lost});
    t.messages.clear();
    t.messages.answers = {false};
    Trigger(&dlg, "tlSave");
    EXPECT_EQ(t.messages.all, QStringList{question});
    EXPECT_EQ(ProjectWins(), 0);
    EXPECT_FALSE(dlg.IsOk);

    // The transom on the new spring line: nothing is lost, and an earlier
    // check that lost something does not stand in the way.
    auto* tree = Child<QTreeWidget>(&dlg, "treePrms");
    tree->topLevelItem(1)->setText(2, "500");
    tree->topLevelItem(2)->setText(2, "1100");
    t.messages.clear();
    Trigger(&dlg, "tlValidate");
    EXPECT_EQ(t.messages.all, QStringList());
    EXPECT_EQ(dlg.NewWind.TS.size(), 1);
    EXPECT_EQ(dlg.NewWind.SS.size(), 2);
    EXPECT_EQ(Beads(dlg.NewWind), 6);
    Trigger(&dlg, "tlSave");
    EXPECT_EQ(t.messages.all, QStringList());
    EXPECT_TRUE(dlg.IsOk);
    EXPECT_EQ(ProjectWins(), 1);
}

// The proposed divisions are whole millimetres that add up to the size, so
// they pass the form's own check as they stand.
TEST_F(WinSelArchTest, ProposedDivisionsAddUpToTheSize)
{
    TWindoor win = Frame(1200, 1600);
    win.AddTing(0, 600, 1200, 600, kProfile, 0, false);
    win.AddTing(400, 0, 400, 600, kProfile, 0, false);
    AddTemplateWin("横梃窗", win, Rectangle());
    const struct {
        const char* width;
        const char* height;
        QStringList tree;
    } cases[] = {
        {"1200", "1500", {"W1=400", "W2=800", "H1=563", "H2=937"}},
        {"1000", "1600", {"W1=333", "W2=667", "H1=600", "H2=1000"}},
        {"1000.5", "1600", {"W1=334", "W2=666.5", "H1=600", "H2=1000"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.width + std::string(" x ") + c.height);
        TfrmWinSel dlg;
        dlg.show();
        Pick(dlg);
        SetText(&dlg, "txtW", c.width);
        SetText(&dlg, "txtH", c.height);
        EXPECT_EQ(Tree(dlg), c.tree);
        t.messages.clear();
        Trigger(&dlg, "tlValidate");
        EXPECT_EQ(t.messages.all, QStringList());
        EXPECT_EQ(dlg.NewWind.TS.size(), 2);
    }
}
