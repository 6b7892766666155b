/*
 * Tests how a TWindoor is drawn on a recording canvas. Each test builds a window with the shared
 * draw-test helpers, adds mullions or sash groups, draws it and checks the recorded primitives:
 * their order, colours, positions, or the texts of the dimension chains. DrawWindow draws at 5 mm
 * per pixel from (10, 10), so a model coordinate x lands at x / 5 + 10. The frame's inner edge at
 * 60 mm, for instance, is pixel 22. TextsAt and PolygonBounds reduce a recording to text positions
 * and to the box around all polygons, and the colour strings select strokes by pen in TraceOf.
 */
#include "design/BarDraw.h"
#include "design/DrawBase.h"

#include "DrawTestWindows.h"

#include <gtest/gtest.h>

using namespace drawtest;
using Kind = TRecordingCanvas::Kind;

namespace {

// These strings are matched against the pen colour written in each trace line.
const QString kBlue = QStringLiteral("#0000ff");
const QString kRed = QStringLiteral("#ff0000");
const QString kBlack = QStringLiteral("#000000");

// "text X Y" of every text, in drawing order.
QStringList TextsAt(const TRecordingCanvas& c)
{
    QStringList out;
    // Only the first point and the text are kept, e.g. "264 154 1500".
    for (const auto& t : c.Texts())
        out << QStringLiteral("%1 %2 %3").arg(t.points[0].x()).arg(t.points[0].y()).arg(t.text);
    return out;
}

QRect PolygonBounds(const TRecordingCanvas& c)
{
    QRect box;
    for (const auto& p : c.OfKind(Kind::Polygon))
        for (const QPoint& q : p.points)
            box = box.isNull() ? QRect(q, q) : box.united(QRect(q, q));
    return box;
}

}  // namespace

// A 1200 × 1500 window at (10, 10), 5 mm per pixel: the frame fills
// 10..250 × 10..310, the chains run 10 pixels right of and below it, and a
// chain of one segment has no overall dimension.
TEST(WindoorDraw, PlainWindowHasOneSegmentPerChain)
{
    const struct {
        bool bzIsNum;
        QStringList texts;
    } cases[] = {
        {true, {"264 154 1500", "116 324 1200"}},
        {false, {"264 154 H1", "123 324 W1"}},
    };
    const TWindoor win = FramedWindow();
    for (const auto& c : cases) {
        const TRecordingCanvas canvas = DrawWindow(win, {.bzIsNum = c.bzIsNum});
        // The 1200 × 1500 frame at 5 mm per pixel ends at 10 + 240 and 10 + 300.
        EXPECT_EQ(PolygonBounds(canvas), QRect(QPoint(10, 10), QPoint(250, 310)));
        EXPECT_EQ(TextsAt(canvas), c.texts);
        const QStringList blue = TraceOf(canvas, kBlue);
        EXPECT_EQ(blue.size(), 10) << "two dimensions of five lines each";
        // The chains lie 10 pixels beyond the frame, at x 260 and y 320.
        EXPECT_TRUE(blue.contains("line 260 10 260 310 pen=#0000ff width=1 style=solid"));
        EXPECT_TRUE(blue.contains("line 10 320 250 320 pen=#0000ff width=1 style=solid"));
    }
}

