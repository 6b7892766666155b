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
// A stored length as the shop lists print it: the decimals a precision
// setting (JQD, BLJQD) gives -- one for 0, none for 1 and 2, the stored
// form for any other -- and more whenever the value holds more, so two
// different stored lengths never print alike: ShopLengthText(1500, 0) is
// "1500.0", ShopLengthText(1513.25, 0) is "1513.25".
QString ShopLengthText(double value, int precision);
