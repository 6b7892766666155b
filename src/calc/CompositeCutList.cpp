/*
 * Flattens every window's freshly recomputed cut list into numbered text rows; the number comes
 * from the row count so far, so numbering continues across windows.
 */
#include "calc/CompositeCutList.h"

QVector<QStringList> CompositeCutRows(TWins& wins)
{
    QVector<QStringList> rows;
    const auto add = [&rows](const TXCSize& line) {
        rows.append({QString::number(rows.size() + 1), line.xcCode, line.xcName, line.length});
    };
    for (const auto& win : wins.f_wins) {
        // Rebuilds XCSizes (and Bolis) from the window's current bars before they are read.
        win->CalXcSizes();
        for (const TXCSzArr& element : win->XCSizes) {
            add(element.ZC);
            for (const TXCSize& aux : element.FC)
                add(aux);
        }
    }
    return rows;
}
