#pragma once
#include "design/Canvas.h"
#include "model/DataType.h"

// Profile bars of a window drawing. The bars passed here already carry pixel
// coordinates (ScaleBar).

TBar ScaleBar(const TBar& bar, double dv, double posX, double posY);

// An arc bar (its inner edge is an arc) as the outlines of its two arcs; a
// straight bar as a polygon in the fill colour.
void DrawBar(TCanvas& c, const TBar& bar, const QColor& fill);

// A mullion: like DrawBar, except that a straight mullion with a mitred
// start joint is drawn with pointed ends that reach into the bars it meets.
void DrawMullion(TCanvas& c, const TBar& bar, const QColor& fill);

// The tips of a mitred mullion: on its axis, half the end width beyond the
// middle of each end, on the outer side of that end.
struct TPointedEnds {
    TPointF AtP1;
    TPointF AtP2;
};
TPointedEnds PointedEnds(const TLine& L1, const TLine& L2);
