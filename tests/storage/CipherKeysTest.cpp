/*
 * Checks LoadCipherKeys, which reads cipher keys from an ini file and falls back to the values of
 * DefaultCipherKeys. WriteIni puts the file in a temporary folder owned by the fixture. The tests
 * decrypt known ciphertexts with the loaded keys, check which section and which values override
 * the defaults, and expect CipherError for an unquoted comma.
 */
#include "storage/AesCipher.h"
#include "storage/CipherError.h"
#include "storage/CipherKeys.h"
#include "storage/KeyedHexCipher.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class CipherKeysTest : public ::testing::Test {
protected:
    // Writes the ini under a fixed name inside dir and returns its path. Each test gets a fresh
    // dir, so files never carry over between tests.
    QString WriteIni(const QByteArray& content)
    {
        const QString path = dir.filePath(QStringLiteral("nuvek.ini"));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        return path;
    }

    QTemporaryDir dir;
};

TEST_F(CipherKeysTest, WithoutAFileStoredDocumentsStayReadable)
{
    // The file does not exist, so every key must come from the defaults.
    const CipherKeys keys = LoadCipherKeys(dir.filePath(QStringLiteral("absent.ini")));
    EXPECT_EQ(AesDecryptHex(u"0400000000000000CB64DC0A6A3B1CE671C55813E1F21BF8", keys.designKey),
              QStringLiteral("窗型"));
    EXPECT_EQ(KeyedHexDecrypt(u"7FF056A470B86AE570C494A4B88CC998A896", keys.frameTemplateKey, keys.defaultHexKey),
              QStringLiteral("<Frame W=\"1200\"/>"));
    // An empty key passed to KeyedHexDecrypt still decrypts, with defaultHexKey given as the
    // fallback.
    EXPECT_EQ(KeyedHexDecrypt(u"FF3AEA3AC949", QString(), keys.defaultHexKey), QStringLiteral("hello"));
}

TEST_F(CipherKeysTest, CiphersSectionOverridesTheDefaults)
{
    // The [Other] section also holds a DesignKey, which must not be picked up. The quoted
    // DefaultHexKey shows that a comma is allowed inside quotes.
    const QString path = WriteIni("[Other]\n"
                                  "DesignKey=ignored\n"
                                  "[Ciphers]\n"
                                  "DesignKey=\xE7\xAA\x97\xE5\x9E\x8B-key\n" // 窗型-key in UTF-8
                                  "FrameTemplateKey=\n"
                                  "DefaultHexKey=\"with,comma\"\n");
    const CipherKeys keys = LoadCipherKeys(path);
    EXPECT_EQ(keys.designKey, QStringLiteral("窗型-key"));
    EXPECT_EQ(keys.frameTemplateKey, DefaultCipherKeys().frameTemplateKey); // empty keeps the default
    EXPECT_EQ(keys.defaultHexKey, QStringLiteral("with,comma"));
}

TEST_F(CipherKeysTest, UnquotedCommaIsRejectedNotSplit)
{
    // Without quotes the comma must raise CipherError rather than split the value.
    EXPECT_THROW(LoadCipherKeys(WriteIni("[Ciphers]\nDesignKey=with,comma\n")), CipherError);
}

} // namespace
