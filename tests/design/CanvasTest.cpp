/*
 * Checks the drawing primitives behind the design views against two canvases. A recording canvas
 * keeps each primitive and a text trace of it, with the pen, brush, width and style. A Qt canvas
 * paints onto a QImage through a QPainter. The free drawing functions set pen or brush, emit their
 * primitive and restore the pen and brush. The recorded coordinates come from RoundPixel, and arcs
 * are given as a bounding box plus start and end points that ArcSweep turns into angles.
 */
#include "design/DrawBase.h"
#include "design/QtCanvas.h"
#include "design/RecordingCanvas.h"

#include <QImage>
#include <cmath>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

TEST(Canvas, PixelsRoundHalvesToEven)
{
    const struct {
        double v;
        int px;
    } cases[] = {{0.5, 0}, {1.5, 2}, {2.5, 2}, {-0.5, 0}, {-1.5, -2}, {2.4999, 2}, {2.5001, 3}, {7, 7},
                   {1e300, 1 << 24}, {-1e300, -(1 << 24)}, {std::nan(""), 0}};
    for (const auto& c : cases)
        EXPECT_EQ(RoundPixel(c.v), c.px) << c.v;
}

TEST(Canvas, ArcSweepRunsCounterClockwiseOnScreen)
{
    // A circle of radius 50 centred on (50,50).
    const QRect box(QPoint(0, 0), QPoint(100, 100));
    const struct {
        QPoint start, end;
        double from, span;
    } cases[] = {
        {{100, 50}, {50, 0}, 0, 90},     // 3 o'clock to 12 o'clock
        {{50, 0}, {100, 50}, 90, 270},   // the long way round
        {{0, 50}, {100, 50}, 180, 180},  // through the bottom
        {{100, 50}, {100, 50}, 0, 360},  // equal rays: full circle
    };
    for (const auto& c : cases) {
        // Angles are in degrees, counted from 3 o'clock and running counter-clockwise as seen on
        // screen, with y growing downwards.
        const TArcSweep s = ArcSweep(box, c.start, c.end);
        EXPECT_NEAR(s.Start, c.from, 1e-9);
        EXPECT_NEAR(s.Span, c.span, 1e-9);
    }
}

TEST(Canvas, ArcBulgingDownIsDrawnFromP1ToP2)
{
    // Chord (0,0) → (100,0) bulging to its positive side (down on screen).
    const TLine arc = MakeArcLine({0, 0}, {100, 0}, 50, true);
    TRecordingCanvas c;
    // The arc of radius 50 over a 100-wide chord is a half circle, so its box spans y from -50 to
    // 50.
    DrawStyledArc(c, arc, TPenStyle::Solid, DrawColour::Red, 1);
    ASSERT_EQ(c.Primitives().size(), 1);
    // The trace gives the box corners and then the start and end points, here (0,0) then (100,0).
    EXPECT_EQ(c.Trace().first(), "arc 0 -50 100 50 0 0 100 0 pen=#ff0000 width=1 style=solid");
    const auto& p = c.Primitives().first();
    // Recomputes the sweep from the recorded points, to prove the start and end order gives the
    // lower half.
    const TArcSweep s = ArcSweep(QRect(p.points[0], p.points[1]), p.points[2], p.points[3]);
    EXPECT_NEAR(s.Start, 180, 1e-9);
    EXPECT_NEAR(s.Span, 180, 1e-9) << "through the bottom of the circle";
}

