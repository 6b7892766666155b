#include "design/DrawBase.h"
#include "design/FramDsg.h"
#include "design/RecordingCanvas.h"

#include <gtest/gtest.h>

namespace {

using Kind = TRecordingCanvas::Kind;

// The designer's panel.
const QRect kPanel(0, 0, 376, 288);

TRegion Polygon(const QVector<TPointF>& corners)
{
    TRegion lines;
    for (qsizetype i = 0; i < corners.size(); ++i) {
        const TPointF a = corners[i];
        const TPointF b = corners[(i + 1) % corners.size()];
        lines.append(MakeLine(a.X, a.Y, b.X, b.Y));
    }
    return lines;
}

// A staircase down the left with `steps` heights, closed along the bottom
// and the right.
TRegion Staircase(int steps, double left, double top, double stepHeight)
{
    QVector<TPointF> corners;
    for (int i = 0; i < steps; ++i) {
        corners << TPointF{left + i * 6, top + i * stepHeight} << TPointF{left + i * 6, top + (i + 1) * stepHeight};
    }
    corners << TPointF{left + 120, top + steps * stepHeight} << TPointF{left + 120, top};
    return Polygon(corners);
}

QRect TextBox(const TCanvas& canvas, const TRecordingCanvas::Primitive& text)
{
    return {text.points[0], QSize(canvas.TextWidth(text.text), kDimensionTextHeight)};
}

// Whether the segment passes through the inside of the box (its border
// pixels aside); dimension lines and their ticks are upright or level.
bool Strikes(const TRecordingCanvas::Primitive& line, const QRect& box)
{
    const QPoint a = line.points[0];
    const QPoint b = line.points[1];
    const QRect inner = box.adjusted(1, 1, -1, -1);
    if (a.y() == b.y())
        return a.y() >= inner.top() && a.y() <= inner.bottom() && std::max(a.x(), b.x()) >= inner.left() &&
               std::min(a.x(), b.x()) <= inner.right();
    if (a.x() == b.x())
        return a.x() >= inner.left() && a.x() <= inner.right() && std::max(a.y(), b.y()) >= inner.top() &&
               std::min(a.y(), b.y()) <= inner.bottom();
    return false;
}

} // namespace

// Every name, side number and arc label of a frame stays whole on the panel
// it is drawn on, and no dimension line runs through a label.
TEST(FrameLabels, StayInsideTheCanvasBesideTheirLines)
{
    const struct {
        const char* name;
        TRegion lines;
        QRect area;
    } cases[] = {
        {"a rectangle in the middle", Polygon({{80, 60}, {80, 250}, {300, 250}, {300, 60}}), kPanel},
        {"a rectangle in the top left corner", Polygon({{2, 1}, {2, 120}, {150, 120}, {150, 1}}), kPanel},
        {"short sides at the right and bottom edges",
         Polygon({{200, 100}, {200, 287}, {372, 287}, {372, 283}, {375, 283}, {375, 100}}), kPanel},
        {"ten heights, the widest names", Staircase(10, 40, 30, 24), kPanel},
        {"an arch reaching the top edge",
         [] {
             TRegion lines = Polygon({{80, 120}, {80, 280}, {280, 280}, {280, 120}});
             lines.last() = MakeArcLine({280, 120}, {80, 120}, 118, true);
             return lines;
         }(),
         kPanel},
        // The parameter form's preview: 200 × 200, shifted 12 pixels by its panel.
        {"a template in the preview", Polygon({{30, 30}, {30, 150}, {150, 150}, {150, 30}}), QRect(-12, -12, 200, 200)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TRecordingCanvas canvas(c.area);
        TFrame(c.lines).Draw(canvas, true, true);
        const auto texts = canvas.Texts();
        ASSERT_FALSE(texts.isEmpty());
        for (const auto& text : texts) {
            const QRect box = TextBox(canvas, text);
            EXPECT_TRUE(c.area.contains(box)) << text.text.toStdString() << " at " << box.x() << ',' << box.y();
            for (const auto& line : canvas.OfKind(Kind::Line)) {
                const bool dimension = text.text.startsWith(u'W') || text.text.startsWith(u'H');
                if (dimension && line.pen == DrawColour::Blue) {
                    EXPECT_FALSE(Strikes(line, box)) << text.text.toStdString() << " struck by a line at "
                                                     << line.points[0].x() << ',' << line.points[0].y();
                }
            }
        }
    }
}

// The label of an arc stands on the arc's apex, the point farthest from its
// chord, for arcs of any share of the circle and chords of any direction.
TEST(FrameLabels, ArcLabelStandsOnTheApex)
{
    const struct {
        const char* name;
        TLine arc;
        QPoint label; // top-left corner: the apex moved by (-3, -3)
    } cases[] = {
        {"a flat segment over a level chord", MakeArcLine({250, 100}, {50, 100}, 20, true), {147, 77}},
        {"a semicircle", MakeArcLine({250, 120}, {50, 120}, 100, true), {147, 17}},
        {"more than half a circle, bulging up", MakeArcLine({250, 150}, {50, 150}, 130, true), {147, 17}},
        {"more than half a circle, bulging down", MakeArcLine({50, 100}, {250, 100}, 150, true), {147, 247}},
        {"more than half a circle over an upright chord", MakeArcLine({300, 60}, {300, 240}, 140, true), {157, 147}},
        {"a slanted chord", MakeArcLine({200, 200}, {80, 40}, 50, true), {177, 87}},
        // Past the top of the panel the label is kept on it.
        {"an apex beyond the panel", MakeArcLine({250, 100}, {50, 100}, 140, true), {147, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TRecordingCanvas canvas(kPanel);
        TFrame({c.arc}).Draw(canvas, false, true);
        const auto texts = canvas.Texts();
        ASSERT_EQ(texts.size(), 1);
        EXPECT_EQ(texts[0].text, "弧1");
        EXPECT_EQ(texts[0].points[0], c.label);
    }
}
