#include "model/Ting.h"

#include <cmath>

namespace {

bool IsVertical(const TLine& line) { return line.P1.X == line.P2.X; }
bool IsHorizontal(const TLine& line) { return line.P1.Y == line.P2.Y; }

// The point at distance |r| from O towards P; NoPoint when P is the centre.
TPointF RadialPoint(TPointF O, TPointF P, double r)
{
    const double d = GetDistance(O, P);
    if (d == 0)
        return NoPoint;
    const double s = std::abs(r) / d;
    return {O.X + (P.X - O.X) * s, O.Y + (P.Y - O.Y) * s};
}

// Radius of the inner edge of an arc bar running with its ring. Its bulge
// faces out of the ring, so the inside of the ring lies within its circle
// whether the arc is less or more than half a circle.
double InnerArcRadius(const TBar& bar) { return bar.L1.Arc.R - bar.XC.Width; }

// Square corner of two connected straight bars under D90SYH or D90HYS: the
// through bar reaches the outer edge, the butting bar stops at its inner edge.
void ApplySquareCorner(TBar& p, TBar& c, TInsertType style)
{
    enum class Through { None, Pred, Cur };
    const bool pV = IsVertical(p.L1);
    const bool pH = IsHorizontal(p.L1);
    const bool cV = IsVertical(c.L1);
    const bool cH = IsHorizontal(c.L1);
    Through through = Through::None;
    if (style == D90SYH) {
        if (pV)
            through = Through::Pred;
        else if (cV)
            through = Through::Cur;
        else if (pH)
            through = Through::Cur;
        else if (cH)
            through = Through::Pred;
    } else if (style == D90HYS) {
        if (pH)
            through = Through::Pred;
        else if (pV)
            through = Through::Cur;
        else if (cV)
            through = Through::Pred;
    }
    if (through == Through::None)
        return;
    const TBar& t = through == Through::Pred ? p : c;
    const TBar& b = through == Through::Pred ? c : p;
    const auto q = IntersectStraightLines(GetInnerOffsetLine(t.L1, t.XC.Width),
                                          GetStraightLine(b.L1.P1, b.L1.P2));
    if (!q)
        return;  // the bars have an inner corner, so they are not parallel
    if (through == Through::Pred) {
        p.L2.P2 = *q;
        p.CutType.RJoin = JYK;
        c.L1.P1 = *q;
        c.CutType.LJoin = JCK;
    } else {
        c.L2.P1 = *q;
        c.CutType.LJoin = JYK;
        p.L1.P2 = *q;
        p.CutType.RJoin = JCK;
    }
}

void JoinStraightStraight(TBar& p, TBar& c, TInsertType style)
{
    if (SamePoint(p.L1.P2, c.L1.P1)) {
        const auto corner = IntersectStraightLines(GetInnerOffsetLine(p.L1, p.XC.Width),
                                                   GetInnerOffsetLine(c.L1, c.XC.Width));
        if (corner) {
            p.L2.P2 = *corner;
            c.L2.P1 = *corner;
            ApplySquareCorner(p, c, style);
            return;
        }
        // Collinear or folded-back bars have no inner corner: both ends are
        // cut square, which closes the inner edge for collinear bars.
    }
    p.L2.P2 = GetFreeEndInnerPoint(p.L1, p.L1.P2, p.XC.Width);
    c.L2.P1 = GetFreeEndInnerPoint(c.L1, c.L1.P1, c.XC.Width);
}

// The corner of a straight inner line with an offset circle nearest to the
// outline vertex; empty when the line misses the circle.
std::optional<TPointF> StraightArcCorner(const TBar& straight, const TBar& arc, double radius,
                                         TPointF vertex)
{
    return NearestPoint(IntersectStraightCircle(GetInnerOffsetLine(straight.L1, straight.XC.Width),
                                                arc.L1.Arc.O, radius),
                        vertex);
}

// When the inner line misses the offset circle (a tangent lost to rounding,
// or no corner at all) the ends are cut as at an unconnected corner.
void JoinStraightArc(TBar& p, TBar& c)
{
    const TArc& arc = c.L1.Arc;
    const double cw = c.XC.Width;
    if (SamePoint(p.L1.P2, c.L1.P1)) {
        const double r = arc.R - cw;
        if (const auto corner = StraightArcCorner(p, c, r, p.L1.P2)) {
            p.L2.P2 = *corner;
            c.L2.P1 = *corner;
            c.L2.Arc.R = r;
            return;
        }
    } else if (SamePoint(p.L1.P2, c.L1.P2)) {
        // c is traversed against its own direction.
        const double r = arc.R + cw;
        const auto corner = StraightArcCorner(p, c, r, p.L1.P2);
        p.L2.P2 = corner ? *corner : GetFreeEndInnerPoint(p.L1, p.L1.P2, p.XC.Width);
        c.L2.P2 = corner ? *corner : RadialPoint(arc.O, c.L1.P2, r);
        c.L2.Arc.R = r;
        return;
    }
    p.L2.P2 = GetFreeEndInnerPoint(p.L1, p.L1.P2, p.XC.Width);
    c.L2.P1 = GetRadialInnerPoint(c.L1, c.L1.P1, cw);
    c.L2.Arc.R = arc.R - cw;
}

void JoinArcStraight(TBar& p, TBar& c)
{
    const TArc& arc = p.L1.Arc;
    const double pw = p.XC.Width;
    if (SamePoint(p.L1.P2, c.L1.P1)) {
        const double r = arc.R - pw;
        if (const auto corner = StraightArcCorner(c, p, r, c.L1.P1)) {
            p.L2.P2 = *corner;
            c.L2.P1 = *corner;
            p.L2.Arc.R = r;
            return;
        }
    } else if (SamePoint(p.L1.P1, c.L1.P1)) {
        // p is traversed against its own direction.
        const double r = arc.R + pw;
        const auto corner = StraightArcCorner(c, p, r, c.L1.P1);
        p.L2.P1 = corner ? *corner : RadialPoint(arc.O, p.L1.P1, r);
        c.L2.P1 = corner ? *corner : GetFreeEndInnerPoint(c.L1, c.L1.P1, c.XC.Width);
        p.L2.Arc.R = r;
        return;
    }
    p.L2.P2 = GetRadialInnerPoint(p.L1, p.L1.P2, pw);
    p.L2.Arc.R = arc.R - pw;
    c.L2.P1 = GetFreeEndInnerPoint(c.L1, c.L1.P1, c.XC.Width);
}

void JoinArcArc(TBar& p, TBar& c)
{
    const double rp = InnerArcRadius(p);
    const double rc = InnerArcRadius(c);
    p.L2.Arc.R = rp;
    c.L2.Arc.R = rc;
    if (SamePoint(p.L1.P2, c.L1.P1)) {
        const auto corner = NearestPoint(IntersectCircles(p.L1.Arc.O, rp, c.L1.Arc.O, rc), p.L1.P2);
        if (corner) {
            p.L2.P2 = *corner;
            c.L2.P1 = *corner;
            return;
        }
    }
    p.L2.P2 = GetRadialInnerPoint(p.L1, p.L1.P2, p.XC.Width);
    c.L2.P1 = GetRadialInnerPoint(c.L1, c.L1.P1, c.XC.Width);
}

}  // namespace

