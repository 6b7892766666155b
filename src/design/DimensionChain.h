#pragma once
#include "design/Canvas.h"
#include "design/DrawBase.h"
#include "model/Jihe.h"

// How the segments of a chain are labelled: with their lengths, or with the
// name and the 1-based segment number ("H1", "H2", ...). The overall
// dimension shows `Overall` or the bare name.
struct TChainLabels {
    bool Values = true;
    QString Name;
    double Overall = 0;
};

// A chain of segments (in mm, all on one vertical or horizontal line) drawn
// 10 pixels right of or below that line, with the origin at pixel `origin`.
// A chain of two or more segments also gets the overall dimension, 30 pixels
// off the line or further, beyond the chain's labels.
void DrawDimensionChain(TCanvas& c, const FLines& chain, TDimOrientation orientation, double dv,
                        TPointF origin, const TChainLabels& labels);
