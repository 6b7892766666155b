/*
 * Checks the frame designer's drag tools and its scene drawing. ToolLine turns a drag start and
 * release into the line a tool would add. A release near an existing end snaps to that end, and a
 * zero-length drag or no tool gives nothing. DrawDesignerScene draws the cross-hair, the frame's
 * sides, the rubber line while dragging and a red guide to an end sharing the pointer's
 * coordinate. The scene tests pick strokes out of the recorded canvas by exact pen colour, style
 * and width.
 */
#include "design/FrameDesignTool.h"
#include "design/RecordingCanvas.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Left side and bottom of a frame being drawn.
TFrame TwoSides() { return TFrame({MakeLine(50, 40, 50, 200), MakeLine(50, 200, 250, 200)}); }

// Wraps a QRgb so expected pens compare as QColor values.
QColor Colour(QRgb rgb) { return QColor(rgb); }

} // namespace

TEST(FrameDesignTool, ReleasedDragGivesTheLineOfItsTool)
{
    const TFrame frame = TwoSides();
    // The snap case releases at (54, 45), which is √41 ≈ 6.4 from the left side's end (50, 40), so
    // the line ends there although the horizontal tool would keep Y 100. A semicircle's rise is
    // half the chord: 100 / 2 = 50. A quarter circle on a chord of 100 has radius 100/√2 ≈ 70.7
    // and rises 70.7 − 50 ≈ 20.7, which is the expression given.
    const struct {
        const char* name;
        int tool;
        TPointF start, release;
        std::optional<TLine> line;
    } cases[] = {
        {"horizontal keeps the start's Y", ftHorizontal, {100, 100}, {180, 113}, MakeLine(100, 100, 180, 100)},
        {"vertical keeps the start's X", ftVertical, {100, 100}, {107, 20}, MakeLine(100, 100, 100, 20)},
        {"free line ends at the pointer", ftFree, {100, 100}, {180, 20}, MakeLine(100, 100, 180, 20)},
        {"a release near an end snaps to it, whatever the tool", ftHorizontal, {250, 200}, {54, 45},
         MakeLine(250, 200, 50, 40)},
        {"closing line has no profile", ftClosing, {250, 100}, {120, 20},
         [] { TLine l = MakeLine(250, 100, 120, 20); l.IsHas = false; return l; }()},
        {"semicircle bulges by half the chord", ftSemicircle, {250, 40}, {150, 40}, MakeArcLine({250, 40}, {150, 40}, 50, true)},
        {"quarter circle", ftQuarter, {250, 100}, {150, 100},
         MakeArcLine({250, 100}, {150, 100}, (2 - std::sqrt(2.0)) * 100 / 2 / std::sqrt(2.0), true)},
        {"no tool adds nothing", ftNone, {100, 100}, {180, 20}, std::nullopt},
        {"a click without a drag adds nothing", ftFree, {100, 100}, {100, 100}, std::nullopt},
        {"an arc without a chord adds nothing", ftSemicircle, {120, 120}, {120, 120}, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ToolLine(frame, c.tool, c.start, c.release), c.line) << c.name;
}

TEST(FrameDesignTool, SceneShowsCrossHairRubberLineAndFarPointGuide)
{
    const TFrame frame = TwoSides();
    TRecordingCanvas idle;
    // Idle scene: the pointer is at (120, 200), there is no drag and no tool.
    DrawDesignerScene(idle, frame, {QSize(376, 288), {120, 200}, false, ftNone, {}});
    TRecordingCanvas dragging;
    // Dragging with the vertical tool from the bottom's right end (250, 200) to the pointer (250,
    // 120).
    DrawDesignerScene(dragging, frame, {QSize(376, 288), {250, 120}, true, ftVertical, {250, 200}});

    // Collects the point lists of line primitives whose pen, style and width all match exactly.
    auto lines = [](const TRecordingCanvas& c, QColor pen, TPenStyle style, int width) {
        QVector<QVector<QPoint>> found;
        for (const auto& p : c.OfKind(TRecordingCanvas::Kind::Line))
            if (p.pen == pen && p.style == style && p.width == width)
                found << p.points;
        return found;
    };
    const QColor green = Colour(qRgb(0, 128, 0));
    const QColor red = Colour(qRgb(255, 0, 0));
    // The cross-hair is a pair of green dotted 1-pixel lines through the pointer, spanning the
    // whole 376 × 288 panel.
    EXPECT_EQ(lines(idle, green, TPenStyle::Dot, 1),
              (QVector<QVector<QPoint>>{{{0, 200}, {376, 200}}, {{120, 0}, {120, 288}}}));
    // Not dragging: the two sides but no rubber line, and no guide.
    EXPECT_EQ(lines(idle, Qt::black, TPenStyle::Solid, 2).size(), 2);
    EXPECT_TRUE(lines(idle, red, TPenStyle::Dot, 2).isEmpty());

    // The rubber line runs up from the start; the bottom's right end shares
    // the pointer's X and guides the line.
    const auto rubber = lines(dragging, Qt::black, TPenStyle::Solid, 2);
    // Three lines: the two frame sides plus the rubber line, which is drawn after them.
    ASSERT_EQ(rubber.size(), 3);
    EXPECT_EQ(rubber.last(), (QVector<QPoint>{{250, 200}, {250, 120}}));
    EXPECT_EQ(lines(dragging, red, TPenStyle::Dot, 2), (QVector<QVector<QPoint>>{{{250, 200}, {250, 120}}}));
}

TEST(FrameDesignTool, ClosingRubberLineIsGreenDotted)
{
    TRecordingCanvas c;
    // An empty frame with the closing tool: the rubber line from (100, 100) to the pointer is
    // green dotted rather than black solid.
    DrawDesignerScene(c, TFrame(), {QSize(376, 288), {300, 20}, true, ftClosing, {100, 100}});
    bool found = false;
    for (const auto& p : c.OfKind(TRecordingCanvas::Kind::Line))
        found = found || (p.points == QVector<QPoint>{{100, 100}, {300, 20}} && p.pen == QColor(0, 128, 0) &&
                          p.style == TPenStyle::Dot && p.width == 2);
    EXPECT_TRUE(found);
}
