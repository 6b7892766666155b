/*
 * Formats a double for stored documents. It prints the value with %.14e, which gives 15
 * significant digits and the exponent of the rounded value. It then rebuilds the number from that
 * digit string and exponent: trailing zeros are dropped, and the result takes either exponent form
 * or plain decimal form. Non-finite values and zero are returned before any printing.
 */
#include "storage/DocNumber.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

QString FormatDocReal(double value)
{
    if (std::isnan(value))
        return QStringLiteral("NAN");
    if (std::isinf(value))
        return value > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
    if (value == 0)
        return QStringLiteral("0");

    // "-d.dddddddddddddde±XX": the value rounded to 15 significant digits,
    // with the exponent of the rounded value.
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%.14e", value);
    // Next to the largest double, 15-digit rounding gives 1.79769313486232e+308, which is beyond
    // the range, so strtod returns infinity.
    if (std::isinf(std::strtod(buffer, nullptr))) {
        // Next to the largest double, rounding up leaves the range no reader
        // accepts; cut the digits instead.
        std::snprintf(buffer, sizeof buffer, "%.20e", value);
        // "%.20e" prints a sign, one digit, a point and 20 digits. The tail after 14 decimals is
        // overwritten by the exponent part, which truncates the value instead of rounding it.
        char* cut = buffer + (value < 0 ? 17 : 16);  // sign, digit, point, 14 digits
        const char* exponent = std::strchr(buffer, 'e');
        std::memmove(cut, exponent, std::strlen(exponent) + 1);
    }
    const char* mantissa = buffer[0] == '-' ? buffer + 1 : buffer;
    const char* e = std::strchr(mantissa, 'e');
    const int exponent = std::atoi(e + 1);
    QString digits;
    for (const char* p = mantissa; p < e; ++p) {
        if (*p != '.')
            digits += QLatin1Char(*p);
    }
    // For example, 1500 prints as 1.50000000000000e+03, giving the digits 150000000000000, which
    // become 15 with exponent 3.
    while (digits.size() > 1 && digits.endsWith(QLatin1Char('0')))
        digits.chop(1);

    QString text = value < 0 ? QStringLiteral("-") : QString();
    // For example, 1e-6 has digits 1 and exponent -6, which gives "1E-6".
    if (exponent < -5 || exponent >= 15) {
        text += digits.front();
        if (digits.size() > 1)
            text += QLatin1Char('.') + digits.mid(1);
        return text + QLatin1Char('E') + QString::number(exponent);
    }
    if (exponent < 0)
        return text + QStringLiteral("0.") + QString(-exponent - 1, QLatin1Char('0')) + digits;
    const qsizetype intDigits = exponent + 1;
    // For example, 1500 has 4 integer digits from the digits 15, so two zeros are added; 1234.5
    // has the digits 12345 split after 4.
    if (digits.size() <= intDigits)
        return text + digits + QString(intDigits - digits.size(), QLatin1Char('0'));
    return text + digits.left(intDigits) + QLatin1Char('.') + digits.mid(intDigits);
}
