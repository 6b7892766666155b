#pragma once
#include "optimize/D1Types.h"

// A finished profile cutting plan with the post-processing the run form
// applies (offcuts, uncut pieces) and the texts of the printed cutting tables.
class TD1Result {
public:
    double eleLength = 0;   // sum of Count x Length of the required pieces (filled by the caller)
    int eleCount = 0;       // required pieces (filled by the caller)
    double CutLength = 0;   // pieces cut, kerf not included
    int CutCount = 0;
    double rawUseLength = 0;
    int rawUseCount = 0;
    QString UtiRate = QStringLiteral("0"); // percent with two decimals, or "0"
    QVector<TD1RawUse> RawUseList;
    TD1EleArr NoCutEle;     // kinds with pieces left uncut, Count = pieces left
    TBinArr BinArr;         // reusable offcuts
    TD1Schame GeneArr;      // the cutting patterns

    // Appends the uncut pieces of `eleArr` and the offcuts of at least
    // `_minLength` (equal offcuts of one stock kind share a line).
    void GetNoCutEleAndBinSize(double BladeWidth, int _minLength, const TD1EleArr& eleArr);

    // Longest first; equal lengths keep their order.
    void SortBinSize();
    static void SortEleList(TD1EleArr& eRecord);
    // Rows ordered by their second value.
    static void SortEleList1(TRealArr& eRecord);

    // Pieces of pattern `_index` grouped by length: "1200×2 800×1 ".
    QString GetGeneCut(int _index) const;
    // The same with the kind's name: "A-1200×2 A-800×1 ".
    QString GetGeneCut2(int _index, const TD1EleArr& _eleArr) const;
    // Sum of the pattern's piece lengths, kerf not included.
    double GetGeneEleLength(int _index) const;
    // One line per kind of the pattern: XH = kind index, Count = occurrences.
    TD1EleArr GetGeneEleList(int _index, const TD1EleArr& _eleArr) const;

private:
    // Rows (kind, length, occurrences) in order of first appearance, longest first.
    TRealArr GroupedPieces(int _index) const;
};

// The result of a best solution: patterns moved onto shorter stock where
// they fit and bars of it remain (split when too few remain), then the totals.
TD1Result BuildD1Result(const TD1RawArr& rawArr, TD1Schame schame);
