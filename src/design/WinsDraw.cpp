// Drawing of a composite window: its rectangles and coupling bars, its own
// dimension chains when it joins several windows, then each window in its
// rectangle and the selection on top.
#include "design/DimensionChain.h"
#include "design/DrawBase.h"
#include "model/UWins.h"

void TWins::Draw(TCanvas& _canvas, TPointF _ps, double dv, bool _drawBZ, int _blColor, bool _outlineFilledRects) const
{
    // An empty view gives no positive scale.
    if (!(dv > 0))
        return;
    const auto px = [&](double x, double y) { return ToPixel(x / dv + _ps.X, y / dv + _ps.Y); };

    QVector<bool> filled(f_Rect.size(), false);
    for (const auto& win : f_wins)
        if (win->f_Index >= 0 && win->f_Index < f_Rect.size())
            filled[win->f_Index] = true;
    for (qsizetype i = 0; i < f_Rect.size(); ++i) {
        if (filled[i] && !_outlineFilledRects)
            continue;
        const TRectF& r = f_Rect[i];
        // Filled with whatever brush the canvas holds: white unless the
        // caller chose otherwise.
        _canvas.SetPen(DrawColour::Teal, 1, TPenStyle::Dot);
        _canvas.Rectangle(px(r.px, r.py), px(r.ex, r.ey), true);
        _canvas.ResetPenAndBrush();
    }
    for (const TBar& bar : f_PJL) {
        _canvas.SetPen(DrawColour::CouplingBar);
        _canvas.SetBrush(DrawColour::CouplingBar);
        _canvas.Rectangle(px(bar.L1.P1.X, bar.L1.P1.Y), px(bar.L2.P2.X, bar.L2.P2.Y), true);
        _canvas.ResetPenAndBrush();
    }

    // One window carries its own dimensions; several are measured as a whole.
    const bool single = f_wins.size() == 1;
    if (_drawBZ && !single) {
        DrawDimensionChain(_canvas, GetDemoVLine(), DimVertical, dv, _ps, {true, QString(), f_height});
        DrawDimensionChain(_canvas, GetDemoHLine(), DimHorizontal, dv, _ps, {true, QString(), f_width});
    }

    for (const auto& win : f_wins) {
        if (win->f_Index < 0 || win->f_Index >= f_Rect.size())
            continue;
        const QPoint at = px(f_Rect[win->f_Index].px, f_Rect[win->f_Index].py);
        win->Draw(_canvas, at.x(), at.y(), dv, _drawBZ && single, false, true, _blColor);
    }

    if (f_Index < 0 || f_Index >= f_Rect.size())
        return;
    const TRectF& sel = f_Rect[f_Index];
    const TPointF corners[] = {{sel.px, sel.py}, {sel.ex, sel.py}, {sel.ex, sel.ey}, {sel.px, sel.ey}};
    for (int k = 0; k < 4; ++k) {
        DrawStyledLine(_canvas, ScalePoint(corners[k], dv, _ps.X, _ps.Y),
                       ScalePoint(corners[(k + 1) % 4], dv, _ps.X, _ps.Y), DrawColour::Red,
                       TPenStyle::Dot, 1);
    }
}
