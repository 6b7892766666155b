#include "optimize/D1Result.h"

#include "optimize/OptFormat.h"

#include <algorithm>
#include <cmath>

namespace {

void PutOnStock(TD1Gene& gene, const TD1RawArr& rawArr, int index)
{
    gene.rawIndex = index;
    gene.rawLength = rawArr[index].Length;
    gene.RawName = rawArr[index].Name;
    gene.RawDbID = rawArr[index].DbID;
}

// Bars of a shorter kind that remain unused take patterns that fit them. The
// test uses UseLength, which counts one kerf more than the bar needs; the kind
// a pattern leaves gets nothing back.
void MoveToShorterStock(const TD1RawArr& rawArr, TD1Schame& schame)
{
    QVector<int> left(rawArr.size());
    for (int i = 0; i < rawArr.size(); ++i)
        left[i] = rawArr[i].Count;
    for (const TD1Gene& gene : schame)
        left[gene.rawIndex] -= gene.UseCount;

    for (int i = 0; i < rawArr.size(); ++i) {
        const double length = rawArr[i].Length;
        const qsizetype present = schame.size();
        for (qsizetype p = 0; p < present && left[i] > 0; ++p) {
            TD1Gene& gene = schame[p];
            if (gene.rawIndex == i || length < gene.UseLength || length >= gene.rawLength)
                continue;
            if (left[i] < gene.UseCount) {
                TD1Gene rest = gene;
                rest.UseCount = gene.UseCount - left[i];
                gene.UseCount = left[i];
                PutOnStock(gene, rawArr, i);
                left[i] = 0;
                schame.append(rest); // invalidates `gene`; the loop re-reads by index
            } else {
                PutOnStock(gene, rawArr, i);
                left[i] -= gene.UseCount;
            }
        }
    }
}

} // namespace

TD1Result BuildD1Result(const TD1RawArr& rawArr, TD1Schame schame)
{
    MoveToShorterStock(rawArr, schame);

    TD1Result result;
    result.GeneArr = schame;
    for (const TD1Gene& gene : schame) {
        const TD1Raw& raw = rawArr[gene.rawIndex];
        const auto use = std::find_if(result.RawUseList.begin(), result.RawUseList.end(),
                                      [&](const TD1RawUse& u) { return u.XH == raw.XH; });
        if (use != result.RawUseList.end())
            use->UseCount += gene.UseCount;
        else
            result.RawUseList.append({raw.XH, raw.Name, raw.Demo, gene.rawLength, gene.UseCount});
        for (const TD1Pot& pot : gene.PotArr) {
            result.CutLength += gene.UseCount * pot.Length;
            result.CutCount += gene.UseCount;
        }
        result.rawUseCount += gene.UseCount;
        result.rawUseLength += gene.UseCount * gene.rawLength;
    }
    // Unlike the search's ranking, this rate leaves the kerf out.
    // Totals beyond the double range give no rate; 0 rather than "nan" or "inf".
    const double rate = result.CutLength * 100 / result.rawUseLength;
    result.UtiRate = result.rawUseLength > 0 && std::isfinite(rate) ? FormatDecimals(rate, 2) : QStringLiteral("0");
    return result;
}
