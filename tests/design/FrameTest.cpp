/*
 * Checks TFrame, the designer's outline of lines. Lines added one at a time or passed all at once
 * yield width, height and arc parameters from the distinct coordinates in ascending order, and
 * Undo takes the last line back with its parameters. GetNearPoint and GetFarPoint find the ends
 * that drags snap to. Draw is checked through the recording canvas's text trace: profiled sides,
 * closing lines, end marks, blue dimension lines and red side numbers.
 */
#include "design/FramDsg.h"
#include "design/RecordingCanvas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

// Outlines in designer pixels, drawn counter-clockwise from the left side.
TRegion Rectangle() { return MakeRectRegion(50, 40, 250, 200); }

// The rectangle with its top replaced by an arc of `rise` over the chord.
TRegion ArchedTop(double rise)
{
    TRegion lines = Rectangle();
    // The top line is replaced by an arc over the same chord, from (250, 40) to (50, 40).
    lines[3] = MakeArcLine({250, 40}, {50, 40}, rise, true);
    return lines;
}

// Left side, bottom, and a semicircle closing on the right (chord upright).
TRegion SemicircleRight()
{
    // The upright chord runs 200 pixels from (150, 240) to (150, 40), and a rise of 100 makes the
    // arc a semicircle whose apex reaches x 250.
    return {MakeLine(50, 40, 50, 240), MakeLine(50, 240, 150, 240), MakeArcLine({150, 240}, {150, 40}, 100, true)};
}

// Names values by prefix and index from 0 (W0, W1, …), matching the parameter lists TFrame builds.
TPrms Named(const char* prefix, std::initializer_list<double> values)
{
    TPrms prms;
    for (double v : values)
        prms.append({QLatin1String(prefix) + QString::number(prms.size()), v});
    return prms;
}

// Arc heights are numbered from 1 (弧高1, 弧高2, …).
TPrms Arcs(std::initializer_list<double> heights)
{
    TPrms prms;
    for (double h : heights)
        prms.append({QStringLiteral("弧高") + QString::number(prms.size() + 1), h});
    return prms;
}

} // namespace

// A semicircle adds its apex coordinate to the parameters: the arched top rises to 40 − 100 = −60,
// which sorts first in H, and the right semicircle reaches x 250. A segmental arch adds only its
// arc height. In the slanted case, the repeated coordinates collapse and the rest are sorted.
TEST(Frame, SizeParametersFollowTheLines)
{
    const struct {
        const char* name;
        TRegion lines;
        TPrms W, H, A;
    } cases[] = {
        {"rectangle", Rectangle(), Named("W", {50, 250}), Named("H", {40, 200}), {}},
        {"semicircular top adds its apex height", ArchedTop(100), Named("W", {50, 250}), Named("H", {-60, 40, 200}),
         Arcs({100})},
        {"semicircle on an upright chord adds its apex width", SemicircleRight(), Named("W", {50, 150, 250}),
         Named("H", {40, 240}), Arcs({100})},
        {"segmental arch is only an arc height", ArchedTop(30), Named("W", {50, 250}), Named("H", {40, 200}),
         Arcs({30})},
        {"arcs are numbered in line order",
         {MakeArcLine({50, 200}, {50, 40}, 20, true), MakeLine(50, 40, 250, 40), MakeArcLine({250, 40}, {250, 200}, 35, false),
          MakeLine(250, 200, 50, 200)},
         Named("W", {50, 250}), Named("H", {40, 200}), Arcs({20, 35})},
        {"distinct values ascending", {MakeLine(250, 200, 50, 40), MakeLine(50, 40, 120, 300), MakeLine(120, 300, 250, 200)},
         Named("W", {50, 120, 250}), Named("H", {40, 200, 300}), {}},
        {"no lines", {}, {}, {}, {}},
    };
    for (const auto& c : cases) {
        TFrame frame;
        for (const TLine& line : c.lines)
            frame.AddLine(line);
        EXPECT_EQ(frame.WPrms(), c.W) << c.name;
        EXPECT_EQ(frame.HPrms(), c.H) << c.name;
        EXPECT_EQ(frame.APrms(), c.A) << c.name;
        EXPECT_EQ(frame.Region(), c.lines) << c.name;
        EXPECT_EQ(frame.LinesCount(), c.lines.size()) << c.name;
        // Building the frame from the whole region at once must give the same height parameters as
        // adding the lines one by one.
        EXPECT_EQ(TFrame(c.lines).HPrms(), c.H) << c.name << ": built at once";
    }
}

TEST(Frame, UndoRemovesTheLastLineAndItsParameters)
{
    TFrame frame;
    // Undo on an empty frame leaves it empty.
    frame.Undo();
    EXPECT_EQ(frame.LinesCount(), 0);
    for (const TLine& line : ArchedTop(100))
        frame.AddLine(line.P1, line.P2, line.Arc, line.IsHas);
    frame.Undo();
    // Dropping the arc also drops its apex height of −60 and its arc height.
    EXPECT_EQ(frame.Region(), Rectangle().mid(0, 3));
    EXPECT_EQ(frame.HPrms(), Named("H", {40, 200}));
    EXPECT_TRUE(frame.APrms().isEmpty());
}

