/*
 * Turns text into the hex cipher form of window design documents and back. Text and key are
 * converted to GBK, and the key is sized by AesKeyBuffer. The plaintext is zero-filled to whole
 * blocks and encrypted, with its clear 8-byte length in front. Decryption reverses these steps and
 * uses the prefix and the zero fill to reject mismatched input or a wrong key.
 */
#include "storage/AesCipher.h"

#include "storage/AesBlocks.h"
#include "storage/CipherError.h"
#include "storage/GbkText.h"
#include "storage/HexText.h"

#include <QtEndian>
#include <algorithm>

namespace {

// The value is sizeof(qint64), which is exactly what qToLittleEndian writes.
constexpr qsizetype kPrefixBytes = 8;

QByteArray LengthPrefix(qint64 length)
{
    QByteArray prefix(kPrefixBytes, Qt::Uninitialized);
    qToLittleEndian(length, prefix.data());
    return prefix;
}

} // namespace

QString AesEncryptHex(const QString& text, const QString& key, int bits)
{
    const QByteArray keyBuffer = AesKeyBuffer(ToGbk(key), bits);
    QByteArray blocks = ToGbk(text);
    // The length is taken before the fill; for example, 20 GBK bytes get 12 zeros to make 32, and
    // the prefix records 20.
    const qint64 length = blocks.size();
    const qsizetype tail = blocks.size() % kAesBlockBytes;
    if (tail != 0)
        blocks.append(kAesBlockBytes - tail, '\0');
    return BytesToHex(LengthPrefix(length) + AesEcbEncrypt(keyBuffer, blocks));
}

QString AesDecryptHex(QStringView cipherText, const QString& key, int bits)
{
    const QByteArray keyBuffer = AesKeyBuffer(ToGbk(key), bits);
    const QByteArray bytes = HexToBytes(cipherText);
    if (bytes.size() < kPrefixBytes)
        throw CipherError(QStringLiteral("cipher text is shorter than its 8-byte length prefix"));
    const qint64 length = qFromLittleEndian<qint64>(bytes.constData());
    // AesEcbDecrypt throws when the bytes after the prefix are not whole blocks.
    const QByteArray plain = AesEcbDecrypt(keyBuffer, bytes.mid(kPrefixBytes));

    // The prefix is stored in clear, so it has to fit the block count; the
    // zero fill after it comes back as zeros only under the right key.
    if (length < 0 || length > plain.size() || plain.size() - length >= kAesBlockBytes)
        throw CipherError(QStringLiteral("the length prefix of the cipher text does not match its blocks"));
    // When the length is a multiple of 16 there is no fill, so a wrong key is not detected here.
    if (std::any_of(plain.cbegin() + length, plain.cend(), [](char c) { return c != '\0'; }))
        throw CipherError(QStringLiteral("the cipher text does not decrypt with this key"));
    // The checks above guarantee that length lies within plain, so first() stays in range.
    return FromGbk(plain.first(length));
}
