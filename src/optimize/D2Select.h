#pragma once
#include "optimize/D2Types.h"

#include <limits>

// How one candidate of a sheet run ranks.
struct TD2Score {
    double uti = 0;      // pane area over sheet area, all sheets
    double price = 0;    // price per square metre x square metres, all sheets
    double freeArea = 0; // largest unfilled rectangle, summed once per layout
    int layouts = 0;
};

// The best solution so far.
struct TD2Best {
    double BestUti = 0;
    int minCate = 9999999; // layouts minus one
    // Starts above any price so that every solution can win under Price.
    double lessPrice = std::numeric_limits<double>::infinity();
    double BestBinRect = 0;
};

// Sums the score of a solution layout by layout.
class TD2ScoreSum {
public:
    void Add(double length, double width, double price, int rawCount, double eleArea, double maxBin);
    TD2Score Score() const;

private:
    double m_sheetArea = 0;
    double m_paneArea = 0;
    TD2Score m_score;
};

TD2Score ScoreD2(const TD2RSchame& schame);

// SelectBest over one population under `priority`: Uti ranks by utilisation,
// then fewer layouts or more free area; Cut by fewer layouts only; Price by
// the lower price, then utilisation. Returns the position of the last
// solution that replaced the best, -1 when none did.
int SelectBestD2(TD2RPriority priority, const QVector<TD2Score>& population, TD2Best& best);

// Moves layouts onto smaller stock kinds (in stock order) that still hold
// their panes and trims, as far as sheets of those kinds remain; a layout
// with more sheets than remain is split. `rawArr` is in the optimizer's order.
void RefitStock(const TD2RRawArr& rawArr, const TEdge& edge, TD2RSchame& schame);