TBar MakeBar(const TXC& xc, int rIndex, const TLine& line, bool isFT)
{
    TBar bar;
    bar.RIndex = rIndex;
    bar.XC = xc;
    bar.L1 = line;
    bar.L2 = line;
    bar.isFT = isFT;
    return bar;
}

void BuildFrame(TBarArr& bars, TInsertType style)
{
    if (bars.size() == 1)
        BuildSingleBarFrame(bars[0]);
    else
        BuildJoinedFrame(bars, style);
}

void BuildJoinedFrame(TBarArr& bars, TInsertType style)
{
    const qsizetype n = bars.size();
    if (n < 2)
        return;
    for (qsizetype i = 0; i < n; ++i) {
        const qsizetype pi = i == 0 ? n - 1 : i - 1;
        // Each corner works on copies taken now; earlier corners may already
        // have moved the far ends of these bars.
        TBar p = bars[pi];
        TBar c = bars[i];
        p.CutType.RJoin = J45;
        c.CutType.LJoin = J45;
        const bool pArc = IsArc(p.L1);
        const bool cArc = IsArc(c.L1);
        if (!pArc && !cArc)
            JoinStraightStraight(p, c, style);
        else if (!pArc)
            JoinStraightArc(p, c);
        else if (!cArc)
            JoinArcStraight(p, c);
        else
            JoinArcArc(p, c);
        bars[pi] = p;
        bars[i] = c;
    }
}

