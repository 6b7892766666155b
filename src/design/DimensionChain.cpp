#include "design/DimensionChain.h"

#include <algorithm>

namespace {

constexpr int kChainOffset = 10;
constexpr int kOverallOffset = 30;

// One dimension from a to b (pixels, fractional), moved off its line by `offset`.
void Dimension(TCanvas& c, const QString& text, TPointF a, TPointF b, TDimOrientation orientation,
               int offset)
{
    const QPoint p = ToPixel(a.X, a.Y);
    const QPoint q = ToPixel(b.X, b.Y);
    if (orientation == DimVertical)
        DrawDimension(c, text, p.x() + offset, p.y(), q.x() + offset, q.y(), orientation, DrawColour::Blue);
    else
        DrawDimension(c, text, p.x(), p.y() + offset, q.x(), q.y() + offset, orientation, DrawColour::Blue);
}

// A length as dimensions show it: whole millimetres.
QString DimensionText(double length) { return QString::number(length, 'f', 0); }

}  // namespace

void DrawDimensionChain(TCanvas& c, const FLines& chain, TDimOrientation orientation, double dv,
                        TPointF origin, const TChainLabels& labels)
{
    const auto px = [&](TPointF p) { return ScalePoint(p, dv, origin.X, origin.Y); };
    int widest = 0;
    for (qsizetype i = 0; i < chain.size(); ++i) {
        const FLine& s = chain[i];
        const QString text = labels.Values ? DimensionText(s.Length) : labels.Name + QString::number(i + 1);
        Dimension(c, text, px(s.P1), px(s.P2), orientation, kChainOffset);
        widest = std::max(widest, c.TextWidth(text));
    }
    if (chain.size() < 2)
        return;
    // The overall line runs beyond the labels of the chain: below them for a
    // horizontal chain, right of the widest one for a vertical chain.
    const int labelDepth = orientation == DimVertical ? widest : kDimensionTextHeight;
    const int overallOffset = std::max(kOverallOffset, kChainOffset + kDimensionLabelGap + labelDepth + 6);
    const QString overall = labels.Values ? DimensionText(labels.Overall) : labels.Name;
    Dimension(c, overall, px(chain.first().P1), px(chain.last().P2), orientation, overallOffset);
}