TEST(WindoorDraw, HorizontalMullionBreaksTheVerticalChainAndAddsTheOverall)
{
    TWindoor win = FramedWindow();
    // The mullion at 600 splits the height into 600 and 900, so the vertical chain breaks at y 10
    // + 600 / 5 = 130. The overall line lies beyond the widest label, at 291 for numbers and 284
    // for names.
    AddHorizontalMullion(win, 600, 0);
    const struct {
        bool bzIsNum;
        QStringList texts;
        const char* overallLine; // beyond the widest label of the chain
    } cases[] = {
        {true, {"264 64 600", "264 214 900", "295 154 1500", "116 324 1200"},
         "line 291 10 291 310 pen=#0000ff width=1 style=solid"},
        {false, {"264 64 H1", "264 214 H2", "288 154 H", "123 324 W1"},
         "line 284 10 284 310 pen=#0000ff width=1 style=solid"},
    };
    for (const auto& c : cases) {
        const TRecordingCanvas canvas = DrawWindow(win, {.bzIsNum = c.bzIsNum});
        EXPECT_EQ(TextsAt(canvas), c.texts);
        const QStringList blue = TraceOf(canvas, kBlue);
        EXPECT_TRUE(blue.contains("line 260 10 260 130 pen=#0000ff width=1 style=solid"));
        EXPECT_TRUE(blue.contains("line 260 130 260 310 pen=#0000ff width=1 style=solid"));
        EXPECT_TRUE(blue.contains(c.overallLine));
    }
}

// The frame's corners on an arched window break the chain at the spring line.
TEST(WindoorDraw, FrameCornerChainsOnRequest)
{
    const TWindoor win = FramedWindow(1200, 1500, windoortest::ArchedOutline(1200, 1500, 400, 400));
    EXPECT_EQ(TextsAt(DrawWindow(win, {.hasWkPrm = false})), (QStringList{"264 154 1500", "116 324 1200"}));
    EXPECT_EQ(TextsAt(DrawWindow(win, {.hasWkPrm = true})),
              (QStringList{"264 44 400", "264 194 1100", "302 154 1500", "116 324 1200"}));
}

TEST(WindoorDraw, NoDimensionsWithoutTheFlag)
{
    TWindoor win = FramedWindow();
    AddHorizontalMullion(win, 600, 0);
    const TRecordingCanvas canvas = DrawWindow(win, {.drawBZ = false});
    EXPECT_TRUE(canvas.Texts().isEmpty());
    EXPECT_TRUE(TraceOf(canvas, kBlue).isEmpty());
}

TEST(WindoorDraw, GlassIsLightBlueOnlyForColourZero)
{
    TWindoor win = FramedWindow();
    AddGroup(win, GD, 0);
    const struct {
        int blColor;
        QString fill;
    } cases[] = {{0, "#cbe8f6"}, {1, "#ffffff"}, {2, "#ffffff"}};
    for (const auto& c : cases) {
        const TRecordingCanvas canvas = DrawWindow(win, {.drawBZ = false, .blColor = c.blColor});
        // The region 60..1140 × 60..1440 maps to 22..238 × 22..298. The glass is drawn first, with
        // the same colour for pen and brush.
        EXPECT_EQ(canvas.Trace().first(),
                  QStringLiteral("polygon pen=%1 brush=%1 22,22 22,298 238,298 238,22").arg(c.fill))
            << c.blColor;
    }
}

TEST(WindoorDraw, ArchedGlassAddsTheChordAndArcBarsAreTwoArcs)
{
    TWindoor win = FramedWindow(1200, 1500, windoortest::ArchedOutline(1200, 1500, 400, 400));
    AddGroup(win, GD, 0);
    const TRecordingCanvas canvas = DrawWindow(win, {.drawBZ = false});
    const auto chords = canvas.OfKind(Kind::Chord);
    ASSERT_EQ(chords.size(), 1);
    EXPECT_EQ(chords[0].brush, DrawColour::Glass);
    EXPECT_EQ(chords[0].pen, DrawColour::Glass);
    const auto arcLine = std::find_if(win.f_Regions[0].cbegin(), win.f_Regions[0].cend(), IsArc);
    ASSERT_NE(arcLine, win.f_Regions[0].cend());
    // The chord ends where the outline's arc ends, converted to pixels the same way.
    EXPECT_EQ(chords[0].points[2], ToPixel(arcLine->P1.X / 5 + 10, arcLine->P1.Y / 5 + 10));
    EXPECT_EQ(chords[0].points[3], ToPixel(arcLine->P2.X / 5 + 10, arcLine->P2.Y / 5 + 10));
    // Frame and bead each show their outer and inner arc, in black, unfilled.
    const auto arcs = canvas.OfKind(Kind::Arc);
    EXPECT_EQ(arcs.size(), 4);
    for (const auto& a : arcs)
        EXPECT_EQ(a.pen, DrawColour::Black);
}

