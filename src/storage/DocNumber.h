#pragma once
#include <QString>

// Real numbers in stored documents: rounded to 15 significant digits, in
// the shortest general form ("1500", "1234.5", "-0.25", "0.333333333333333"),
// "." as separator, and the exponent form ("1E-6", "1.5E20") for non-zero
// magnitudes below 0.00001 or from 1E15 up. Both zeros give "0". Values so
// close to the largest double that rounding would leave the range are cut
// to 15 digits instead, so that every finite value reads back. A value that
// is not finite gives "NAN", "INF" or "-INF", which no reader accepts.
QString FormatDocReal(double value);
