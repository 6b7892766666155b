/*
 * Tests the raw AES block functions: AesKeyBuffer pads or cuts a key to the key size, and
 * AesEcbEncrypt/AesEcbDecrypt work block by block in ECB mode. They are checked against FIPS-197
 * vectors, for blocks that do not depend on each other, and for CipherError on bad sizes.
 */
#include "storage/AesBlocks.h"
#include "storage/CipherError.h"

#include <gtest/gtest.h>

namespace {

// Bytes 0, 1, 2, … n-1, the key pattern the FIPS-197 examples use.
QByteArray CountingBytes(int n)
{
    QByteArray bytes(n, '\0');
    for (int i = 0; i < n; ++i)
        bytes[i] = char(i);
    return bytes;
}

// FIPS-197 appendix C: key 00 01 02 ..., plaintext 00 11 22 ... ff.
struct FipsVector {
    int keyBytes;
    const char* cipherHex;
};

TEST(AesBlocks, Fips197ExampleVectors)
{
    const QByteArray plain = QByteArray::fromHex("00112233445566778899aabbccddeeff");
    const FipsVector vectors[] = {
        {16, "69c4e0d86a7b0430d8cdb78070b4c55a"},
        {24, "dda97ca4864cdfe06eaf70a0ec0d7191"},
        {32, "8ea2b7ca516745bfeafc49904b496089"},
    };
    for (const FipsVector& v : vectors) {
        SCOPED_TRACE(v.keyBytes);
        const QByteArray key = CountingBytes(v.keyBytes);
        // Each vector is checked both ways: encryption must give the reference hex, and decryption
        // must return the plaintext.
        EXPECT_EQ(AesEcbEncrypt(key, plain).toHex(), QByteArray(v.cipherHex));
        EXPECT_EQ(AesEcbDecrypt(key, QByteArray::fromHex(v.cipherHex)), plain);
    }
}

TEST(AesBlocks, BlocksAreEncryptedIndependently)
{
    const QByteArray key = CountingBytes(16);
    const QByteArray block = QByteArray::fromHex("00112233445566778899aabbccddeeff");
    const QByteArray once = AesEcbEncrypt(key, block);
    // In ECB two equal blocks encrypt to two equal halves; any chaining would make the second half
    // differ.
    EXPECT_EQ(AesEcbEncrypt(key, block + block), once + once);
}

struct KeyBufferCase {
    QByteArray keyBytes;
    int bits;
    QByteArray buffer;
};

TEST(AesBlocks, KeyBufferIsCutOrZeroFilledNeverHashed)
{
    const QByteArray twenty("tremolavinduserkopha");
    // The key bytes are used as they are: a 20-byte key is cut to 16 for 128 bits, and padded with
    // 4 or 12 zero bytes to reach 24 or 32.
    const KeyBufferCase cases[] = {
        {"abc", 128, QByteArray("abc") + QByteArray(13, '\0')},
        {twenty, 128, twenty.left(16)},
        {twenty, 192, twenty + QByteArray(4, '\0')},
        {twenty, 256, twenty + QByteArray(12, '\0')},
        {"", 256, QByteArray(32, '\0')},
    };
    for (const KeyBufferCase& c : cases) {
        SCOPED_TRACE(c.keyBytes.toStdString() + " " + std::to_string(c.bits));
        EXPECT_EQ(AesKeyBuffer(c.keyBytes, c.bits), c.buffer);
    }
}

TEST(AesBlocks, RejectsUnusableSizes)
{
    // Only 128, 192 and 256 bits are valid; near misses such as 127 and 129 throw too.
    for (int bits : {0, 64, 127, 129, 512})
        EXPECT_THROW(AesKeyBuffer("key", bits), CipherError) << bits;
    // The key must have one of the AES lengths and the data must be whole 16-byte blocks; each of
    // these calls breaks one of those rules.
    EXPECT_THROW(AesEcbEncrypt(CountingBytes(15), QByteArray(16, '\0')), CipherError);
    EXPECT_THROW(AesEcbDecrypt(CountingBytes(16), QByteArray(15, '\0')), CipherError);
    EXPECT_THROW(AesEcbDecrypt(CountingBytes(16), QByteArray(17, '\0')), CipherError);
}

} // namespace
