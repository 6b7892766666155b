#pragma once
#include "design/Canvas.h"
#include "model/DataType.h"

// The red marks that tell how a sash opens: the V of a hinged sash, the
// arrow of a sliding sash, the "~" of fixed glass.

// A box in whole pixels.
struct TPixelBox {
    int MinX = 0;
    int MinY = 0;
    int MaxX = 0;
    int MaxY = 0;
    int MidX() const { return RoundPixel((MinX + MaxX) / 2.0); }
    int MidY() const { return RoundPixel((MinY + MaxY) / 2.0); }
    bool operator==(const TPixelBox&) const = default;
};

// Box of the end points of the lines, rounded to pixels; arc bulges are not
// included. The region must not be empty.
TPixelBox PixelBox(const TRegion& pixelRegion);

// The symbol of one sash of a group of the given arrangement, inside the box
// of the sash's glazed outline. `marker` is the sash's OpenDir.
void DrawOpeningSymbol(TCanvas& c, TShanType type, const QString& marker, const TPixelBox& box);

// The symbol of a sash with an inner mullion (PKLT, PKRT, PK2T) over the box
// of the whole region of its group; nothing for other arrangements.
void DrawDividedSashSymbol(TCanvas& c, TShanType type, const QString& marker, const TPixelBox& box);
