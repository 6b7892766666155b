/*
 * Draws a window's profile bars once their coordinates are in pixels. DrawBar draws an arc bar as
 * outlines and a straight bar as a filled polygon. DrawMullion adds pointed ends to a straight
 * mitred mullion, and PointedEnds computes where those tips lie.
 */
#include "design/BarDraw.h"

#include "design/DrawBase.h"

#include <cmath>
#include <numbers>

TBar ScaleBar(const TBar& bar, double dv, double posX, double posY)
{
    TBar s = bar;
    s.L1 = ScaleLine(bar.L1, dv, posX, posY);
    s.L2 = ScaleLine(bar.L2, dv, posX, posY);
    return s;
}

void DrawBar(TCanvas& c, const TBar& bar, const QColor& fill)
{
    if (IsArc(bar.L2))
        DrawArcBar(c, bar.L1, bar.L2);
    else
        DrawBarPolygon(c, bar.L1, bar.L2, fill);
}

namespace {

TPointF Middle(TPointF a, TPointF b) { return {(a.X + b.X) / 2, (a.Y + b.Y) / 2}; }

}  // namespace

TPointedEnds PointedEnds(const TLine& L1, const TLine& L2)
{
    const TPointF m1 = Middle(L1.P1, L2.P1);
    const TPointF m2 = Middle(L1.P2, L2.P2);
    // The width at the P1 end sets how far both tips reach.
    const double half = GetDistance(L1.P1, L2.P1) / 2;
    // The first guess may point into the bar; the end lines L1.P1 → L2.P1
    // and L2.P2 → L1.P2 have the bar on their negative side.
    const auto outwards = [](TPointF guess, TPointF other, TPointF a, TPointF b) {
        // A guess on the negative side of the end line lies inside the bar, so the opposite point
        // is taken.
        return GetSide(guess, a, b) < 0 ? other : guess;
    };
    TPointedEnds tips;
    // A vertical edge has no slope, so the tips step straight up or down from the end middles.
    if (L1.P1.X == L1.P2.X) {
        tips.AtP1 = outwards({m1.X, m1.Y + half}, {m1.X, m1.Y - half}, L1.P1, L2.P1);
        tips.AtP2 = outwards({m2.X, m2.Y - half}, {m2.X, m2.Y + half}, L2.P2, L1.P2);
        return tips;
    }
    // With L1 (0,0)-(100,0) and L2 (0,20)-(100,20), alpha is 0 and half is 10, so the tips are
    // (-10,10) and (110,10).
    const double alpha = std::atan(GetSlope(L1.P1, L1.P2)) * 180 / std::numbers::pi;
    tips.AtP1 = outwards(GetPolarPoint(m1.X, m1.Y, alpha + 180, half),
                         GetPolarPoint(m1.X, m1.Y, alpha, half), L1.P1, L2.P1);
    tips.AtP2 = outwards(GetPolarPoint(m2.X, m2.Y, alpha, half),
                         GetPolarPoint(m2.X, m2.Y, alpha + 180, half), L2.P2, L1.P2);
    return tips;
}

void DrawMullion(TCanvas& c, const TBar& bar, const QColor& fill)
{
    // Arc mullions, and mullions whose LJoin is not J45, keep DrawBar's plain shape.
    if (IsArc(bar.L2) || bar.CutType.LJoin != J45) {
        DrawBar(c, bar, fill);
        return;
    }
    const TPointedEnds tips = PointedEnds(bar.L1, bar.L2);
    // The six corners run along L1, out to the P2 tip, back along L2, and out to the P1 tip.
    DrawFilledPolygon(c, {bar.L1.P1, bar.L1.P2, tips.AtP2, bar.L2.P2, bar.L2.P1, tips.AtP1},
                      DrawColour::Black, fill);
}
