/*
 * Checks that dimension labels are never struck through by dimension lines. It draws a window with
 * chains of several segments and a coupled composite, then tests each label's box, built from the
 * recorded text position, its measured width and kDimensionTextHeight, against every long blue
 * line on the recording canvas. Both number and name labels are tried.
 */
#include "DrawTestWindows.h"
#include "design/DrawBase.h"

#include <QLineF>
#include <gtest/gtest.h>

using namespace drawtest;

namespace {

// The dimension lines drawn: blue and longer than the ticks at their ends.
QVector<QLineF> DimensionLines(const TRecordingCanvas& c)
{
    QVector<QLineF> lines;
    for (const auto& p : c.OfKind(TRecordingCanvas::Kind::Line)) {
        const QLineF line(p.points[0], p.points[1]);
        // Ticks are 10 long and slashes √(10²+6²) ≈ 11.7, so more than 12 keeps only the dimension
        // lines themselves.
        if (p.pen == DrawColour::Blue && line.length() > 12)
            lines << line;
    }
    return lines;
}

bool Crosses(const QLineF& line, const QRectF& box)
{
    // An end inside the box counts as a strike even without crossing an edge.
    if (box.contains(line.p1()) || box.contains(line.p2()))
        return true;
    const QLineF edges[] = {{box.topLeft(), box.topRight()}, {box.topRight(), box.bottomRight()},
                            {box.bottomRight(), box.bottomLeft()}, {box.bottomLeft(), box.topLeft()}};
    for (const QLineF& e : edges)
        if (line.intersects(e, nullptr) == QLineF::BoundedIntersection)
            return true;
    return false;
}

void ExpectLabelsBesideTheirLines(const TRecordingCanvas& c)
{
    const QVector<QLineF> lines = DimensionLines(c);
    ASSERT_FALSE(lines.isEmpty());
    for (const auto& t : c.Texts()) {
        // The label box starts at its recorded point and reaches down by the fixed text height.
        const QRectF box(t.points[0], QSizeF(c.TextWidth(t.text), kDimensionTextHeight));
        for (const QLineF& line : lines)
            EXPECT_FALSE(Crosses(line, box)) << t.text.toStdString() << " at " << t.points[0].x() << ","
                                             << t.points[0].y() << " struck by a dimension line";
    }
}

} // namespace

// Chains of several segments in both directions, with the overall
// dimensions beyond them, as numbers and as names.
TEST(DimensionLabels, StandBesideTheirLinesNeverStruckThrough)
{
    TWindoor win = FramedWindow(1200, 1500);
    AddVerticalMullion(win, 600, 0);
    win.SelRegion(300, 700);
    AddHorizontalMullion(win, 900, win.f_Ri);
    for (bool numbers : {true, false}) {
        SCOPED_TRACE(numbers ? "numbers" : "names");
        TDrawOptions options;
        // bzIsNum picks number labels, while false selects name labels.
        options.bzIsNum = numbers;
        ExpectLabelsBesideTheirLines(DrawWindow(win, options));
    }
    TRecordingCanvas composite;
    // Couples two windows into a composite with its own chains.
    Coupled({0, 1}).Draw(composite, {10, 10}, 5, true, 0);
    SCOPED_TRACE("composite");
    ExpectLabelsBesideTheirLines(composite);
}
