/*
 * Resizes a composite to a new width and height in whole units. There is one TAxisMap per axis. It
 * scales each coordinate by the ratio of new to old length and rounds it. Edges of coupling bars
 * are the exception: they are placed around the bar's scaled centre, so the bar keeps its width.
 * Rectangles and coupling bars are mapped through these maps. Each window is rebuilt at its new
 * cell size by TWinCopy, and the losses are collected in window order.
 */
#include "storage/WinsResize.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kSame = 1e-6;

// Moves positions along one side from the old length to the new. An edge of
// a coupling bar stays at half the bar's width from the bar's moved centre,
// so the bar keeps its profile width.
class TAxisMap {
public:
    // An old length of zero or below leaves the scale at 1, so coordinates are only rounded.
    TAxisMap(double oldLength, int newLength) : m_scale(oldLength > 0 ? newLength / oldLength : 1) {}

    void AddBar(double lowEdge, double highEdge)
    {
        m_bars.append({lowEdge, highEdge});
    }

    // Example: old length 2000 and new 3000 give scale 1.5. Bar edges 990 and 1010 have half 10
    // and centre round(1500) = 1500, so they map to 1490 and 1510. A plain 600 maps to 900.
    double operator()(double v) const
    {
        for (const TEdges& bar : m_bars) {
            const double half = (bar.high - bar.low) / 2;
            const double centre = Scaled(bar.low + half);
            // The first bar with an edge within kSame of v decides the result; all other values
            // are scaled.
            if (std::abs(v - bar.low) < kSame)
                return centre - half;
            if (std::abs(v - bar.high) < kSame)
                return centre + half;
        }
        return Scaled(v);
    }

private:
    struct TEdges {
        double low;
        double high;
    };

    double Scaled(double v) const { return std::round(v * m_scale); }

    double m_scale;
    QVector<TEdges> m_bars;
};

bool IsVertical(const TLine& l)
{
    return std::abs(l.P1.X - l.P2.X) < kSame;
}

TPointF MapPoint(const TPointF& p, const TAxisMap& x, const TAxisMap& y)
{
    return {x(p.X), y(p.Y)};
}

} // namespace

bool AnyLost(const QVector<TWinCopyLosses>& lost)
{
    return std::any_of(lost.cbegin(), lost.cend(), [](const TWinCopyLosses& l) { return !l.IsEmpty(); });
}

TWins ResizeWins(const TWins& _old, int _W, int _H, QVector<TWinCopyLosses>* _lost)
{
    // Stored composites carry their size; the drawing extent serves for any
    // that do not.
    TAxisMap x(_old.f_width > 0 ? _old.f_width : _old.f_endX, _W);
    TAxisMap y(_old.f_height > 0 ? _old.f_height : _old.f_endY, _H);
    for (const TBar& bar : _old.f_PJL) {
        // A bar's direction is judged from its edge L1. A vertical bar adds the x positions of its
        // two edges, and any other bar adds their y positions.
        if (IsVertical(bar.L1))
            x.AddBar(std::min(bar.L1.P1.X, bar.L2.P1.X), std::max(bar.L1.P1.X, bar.L2.P1.X));
        else
            y.AddBar(std::min(bar.L1.P1.Y, bar.L2.P1.Y), std::max(bar.L1.P1.Y, bar.L2.P1.Y));
    }

    TWins wins;
    wins.f_endX = wins.f_width = _W;
    wins.f_endY = wins.f_height = _H;
    wins.f_pjID = _old.f_pjID;
    for (const TRectF& r : _old.f_Rect)
        wins.f_Rect.append({r.IsFlag, x(r.px), y(r.py), x(r.ex), y(r.ey)});
    for (TBar bar : _old.f_PJL) {
        for (TLine* l : {&bar.L1, &bar.L2}) {
            l->P1 = MapPoint(l->P1, x, y);
            l->P2 = MapPoint(l->P2, x, y);
        }
        wins.f_PJL.append(bar);
    }

    QVector<TWinCopyLosses> lost;
    const TWinCopy copier;
    for (const auto& part : _old.f_wins) {
        const TRectF cell = wins.GetRect(part->f_Index);
        TWinCopyLosses partLost;
        // The cell is taken from the already mapped rectangle, and its size is rounded to whole
        // units before the window is rebuilt.
        TWindoor win = copier.CreateNewWin(std::round(cell.ex - cell.px), std::round(cell.ey - cell.py), *part,
                                           &partLost);
        win.f_Index = part->f_Index;
        wins.f_wins.push_back(std::make_unique<TWindoor>(std::move(win)));
        lost.append(partLost);
    }
    wins.f_Index = _old.f_Index;
    // Losses are reported only when the caller asks. The list has one entry per window, including
    // windows that lost nothing.
    if (_lost)
        *_lost = lost;
    return wins;
}
