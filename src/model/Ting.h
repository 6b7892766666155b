#pragma once
#include "model/DataType.h"
#include "model/Jihe.h"

// Rings of profile bars: the outer frame, sash frames and glazing beads. A
// ring has one bar per outline line; each bar's L1 is its outline line and
// its L2 the line offset by XC.Width to the interior (negative) side, with
// neighbouring ends trimmed by the corner joint style.

// A bar with L1 = L2 = the line and both ends mitred.
TBar MakeBar(const TXC& xc, int rIndex, const TLine& line, bool isFT);

// Trims the bars of a ring in place. Bar i follows bar i − 1 and bar 0
// follows the last one; two bars are connected when the end of one is the
// start of the next. An empty ring stays unchanged. Corners without an inner
// intersection (collinear or folded-back bars, a straight inner line that
// misses a neighbouring arc's offset circle) are cut square as if the bars
// were not connected.
void BuildFrame(TBarArr& bars, TInsertType style);
// The ring of two or more bars; fewer are left unchanged.
void BuildJoinedFrame(TBarArr& bars, TInsertType style);
// A ring of one line (a closed shape drawn as one arc): both ends square.
void BuildSingleBarFrame(TBar& bar);

// The inner offset line of a straight outline line at width W.
TStraightLine GetInnerOffsetLine(const TLine& line, double W);
// Inner corner of two connected straight bars, p followed by c; NoPoint when
// their inner lines do not meet (parallel bars).
TPointF GetInnerCorner(const TBar& p, const TBar& c);
// Foot of the perpendicular from P on the inner offset line: the square end
// of a bar whose neighbour is not connected.
TPointF GetFreeEndInnerPoint(const TLine& line, TPointF P, double W);
// The point on the arc's inner offset circle (radius R − W) on the radial
// line through P; for an arc over a vertical chord, the radial line's point
// on the chord moved by W towards the centre.
// A straight line gives its square end (GetFreeEndInnerPoint).
TPointF GetRadialInnerPoint(const TLine& line, TPointF P, double W);