// Fill, symbol, beads, sash frame: the sash's own layers in that order.
TEST(WindoorDraw, SashLayersInOrder)
{
    TWindoor win = FramedWindow();
    AddGroup(win, LPK, 0);
    const QStringList trace = DrawWindow(win, {.drawBZ = false}).Trace();
    // The expected order is: 0 the fill, 1 and 2 the red symbol lines, 3 to 6 the beads, 7 to 10
    // the sash bars.
    ASSERT_GE(trace.size(), 11);
    EXPECT_TRUE(trace[0].startsWith("polygon pen=#cbe8f6 brush=#cbe8f6"));
    EXPECT_TRUE(trace[1].startsWith("line") && trace[1].contains(kRed));
    EXPECT_TRUE(trace[2].startsWith("line") && trace[2].contains(kRed));
    const TShan& sash = win.SS[0].Shans[0];
    // Draws one bar alone at the same scale and origin as DrawWindow, giving the exact trace line
    // the full drawing must contain.
    const auto polygonOf = [](const TBar& bar) {
        TRecordingCanvas c;
        DrawBar(c, ScaleBar(bar, 5, 10, 10), DrawColour::White);
        return c.Trace().first();
    };
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(trace[3 + k], polygonOf(sash.YT[k])) << "bead " << k;
        EXPECT_EQ(trace[7 + k], polygonOf(sash.SK[k])) << "sash bar " << k;
    }
}

// Glass and sashes, then the frame, the mullions, the selected region and the
// dimensions, each over the one before.
TEST(WindoorDraw, WindowLayersInOrder)
{
    TWindoor win = FramedWindow();
    AddVerticalMullion(win, 600, 0);
    AddGroup(win, GD, 0);
    AddGroup(win, LPK, 1);
    // With the mullion at 600, the point x 300 lies in the left region, index 0.
    win.SelRegion(300, 700);
    ASSERT_EQ(win.f_Ri, 0);
    const TRecordingCanvas canvas = DrawWindow(win);

    enum { Sashes, Frame, Mullion, Selection, Dimensions };
    // Sorts each primitive into a layer. The "~" text is the fixed-glass symbol; blue strokes are
    // dimensions and dotted ones the selection; six-point polygons are the pointed mullion;
    // anything touching the frame's outer edge is frame, and the rest belongs to the sashes.
    const auto layerOf = [](const TRecordingCanvas::Primitive& p) {
        if (p.kind == Kind::Text)
            return p.text == "~" ? Sashes : Dimensions;
        if (p.pen == DrawColour::Blue)
            return Dimensions;
        if (p.style == TPenStyle::Dot)
            return Selection;
        if (p.kind == Kind::Polygon && p.points.size() == 6)
            return Mullion;
        const bool onOutline = std::any_of(p.points.cbegin(), p.points.cend(), [](QPoint q) {
            return q.x() == 10 || q.x() == 250 || q.y() == 10 || q.y() == 310;
        });
        return onOutline ? Frame : Sashes;
    };
    QVector<int> layers;
    for (const auto& p : canvas.Primitives())
        layers << layerOf(p);
    // The layers must never step back: each layer is drawn over the one before.
    EXPECT_TRUE(std::is_sorted(layers.cbegin(), layers.cend()));
    for (int layer : {Sashes, Frame, Mullion, Selection, Dimensions})
        EXPECT_TRUE(layers.contains(layer)) << "layer " << layer;
}

