/*
 * Post-processes a finished linear cutting plan and renders its patterns as text.
 * GetNoCutEleAndBinSize deducts the placed pieces from the required counts and collects offcuts
 * long enough to reuse. The per-pattern texts go through GroupedPieces, which folds a pattern's
 * pieces into (kind, length, occurrences) rows, longest first. A pattern index out of range gives
 * an empty or zero result.
 */
#include "optimize/D1Result.h"

#include "storage/DocNumber.h"

#include <algorithm>

namespace {

const QString kTimes = QStringLiteral("×");

} // namespace

void TD1Result::GetNoCutEleAndBinSize(double BladeWidth, int _minLength, const TD1EleArr& eleArr)
{
    TD1EleArr left = eleArr;
    // Each placed piece counts UseCount times, since the pattern is cut on that many bars. A piece
    // whose kind index is outside eleArr is ignored, and a kind cut more often than required ends
    // negative and is left out below.
    for (const TD1Gene& gene : GeneArr)
        for (const TD1Pot& pot : gene.PotArr)
            if (pot.eIndex >= 0 && pot.eIndex < left.size())
                left[pot.eIndex].Count -= gene.UseCount;

    for (const TD1Gene& gene : GeneArr) {
        // The bar minus the pieces and the kerfs between them.
        const double offcut = gene.rawLength + BladeWidth - gene.UseLength;
        if (offcut < _minLength)
            continue;
        // Offcuts share a line only when the stock kind matches and the lengths are exactly equal
        // as doubles.
        const auto same = std::find_if(BinArr.begin(), BinArr.end(), [&](const TBinSize& bin) {
            return bin.rawIndex == gene.rawIndex && bin.Length == offcut;
        });
        if (same != BinArr.end())
            same->Count += gene.UseCount;
        else
            BinArr.append({gene.rawIndex, gene.RawName, offcut, gene.RawDbID, gene.UseCount});
    }

    for (const TD1Ele& ele : left)
        if (ele.Count > 0)
            NoCutEle.append(ele);
    SortBinSize();
}

void TD1Result::SortBinSize()
{
    std::stable_sort(BinArr.begin(), BinArr.end(),
                     [](const TBinSize& a, const TBinSize& b) { return a.Length > b.Length; });
}

void TD1Result::SortEleList(TD1EleArr& eRecord)
{
    std::stable_sort(eRecord.begin(), eRecord.end(),
                     [](const TD1Ele& a, const TD1Ele& b) { return a.Length > b.Length; });
}

void TD1Result::SortEleList1(TRealArr& eRecord)
{
    std::stable_sort(eRecord.begin(), eRecord.end(),
                     [](const QVector<double>& a, const QVector<double>& b) { return a.value(1) > b.value(1); });
}

TRealArr TD1Result::GroupedPieces(int _index) const
{
    TRealArr rows;
    if (_index < 0 || _index >= GeneArr.size())
        return rows;
    for (const TD1Pot& pot : GeneArr[_index].PotArr) {
        const auto row = std::find_if(rows.begin(), rows.end(),
                                      [&](const QVector<double>& r) { return int(r[0]) == pot.eIndex; });
        if (row != rows.end())
            (*row)[2] += 1;
        else
            rows.append({double(pot.eIndex), pot.Length, 1});
    }
    // The sort is stable, so rows of equal length keep the order in which their kinds first
    // appear. Pieces 800, 1200, 1200 give the rows (1200, 2) then (800, 1).
    SortEleList1(rows);
    return rows;
}

QString TD1Result::GetGeneCut(int _index) const
{
    QString text;
    for (const QVector<double>& row : GroupedPieces(_index))
        text += FormatDocReal(row[1]) + kTimes + FormatDocReal(row[2]) + QLatin1Char(' ');
    return text;
}

QString TD1Result::GetGeneCut2(int _index, const TD1EleArr& _eleArr) const
{
    QString text;
    for (const QVector<double>& row : GroupedPieces(_index))
        text += _eleArr.value(int(row[0])).Name + QLatin1Char('-') + FormatDocReal(row[1]) + kTimes
                + FormatDocReal(row[2]) + QLatin1Char(' ');
    return text;
}

double TD1Result::GetGeneEleLength(int _index) const
{
    double sum = 0;
    if (_index >= 0 && _index < GeneArr.size())
        for (const TD1Pot& pot : GeneArr[_index].PotArr)
            sum += pot.Length;
    return sum;
}

TD1EleArr TD1Result::GetGeneEleList(int _index, const TD1EleArr& _eleArr) const
{
    TD1EleArr list;
    if (_index < 0 || _index >= GeneArr.size())
        return list;
    for (const TD1Pot& pot : GeneArr[_index].PotArr) {
        const auto line = std::find_if(list.begin(), list.end(), [&](const TD1Ele& e) { return e.XH == pot.eIndex; });
        if (line != list.end()) {
            // Count holds occurrences in one bar of the pattern and is not multiplied by UseCount.
            ++line->Count;
            continue;
        }
        const TD1Ele kind = _eleArr.value(pot.eIndex);
        list.append({pot.eIndex, kind.Name, kind.Demo, kind.Length, 1});
    }
    SortEleList(list);
    return list;
}
