#pragma once
#include "design/Canvas.h"
#include "model/Jihe.h"

// The small picture of one region beside the editor's drawing: the outline
// in black fitted into about 80 × 80 pixels (a 5-pixel margin, the longer
// side 70 pixels), each line labelled in red with its 1-based number, the
// number the component dialogs use for per-side profiles. Nothing is drawn
// for an empty or degenerate region.
void DrawRegionPreview(TCanvas& c, const TRegion& region);
