#include "optimize/D1Ga.h"

#include "optimize/OptCheck.h"

#include <algorithm>

// Checks the kerf, the generation count, then each stock and each piece in order, and returns the
// first failure as text. The limits on total pieces and on pieces per bar come after these.
QString TD1Ga::CheckInput(const TD1RawArr& rawArr, const TD1EleArr& eleArr, const TD1Prm& prm)
{
    QString error = CheckNotNegative(QStringLiteral("the kerf"), prm.BladeWidth);
    if (error.isEmpty())
        error = CheckGenerations(prm.OptTime);
    double longestStock = 0;
    // Each loop stops at the first error, so later entries go unchecked.
    for (int i = 0; i < rawArr.size() && error.isEmpty(); ++i) {
        const QString what = QStringLiteral("stock %1").arg(i + 1);
        error = CheckLength(what + QStringLiteral(" length"), rawArr[i].Length);
        if (error.isEmpty())
            error = CheckCount(what + QStringLiteral(" count"), rawArr[i].Count);
        longestStock = std::max(longestStock, rawArr[i].Length);
    }
    qint64 pieces = 0;
    double shortestPiece = 0;
    for (int i = 0; i < eleArr.size() && error.isEmpty(); ++i) {
        const QString what = QStringLiteral("piece %1").arg(i + 1);
        error = CheckLength(what + QStringLiteral(" length"), eleArr[i].Length);
        if (error.isEmpty())
            error = CheckCount(what + QStringLiteral(" count"), eleArr[i].Count);
        pieces += eleArr[i].Count;
        shortestPiece = i == 0 ? eleArr[i].Length : std::min(shortestPiece, eleArr[i].Length);
    }
    if (!error.isEmpty())
        return error;
    if (pieces > kMaxTotalCount)
        return QStringLiteral("more than %1 pieces are required").arg(kMaxTotalCount);
    // (longest stock + kerf) / (shortest piece + kerf) bounds the pieces one bar takes. For stock
    // 6000, piece 100 and kerf 5 this is 6005/105, about 57. With no pieces the test is skipped.
    if (!eleArr.isEmpty()
        && (longestStock + prm.BladeWidth) / (shortestPiece + prm.BladeWidth) > kMaxPiecesPerStock)
        return QStringLiteral("a bar would take more than %1 pieces").arg(kMaxPiecesPerStock);
    return {};
}