TEST(WindoorDraw, BeadWithoutProfileIsLeftOut)
{
    const struct {
        QString bottomBead;
        int beads;
    } cases[] = {{"y1", 4}, {"-1", 3}};
    for (const auto& c : cases) {
        TWindoor win = FramedWindow();
        TXCS beads = windoortest::Profiles(4, 20, QStringLiteral("y"));
        // A bead profile ID of "-1" leaves the bottom bead out, so three beads are drawn instead
        // of four.
        beads[1].ID = c.bottomBead;
        win.AddShan({GD, 0.5}, {}, {}, beads, {}, 0, {}, {});
        const auto polygons = DrawWindow(win, {.drawBZ = false}).OfKind(Kind::Polygon);
        // The glass, the beads, the four frame bars.
        EXPECT_EQ(polygons.size(), 1 + c.beads + 4) << c.bottomBead.toStdString();
    }
}

// The region 60..1140 × 60..1440 in pixels is 22..238 × 22..298.
TEST(WindoorDraw, LouverDrawsTheLinesBetweenItsBlades)
{
    const struct {
        TShanType type;
        double pitch;
        QStringList lines;
    } cases[] = {
        {BYH, 2000, {}},  // one blade
        {BYH, 500, {"line 22 122 238 122", "line 22 222 238 222"}},
        {BYS, 500, {"line 122 22 122 298", "line 222 22 222 298"}},
    };
    for (const auto& c : cases) {
        TWindoor win = FramedWindow();
        AddGroup(win, c.type, 0, 0.5, {TXC{c.pitch, QStringLiteral("mb")}});
        QStringList expected;
        for (const QString& l : c.lines)
            expected << l + " pen=#000000 width=1 style=solid";
        EXPECT_EQ(TraceOf(DrawWindow(win, {.drawBZ = false}), kBlack).filter("line"), expected)
            << c.type << " pitch " << c.pitch;
    }
}

TEST(WindoorDraw, LouverWithAnAbsurdCountStaysWithinItsFill)
{
    // A corrupt stored design must not make the drawing loop for ever.
    TWindoor win = FramedWindow();
    AddGroup(win, BYH, 0, 0.5, {TXC{500, QStringLiteral("mb")}});
    ASSERT_FALSE(win.SS[0].Shans[0].MB.isEmpty());
    // Forces an absurd blade count. The drawing must still stop at no more than one line per pixel
    // of the 276-pixel fill.
    win.SS[0].Shans[0].MB[0].Count = 2000000000;
    const auto lines = TraceOf(DrawWindow(win, {.drawBZ = false}), kBlack).filter("line");
    EXPECT_GE(lines.size(), 2);
    EXPECT_LE(lines.size(), 300) << "no more lines than the fill has pixels";
}

// A canvas that shows part of the drawing gets the blade lines that fall on
// it, the same ones a canvas showing everything gets there, and for blades
// finer than a pixel one line per pixel row or column.
TEST(WindoorDraw, LouverLinesAreThoseOnTheVisibleArea)
{
    const struct {
        TShanType type;
        double pitch;
        QRect area;
        bool seen;  // the area shows some of the fill
    } cases[] = {
        {BYH, 37, QRect(0, 100, 300, 100), true},
        {BYS, 37, QRect(121, 0, 60, 400), true},
        {BYH, 2, QRect(0, 30, 300, 10), true},  // blades finer than a pixel
        {BYS, 1, QRect(0, 0, 64, 64), true},
        {BYH, 37, QRect(400, 400, 10, 10), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << " pitch " << c.pitch);
        TWindoor win = FramedWindow();
        AddGroup(win, c.type, 0, 0.5, {TXC{c.pitch, QStringLiteral("mb")}});
        ASSERT_EQ(win.SS.size(), 1);
        ASSERT_FALSE(win.SS[0].Shans[0].MB.isEmpty());
        const TRecordingCanvas whole = DrawWindow(win, {.drawBZ = false});
        TRecordingCanvas part(c.area);
        win.Draw(part, 10, 10, 5, false, false, true, 0);
        const bool across = c.type == BYH;
        // Blade lines run across the fill; each is known by where it lies along it.
        const auto along = [&](QPoint p) { return across ? p.y() : p.x(); };
        const auto blades = [&](const TRecordingCanvas& canvas) {
            QList<int> at;
            for (const auto& p : canvas.OfKind(Kind::Line)) {
                // Only black Line primitives whose two ends sit at the same position along the
                // fill count as blades.
                if (p.pen == QColor(Qt::black) && along(p.points[0]) == along(p.points[1]))
                    at << along(p.points[0]);
            }
            return at;
        };
        const int lo = across ? c.area.top() : c.area.left();
        // QRect's bottom() and right() are the last pixel inside the area, so the range lo..hi is
        // inclusive.
        const int hi = across ? c.area.bottom() : c.area.right();
        QList<int> expected;
        for (const int at : blades(whole)) {
            // Blade positions of the full drawing that fall in the area, with consecutive repeats
            // merged. This is how blades finer than a pixel reduce to one line per pixel row or
            // column.
            if (at >= lo && at <= hi && (expected.isEmpty() || expected.last() != at))
                expected << at;
        }
        // The last area lies past the 300-pixel drawing, so nothing falls in it.
        EXPECT_EQ(!expected.isEmpty(), c.seen);
        EXPECT_EQ(blades(part), expected);
    }
}

