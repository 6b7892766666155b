/*
 * Converts between numbers and the dot-decimal texts the material lists store. FixedPointText and
 * GeneralNumberText format numbers, and TextNumber parses them, giving 0 for anything unreadable.
 * ShopLengthText combines the two formatters so that a printed length keeps every decimal its
 * stored form has.
 */
#include "calc/NumberText.h"

#include <algorithm>
#include <cmath>

QString FixedPointText(double value, int decimals)
{
    const double scale = std::pow(10.0, decimals);
    // Halves away from zero; the small nudge keeps 0.125 from becoming 0.12
    // through its binary representation.
    const double scaled = value * scale;
    const double rounded = std::round(scaled + (scaled >= 0 ? 1e-9 : -1e-9));
    QString text = QString::number(rounded / scale, 'f', decimals);
    // Drops the sign of a value that rounds to zero: -0.04 at one decimal gives "0.0", not "-0.0".
    if (text.startsWith(QLatin1Char('-')) && rounded == 0)
        text.remove(0, 1);
    return text;
}

QString GeneralNumberText(double value)
{
    // Returns "0" for negative zero too, which would otherwise print "-0".
    if (value == 0)
        return QStringLiteral("0");
    return QString::number(value, 'g', 15);
}

double TextNumber(const QString& text)
{
    bool ok = false;
    const double v = text.trimmed().toDouble(&ok);
    return ok ? v : 0;
}

QString ShopLengthText(double value, int precision)
{
    const int wanted = precision == 0 ? 1 : 0;
    const QString stored = GeneralNumberText(value);
    // An exponent form has no countable decimals, so only the wanted places apply.
    if (stored.contains(QLatin1Char('e')))
        return FixedPointText(value, wanted);
    const qsizetype point = stored.indexOf(QLatin1Char('.'));
    // Counts the digits after the point: "1513.25" holds 2, so precision 0 prints two decimals
    // instead of one.
    const int held = point < 0 ? 0 : int(stored.size() - point - 1);
    return FixedPointText(value, std::max(wanted, held));
}