TEST(Frame, NearPointSnapsToTheFirstEndCloserThanEight)
{
    // A point snaps only when its distance is strictly under 8. For example, (55, 45) is 7.07 from
    // (50, 40), while (50, 48) is exactly 8 away and gets NoPoint.
    TFrame frame(Rectangle());
    const struct {
        double x, y;
        TPointF expected;
    } cases[] = {
        {55, 45, {50, 40}},     // 7.07 from the corner
        {50, 47.9, {50, 40}},
        {50, 48, NoPoint},      // exactly 8 is too far
        {253, 198, {250, 200}}, // the right side's P1 comes before the bottom's P2
        {150, 120, NoPoint},
    };
    for (const auto& c : cases)
        EXPECT_EQ(frame.GetNearPoint(c.x, c.y), c.expected) << c.x << ", " << c.y;
    EXPECT_EQ(TFrame().GetNearPoint(50, 40), NoPoint);
}

TEST(Frame, FarPointSharesAnExactCoordinate)
{
    // A far point needs an exactly equal X or Y. Lines are searched in order, each P1 before its
    // P2. So (50.5, 199.5) gets NoPoint, although it lies close to (50, 200).
    TFrame frame({MakeLine(50, 40, 50, 200), MakeLine(50, 200, 250, 120)});
    const struct {
        double x, y;
        TPointF expected;
    } cases[] = {
        {50, 999, {50, 40}},   // same X: the first line's P1
        {999, 200, {50, 200}}, // same Y: the first line's P2
        {250, 0, {250, 120}},
        {999, 120, {250, 120}},
        {50.5, 199.5, NoPoint},
    };
    for (const auto& c : cases)
        EXPECT_EQ(frame.GetFarPoint(c.x, c.y), c.expected) << c.x << ", " << c.y;
}

namespace {

// Left and right sides, a closing bottom line and an arched top of 20.
TFrame DrawnFrame()
{
    // The bottom is made a closing line, and the top is a segmental arc of 20.
    TRegion lines = ArchedTop(20);
    lines[1].IsHas = false;
    return TFrame(lines);
}

QStringList Trace(const std::function<void(TCanvas&)>& draw)
{
    TRecordingCanvas canvas;
    draw(canvas);
    return canvas.Trace();
}

qsizetype CountStarting(const QStringList& trace, const char* prefix)
{
    return std::count_if(trace.begin(), trace.end(), [&](const QString& l) { return l.startsWith(QLatin1String(prefix)); });
}

} // namespace

// Without notes, only the profiled lines are drawn, black, 2 wide and solid, with the arc as an
// arc primitive; the closing bottom is left out. With notes, every line, the closing one included,
// gets a red mark from 2 before to 3 after each end. The closing line is drawn dotted and 1 wide,
// and blue dimension lines run 40 pixels outside the left and top sides.
TEST(Frame, DrawsSidesSolidAndClosingLinesOnlyWithNotes)
{
    const TFrame frame = DrawnFrame();
    const QStringList plain = Trace([&](TCanvas& c) { frame.Draw(c, false, false); });
    EXPECT_EQ(plain,
              (QStringList{"line 50 40 50 200 pen=#000000 width=2 style=solid",
                           "line 250 200 250 40 pen=#000000 width=2 style=solid",
                           plain.value(2)}));
    EXPECT_TRUE(plain.value(2).startsWith(QLatin1String("arc ")) && plain.value(2).endsWith(QLatin1String("pen=#000000 width=2 style=solid")))
        << plain.value(2).toStdString();

    const QStringList noted = Trace([&](TCanvas& c) { frame.Draw(c, true, false); });
    EXPECT_EQ(CountStarting(noted, "rect "), 8) << "a mark at both ends of every line";
    EXPECT_TRUE(noted.contains(QStringLiteral("rect 48 38 53 43 pen=#ff0000 brush=#ff0000 style=solid")));
    EXPECT_TRUE(noted.contains(QStringLiteral("line 50 200 250 200 pen=#000000 width=1 style=dot")));
    EXPECT_TRUE(noted.contains(QStringLiteral("line 10 40 10 200 pen=#0000ff width=1 style=solid")));
    EXPECT_TRUE(noted.contains(QStringLiteral("line 50 10 250 10 pen=#0000ff width=1 style=solid")));
    EXPECT_EQ(CountStarting(noted, "text "), 2);
    EXPECT_TRUE(std::any_of(noted.begin(), noted.end(), [](const QString& l) { return l.endsWith(QLatin1String("\"H1\"")); }));
    EXPECT_TRUE(std::any_of(noted.begin(), noted.end(), [](const QString& l) { return l.endsWith(QLatin1String("\"W1\"")); }));
}

TEST(Frame, NumbersTheSidesInRed)
{
    const TFrame frame = DrawnFrame();
    const QStringList trace = Trace([&](TCanvas& c) { frame.Draw(c, false, true); });
    // Each number stands at its line's middle moved by (−3, −3): the left side's middle (50, 120)
    // gives (47, 117). The arc's apex is (150, 20). Closing lines take no number, so the arc, the
    // fourth line, is 弧3.
    EXPECT_TRUE(trace.contains(QStringLiteral("text 47 117 color=#ff0000 \"1\"")));
    EXPECT_TRUE(trace.contains(QStringLiteral("text 247 117 color=#ff0000 \"2\"")));
    // On the apex of the arc, 20 above its chord.
    EXPECT_TRUE(trace.contains(QStringLiteral("text 147 17 color=#ff0000 \"弧3\""))) << trace.join(u'\n').toStdString();
    EXPECT_EQ(CountStarting(trace, "text "), 3) << "the closing line has no number";
}
