#include "design/DivisionValues.h"

#include "calc/NumberText.h"

#include <cmath>

QStringList ProposedSegments(const QVector<double>& lengths)
{
    QStringList values;
    double total = 0;
    double shown = 0;
    for (qsizetype i = 0; i < lengths.size(); ++i) {
        total += lengths[i];
        // Rounding each segment on its own can add up to a millimetre more
        // or less than the size per segment; rounding the running totals
        // cannot.
        const double upTo = i + 1 < lengths.size() ? std::round(total) : total;
        values << GeneralNumberText(upTo - shown);
        shown = upTo;
    }
    return values;
}
