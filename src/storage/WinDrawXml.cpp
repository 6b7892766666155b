/*
 * Loads the document and draws it at dv model units per pixel, taken from its larger side. For
 * example, a 2400-wide composite on a 450-pixel image without dimensions gives dv = 2400 / 448 ≈
 * 5.36.
 */
#include "storage/WinDrawXml.h"

#include "storage/WinOpen.h"

#include <cmath>

void DrawWinsXml(TCanvas& canvas, QSize imageSize, const QString& text, int blColor, bool withDims)
{
    const TWins wins = LoadWinsXml(text);
    const int margin = withDims ? 50 : 2;
    const double dv = wins.f_width >= wins.f_height ? wins.f_width / (imageSize.width() - margin)
                                                    : wins.f_height / (imageSize.height() - margin);
    if (!(dv > 0) || !std::isfinite(dv))
        return;
    wins.Draw(canvas, {1, 1}, dv, withDims, blColor, false);
}
