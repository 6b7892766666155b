/*
 * Validates input numbers. Each check returns an empty string when the value is acceptable,
 * otherwise a message naming the field.
 */
#include "optimize/OptCheck.h"

#include <cmath>

QString CheckLength(const QString& what, double value)
{
    // Zero, negative values and NaN fail, since every comparison with NaN is false.
    if (value > 0 && value <= kMaxLength)
        return {};
    return QStringLiteral("%1 must be a positive number of at most %2").arg(what).arg(kMaxLength, 0, 'f', 0);
}

QString CheckNotNegative(const QString& what, double value)
{
    if (std::isfinite(value) && value >= 0)
        return {};
    return QStringLiteral("%1 must be a number of at least 0").arg(what);
}

QString CheckCount(const QString& what, int value)
{
    if (value >= 0)
        return {};
    return QStringLiteral("%1 must not be negative").arg(what);
}

QString CheckGenerations(int value)
{
    if (value >= 0 && value <= kMaxGenerations)
        return {};
    return QStringLiteral("the number of generations must lie between 0 and %1").arg(kMaxGenerations);
}
