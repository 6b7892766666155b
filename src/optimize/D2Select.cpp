/*
 * Scores a solution by summing areas and prices layout by layout. It then picks the best score of
 * a population under one priority, updating the running best in place.
 */
#include "optimize/D2Select.h"

void TD2ScoreSum::Add(double length, double width, double price, int rawCount, double eleArea, double maxBin)
{
    // Sheet area is in square millimetres; dividing by 1000000 gives square metres for the price.
    // For example, 2000 x 1000 x 3 sheets at 10 per square metre adds 60.
    const double area = length * width * rawCount;
    m_sheetArea += area;
    m_paneArea += eleArea * rawCount;
    m_score.price += price * area / 1000000;
    m_score.freeArea += maxBin;
    ++m_score.layouts;
}

TD2Score TD2ScoreSum::Score() const
{
    TD2Score score = m_score;
    // An empty solution scores utilisation 0.
    score.uti = m_sheetArea > 0 ? m_paneArea / m_sheetArea : 0;
    return score;
}

TD2Score ScoreD2(const TD2RSchame& schame)
{
    TD2ScoreSum sum;
    for (const TD2RGene& g : schame)
        sum.Add(g.RawLength, g.RawWidth, g.RawPrice, g.RawCount, g.EleArea, g.maxBin);
    return sum.Score();
}

int SelectBestD2(TD2RPriority priority, const QVector<TD2Score>& population, TD2Best& best)
{
    int chosen = -1;
    for (int i = 0; i < population.size(); ++i) {
        const TD2Score& s = population[i];
        const int n = s.layouts - 1;
        bool better = false;
        switch (priority) {
        case TD2RPriority::Uti:
            // The comparisons are strict, so a later score equal to the best does not replace it.
            better = s.uti > best.BestUti
                     || (s.uti == best.BestUti && (n < best.minCate || s.freeArea > best.BestBinRect));
            break;
        case TD2RPriority::Cut:
            better = n < best.minCate;
            break;
        case TD2RPriority::Price:
            better = s.price < best.lessPrice || (s.price == best.lessPrice && s.uti > best.BestUti);
            break;
        }
        if (better) {
            // All four fields are taken from the winner whatever the priority, so later candidates
            // are compared against its whole score.
            best.BestUti = s.uti;
            best.minCate = n;
            best.BestBinRect = s.freeArea;
            best.lessPrice = s.price;
            chosen = i;
        }
    }
    return chosen;
}
