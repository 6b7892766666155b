#pragma once
#include <QVector>

#include <optional>
#include <utility>

// Plane geometry of windows, in millimetres. The origin is the top-left
// corner of a window, X grows to the right and Y downwards (screen
// orientation). Closed outlines keep their interior on the negative side of
// GetSide. Every function here is pure; records are plain values.

struct TPointF {
    double X = 0;
    double Y = 0;
    bool operator==(const TPointF&) const = default;
};

// The result of every point operation without a solution, and the centre of
// every straight line.
inline constexpr TPointF NoPoint{-1, -1};

// Arc part of a line; all zero (centre NoPoint) for a straight line.
struct TArc {
    double H = 0;         // bulge height over the middle of the chord, never negative
    double R = 0;         // radius
    double A = 0;         // 2·asin(chord / 2R) in degrees; -1 when that has no value
    TPointF O = NoPoint;  // centre
    bool operator==(const TArc&) const = default;
};

// One outline line or one bar edge. It is an arc exactly when Arc.H != 0.
struct TLine {
    TPointF P1;
    TPointF P2;
    TArc Arc;
    bool IsHas = true;  // in a frame outline: a frame bar is built on this line
    bool operator==(const TLine&) const = default;
};

// A dimension line.
struct FLine {
    TPointF P1;
    TPointF P2;
    double Length = 0;
    bool operator==(const FLine&) const = default;
};

// An axis-aligned rectangle of a composite window.
struct TRectF {
    bool IsFlag = false;  // a window occupies it
    double px = 0;
    double py = 0;
    double ex = 0;
    double ey = 0;
    bool operator==(const TRectF&) const = default;
};

using TRegion = QVector<TLine>;   // one closed outline in traversal order
using TRegions = QVector<TRegion>;
using FLines = QVector<FLine>;
using Arr = QVector<double>;

// Bounding box of line end points; arc bulges are not included.
struct TBoundsF {
    double MinX = 0;
    double MinY = 0;
    double MaxX = 0;
    double MaxY = 0;
    bool operator==(const TBoundsF&) const = default;
};

struct TLinesExtent {
    double Width = 0;
    double Height = 0;
    bool operator==(const TLinesExtent&) const = default;
};

// An infinite straight line: x = X when Vertical, otherwise y = K·x + B.
struct TStraightLine {
    bool Vertical = false;
    double X = 0;
    double K = 0;
    double B = 0;
};

// ---- points and lines ---------------------------------------------------

TPointF MakePointF(double X, double Y);
// Both coordinates greater than -1: the test callers apply to point results.
bool IsValidPoint(TPointF P);
bool SamePoint(TPointF P, TPointF Q);

// Straight line, arc cleared, IsHas true.
TLine MakeLine(double X1, double Y1, double X2, double Y2);
// Makes the line straight (H, R, A = 0, centre NoPoint) and sets IsHas.
void ClearArc(TLine& line, bool flag);
// Line P1 → P2 bulging by H to its positive side; H = 0 gives a straight line.
TLine MakeArcLine(TPointF P1, TPointF P2, double H, bool flag);
bool IsArc(const TLine& line);

double GetDistance(TPointF P, TPointF Q);
// Negative on the interior (left-on-screen) side of A → B, positive on the
// bulge side, 0 on the line.
double GetSide(TPointF P, TPointF A, TPointF B);
// Callers never pass a vertical pair.
double GetSlope(TPointF P, TPointF Q);
double GetIntercept(TPointF P, double k);
double GetLineY(double X0, double Y0, double k, double X);
// Intercepts b + d·√(k²+1) and b − d·√(k²+1), in that order.
std::pair<double, double> GetParallelIntercepts(double k, double b, double d);
// Callers never pass parallel lines.
TPointF IntersectLines(double k1, double b1, double k2, double b2);
double GetPointLineDistance(TPointF P, TPointF A, TPointF B);
// Angle A-B-C at B in degrees, 0..180; exactly 90 for axis-aligned and
// slope-product -1 corners; 0 when an arm has no length.
double GetVertexAngle(TPointF A, TPointF B, TPointF C);
TPointF GetPolarPoint(double X0, double Y0, double alpha, double r);

// Strict crossing of segments A1A2 and B1B2: touching, collinear and
// end-point contacts do not count.
bool SegmentsCross(double A1X, double A1Y, double A2X, double A2Y,
                   double B1X, double B1Y, double B2X, double B2Y);

// ---- arcs ---------------------------------------------------------------

// The angle in radians the arc turns through from P1 to P2: more than π when
// its centre lies on the bulge side of the chord (more than half a circle).
// This holds for cut arcs too, whose H still tells the uncut arc.
double GetArcSweep(const TLine& line);
// Length along the arc, the long way round for more than half a circle; the
// chord length for a straight line.
double GetArcLength(const TLine& line);
// Centre of the arc P1 → P2 with bulge H; NoPoint for H <= 0.
TPointF GetArcCentre(TPointF P1, TPointF P2, double H);
// Point of the arc's circle over the middle of the chord, on the bulge side.
TPointF GetArcMidPoint(const TLine& line);
// The ray from P towards +X crosses the arc exactly once.
bool RayCrossesArc(TPointF P, const TLine& line);

// ---- infinite lines and circles -----------------------------------------

TStraightLine GetStraightLine(TPointF P, TPointF Q);
// Empty when the lines are parallel (directions within 1e-9 rad).
std::optional<TPointF> IntersectStraightLines(const TStraightLine& a, const TStraightLine& b);
// Zero, one (tangent) or two points.
QVector<TPointF> IntersectStraightCircle(const TStraightLine& line, TPointF O, double R);
QVector<TPointF> IntersectCircles(TPointF O1, double R1, TPointF O2, double R2);
// The candidate nearest to P; empty when there is none.
std::optional<TPointF> NearestPoint(const QVector<TPointF>& candidates, TPointF P);

// ---- regions ------------------------------------------------------------

TBoundsF GetRegionBounds(const TRegion& region);
// Width and height of the line ends; -99999999 for both when empty.
TLinesExtent GetLinesExtent(const TRegion& lines);
// Rectangle x0..x1 × y0..y1 starting with its left side (left, bottom, right, top).
TRegion MakeRectRegion(double x0, double y0, double x1, double y1);
// The same rectangle starting with its right side (right, top, left, bottom).
TRegion MakeRectRegionRightFirst(double x0, double y0, double x1, double y1);

bool IsRectRegion(const TRegion& region);
TRegion GetRegionRect(const TRegion& region);
// Vertical line at minX + (maxX − minX)·t over the full height.
TLine GetRatioLine(const TRegion& region, double t);

// The splits cut the region's bounding rectangle; the pieces are returned
// in the order listed (top to bottom, left to right).
// Upper and lower half overlapping by w.
TRegions SplitRegionRows(const TRegion& region, double w);
// Upper and lower part at ratio t with a gap of w between them.
TRegions SplitRegionAt(const TRegion& region, double t, double w);
// Left and right (right-first) of the vertical line, overlapping by w.
TRegions SplitRegionByLine(const TRegion& region, const TLine& line, double w);
// Left, middle and right of 1/4, 1/2, 1/4 of the width.
TRegions SplitRegionWideMiddle(const TRegion& region, double w);
TRegions SplitRegionThirds(const TRegion& region, double w);
// Four pieces; the two middle ones meet without overlap.
TRegions SplitRegionQuarters(const TRegion& region, double w);
