#pragma once
#include <QString>

// Number texts of the material lists. They are stored in the project tables
// and read back as numbers, so they always use "." whatever the locale.

// `decimals` places, halves away from zero: FixedPointText(1500, 1) = "1500.0".
QString FixedPointText(double value, int decimals);
// The shortest form with up to 15 significant digits: 1502, 1234.5.
QString GeneralNumberText(double value);
// The number a text holds (blanks around it allowed); 0 when it holds none.
double TextNumber(const QString& text);
