/*
 * Turns a frame template into a sized outline. FrameParamRows lists the grid rows, and
 * ReadFrameSizes turns their text into running totals. FrameOutline replaces each template
 * coordinate by the total of the parameter it equals and shifts the result to 0, 0, and
 * SizedFrameOutline checks the result against the window. Totals and arc heights both depend on
 * row order.
 */
#include "design/FrameParams.h"

#include <algorithm>
#include <cmath>

namespace {

bool IsKind(const QString& name, QChar kind) { return name.startsWith(kind); }

// The entered running total of the template parameter equal to `value`.
double Mapped(double value, const TPrms& templatePrms, const TPrms& entered)
{
    // The first template parameter with exactly this value decides, and its entered total is
    // looked up by name. With template widths W0 10 and W1 40, and entered totals W0 0 and W1 500,
    // X 40 becomes 500 and X 10 becomes 0.
    for (const TPrm& p : templatePrms) {
        if (p.Value != value)
            continue;
        for (const TPrm& e : entered)
            if (e.Name == p.Name)
                return e.Value;
        // A name absent from the entered list maps to 0, as does a value that no parameter has.
        return 0;
    }
    return 0;
}

// Arc ends and apexes come out of circle arithmetic: sizes are compared
// and outlines placed at a micrometre (adding 0 turns -0 into 0).
double Micrometres(double v) { return std::round(v * 1e6) / 1e6 + 0.0; }

// The box of an outline with its arcs: the ends, and every point of an arc's
// circle straight left, right, above or below the centre that lies on the
// arc, that is on the apex's side of the chord.
TBoundsF OutlineBounds(const TRegion& region)
{
    TBoundsF box = GetRegionBounds(region);
    const auto take = [&box](TPointF p) {
        box.MinX = std::min(box.MinX, p.X);
        box.MinY = std::min(box.MinY, p.Y);
        box.MaxX = std::max(box.MaxX, p.X);
        box.MaxY = std::max(box.MaxY, p.Y);
    };
    for (const TLine& line : region) {
        if (!IsArc(line))
            continue;
        const TPointF apex = GetArcMidPoint(line);
        if (apex == NoPoint)
            continue;
        take(apex);
        // Axis points of the circle on the apex's side of the chord lie on the arc; a product of
        // 0, a point on the chord line, is left out.
        const double side = GetSide(apex, line.P1, line.P2);
        const TPointF O = line.Arc.O;
        const double R = line.Arc.R;
        for (const TPointF c : {TPointF{O.X - R, O.Y}, TPointF{O.X + R, O.Y}, TPointF{O.X, O.Y - R}, TPointF{O.X, O.Y + R}})
            if (GetSide(c, line.P1, line.P2) * side > 0)
                take(c);
    }
    return box;
}

TRegion Moved(const TRegion& region, double dx, double dy)
{
    if (dx == 0 && dy == 0)
        return region;
    TRegion moved;
    for (const TLine& line : region) {
        const TPointF P1{line.P1.X + dx, line.P1.Y + dy};
        const TPointF P2{line.P2.X + dx, line.P2.Y + dy};
        if (IsArc(line)) {
            // Arcs are rebuilt by MakeArcLine from the moved ends and their height, not copied
            // like straight lines.
            moved.append(MakeArcLine(P1, P2, line.Arc.H, line.IsHas));
        } else {
            TLine m = line;
            m.P1 = P1;
            m.P2 = P2;
            moved.append(m);
        }
    }
    return moved;
}

} // namespace

QVector<TFrameParamRow> FrameParamRows(const TFrame& frame)
{
    QVector<TFrameParamRow> rows;
    const QString zero = QStringLiteral("0");
    // Index 0 of each list, W0 or H0, is the origin and gets no row.
    for (const TPrms* prms : {&frame.WPrms(), &frame.HPrms()})
        for (qsizetype i = 1; i < prms->size(); ++i)
            rows.append({prms->at(i).Name, zero});
    for (const TPrm& a : frame.APrms())
        rows.append({a.Name, zero});
    return rows;
}

std::optional<TFrameSizes> ReadFrameSizes(const QVector<TFrameParamRow>& rows)
{
    TFrameSizes sizes;
    sizes.prmW.append({QStringLiteral("W0"), 0});
    sizes.prmH.append({QStringLiteral("H0"), 0});
    for (const TFrameParamRow& row : rows) {
        bool ok = false;
        const double v = row.Value.toDouble(&ok);
        // Among numbers, only the exact text "0", the value every row starts with, is refused.
        if (!ok || row.Value == QLatin1String("0"))
            return std::nullopt;
        if (IsKind(row.Name, u'W'))
            sizes.prmW.append({row.Name, sizes.prmW.last().Value + v});
        else if (IsKind(row.Name, u'H'))
            sizes.prmH.append({row.Name, sizes.prmH.last().Value + v});
        else
            sizes.prmA.append({row.Name, v});
    }
    return sizes;
}

TRegion FrameOutline(const TFrame& frame, const TFrameSizes& sizes)
{
    TRegion region;
    qsizetype arc = 0;
    for (const TLine& line : frame.Region()) {
        const TPointF P1{Mapped(line.P1.X, frame.WPrms(), sizes.prmW), Mapped(line.P1.Y, frame.HPrms(), sizes.prmH)};
        const TPointF P2{Mapped(line.P2.X, frame.WPrms(), sizes.prmW), Mapped(line.P2.Y, frame.HPrms(), sizes.prmH)};
        if (!IsArc(line)) {
            TLine mapped = line;
            mapped.P1 = P1;
            mapped.P2 = P2;
            region.append(mapped);
            continue;
        }
        // Arcs beyond the entered arc heights get height 0.
        const double height = arc < sizes.prmA.size() ? sizes.prmA[arc].Value : 0;
        ++arc;
        region.append(MakeArcLine(P1, P2, height, line.IsHas));
    }
    const TBoundsF box = OutlineBounds(region);
    // An arc rising above the top height parameter gives a negative MinY; the shift, rounded to
    // micrometres, puts the box's corner at 0, 0.
    return Moved(region, -Micrometres(box.MinX), -Micrometres(box.MinY));
}

std::optional<TRegion> SizedFrameOutline(const TFrame& frame, const QVector<TFrameParamRow>& rows,
                                         const QString& width, const QString& height)
{
    bool okW = false;
    bool okH = false;
    const double w = width.trimmed().toDouble(&okW);
    const double h = height.trimmed().toDouble(&okH);
    const std::optional<TFrameSizes> sizes = ReadFrameSizes(rows);
    if (!okW || !okH || !sizes)
        return std::nullopt;
    TRegion outline = FrameOutline(frame, *sizes);
    const TBoundsF box = OutlineBounds(outline);
    // Compares the rounded extent with the entered number exactly, so an extent of 1000.0000004
    // passes for a width of 1000.
    if (Micrometres(box.MaxX - box.MinX) != w || Micrometres(box.MaxY - box.MinY) != h)
        return std::nullopt;
    return outline;
}
