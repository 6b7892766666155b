/*
 * Checks the keyed hex cipher. KeyedHexEncrypt turns text into hex digits headed by a one-byte
 * seed, and KeyedHexDecrypt turns them back when given the same key and default key. Known answers
 * pin the exact digits in both directions. Round trips cover codes 1 to 254 under several keys and
 * seeds. The error cases expect CipherError for malformed hex and for keys the cipher cannot use.
 * An empty key falls back to the default key argument, which these tests take from
 * DefaultCipherKeys.
 */
#include "storage/CipherError.h"
#include "storage/CipherKeys.h"
#include "storage/KeyedHexCipher.h"

#include <QSet>
#include <gtest/gtest.h>

namespace {

// Passed as the fallback for an empty key in every call, except where a test leaves it empty on
// purpose.
const QString kDefaultHexKey = DefaultCipherKeys().defaultHexKey;

// Worked by hand from the cipher's rule; the first row wraps past 255, so a
// modulus of 256 would give F07A.
struct KnownAnswer {
    QString text;
    QString key;
    // Written as the first two hex digits of the result, which is why decryption takes no seed
    // argument: F0 heads F079 and AB alone is the whole output for empty text.
    quint8 seed;
    QString hex;
};

// The last two rows pin the empty-key fallback and the empty text, which yields only the seed's
// two digits.
const KnownAnswer kKnownAnswers[] = {
    {QStringLiteral("A"), QStringLiteral("K"), 0xF0, QStringLiteral("F079")},
    {QStringLiteral("xyz"), QStringLiteral("ab"), 0x00, QStringLiteral("0019F00A")},
    {QStringLiteral("<Frame W=\"1200\"/>"), QStringLiteral("KalvetoMirandusope"), 0x7F,
     QStringLiteral("7FF056A470B86AE570C494A4B88CC998A896")},
    {QStringLiteral("hello"), QString(), 0xFF, QStringLiteral("FF3AEA3AC949")}, // empty key: RumopaVekind
    {QString(), QStringLiteral("K"), 0xAB, QStringLiteral("AB")},              // the seed alone
};

TEST(KeyedHexCipher, KnownAnswersInBothDirections)
{
    for (const KnownAnswer& k : kKnownAnswers) {
        SCOPED_TRACE(k.hex.toStdString());
        EXPECT_EQ(KeyedHexEncrypt(k.text, k.key, kDefaultHexKey, k.seed), k.hex);
        EXPECT_EQ(KeyedHexDecrypt(k.hex, k.key, kDefaultHexKey), k.text);
        // Decryption must also accept lower-case hex digits.
        EXPECT_EQ(KeyedHexDecrypt(k.hex.toLower(), k.key, kDefaultHexKey), k.text);
    }
}

TEST(KeyedHexCipher, EmptyKeyActsAsTheDefaultKey)
{
    const QString text = QStringLiteral("<Frame/>");
    for (int seed : {0, 100, 255}) {
        const QString hex = KeyedHexEncrypt(text, QString(), kDefaultHexKey, quint8(seed));
        // The literal key with an empty default gives the same digits as the empty key with the
        // default, so the fallback is a plain substitution of one key for the other.
        EXPECT_EQ(hex, KeyedHexEncrypt(text, QStringLiteral("RumopaVekind"), QString(), quint8(seed)));
        EXPECT_EQ(KeyedHexDecrypt(hex, QStringLiteral("RumopaVekind"), QString()), text);
    }
}

TEST(KeyedHexCipher, Codes1To254RoundTrip)
{
    QString all;
    for (char16_t code = 1; code <= 254; ++code)
        all.append(QChar(code));
    const QString keys[] = {kDefaultHexKey, DefaultCipherKeys().frameTemplateKey, QStringLiteral("k"),
                            QString(QChar(0xFF)) + QChar(0x01)};
    for (const QString& key : keys) {
        for (int seed : {0, 1, 254, 255}) {
            SCOPED_TRACE(key.toStdString() + " " + std::to_string(seed));
            const QString hex = KeyedHexEncrypt(all, key, kDefaultHexKey, quint8(seed));
            // One seed byte plus one byte per character, at two digits each: 254 characters give 2
            // × 255 = 510 digits.
            EXPECT_EQ(hex.size(), 2 * (all.size() + 1));
            EXPECT_EQ(KeyedHexDecrypt(hex, key, kDefaultHexKey), all);
        }
    }
}

TEST(KeyedHexCipher, RandomSeedVariesTheCipherText)
{
    const QString text = QStringLiteral("<Frame/>");
    QSet<QString> seen;
    for (int i = 0; i < 64; ++i) {
        // Without a seed argument each call picks its own seed. Any of the 64 results still
        // decrypts because the seed travels in the output, and at least two must differ.
        const QString hex = KeyedHexEncrypt(text, QString(), kDefaultHexKey);
        EXPECT_EQ(KeyedHexDecrypt(hex, QString(), kDefaultHexKey), text);
        seen.insert(hex);
    }
    EXPECT_GT(seen.size(), 1);
}

TEST(KeyedHexCipher, BadCipherTextThrows)
{
    // Empty input, an odd digit count, a non-hex letter, an inner space and a trailing newline
    // each throw, so no whitespace is skipped.
    for (const QString& hex : {QString(), QStringLiteral("A"), QStringLiteral("F07"), QStringLiteral("F0G9"),
                               QStringLiteral("F0 79"), QStringLiteral("F079\n")})
        EXPECT_THROW(KeyedHexDecrypt(hex, QStringLiteral("K"), kDefaultHexKey), CipherError) << hex.toStdString();
}

TEST(KeyedHexCipher, UnusableKeysThrow)
{
    // A key code above 255 would make values of more than two digits.
    const QString wide = QStringLiteral("钥");
    EXPECT_THROW(KeyedHexEncrypt(QStringLiteral("a"), wide, kDefaultHexKey), CipherError);
    EXPECT_THROW(KeyedHexDecrypt(u"F079", wide, kDefaultHexKey), CipherError);
    // An empty key with an empty default leaves nothing to cipher with and throws. The next line
    // shows that a wide default key is rejected once it replaces an empty key.
    EXPECT_THROW(KeyedHexEncrypt(QStringLiteral("a"), QString(), QString()), CipherError);
    EXPECT_THROW(KeyedHexDecrypt(u"F079", QString(), wide), CipherError);
}

} // namespace
