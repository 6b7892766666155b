/*
 * Turns the designer's drags into outline lines and paints the designer panel. ToolTarget bends
 * the pointer to the tool and ToolBulge sizes an arc's rise from its chord. ToolLine applies both
 * to a finished drag after snapping the release point, and DrawDesignerScene applies them to the
 * pointer for the rubber line, without snapping.
 */
#include "design/FrameDesignTool.h"

#include "design/DrawBase.h"

#include <cmath>
#include <numbers>

namespace {

bool IsArcTool(int tool) { return tool == ftSemicircle || tool == ftQuarter; }
// Relies on the enum order: 101 to 104 are the four straight tools, the closing line among them.
bool IsLineTool(int tool) { return tool >= ftHorizontal && tool <= ftClosing; }

} // namespace

TPointF ToolTarget(int tool, TPointF start, TPointF pointer)
{
    switch (tool) {
    case ftHorizontal:
        return {pointer.X, start.Y};
    case ftVertical:
        return {start.X, pointer.Y};
    default:
        return pointer;
    }
}

double ToolBulge(int tool, double d)
{
    if (tool == ftSemicircle)
        return d / 2;
    // For a quarter circle the chord d is R √2, so the rise R − R cos 45° works out to this; d 100
    // gives R 70.71 and rise 20.71.
    if (tool == ftQuarter)
        return (2 - std::numbers::sqrt2) * d / 2 / std::numbers::sqrt2;
    return 0;
}

std::optional<TLine> ToolLine(const TFrame& frame, int tool, TPointF start, TPointF release)
{
    const TPointF near = frame.GetNearPoint(release.X, release.Y);
    // A snapped end wins over the tool, so a horizontal line released near an existing end may
    // come out slanted.
    const TPointF end = near != NoPoint ? near : ToolTarget(tool, start, release);
    if (IsLineTool(tool)) {
        // A click without a drag would add a side of no length.
        if (end == start)
            return std::nullopt;
        TLine line = MakeLine(start.X, start.Y, end.X, end.Y);
        // Closing lines get no IsHas, so Draw shows them dotted and SetClTb gives them no profile
        // row.
        line.IsHas = tool != ftClosing;
        return line;
    }
    if (!IsArcTool(tool))
        return std::nullopt;
    const double bulge = ToolBulge(tool, GetDistance(start, end));
    if (GetArcCentre(start, end, bulge) == NoPoint)
        return std::nullopt;
    return MakeArcLine(start, end, bulge, true);
}

void DrawDesignerScene(TCanvas& canvas, const TFrame& frame, const TDesignerScene& scene)
{
    canvas.SetPen(DrawColour::White);
    canvas.SetBrush(DrawColour::White);
    canvas.Rectangle({0, 0}, {scene.size.width(), scene.size.height()});
    canvas.ResetPenAndBrush();
    frame.Draw(canvas, true, false);
    if (scene.pointer == NoPoint)
        return;
    const TPointF p = scene.pointer;
    DrawStyledLine(canvas, {0, p.Y}, {double(scene.size.width()), p.Y}, DrawColour::Green, TPenStyle::Dot, 1);
    DrawStyledLine(canvas, {p.X, 0}, {p.X, double(scene.size.height())}, DrawColour::Green, TPenStyle::Dot, 1);
    if (!scene.dragging)
        return;
    const TPointF target = ToolTarget(scene.tool, scene.start, p);
    if (IsArcTool(scene.tool)) {
        const double bulge = ToolBulge(scene.tool, GetDistance(scene.start, p));
        if (GetArcCentre(scene.start, p, bulge) != NoPoint)
            DrawStyledArc(canvas, MakeArcLine(scene.start, p, bulge, true), TPenStyle::Solid, DrawColour::Black, 2);
    } else if (scene.tool == ftClosing) {
        DrawStyledLine(canvas, scene.start, target, DrawColour::Green, TPenStyle::Dot, 2);
    } else if (IsLineTool(scene.tool)) {
        DrawStyledLine(canvas, scene.start, target, DrawColour::Black, TPenStyle::Solid, 2);
    }
    // The guide is sought from the raw pointer but drawn to the target.
    const TPointF far = frame.GetFarPoint(p.X, p.Y);
    if (far != NoPoint)
        DrawStyledLine(canvas, far, target, DrawColour::Red, TPenStyle::Dot, 2);
}
