#include "design/FramDsg.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kSnapDistance = 8;

// A coordinate that is not a number has no place among the sizes.
void AddValue(QVector<double>& values, double v)
{
    if (!std::isnan(v))
        values.append(v);
}

// The distinct values (exact equality), ascending.
TPrms NamedAscending(QVector<double> values, const QString& prefix)
{
    std::sort(values.begin(), values.end());
    values.erase(std::unique(values.begin(), values.end()), values.end());
    TPrms prms;
    for (qsizetype i = 0; i < values.size(); ++i)
        prms.append({prefix + QString::number(i), values[i]});
    return prms;
}

// The first line end, P1 before P2, that satisfies `match`.
template <typename Match>
TPointF FirstEnd(const TRegion& lines, Match match)
{
    for (const TLine& line : lines) {
        for (const TPointF& p : {line.P1, line.P2}) {
            if (match(p))
                return p;
        }
    }
    return NoPoint;
}

} // namespace

TFrame::TFrame(TRegion lines) : fLines(std::move(lines)) { RebuildPrms(); }

void TFrame::AddLine(TPointF P1, TPointF P2, const TArc& arc, bool IsHas)
{
    AddLine(TLine{P1, P2, arc, IsHas});
}

void TFrame::AddLine(const TLine& line)
{
    fLines.append(line);
    RebuildPrms();
}

void TFrame::Undo()
{
    if (fLines.isEmpty())
        return;
    fLines.removeLast();
    RebuildPrms();
}

int TFrame::LinesCount() const { return int(fLines.size()); }

TPointF TFrame::GetNearPoint(double X, double Y) const
{
    return FirstEnd(fLines, [&](TPointF p) { return GetDistance(p, {X, Y}) < kSnapDistance; });
}

TPointF TFrame::GetFarPoint(double X, double Y) const
{
    return FirstEnd(fLines, [&](TPointF p) { return p.X == X || p.Y == Y; });
}

void TFrame::RebuildPrms()
{
    PrmA.clear();
    QVector<double> ys;
    QVector<double> xs;
    for (const TLine& line : fLines) {
        AddValue(ys, line.P1.Y);
        AddValue(ys, line.P2.Y);
        AddValue(xs, line.P1.X);
        AddValue(xs, line.P2.X);
        if (!(line.Arc.H > 0))
            continue;
        // The apex of an arc with no centre does not exist: such an arc has
        // no height parameter either.
        const TPointF apex = GetArcMidPoint(line);
        if (apex == NoPoint)
            continue;
        // A semicircle reaches beyond its chord by a size of its own: its
        // apex is a height (chord across) or a width (chord upright).
        if (line.Arc.A == 180) {
            const double dx = std::abs(line.P2.X - line.P1.X);
            const double dy = std::abs(line.P2.Y - line.P1.Y);
            if (dx > dy)
                AddValue(ys, apex.Y);
            else if (dy > dx)
                AddValue(xs, apex.X);
        }
        PrmA.append({QStringLiteral("弧高") + QString::number(PrmA.size() + 1), line.Arc.H});
    }
    PrmH = NamedAscending(ys, QStringLiteral("H"));
    PrmW = NamedAscending(xs, QStringLiteral("W"));
}
