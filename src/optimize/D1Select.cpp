/*
 * Walks the population in order against a running best that is updated in place, so each later
 * candidate must beat the best left by the ones before it.
 */
#include "optimize/D1Select.h"

int SelectBestD1(const QVector<TD1Score>& population, TD1Best& best)
{
    int chosen = -1;
    for (int i = 0; i < population.size(); ++i) {
        const double u = population[i].uti;
        const int n = population[i].patterns - 1;
        if (u > best.BestUti || (u == best.BestUti && n < best.minCate)) {
            best.BestUti = u;
            best.minCate = n;
            chosen = i;
        }
    }
    return chosen;
}