void BuildSingleBarFrame(TBar& bar)
{
    const double w = bar.XC.Width;
    bar.L2.P1 = GetRadialInnerPoint(bar.L1, bar.L1.P1, w);
    bar.L2.P2 = GetRadialInnerPoint(bar.L1, bar.L1.P2, w);
    if (IsArc(bar.L1))
        bar.L2.Arc.R = bar.L1.Arc.R - w;
    bar.CutType = {JYK, JYK};
}

TStraightLine GetInnerOffsetLine(const TLine& line, double W)
{
    TStraightLine inner;
    if (IsVertical(line)) {
        inner.Vertical = true;
        inner.X = line.P2.Y > line.P1.Y ? line.P1.X + W : line.P1.X - W;
        return inner;
    }
    inner.K = GetSlope(line.P1, line.P2);
    const auto [b1, b2] = GetParallelIntercepts(inner.K, GetIntercept(line.P1, inner.K), W);
    const TPointF probe{1, inner.K + b1};
    inner.B = GetSide(probe, line.P1, line.P2) >= 0 ? b2 : b1;
    return inner;
}

TPointF GetInnerCorner(const TBar& p, const TBar& c)
{
    const auto corner = IntersectStraightLines(GetInnerOffsetLine(p.L1, p.XC.Width),
                                               GetInnerOffsetLine(c.L1, c.XC.Width));
    return corner ? *corner : NoPoint;
}

TPointF GetFreeEndInnerPoint(const TLine& line, TPointF P, double W)
{
    if (IsVertical(line))
        return line.P1.Y >= line.P2.Y ? TPointF{P.X - W, P.Y} : TPointF{P.X + W, P.Y};
    if (IsHorizontal(line))
        return line.P1.X >= line.P2.X ? TPointF{P.X, P.Y + W} : TPointF{P.X, P.Y - W};
    const double k = GetSlope(line.P1, line.P2);
    const double normal = -1 / k;
    TStraightLine foot;
    foot.K = normal;
    foot.B = GetIntercept(P, normal);
    const auto point = IntersectStraightLines(GetInnerOffsetLine(line, W), foot);
    return point ? *point : NoPoint;
}

TPointF GetRadialInnerPoint(const TLine& line, TPointF P, double W)
{
    if (!IsArc(line))
        return GetFreeEndInnerPoint(line, P, W);
    const TArc& arc = line.Arc;
    if (line.P1.X != line.P2.X || arc.O.X == P.X)
        return RadialPoint(arc.O, P, arc.R - W);
    const double side = GetSide(arc.O, line.P1, line.P2);
    // Vertical chord: the radial line is cut at the chord shifted by W.
    const bool plus = (side >= 0 && line.P1.Y >= line.P2.Y) || (side < 0 && line.P1.Y < line.P2.Y);
    const double x = plus ? line.P1.X + W : line.P1.X - W;
    return {x, arc.O.Y + (P.Y - arc.O.Y) * (x - arc.O.X) / (P.X - arc.O.X)};
}
