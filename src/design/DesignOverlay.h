#pragma once
#include "design/DesignEdit.h"
#include "design/Canvas.h"
#include "model/Windoor.h"

// What the editor draws over the window: the selection, and the cross that
// follows the pointer while a mullion is placed.

// The selected region outlined in a wide red line, the selected mullion
// outlined in a wide green one.
void DrawSelection(TCanvas& c, const TWindoor& win, const TDesignView& view);

// Green lines through `pointer` across `area`, labelled with the pointer's
// position in the window's width (at the top) and height (at the left).
void DrawCross(TCanvas& c, const TWindoor& win, const TDesignView& view, QPoint pointer, QRect area);
