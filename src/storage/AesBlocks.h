#pragma once
#include <QByteArray>

// AES (FIPS-197) in electronic-codebook mode over whole 16-byte blocks:
// no initialisation vector, no chaining, no padding.

inline constexpr int kAesBlockBytes = 16;

// The key buffer for a key size of 128, 192 or 256 bits: the first bytes of
// `keyBytes`, cut to length or filled up with zero bytes; nothing is hashed.
// Throws CipherError for any other key size.
QByteArray AesKeyBuffer(const QByteArray& keyBytes, int bits);

// `key` is a key buffer of 16, 24 or 32 bytes; `blocks` must be a whole
// number of blocks (CipherError otherwise).
QByteArray AesEcbEncrypt(const QByteArray& key, const QByteArray& blocks);
QByteArray AesEcbDecrypt(const QByteArray& key, const QByteArray& blocks);
