/*
 * Raw AES-ECB over whole blocks through OpenSSL's EVP interface. AesKeyBuffer makes a key of
 * exactly 16, 24 or 32 bytes. Both public functions go through RunEcb, which picks the cipher from
 * the key length, checks the input and runs a single unpadded update. Every failure surfaces as
 * CipherError, so a caller never gets partial output.
 */
#include "storage/AesBlocks.h"

#include "storage/CipherError.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <openssl/evp.h>

namespace {

const EVP_CIPHER* CipherForKey(const QByteArray& key)
{
    // The key buffer's length alone selects the AES variant, and the three sizes match those
    // AesKeyBuffer produces.
    switch (key.size()) {
    case 16: return EVP_aes_128_ecb();
    case 24: return EVP_aes_192_ecb();
    case 32: return EVP_aes_256_ecb();
    default: throw CipherError(QStringLiteral("an AES key buffer must have 16, 24 or 32 bytes"));
    }
}

// The values are the enc argument of EVP_CipherInit_ex2, where 1 encrypts and 0 decrypts.
enum class Direction { Decrypt = 0, Encrypt = 1 };

QByteArray RunEcb(const QByteArray& key, const QByteArray& blocks, Direction direction)
{
    const EVP_CIPHER* cipher = CipherForKey(key);
    if (blocks.size() % kAesBlockBytes != 0)
        throw CipherError(QStringLiteral("invalid buffer size: not a whole number of 16-byte AES blocks"));
    // OpenSSL counts bytes in int.
    if (blocks.size() > std::numeric_limits<int>::max() - kAesBlockBytes)
        throw CipherError(QStringLiteral("the data is too large for the AES cipher"));
    // The key and size checks come before this return, so empty input with a bad key still throws.
    if (blocks.isEmpty())
        return {};

    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> ctx(EVP_CIPHER_CTX_new(),
                                                                             &EVP_CIPHER_CTX_free);
    QByteArray out(blocks.size(), Qt::Uninitialized);
    int written = 0;
    // The chain stops at the first failing step, and a null ctx means allocation failed. With
    // padding off, the single update yields all output and no final call is needed, so written
    // must equal the input length.
    const bool ok = ctx
        && EVP_CipherInit_ex2(ctx.get(), cipher, reinterpret_cast<const unsigned char*>(key.constData()), nullptr,
                              int(direction), nullptr) == 1
        && EVP_CIPHER_CTX_set_padding(ctx.get(), 0) == 1
        && EVP_CipherUpdate(ctx.get(), reinterpret_cast<unsigned char*>(out.data()), &written,
                            reinterpret_cast<const unsigned char*>(blocks.constData()), int(blocks.size())) == 1
        && written == blocks.size();
    if (!ok)
        throw CipherError(QStringLiteral("the AES cipher failed"));
    return out;
}

} // namespace

QByteArray AesKeyBuffer(const QByteArray& keyBytes, int bits)
{
    if (bits != 128 && bits != 192 && bits != 256)
        throw CipherError(QStringLiteral("the AES key size must be 128, 192 or 256 bits, not %1").arg(bits));
    // For example, 128 bits with 20 key bytes keeps the first 16, and 5 key bytes are followed by
    // 11 zero bytes.
    QByteArray buffer(bits / 8, '\0');
    const qsizetype used = qMin(keyBytes.size(), buffer.size());
    std::copy_n(keyBytes.constData(), used, buffer.data());
    return buffer;
}

QByteArray AesEcbEncrypt(const QByteArray& key, const QByteArray& blocks)
{
    return RunEcb(key, blocks, Direction::Encrypt);
}

QByteArray AesEcbDecrypt(const QByteArray& key, const QByteArray& blocks)
{
    return RunEcb(key, blocks, Direction::Decrypt);
}
