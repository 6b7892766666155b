#pragma once
#include <QSize>
#include <QString>

class TCanvas;

// Draws a stored window type on an image of `imageSize` pixels: the
// composite of the deciphered document `text`, scaled so that its larger
// side spans the image less a margin (50 pixels with dimensions, 2 without),
// with its origin at pixel (1, 1). blColor 0 fills glass light blue, any
// other value white. Thumbnails are drawn this way without dimensions.
// Throws DocumentError for a text LoadWinsXml rejects; draws nothing when
// the image is no larger than the margin or the composite has no size.
void DrawWinsXml(TCanvas& canvas, QSize imageSize, const QString& text, int blColor, bool withDims);
