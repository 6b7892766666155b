#pragma once
#include <QString>

// A number with a fixed count of decimals, halves rounded away from zero and
// "." as separator whatever the locale: FormatDecimals(12.26, 1) is "12.3",
// FormatDecimals(56.625, 2) is "56.63". Shortest forms come from FormatDocReal.
QString FormatDecimals(double value, int decimals);