TEST(Canvas, TraceGrammar)
{
    TRecordingCanvas c;
    // Coordinates round half to even: 1.5 becomes 2 and 20.5 becomes 20.
    DrawStyledLine(c, {1.5, 2}, {10, 20.5}, DrawColour::Red, TPenStyle::Dot, 2);
    // A bar polygon has a black edge and a green fill; the points run along the first line and
    // then back along the second: 0,0 10,0 9,1 1,1.
    DrawBarPolygon(c, MakeLine(0, 0, 10, 0), MakeLine(1, 1, 9, 1), DrawColour::Green);
    DrawStyledRect(c, {1, 2}, {3, 4}, DrawColour::Teal, TPenStyle::Dot);
    c.SetFontColour(DrawColour::Blue);
    c.TextOut({5, 6}, "1500");
    EXPECT_EQ(c.Trace(), (QStringList{
                             "line 2 2 10 20 pen=#ff0000 width=2 style=dot",
                             "polygon pen=#000000 brush=#008000 0,0 10,0 9,1 1,1",
                             "rect 1 2 3 4 pen=#008080 brush=none style=dot",
                             "text 5 6 color=#0000ff \"1500\"",
                         }));
    // After drawing, the pen is black and the brush white again.
    EXPECT_EQ(c.PenColour(), DrawColour::Black) << "primitives restore the pen";
    EXPECT_EQ(c.Brush(), DrawColour::White);
}

TEST(Canvas, DimensionTicksSlashesAndLabel)
{
    TRecordingCanvas h;
    DrawDimension(h, "600", 10, 100, 130, 100, DimHorizontal, DrawColour::Blue);
    // The main line, 10-long ticks at both ends, and slashes from (x-5, y-3) to (x+5, y+3) through
    // each end, all blue; the label is red despite the blue argument.
    EXPECT_EQ(h.Trace(), (QStringList{
                             "line 10 100 130 100 pen=#0000ff width=1 style=solid",
                             "line 10 95 10 105 pen=#0000ff width=1 style=solid",
                             "line 130 95 130 105 pen=#0000ff width=1 style=solid",
                             "line 5 97 15 103 pen=#0000ff width=1 style=solid",
                             "line 125 97 135 103 pen=#0000ff width=1 style=solid",
                             "text 60 104 color=#ff0000 \"600\"",
                         }));
    TRecordingCanvas v;
    DrawDimension(v, "H1", 260, 10, 260, 310, DimVertical, DrawColour::Blue);
    const auto texts = v.Texts();
    ASSERT_EQ(texts.size(), 1);
    EXPECT_EQ(texts[0].points[0], QPoint(264, 154));
    // Main line, two ticks and two slashes make five lines for a vertical dimension as well.
    EXPECT_EQ(v.OfKind(TRecordingCanvas::Kind::Line).size(), 5);
}

TEST(Canvas, QtBackendPaintsWhatItIsTold)
{
    QImage img(40, 40, QImage::Format_RGB32);
    img.fill(Qt::white);
    {
        QPainter p(&img);
        TQtCanvas c(p);
        c.SetPen(DrawColour::Red);
        c.SetBrush(DrawColour::Glass);
        // The fill colour must show inside and the pen colour on the left edge at x=5, while
        // outside the polygon stays white.
        c.Polygon({{5, 5}, {30, 5}, {30, 30}, {5, 30}});
    }
    EXPECT_EQ(QColor(img.pixel(15, 15)), DrawColour::Glass);
    EXPECT_EQ(QColor(img.pixel(5, 15)), DrawColour::Red);
    EXPECT_EQ(QColor(img.pixel(35, 35)), DrawColour::White);
}

} // namespace

namespace {

// The area is what the device shows, in the coordinates the drawing uses.
TEST(Canvas, AreaIsTheDeviceSeenThroughThePainterTransform)
{
    QImage image(100, 50, QImage::Format_RGB32);
    QPainter painter(&image);
    // Area maps the device rectangle back through the painter's transform: a translate by (10,20)
    // moves the origin to (-10,-20), and a further scale of 2 halves everything to (-5,-10) with
    // size 50×25.
    EXPECT_EQ(TQtCanvas(painter).Area(), QRect(0, 0, 100, 50));
    painter.translate(10, 20);
    EXPECT_EQ(TQtCanvas(painter).Area(), QRect(-10, -20, 100, 50));
    painter.scale(2, 2);
    EXPECT_EQ(TQtCanvas(painter).Area(), QRect(-5, -10, 50, 25));

    // Without a given rectangle, a recording canvas reports WholePixelRange.
    EXPECT_EQ(TRecordingCanvas().Area(), WholePixelRange());
    EXPECT_EQ(TRecordingCanvas(QRect(0, 0, 8, 8)).Area(), QRect(0, 0, 8, 8));
}

} // namespace
