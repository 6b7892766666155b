#pragma once
#include <QByteArray>
#include <QString>
#include <QStringView>

// Hexadecimal form of cipher bytes: two digits per byte, high nibble first.

// Upper-case digits, no separators.
QString BytesToHex(const QByteArray& bytes);

// Accepts digits of either case. Throws CipherError on an odd number of
// characters or on a character that is not a hexadecimal digit.
QByteArray HexToBytes(QStringView hex);
