/*
 * Totals, for each piece kind, the pieces a linear plan cuts, weighting each pattern by its use
 * count.
 */
#include "OptTestSupport.h"

QVector<qint64> CutPerKind(const TD1Schame& schame, int kinds)
{
    QVector<qint64> cut(kinds);
    for (const TD1Gene& g : schame)
        for (const TD1Pot& p : g.PotArr)
            cut[p.eIndex] += g.UseCount;
    return cut;
}
