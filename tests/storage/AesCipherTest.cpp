/*
 * Tests AesEncryptHex and AesDecryptHex, which turn text into hex cipher text and back. The text
 * is encoded as GBK and encrypted in ECB over zero-filled blocks, after a 16-digit length prefix.
 * The tests check reference answers, the prefix and block sizes, how much of the key counts, exact
 * round trips, how unencodable characters are replaced, and the CipherError thrown for each kind
 * of malformed input.
 */
#include "storage/AesCipher.h"
#include "storage/CipherError.h"

#include <gtest/gtest.h>

namespace {

const QString kDesignKey = QStringLiteral("tremolavinduserkopha");

// Reference cipher texts made with iconv (GBK) and `openssl enc -nopad`
// (ECB over the zero-filled plaintext, key zero-filled to the key size).
struct KnownAnswer {
    QString text;
    QString key;
    int bits;
    QString hex;
};

// Each hex value starts with the 8-byte little-endian byte count, then whole blocks; for example
// the 17-byte text starts 11 and needs two blocks.
const KnownAnswer kKnownAnswers[] = {
    {QStringLiteral("窗型"), kDesignKey, 128, QStringLiteral("0400000000000000CB64DC0A6A3B1CE671C55813E1F21BF8")},
    {QStringLiteral("0123456789abcdefg"), QStringLiteral("abc"), 128,
     QStringLiteral("1100000000000000E8BF2E37DF9493571CA7C1EEC9054CA16A5D2237E45D6EC4421638D75C29F7E7")},
    {QStringLiteral("Frame<T/>"), kDesignKey, 192, QStringLiteral("09000000000000008103517E13A72348357CF88379149D12")},
    {QStringLiteral("Frame<T/>"), kDesignKey, 256, QStringLiteral("0900000000000000AADA023977E4B451FA35629DAA5745BE")},
    {QStringLiteral("<?xml version=\"1.0\" encoding=\"gb2312\"?><窗 名=\"推拉窗\"/>"), kDesignKey, 128,
     QStringLiteral("3800000000000000F1AC7C4C8810053089267F871B36B8CC5275218E48F1039BD5231F7079125B762FF01B9E0C"
                    "436777C424109A730BF610D62DDF5249B9E76D3D3EEDC60B726600")},
};

TEST(AesCipher, KnownAnswersInBothDirections)
{
    for (const KnownAnswer& k : kKnownAnswers) {
        SCOPED_TRACE(k.text.toStdString() + " " + std::to_string(k.bits));
        EXPECT_EQ(AesEncryptHex(k.text, k.key, k.bits), k.hex);
        EXPECT_EQ(AesDecryptHex(k.hex, k.key, k.bits), k.text);
        // Lower-case hex digits must decrypt the same as upper case.
        EXPECT_EQ(AesDecryptHex(k.hex.toLower(), k.key, k.bits), k.text);
    }
}

TEST(AesCipher, EmptyTextIsThePrefixAlone)
{
    for (const QString& key : {QString(), QStringLiteral("x"), kDesignKey}) {
        // With no bytes there are no blocks, so the output is only the zero prefix, whatever the
        // key.
        EXPECT_EQ(AesEncryptHex(QString(), key), QStringLiteral("0000000000000000"));
        EXPECT_EQ(AesDecryptHex(u"0000000000000000", key), QString());
    }
}

TEST(AesCipher, LengthPrefixAndWholeBlocks)
{
    const struct {
        int bytes;
        qsizetype digits;
        QString prefix;
    } cases[] = {
        {1, 48, QStringLiteral("0100000000000000")},   {15, 48, QStringLiteral("0F00000000000000")},
        {16, 48, QStringLiteral("1000000000000000")},  {17, 80, QStringLiteral("1100000000000000")},
        {100, 240, QStringLiteral("6400000000000000")}, {300, 624, QStringLiteral("2C01000000000000")},
    };
    // The digit count is 16 prefix digits plus 32 per block. For 300 one-byte characters that is
    // 19 blocks, 16 + 608 = 624, with prefix 2C01… because 300 = 0x012C stored low byte first.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bytes);
        const QString hex = AesEncryptHex(QString(c.bytes, u'x'), kDesignKey);
        EXPECT_EQ(hex.size(), c.digits);
        EXPECT_TRUE(hex.startsWith(c.prefix));
    }
}

