/*
 * Checks how glass panes and panel strips are listed from an outline. AddGlassPanes turns a glazed
 * region and the pane choices of one letter into TBoli lines. AddDividedPanes splits a sash at its
 * mullion into an upper and a lower pane, and AddStripLines counts panel strips. Each test gets
 * its settings through Settings and its glass kinds and rules from the fixture's GlassKind and
 * GlassRule.
 */
#include "SchemeFixture.h"
#include "calc/CutList.h"
#include "calc/GlassList.h"

#include <gtest/gtest.h>

using namespace CutList;

namespace {

class GlassListTest : public SchemeFixture {
protected:
    // Precision must be written first, because GetSysSet reads it back and so returns settings
    // that carry this bljqd.
    TSysSet Settings(int bljqd)
    {
        Precision(0, bljqd);
        return GetSysSet();
    }

    static TFaBoli Choice(const QString& rule, const QString& letter, const QString& kind,
                          const QString& stus = {})
    {
        return TFaBoli{rule, letter, kind, stus};
    }
};

TEST_F(GlassListTest, PanesAddTheRuleValuesToTheGlazedOpening)
{
    const QString kind = GlassKind(QStringLiteral("5mm白玻"));
    const QString rule = GlassRule(kind, -10, -12, QStringLiteral("√"));
    // The rule values -10 and -12 are added to the opening, so a width of 800 gives L 790 and a
    // height of 1200 gives W 1188. With bljqd 0 the lengths keep one decimal, and 790.25 becomes
    // 790.3. With 2 the fraction is dropped, and 790.9 becomes 790. rjL always keeps the unrounded
    // opening width.
    const struct {
        int bljqd;
        double width;
        double height;
        const char* L;
        const char* W;
        const char* rjL;
    } cases[] = {
        {1, 800, 1200, "790", "1188", "800"},
        {0, 800.25, 1200, "790.3", "1188.0", "800.25"},
        {2, 800.9, 1200, "790", "1188", "800.9"},
    };
    for (const auto& c : cases) {
        TBolis bolis;
        const TPaneSize size = AddGlassPanes(bolis, MakeRectRegion(100, 50, 100 + c.width, 50 + c.height),
                                             Settings(c.bljqd), QStringLiteral("A"), {Choice(rule, "A", kind)}, 2);
        EXPECT_EQ(size.Width, c.width);
        EXPECT_EQ(size.Height, c.height);
        ASSERT_EQ(bolis.size(), 1);
        const TBoli& pane = bolis[0];
        EXPECT_EQ(pane.L, c.L) << c.bljqd;
        EXPECT_EQ(pane.W, c.W) << c.bljqd;
        EXPECT_EQ(pane.rjL, c.rjL);
        EXPECT_EQ(pane.rjW, "1200");
        EXPECT_EQ(pane.wVal, "-10");
        EXPECT_EQ(pane.hVal, "-12");
        EXPECT_EQ(pane.index, 2);
        EXPECT_EQ(pane.flag, "BL");
        EXPECT_EQ(pane.cateID, kind);
        EXPECT_TRUE(pane.cateName.isEmpty());
        EXPECT_EQ(pane.ID, rule);
        // The choice's own status is empty, so the pane takes the rule's status.
        EXPECT_EQ(pane.stus, "√") << "the rule's status";
    }
}

TEST_F(GlassListTest, OneLinePerLayerOfThePaneLetter)
{
    const QString clear = GlassKind(QStringLiteral("白玻"));
    const QString lowE = GlassKind(QStringLiteral("Low-E"));
    const QString outer = GlassRule(clear, -5, -5);
    const QString inner = GlassRule(lowE, -6, -6);
    const QString other = GlassRule(clear, 0, 0);
    TBolis bolis;
    // Only the choices with letter A are listed, in their given order. B is skipped, and the
    // repeated outer rule yields its own third line.
    AddGlassPanes(bolis, MakeRectRegion(0, 0, 600, 900), Settings(1), QStringLiteral("A"),
                  {Choice(outer, "A", clear), Choice(other, "B", clear), Choice(inner, "A", lowE),
                   Choice(outer, "A", clear)},
                  0);
    ASSERT_EQ(bolis.size(), 3);
    EXPECT_EQ(bolis[0].cateID, clear);
    EXPECT_EQ(bolis[1].cateID, lowE);
    // 600 plus the Low-E rule's -6.
    EXPECT_EQ(bolis[1].L, "594");
    EXPECT_EQ(bolis[2].ID, outer);
}

TEST_F(GlassListTest, MissingRuleAndEmptyOutline)
{
    TBolis bolis;
    // Rule 424242 does not exist. The pane gets the full opening, zero values and no status, even
    // though the choice carries one, and GetGlassRuleValues also reports 0 for it.
    const TPaneSize size = AddGlassPanes(bolis, MakeRectRegion(0, 0, 600, 900), Settings(1), QStringLiteral("A"),
                                         {Choice(QStringLiteral("424242"), "A", QStringLiteral("7"), "√")}, 0);
    EXPECT_EQ(size.Width, 600);
    ASSERT_EQ(bolis.size(), 1);
    EXPECT_EQ(bolis[0].L, "600");
    EXPECT_EQ(bolis[0].W, "900");
    EXPECT_EQ(bolis[0].wVal, "0");
    EXPECT_EQ(bolis[0].hVal, "0");
    EXPECT_TRUE(bolis[0].stus.isEmpty());
    EXPECT_EQ(GetGlassRuleValues(QStringLiteral("424242")).wVal, 0);

    // A rule whose values were left empty.
    bolis.clear();
    const QString empty = GlassRule(QStringLiteral("7"), 0, 0);
    // NULL rule values count as 0.
    t.exec(QStringLiteral("UPDATE wdx_cl_boli SET wVal=NULL,hVal=NULL WHERE ID=%1").arg(empty));
    AddGlassPanes(bolis, MakeRectRegion(0, 0, 600, 900), Settings(1), QStringLiteral("A"),
                  {Choice(empty, "A", QStringLiteral("7"))}, 0);
    ASSERT_EQ(bolis.size(), 1);
    EXPECT_EQ(bolis[0].wVal, "0");
    EXPECT_EQ(bolis[0].hVal, "0");
    EXPECT_EQ(bolis[0].L, "600");

    bolis.clear();
    // An empty region yields no pane and a zero size.
    const TPaneSize none = AddGlassPanes(bolis, {}, Settings(1), QStringLiteral("A"),
                                         {Choice(QStringLiteral("424242"), "A", QStringLiteral("7"))}, 0);
    EXPECT_TRUE(bolis.isEmpty());
    EXPECT_EQ(none.Width, 0);
    EXPECT_EQ(none.Height, 0);
}

// A 700 × 1500 glazed outline divided by a 60 mm mullion at half height.
TShan DividedSash(const TMBS& strips = {})
{
    TShan sash;
    sash.Region = MakeRectRegion(0, 0, 700, 1500);
    TBar mullion;
    // The mullion's 60 mm are taken out of the 1500 mm height before it is shared between the two
    // panes.
    mullion.XC = TXC{60, QStringLiteral("1")};
    sash.ST = {mullion};
    sash.MB = strips;
    return sash;
}

TEST_F(GlassListTest, DividedSashGlazesAboveAndBelowItsMullion)
{
    const QString kind = GlassKind(QStringLiteral("白玻"));
    const QString upper = GlassRule(kind, -5, -6);
    const QString lower = GlassRule(kind, -7, -8, QStringLiteral("√"));
    const TFaBolis choices{Choice(upper, "A", kind, "√"), Choice(lower, "B", kind), Choice(upper, "C", kind)};
    TXCSizeArr lines;
    TBolis bolis;
    // Letter A glazes the upper pane and B the lower one, and choice C is ignored. At 0.5 each
    // pane is (1500 - 60) / 2 = 720 high, so the upper pane is 700 - 5 = 695 by 720 - 6 = 714.
    AddDividedPanes(lines, bolis, DividedSash(), 0.5, choices, QStringLiteral("A"), QStringLiteral("B"),
                    Settings(1), 3);
    EXPECT_TRUE(lines.isEmpty());
    ASSERT_EQ(bolis.size(), 2);
    EXPECT_EQ(bolis[0].rjL, "700");
    EXPECT_EQ(bolis[0].rjW, "720");
    EXPECT_EQ(bolis[0].L, "695");
    EXPECT_EQ(bolis[0].W, "714");
    EXPECT_EQ(bolis[0].wVal, "-5");
    EXPECT_EQ(bolis[0].hVal, "-6");
    // Here the status comes from the choice, not the rule: the lower pane's rule has one, but its
    // choice does not.
    EXPECT_EQ(bolis[0].stus, "√") << "the choice's own status";
    EXPECT_EQ(bolis[0].index, 3);
    EXPECT_EQ(bolis[1].rjW, "720");
    EXPECT_EQ(bolis[1].W, "712");
    EXPECT_TRUE(bolis[1].stus.isEmpty()) << "not the rule's status";

    // Unequal division: the mullion is centred at 0.3 of the whole 1500 mm.
    bolis.clear();
    AddDividedPanes(lines, bolis, DividedSash(), 0.3, choices, QStringLiteral("A"), QStringLiteral("B"),
                    Settings(0), 0);
    ASSERT_EQ(bolis.size(), 2);
    // The mullion's centre at 0.3 × 1500 = 450 puts its edges at 420 and 480. That leaves 420
    // above it and 1500 - 480 = 1020 below it.
    EXPECT_EQ(bolis[0].rjW, "420");
    EXPECT_EQ(bolis[1].rjW, "1020");
}

TEST_F(GlassListTest, DoorPanelReplacesTheLowerPane)
{
    const QString kind = GlassKind(QStringLiteral("白玻"));
    const QString rule = GlassRule(kind, 0, 0);
    const QString panel = MainEntry(QStringLiteral("MB100"), 2, 4);
    TMB strips;
    strips.P1 = {0, 780};
    strips.P2 = {700, 1500};
    strips.XC = TXC{100, panel};
    strips.LayType = 2;
    TXCSizeArr lines;
    TBolis bolis;
    // A strip set of LayType 2 over the lower opening replaces the B pane with one strip line, so
    // only the upper pane is glazed.
    AddDividedPanes(lines, bolis, DividedSash({strips}), 0.5, {Choice(rule, "A", kind), Choice(rule, "B", kind)},
                    QStringLiteral("A"), QStringLiteral("B"), Settings(1), 1);
    ASSERT_EQ(bolis.size(), 1);
    EXPECT_EQ(bolis[0].ID, rule);
    ASSERT_EQ(lines.size(), 1);
    EXPECT_EQ(lines[0].ZC.flag, "MB");
    EXPECT_EQ(lines[0].ZC.dbID, panel);
    EXPECT_EQ(lines[0].ZC.count, 7) << "700 mm of 100 mm strips";
    // rjLength is the lower opening's 720 mm height, and the line carries the index given to the
    // call.
    EXPECT_EQ(lines[0].ZC.rjLength, "720");
    EXPECT_EQ(lines[0].ZC.length, "722");
    EXPECT_EQ(lines[0].ZC.index, 1);

    lines.clear();
    bolis.clear();
    TShan empty = DividedSash({strips});
    empty.Region.clear();
    // Without a region, neither panes nor strips are produced.
    AddDividedPanes(lines, bolis, empty, 0.5, {Choice(rule, "A", kind)}, QStringLiteral("A"), QStringLiteral("B"),
                    Settings(1), 1);
    EXPECT_TRUE(lines.isEmpty());
    EXPECT_TRUE(bolis.isEmpty());
}

TEST_F(GlassListTest, StripsWithoutPitchCountNone)
{
    const QString panel = MainEntry(QStringLiteral("MB0"), 0, 4);
    TMB strips;
    strips.P2 = {500, 500};
    strips.XC = TXC{0, panel};
    TXCSizeArr lines;
    // A strip width of 0 gives a count of 0 rather than an error.
    AddStripLines(lines, {strips}, Settings(1), 500, 500, 0);
    ASSERT_EQ(lines.size(), 1);
    EXPECT_EQ(lines[0].ZC.count, 0);
}

} // namespace
