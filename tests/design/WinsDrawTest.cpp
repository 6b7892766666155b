/*
 * These tests draw coupled composites with TWins::Draw onto a TRecordingCanvas and compare the
 * recorded trace of primitives and text labels against exact expected strings. DrawComposite fixes
 * the scale at 5 and the origin at (10,10) unless told otherwise, and Labels reduces each recorded
 * text to its first point and its string. Together the cases pin down drawing order, which
 * rectangles get outlined in picture and editor mode, where dimensions appear, how a fractional
 * origin rounds, the selection outline, and that nothing is drawn at a non-positive scale.
 */
#include "design/DrawBase.h"

#include "DrawTestWindows.h"

#include <gtest/gtest.h>

using namespace drawtest;

namespace {

// Draws at scale 5 with 0 as the last argument; drawBZ decides whether dimension texts are
// recorded, since every case below finds no texts when it is false.
TRecordingCanvas DrawComposite(const TWins& wins, bool drawBZ = true, TPointF ps = {10, 10})
{
    TRecordingCanvas c;
    wins.Draw(c, ps, 5, drawBZ, 0);
    return c;
}

QStringList Labels(const TRecordingCanvas& c)
{
    QStringList out;
    // Only the first point of each text is kept, so a label reads as its anchor plus its string,
    // for example "504 154 1500".
    for (const auto& t : c.Texts())
        out << QStringLiteral("%1 %2 %3").arg(t.points[0].x()).arg(t.points[0].y()).arg(t.text);
    return out;
}

}  // namespace

TEST(WinsDraw, RectanglesThenCouplingBarThenWindows)
{
    // Dimensions are left off so that the trace starts with the rectangles: 10..244 and 256..490,
    // with the solid coupling bar filling the 12-pixel gap 244..256 between them.
    const QStringList trace = DrawComposite(Coupled({0, 1}), false).Trace();
    ASSERT_GE(trace.size(), 4);
    EXPECT_EQ(trace.mid(0, 3), (QStringList{
                                   "rect 10 10 244 310 pen=#008080 brush=#ffffff style=dot",
                                   "rect 256 10 490 310 pen=#008080 brush=#ffffff style=dot",
                                   "rect 244 10 256 310 pen=#2973b8 brush=#2973b8 style=solid",
                               }));
    // Each window is drawn after all rectangles and the bar, beginning with the first rectangle's
    // origin.
    EXPECT_EQ(trace[3], "polygon pen=#000000 brush=#ffffff 10,10 10,310 22,298 22,22") << "first window";
    EXPECT_TRUE(trace.contains("polygon pen=#000000 brush=#ffffff 256,10 256,310 268,298 268,22"))
        << "second window at its rectangle";
}

// Pictures outline only the empty rectangles: the outline around an arched
// window would read as part of it. The editor outlines every rectangle.
TEST(WinsDraw, PicturesOutlineOnlyEmptyRectangles)
{
    const QString empty = "rect 10 10 244 310 pen=#008080 brush=#ffffff style=dot";
    const QString filled = "rect 256 10 490 310 pen=#008080 brush=#ffffff style=dot";
    TRecordingCanvas picture;
    // The trailing false selects picture mode, in which rectangle 1, holding a window, loses its
    // dotted outline.
    Coupled({1}).Draw(picture, {10, 10}, 5, true, 0, false);
    EXPECT_TRUE(picture.Trace().contains(empty));
    EXPECT_FALSE(picture.Trace().contains(filled));
    const QStringList editor = DrawComposite(Coupled({1})).Trace();
    EXPECT_TRUE(editor.contains(empty));
    EXPECT_TRUE(editor.contains(filled));
}

// One window carries its own dimensions; otherwise the composite is measured
// and its windows are not.
TEST(WinsDraw, DimensionsOfTheCompositeOrOfItsOneWindow)
{
    // With no windows or with both windows, the whole composite is measured; with only window 1,
    // that window's own two labels are recorded instead.
    const QStringList composite{"504 154 1500", "113 324 1170", "243 324 60", "359 324 1170",
                                "236 346 2400"};
    const struct {
        std::initializer_list<int> windows;
        QStringList labels;
    } cases[] = {
        {{}, composite},
        {{1}, {"504 154 1500", "359 324 1170"}},
        {{0, 1}, composite},
    };
    for (const auto& c : cases) {
        const TWins wins = Coupled(c.windows);
        EXPECT_EQ(Labels(DrawComposite(wins)), c.labels) << c.windows.size() << " windows";
        EXPECT_TRUE(DrawComposite(wins, false).Texts().isEmpty());
    }
}

TEST(WinsDraw, FractionalOriginRoundsHalvesToEven)
{
    const TWins wins = Coupled({0, 1});
    // An origin of (10.5, 9.5) must produce the same trace as (10, 10): 10.5 rounds down to the
    // even 10, and 9.5 rounds up to it.
    EXPECT_EQ(DrawComposite(wins, true, {10.5, 9.5}).Trace(), DrawComposite(wins).Trace());
}

TEST(WinsDraw, SelectedRectangleIsOutlinedLast)
{
    TWins wins = Coupled({0, 1});
    // This point falls in the second rectangle, which f_Index confirms.
    wins.SelRect(1800, 750);
    ASSERT_EQ(wins.f_Index, 1);
    const QStringList trace = DrawComposite(wins, false).Trace();
    // The last four primitives are the dotted red edges of rectangle 256,10 to 490,310, going
    // clockwise from its top-left corner.
    EXPECT_EQ(trace.mid(trace.size() - 4), (QStringList{
                                               "line 256 10 490 10 pen=#ff0000 width=1 style=dot",
                                               "line 490 10 490 310 pen=#ff0000 width=1 style=dot",
                                               "line 490 310 256 310 pen=#ff0000 width=1 style=dot",
                                               "line 256 310 256 10 pen=#ff0000 width=1 style=dot",
                                           }));
}

TEST(WinsDraw, NothingAtANonPositiveScale)
{
    const TWins wins = Coupled({0, 1});
    for (double dv : {0.0, -5.0}) {
        TRecordingCanvas c;
        wins.Draw(c, {10, 10}, dv, true, 0);
        // A single window drawn on its own must also produce nothing at these scales.
        wins.f_wins.front()->Draw(c, 10, 10, dv, true, false, true, 0);
        EXPECT_TRUE(c.Primitives().isEmpty()) << dv;
    }
}
