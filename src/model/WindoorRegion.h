#pragma once
#include "model/DataType.h"
#include "model/Jihe.h"

#include <utility>

// Bookkeeping of the glazing regions of a window: the clear opening of the
// frame, and the two parts a mullion leaves of a region. Regions are closed
// outlines with their interior on the negative side of GetSide; all
// comparisons of end points are exact, because the lines of one region share
// their end points by construction.

// A straight line made by the model: arc cleared, IsHas true.
TLine StraightLine(TPointF from, TPointF to);

// The clear opening of a frame from its mitred bars: the inner edges (L2) in
// bar order, with straight fillers bridging outline lines that carry no bar.
// A single bar is closed by a straight line back to its start. Normalised
// with NormaliseRegionStart; empty when there are no bars.
TRegion BuildInitialRegion(const TBarArr& bars);

// The region rotated to start with its leftmost-then-topmost line (by P1),
// as found in one pass: a line becomes a candidate when its P1.X is not
// greater than that of every earlier line, and the first candidate with the
// smallest P1.Y wins.
TRegion NormaliseRegionStart(const TRegion& region);

// Orders loose lines into a chain: each line of non-zero length goes directly
// after the first line ending where it starts, or to the end.
TRegion ChainLines(const TRegion& lines);

// The first two points where the infinite line through clip.P1 and clip.P2
// meets the region's lines, walking them in order; NoPoint for each missing.
// An arc may give both (the line crosses it twice). A point equal to the
// first one (a vertex reached from both of its lines) is not taken again.
std::pair<TPointF, TPointF> ClipLineToRegion(const TRegion& region, const TLine& clip);

// The two parts of a region divided by a mullion with the long edges L1 and
// L2 (pointing the same way, the mullion body on the positive side of L1 and
// the negative side of L2, each edge ending on the region's boundary): A lies
// beyond L1, B beyond L2. Each part is the boundary between the ends of its
// edge, closed by that edge, so it is closed whatever corners the edge
// passes near; the cut lines keep their arc data. Each part is chained and
// normalised; both are empty for an empty region.
struct TMullionParts {
    TRegion A;
    TRegion B;
};
TMullionParts CutRegionByMullion(const TRegion& region, const TLine& L1, const TLine& L2);

// The ray from P towards +X crosses the line: an arc by RayCrossesArc when
// asArc, otherwise the segment strictly.
bool RayCrossesLine(TPointF P, const TLine& line, bool asArc);

// Odd number of crossings of the ray from P towards +X with the outline.
bool IsPointInOutline(const TRegion& region, TPointF P);
