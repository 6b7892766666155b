#pragma once
#include <QString>
#include <QStringView>

// The cipher of frame-template documents. The text is a first value (the
// seed), then one value per UTF-16 code unit of the plaintext, each value
// written as two upper-case hex digits:
//   a = ((a + code) mod 255) XOR key code, the key used cyclically.
// Codes 1..254 come back unchanged; 0, 255 and codes above 255 do not.
//
// An empty `key` is replaced by `defaultKey` (CipherKeys::defaultHexKey).
// The key in use must not be empty and its characters must have codes up
// to 255, so that every value fits two digits; CipherError otherwise.

// The seed is drawn at random, so two encryptions of one text differ.
QString KeyedHexEncrypt(const QString& text, const QString& key, const QString& defaultKey);
QString KeyedHexEncrypt(const QString& text, const QString& key, const QString& defaultKey, quint8 seed);

// Accepts digits of either case. The seed alone decrypts to the empty text.
// Throws CipherError on an empty text, an odd number of digits or a
// character that is not a hexadecimal digit. A wrong key gives a wrong text.
QString KeyedHexDecrypt(QStringView cipherText, const QString& key, const QString& defaultKey);