TEST(AesCipher, KeyTakesPartUpToTheKeySizeOnly)
{
    const QString text = QStringLiteral("<Window/>");
    const QString nuls13(13, QChar(u'\0'));
    const struct {
        QString a;
        QString b;
        int bits;
        bool alike;
    } cases[] = {
        {kDesignKey, QStringLiteral("tremolavinduserkXXXX"), 128, true},
        {kDesignKey, QStringLiteral("tremolavinduserkXXXX"), 192, false},
        {QStringLiteral("0123456789abcdefghijklmn"), QStringLiteral("0123456789abcdefghijklmnZZ"), 192, true},
        {QStringLiteral("0123456789abcdefghijklmn"), QStringLiteral("0123456789abcdefghijklmnZZ"), 256, false},
        {QStringLiteral("abc"), QStringLiteral("abc") + nuls13, 128, true},      // zero-filled...
        {QStringLiteral("abc"), QStringLiteral("abcabcabcabcabca"), 128, false}, // ...not repeated
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.b.toStdString() + " " + std::to_string(c.bits));
        // Two keys that agree up to the key size must give the same cipher text. At 128 bits the
        // first pair agree in their first 16 characters, but at 192 their later characters count.
        EXPECT_EQ(AesEncryptHex(text, c.a, c.bits) == AesEncryptHex(text, c.b, c.bits), c.alike);
    }
}

TEST(AesCipher, RoundTripsTextExactly)
{
    const QString texts[] = {
        QStringLiteral("a"),
        QString(16, u'q'),
        QStringLiteral("铝合金推拉窗 <TWins W=\"1500\" H=\"1800\"/>"),
        QString::fromUtf16(u"zero\0inside", 11),
        QString::fromUtf16(u"zero at the end\0", 16), // kept: the prefix length is applied
        QString(1000, u'窗'),
    };
    for (const QString& text : texts) {
        SCOPED_TRACE(text.left(40).toStdString());
        EXPECT_EQ(AesDecryptHex(AesEncryptHex(text, kDesignKey), kDesignKey), text);
    }
}

TEST(AesCipher, CharactersOutsideGbkBecomeQuestionMarks)
{
    const QString hex = AesEncryptHex(QStringLiteral("a\U0001F600b"), kDesignKey);
    // A character that GBK cannot encode comes back as a single '?', and its neighbours are
    // unchanged.
    EXPECT_EQ(AesDecryptHex(hex, kDesignKey), QStringLiteral("a?b"));
}

TEST(AesCipher, EachKindOfBadCipherTextThrows)
{
    // The valid cipher text is 16 prefix digits plus one 32-digit block, so block holds that block
    // alone.
    const QString valid = AesEncryptHex(QStringLiteral("hello"), kDesignKey); // prefix 05, one block
    ASSERT_EQ(AesDecryptHex(valid, kDesignKey), QStringLiteral("hello"));
    const QString block = valid.mid(16);
    // Each case breaks one rule: even count of hex digits, a prefix that fits, whole blocks, and a
    // prefix length whose bytes fall inside the last block and not before it.
    const struct {
        const char* what;
        QString hex;
    } cases[] = {
        {"odd digit count", valid.chopped(1)},
        {"letter that is no digit", QString(valid).replace(20, 1, u'G')},
        {"space", QString(valid).replace(20, 1, u' ')},
        {"empty", QString()},
        {"shorter than the prefix", valid.left(14)},
        {"partial last block", valid.chopped(2)},
        {"prefix beyond the blocks", QStringLiteral("1100000000000000") + block},
        {"prefix before the last block", valid + block},
        {"negative prefix", QStringLiteral("FFFFFFFFFFFFFFFF") + block},
        {"zero prefix with a block", QStringLiteral("0000000000000000") + block},
    };
    for (const auto& c : cases)
        EXPECT_THROW(AesDecryptHex(c.hex, kDesignKey), CipherError) << c.what;
    // A wrong key or key size still decrypts blocks of the right shape, so the throw must come
    // from a check on the result.
    EXPECT_THROW(AesDecryptHex(valid, QStringLiteral("another key")), CipherError) << "wrong key";
    EXPECT_THROW(AesDecryptHex(valid, kDesignKey, 256), CipherError) << "wrong key size";
    EXPECT_THROW(AesDecryptHex(valid, kDesignKey, 100), CipherError) << "unsupported key size";
}

} // namespace
