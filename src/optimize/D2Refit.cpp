/*
 * Moves layouts onto other stock kinds that still have unused sheets and can take the layout's
 * panes plus the right and bottom trims. Each moved layout gets the new kind's sheet fields, and
 * its unfilled rectangles are clipped to the new sheet. Kinds are tried in stock order, and a
 * layout with more sheets than remain is split in two.
 */
#include "optimize/D2Select.h"

#include <algorithm>

namespace {

// Puts a layout on stock kind `index` and clips its unfilled rectangles to the
// new sheet. EleArea and maxBin stay as they were.
void MoveLayout(TD2RGene& gene, const TD2RRawArr& rawArr, int index)
{
    const TD2RRaw& raw = rawArr[index];
    gene.RawIndex = index;
    gene.RawName = raw.Name;
    gene.RawDbID = raw.DbID;
    gene.RawLength = raw.Length;
    gene.RawWidth = raw.Width;
    gene.RawPrice = raw.Price;
    for (TRectR& r : gene.RectArr) {
        // A rectangle starting beyond the new sheet becomes an empty rectangle; one reaching past
        // an edge is cut back to that edge.
        if (r.px >= raw.Length || r.py > raw.Width) {
            r = TRectR();
            continue;
        }
        if (r.px + r.Length > raw.Length)
            r.Length = raw.Length - r.px;
        if (r.py + r.Width > raw.Width)
            r.Width = raw.Width - r.py;
    }
}

bool Holds(const TD2RRaw& raw, const TD2RGene& gene, const TEdge& edge)
{
    // The farthest pane edges are found here; the new sheet must reach them plus the trims, and
    // must be no larger than the current sheet on either side.
    double x = 0;
    double y = 0;
    for (const TRectEle& e : gene.EleList) {
        x = std::max(x, e.px + e.Length);
        y = std::max(y, e.py + e.Width);
    }
    return raw.Length <= gene.RawLength && raw.Width <= gene.RawWidth && raw.Length >= x + edge.Right
           && raw.Width >= y + edge.Bottom;
}

} // namespace

void RefitStock(const TD2RRawArr& rawArr, const TEdge& edge, TD2RSchame& schame)
{
    // left[i] holds the sheets of kind i not taken by the schema; a kind with none left receives
    // no layouts.
    QVector<int> left(rawArr.size());
    for (int i = 0; i < rawArr.size(); ++i)
        left[i] = rawArr[i].Count;
    for (const TD2RGene& gene : schame)
        left[gene.RawIndex] -= gene.RawCount;

    for (int i = 0; i < rawArr.size(); ++i) {
        // Only layouts present before this kind's pass are tried, so a rest split off here waits
        // for later kinds.
        const qsizetype present = schame.size();
        for (qsizetype p = 0; p < present && left[i] > 0; ++p) {
            if (schame[p].RawIndex == i || !Holds(rawArr[i], schame[p], edge))
                continue;
            // For example, with 5 sheets left and a layout of 8, 5 sheets move and a copy with 3
            // stays on the old kind.
            if (left[i] < schame[p].RawCount) {
                // The sheets beyond those left stay where they are.
                TD2RGene rest = schame[p];
                rest.RawCount -= left[i];
                schame[p].RawCount = left[i];
                MoveLayout(schame[p], rawArr, i);
                left[i] = 0;
                schame.append(rest);
            } else {
                MoveLayout(schame[p], rawArr, i);
                left[i] -= schame[p].RawCount;
            }
        }
    }
}