TEST(WindoorDraw, MitredMullionsArePointedSquareOnesAreNot)
{
    const struct {
        TInsertType joint;
        bool vertical;
        QString polygon;
    } cases[] = {
        {D45, true, "124,298 124,22 130,16 136,22 136,298 130,304"},
        {D45, false, "22,124 238,124 244,130 238,136 22,136 16,130"},
        {D90SYH, true, "124,298 124,22 136,22 136,298"},
        {D90HYS, false, "22,124 238,124 238,136 22,136"},
    };
    for (const auto& c : cases) {
        TWindoor win = FramedWindow();
        win.f_TIns = c.joint;
        if (c.vertical)
            AddVerticalMullion(win, 600, 0);
        else
            AddHorizontalMullion(win, 600, 0);
        // With dimensions off, the mullion is the last primitive.
        EXPECT_EQ(DrawWindow(win, {.drawBZ = false}).Trace().last(),
                  "polygon pen=#000000 brush=#ffffff " + c.polygon)
            << c.joint << (c.vertical ? " vertical" : " horizontal");
    }
}

TEST(WindoorDraw, SelectedMullionIsGreen)
{
    TWindoor win = FramedWindow();
    AddVerticalMullion(win, 400, 0);
    AddVerticalMullion(win, 800, 1);
    ASSERT_EQ(win.TS.size(), 2);
    // The point x 800 selects the second mullion. It is drawn last, in green, after the white one.
    win.SelTing(800, 700);
    ASSERT_EQ(win.f_Ti, 1);
    const auto polygons = DrawWindow(win, {.drawBZ = false}).OfKind(Kind::Polygon);
    ASSERT_GE(polygons.size(), 2);
    EXPECT_EQ(polygons[polygons.size() - 2].brush, DrawColour::White);
    EXPECT_EQ(polygons.last().brush, DrawColour::Green);
    // The tip lies at x 800 / 5 + 10 = 170, 6 pixels above the fill's top edge at 22.
    EXPECT_EQ(polygons.last().points[2], QPoint(170, 16)) << "the tip of the mullion at x 800";
}

TEST(WindoorDraw, SelectedRegionIsOutlinedRedDotted)
{
    TWindoor win = FramedWindow();
    win.SelRegion(600, 700);
    // The first four primitives are the frame's bars; the selection's dotted red lines follow
    // around the region.
    EXPECT_EQ(DrawWindow(win, {.drawBZ = false}).Trace().mid(4),
              (QStringList{"line 22 22 22 298 pen=#ff0000 width=1 style=dot",
                           "line 22 298 238 298 pen=#ff0000 width=1 style=dot",
                           "line 238 298 238 22 pen=#ff0000 width=1 style=dot",
                           "line 238 22 22 22 pen=#ff0000 width=1 style=dot"}));

    TWindoor arched = FramedWindow(1200, 1500, windoortest::ArchedOutline(1200, 1500, 400, 400));
    arched.SelRegion(600, 700);
    const auto arcs = DrawWindow(arched, {.drawBZ = false}).OfKind(Kind::Arc);
    // On an arched outline the selection includes a red dotted arc.
    EXPECT_TRUE(std::any_of(arcs.cbegin(), arcs.cend(), [](const auto& a) {
        return a.pen == DrawColour::Red && a.style == TPenStyle::Dot;
    }));
}

