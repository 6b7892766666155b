/*
 * Validates a sheet run's input and returns the first problem found as a message, or an empty
 * string when there is none. Parameters are checked first, then each sheet, then each pane, and
 * each check runs only while no error is set. After that come bounds on the total number of panes
 * and on how many panes one sheet could take.
 */
#include "optimize/UnitD2Rect.h"

#include "optimize/OptCheck.h"

#include <algorithm>

QString TD2Rect::CheckInput(const TD2RRawArr& rawArr, const TD2REleArr& eleArr, const TD2RPrm& prm)
{
    const TEdge& edge = prm.Edg;
    QString error = CheckNotNegative(QStringLiteral("the kerf"), prm.BladeWidth);
    if (error.isEmpty())
        error = CheckGenerations(prm.OptTime);
    if (error.isEmpty())
        error = CheckCount(QStringLiteral("the tolerance"), prm.wucha);
    if (error.isEmpty() && std::min({edge.Top, edge.Bottom, edge.Left, edge.Right}) < 0)
        error = QStringLiteral("the trim margins must not be negative");
    double largestSheet = 0;
    for (int i = 0; i < rawArr.size() && error.isEmpty(); ++i) {
        const TD2RRaw& raw = rawArr[i];
        const QString what = QStringLiteral("sheet %1").arg(i + 1);
        error = CheckLength(what + QStringLiteral(" length"), raw.Length);
        if (error.isEmpty())
            error = CheckLength(what + QStringLiteral(" width"), raw.Width);
        if (error.isEmpty())
            error = CheckCount(what + QStringLiteral(" count"), raw.Count);
        if (error.isEmpty())
            error = CheckNotNegative(what + QStringLiteral(" price"), raw.Price);
        // The margins must leave a positive sheet: a length of 20 with left and right margins of
        // 10 each is rejected.
        if (error.isEmpty() && (raw.Length <= edge.Left + edge.Right || raw.Width <= edge.Top + edge.Bottom))
            error = what + QStringLiteral(": the trim margins leave nothing of it");
        // This is the area of the largest sheet, which feeds the per-sheet pane bound below.
        largestSheet = std::max(largestSheet, raw.Length * raw.Width);
    }
    qint64 panes = 0;
    double smallestSide = 0;
    for (int i = 0; i < eleArr.size() && error.isEmpty(); ++i) {
        const TD2REle& ele = eleArr[i];
        const QString what = QStringLiteral("pane %1").arg(i + 1);
        error = CheckLength(what + QStringLiteral(" length"), ele.Length);
        if (error.isEmpty())
            error = CheckLength(what + QStringLiteral(" width"), ele.Width);
        if (error.isEmpty())
            error = CheckCount(what + QStringLiteral(" count"), ele.Count);
        // The counts are summed in 64 bits, so the total of many int counts cannot wrap before the
        // kMaxTotalCount test.
        panes += ele.Count;
        const double side = std::min(ele.Length, ele.Width);
        smallestSide = i == 0 ? side : std::min(smallestSide, side);
    }
    // With no panes there is nothing left to bound, and the input passes.
    if (!error.isEmpty() || eleArr.isEmpty())
        return error;
    if (panes > kMaxTotalCount)
        return QStringLiteral("more than %1 panes are required").arg(kMaxTotalCount);
    // A placed pane covers at least (smallest side - tolerance) squared of
    // its free rectangle, which bounds the panes on one sheet.
    if (prm.wucha >= smallestSide)
        return QStringLiteral("the tolerance must be smaller than the shortest pane side");
    // A smallest side of 100 and a tolerance of 2 give a footprint of 9604. A 2440 by 1220 sheet
    // then bounds about 310 panes.
    const double footprint = (smallestSide - prm.wucha) * (smallestSide - prm.wucha);
    if (largestSheet / footprint > kMaxPiecesPerStock)
        return QStringLiteral("a sheet would take more than %1 panes").arg(kMaxPiecesPerStock);
    return {};
}
