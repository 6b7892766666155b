#pragma once
#include <QString>

// Real numbers in stored documents: rounded to 15 significant digits, in
// the shortest general form ("1500", "1234.5", "-0.25", "0.333333333333333"),
// "." as separator, and the exponent form ("1E-6", "1.5E20") for non-zero
// magnitudes below 0.00001 or from 1E15 up. Both zeros give "0". A value that
// is not finite gives "NAN", "INF" or "-INF", which no reader accepts.
QString FormatDocReal(double value);
