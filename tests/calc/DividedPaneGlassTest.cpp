#include "SchemeFixture.h"
#include "calc/WinResults.h"

#include <gtest/gtest.h>

namespace {

// A 900 × 2100 window (frame 60) whose only group is a casement sash (50)
// divided by a 60 mm sash mullion: the sash's clear outline is 680 × 1880
// (two sashes of 134 and 446 for the pair at 0.3), Y 110..1990.
class DividedPaneGlassTest : public SchemeFixture {
protected:
    TWins Window(TShanType type, double ratio)
    {
        const QString kind = GlassKind(QStringLiteral("5mm白玻"));
        TWindoor win = FramedWindow(900, 2100, TXC{60, MainEntry(QStringLiteral("F"))});
        TFaBolis glass;
        for (const QString& letter : {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"),
                                      QStringLiteral("D")})
            glass.append(TFaBoli{GlassRule(kind, -3, -5), letter, kind, {}});
        const bool built = win.AddShan({type, ratio}, TXCS(4, TXC{50, MainEntry(QStringLiteral("K"))}),
                                       {TXC{60, MainEntry(QStringLiteral("M"))}},
                                       TXCS(4, TXC{20, MainEntry(QStringLiteral("Y"))}), {}, 0, {}, glass);
        EXPECT_TRUE(built);
        TWins wins;
        wins.f_width = wins.f_endX = 900;
        wins.f_height = wins.f_endY = 2100;
        wins.Add({true, 0, 0, 900, 2100});
        wins.AddWin(win);
        wins.f_pjID = QStringLiteral("1");
        return wins;
    }
};

// Each pane must fill the opening between the sash's top, its mullion and
// its bottom: the mullion sits at the ratio of the whole clear height.
TEST_F(DividedPaneGlassTest, PanesFillTheOpeningsTheSashMullionLeaves)
{
    Precision(0, 1);
    const struct {
        TShanType type;
        double ratio;
        QStringList panes; // "glazed width×height" in the order listed
    } cases[] = {
        {PKLT, 0.3, {"680×534", "680×1286"}},
        {PKRT, 0.3, {"680×534", "680×1286"}},
        {PKLT, 0.7, {"680×1286", "680×534"}},
        {PKLT, 0.5, {"680×910", "680×910"}},
        // The right sash (panes A, C) first, then the left one (B, D).
        {PK2T, 0.3, {"446×534", "446×1286", "134×534", "134×1286"}},
        {PK2T, 0.5, {"290×910", "290×910", "290×910", "290×910"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << " at " << c.ratio);
        t.exec(QStringLiteral("DELETE FROM wdx_dsgn_ProBls"));
        TWins wins = Window(c.type, c.ratio);
        ASSERT_TRUE(SaveWinResults(wins, QStringLiteral("p1"), QStringLiteral("w1"), QStringLiteral("2")));

        QStringList glazed;
        QStringList cut;
        for (const TBoli& pane : wins.f_wins[0]->Bolis) {
            glazed << pane.rjL + u'×' + pane.rjW;
            cut << QStringLiteral("%1×%2").arg(pane.rjL.toDouble() - 3).arg(pane.rjW.toDouble() - 5);
        }
        EXPECT_EQ(glazed, c.panes) << "the computed list";

        QStringList stored;
        for (const QStringList& row :
             Rows(QStringLiteral("SELECT length,width,blCount FROM wdx_dsgn_ProBls WHERE winID='w1' ORDER BY rowid")))
            stored << row[0] + u'×' + row[1] + u' ' + row[2];
        QStringList expected;
        for (const QString& size : cut)
            expected << size + QStringLiteral(" 2");
        EXPECT_EQ(stored, expected) << "the stored rows, rule values added";
    }
}

} // namespace
