#pragma once
#include <QString>
#include <QStringView>

// The block cipher text of window design documents, as upper-case hex:
//   8 bytes   number L of plaintext bytes, signed, little-endian, in clear
//   16 x ceil(L / 16) bytes   AES-ECB blocks of the plaintext, the last one
//             filled up with zero bytes before encryption
// The plaintext is the text in GBK; the key is its GBK bytes cut or
// zero-filled to the key size (AesKeyBuffer).

inline constexpr int kAesDefaultKeyBits = 128;

// Throws CipherError only for a key size other than 128, 192 or 256.
QString AesEncryptHex(const QString& text, const QString& key, int bits = kAesDefaultKeyBits);

// Returns exactly the L bytes the prefix records, decoded from GBK, without
// the zero fill. Accepts digits of either case. Throws CipherError on
// malformed hex, a text shorter than the prefix, blocks that are not whole,
// a prefix that does not fit the block count, or a fill that does not
// decrypt to zeros (a wrong key, unless L is a multiple of 16).
QString AesDecryptHex(QStringView cipherText, const QString& key, int bits = kAesDefaultKeyBits);