// The sash boxes are those of the glazed outlines; the divided-sash symbol
// spans the whole region (22..238 × 22..298, middle 130, 160).
TEST(WindoorDraw, SymbolsUseTheBoxAndMarkerOfEachSash)
{
    const struct {
        TShanType type;
        QStringList red;
    } cases[] = {
        {GD, {"text 125 155 color=#ff0000 \"~\""}},
        // Left sash 110..575 (marker R), right sash 625..1090 (marker L).
        {TL2, {"text 105 155 color=#ff0000 \"→\"", "text 145 155 color=#ff0000 \"←\""}},
        {PKLT, {"line 238 160 22 22 pen=#ff0000 width=1 style=solid",
                "line 238 160 22 298 pen=#ff0000 width=1 style=solid"}},
        {PK2T, {"line 130 160 238 22 pen=#ff0000 width=1 style=solid",
                "line 130 160 238 298 pen=#ff0000 width=1 style=solid",
                "line 130 160 22 22 pen=#ff0000 width=1 style=solid",
                "line 130 160 22 298 pen=#ff0000 width=1 style=solid"}},
    };
    for (const auto& c : cases) {
        TWindoor win = FramedWindow();
        AddGroup(win, c.type, 0);
        // Only the red strokes are compared. PKLT's lines run from the middle of the right side to
        // the left corners, and PK2T's from the centre to all four corners.
        EXPECT_EQ(TraceOf(DrawWindow(win, {.drawBZ = false}), kRed), c.red) << c.type;
    }
}

TEST(WindoorDraw, PointedEndsLieOutsideEitherEnd)
{
    // Tips lie beyond the midpoint of the two start (or end) points, along the line, by half their
    // distance. For the slanted case, the starts (0, -10) and (0, 10) are 20 apart, which puts the
    // tip 10 back along (1, 1) / √2, at (-√50, -√50).
    const double d = std::sqrt(50.0);
    const struct {
        const char* name;
        TLine L1, L2;
        TPointF tip1, tip2;
    } cases[] = {
        {"horizontal, left to right", MakeLine(0, 0, 100, 0), MakeLine(0, 20, 100, 20), {-10, 10}, {110, 10}},
        {"horizontal, right to left", MakeLine(100, 20, 0, 20), MakeLine(100, 0, 0, 0), {110, 10}, {-10, 10}},
        {"slanted, downwards", MakeLine(0, -10, 100, 90), MakeLine(0, 10, 100, 110), {-d, -d}, {100 + d, 100 + d}},
        {"slanted, upwards", MakeLine(100, 110, 0, 10), MakeLine(100, 90, 0, -10), {100 + d, 100 + d}, {-d, -d}},
        {"vertical, downwards", MakeLine(0, 0, 0, 100), MakeLine(-10, 0, -10, 100), {-5, -5}, {-5, 105}},
        {"vertical, upwards", MakeLine(0, 100, 0, 0), MakeLine(10, 100, 10, 0), {5, 105}, {5, -5}},
    };
    for (const auto& c : cases) {
        const TPointedEnds tips = PointedEnds(c.L1, c.L2);
        EXPECT_NEAR(tips.AtP1.X, c.tip1.X, 1e-9) << c.name;
        EXPECT_NEAR(tips.AtP1.Y, c.tip1.Y, 1e-9) << c.name;
        EXPECT_NEAR(tips.AtP2.X, c.tip2.X, 1e-9) << c.name;
        EXPECT_NEAR(tips.AtP2.Y, c.tip2.Y, 1e-9) << c.name;
    }
}
