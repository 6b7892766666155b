#pragma once
#include "model/DataType.h"
#include "model/Jihe.h"

#include <QString>
#include <QVector>

#include <algorithm>

// Frame outlines and profile lists for window tests. Outlines start with the
// left side running down, as the frame-shape designer draws them.
namespace windoortest {

inline TRegion RectOutline(double W, double H) { return MakeRectRegion(0, 0, W, H); }

// A rectangle whose top is an arc from (W, spring) to (0, spring) rising by
// `rise` above the spring line.
inline TRegion ArchedOutline(double W, double H, double spring, double rise)
{
    TRegion outline = MakeRectRegion(0, spring, W, H);
    outline[3] = MakeArcLine({W, spring}, {0, spring}, rise, true);
    return outline;
}

// Vertical sides of different heights joined by a slanted top.
inline TRegion TrapezoidOutline(double W, double H, double leftTop, double rightTop)
{
    return {MakeLine(0, leftTop, 0, H), MakeLine(0, H, W, H), MakeLine(W, H, W, rightTop),
            MakeLine(W, rightTop, 0, leftTop)};
}

// An eye: two arcs over one chord, rising by `rise` above it and sagging by
// `sag` below it (more than half a circle when sag exceeds W / 2). The chord
// is placed so that every point of both arcs has non-negative coordinates.
inline TRegion EyeOutline(double W, double rise, double sag)
{
    const double R = W * W / (8 * sag) + sag / 2;
    const double x0 = std::max(0.0, R - W / 2);
    return {MakeArcLine({x0, rise}, {x0 + W, rise}, sag, true),
            MakeArcLine({x0 + W, rise}, {x0, rise}, rise, true)};
}

// Closed polygon through the corners in order.
inline TRegion PolygonOutline(const QVector<TPointF>& corners)
{
    TRegion outline;
    for (qsizetype i = 0; i < corners.size(); ++i) {
        const TPointF a = corners[i];
        const TPointF b = corners[(i + 1) % corners.size()];
        outline.append(MakeLine(a.X, a.Y, b.X, b.Y));
    }
    return outline;
}

// The built-in frame shapes, drawn on a 30 × 30 grid scaled by sx across and
// sy down. Arcs and their spring lines scale with sx only, so that a half
// circle stays one; the spring line must stay above the bottom (sy > sx / 2).
inline QVector<TRegion> BuiltinShapeOutlines(double sx, double sy)
{
    const auto polygon = [&](QVector<TPointF> corners) {
        for (TPointF& p : corners)
            p = {p.X * sx, p.Y * sy};
        return PolygonOutline(corners);
    };
    const auto arched = [&](double spring, double rise) {
        return ArchedOutline(30 * sx, 30 * sy, spring * sx, rise * sx);
    };
    return {
        polygon({{0, 0}, {0, 30}, {30, 30}, {30, 0}}),
        polygon({{0, 10}, {0, 30}, {30, 30}, {30, 0}}),
        arched(15, 15),
        arched(8, 6),
        polygon({{15, 0}, {0, 30}, {30, 30}}),
        polygon({{0, 0}, {0, 30}, {30, 30}}),
        polygon({{0, 12}, {0, 30}, {30, 30}, {30, 12}, {15, 0}}),
        polygon({{0, 9}, {0, 21}, {9, 30}, {21, 30}, {30, 21}, {30, 9}, {21, 0}, {9, 0}}),
    };
}

// n profiles of one width with ids prefix0, prefix1, ...
inline TXCS Profiles(int n, double width, const QString& prefix = QStringLiteral("xc"))
{
    TXCS list;
    for (int i = 0; i < n; ++i)
        list.append(TXC{width, prefix + QString::number(i)});
    return list;
}

}  // namespace windoortest
