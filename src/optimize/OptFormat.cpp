#include "optimize/OptFormat.h"

#include <cmath>

QString FormatDecimals(double value, int decimals)
{
    const double scale = std::pow(10.0, decimals);
    // The nudge keeps a half written in decimal (56.625) from rounding down
    // through its binary representation.
    const double scaled = value * scale;
    const double rounded = std::round(scaled + (scaled >= 0 ? 1e-7 : -1e-7)) / scale;
    return QString::number(rounded == 0 ? 0.0 : rounded, 'f', decimals);
}
