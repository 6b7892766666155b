/*
 * Draws the editor's overlays on a TCanvas: selection outlines, scaled with the view's dv and
 * origin, and the pointer cross. Each function sets its own pen and colours and returns the canvas
 * to pen black and brush white.
 */
#include "design/DesignOverlay.h"

#include "design/DrawBase.h"
#include "model/WindoorRegion.h"

namespace {

const int kSelectionWidth = 3;

void Outline(TCanvas& c, const TRegion& lines, const TDesignView& view, const QColor& colour)
{
    for (const TLine& line : lines)
        DrawStyledEdge(c, ScaleLine(line, view.dv, view.posX, view.posY), TPenStyle::Solid, colour, kSelectionWidth);
}

} // namespace

// Both indices are range-checked, so -1 draws nothing. The mullion outline is closed as L1, a
// straight side from L1's end to L2's end, L2, then back from L2's start to L1's start.
void DrawSelection(TCanvas& c, const TWindoor& win, const TDesignView& view)
{
    if (win.f_Ri >= 0 && win.f_Ri < win.f_Regions.size())
        Outline(c, win.f_Regions[win.f_Ri], view, DrawColour::Red);
    if (win.f_Ti >= 0 && win.f_Ti < win.TS.size()) {
        const TBar& bar = win.TS[win.f_Ti];
        Outline(c, {bar.L1, StraightLine(bar.L1.P2, bar.L2.P2), bar.L2, StraightLine(bar.L2.P1, bar.L1.P1)}, view,
                DrawColour::Green);
    }
}

// The labels come from the model point under the pointer: the width label sits at y 5, and the
// height label at x 5, 12 pixels above the horizontal line.
void DrawCross(TCanvas& c, const TWindoor& win, const TDesignView& view, QPoint pointer, QRect area)
{
    const TPointF model = view.ToModel(pointer);
    c.SetPen(DrawColour::Green);
    c.SetFontColour(DrawColour::Green);
    c.DrawLine({pointer.x(), area.top()}, {pointer.x(), area.bottom()});
    c.TextOut({pointer.x(), 5}, win.GetWPercent(model.X));
    c.DrawLine({area.left(), pointer.y()}, {area.right(), pointer.y()});
    c.TextOut({5, pointer.y() - 12}, win.GetHPercent(model.Y));
    c.SetFontColour(DrawColour::Black);
    c.ResetPenAndBrush();
}
