/*
 * Converts cipher bytes to upper-case hex through QByteArray::toHex. It parses hex back pair by
 * pair, with DigitValue mapping each character to 0..15, or to -1 when it is not a digit.
 */
#include "storage/HexText.h"

#include "storage/CipherError.h"

namespace {

int DigitValue(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    return -1;
}

} // namespace

QString BytesToHex(const QByteArray& bytes)
{
    return QString::fromLatin1(bytes.toHex().toUpper());
}

QByteArray HexToBytes(QStringView hex)
{
    if (hex.size() % 2 != 0)
        throw CipherError(QStringLiteral("cipher text has an odd number of hexadecimal digits"));
    // The odd case is rejected above, so every byte has both of its digits.
    QByteArray bytes(hex.size() / 2, Qt::Uninitialized);
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const int high = DigitValue(hex[2 * i]);
        const int low = DigitValue(hex[2 * i + 1]);
        if (high < 0 || low < 0)
            throw CipherError(QStringLiteral("cipher text has a character that is not a hexadecimal digit at position %1")
                                  .arg(high < 0 ? 2 * i + 1 : 2 * i + 2));
        // For example, "3F" gives 3 << 4 | 15, which is 63.
        bytes[i] = char(high << 4 | low);
    }
    return bytes;
}
