/*
 * Drives the encrypt and decrypt commands of the command-line tool through RunCli, feeding text on
 * stdin and comparing stdout byte for byte. One test pins a known ciphertext under the default
 * design key. One round-trips text through each encrypt/decrypt pair. One hands malformed input, a
 * wrong key and bad options to ExpectOneLineFailure.
 */
#include "support/CliRun.h"

#include <gtest/gtest.h>

using namespace clitest;

namespace {

using CipherCli = CliTest;

TEST_F(CipherCli, EncryptsUtf8InputAsGbkUnderTheDesignKey)
{
    // The input is UTF-8. The expected output is a fixed hex ciphertext followed by the newline
    // the command prints.
    const CliRun run = RunCli({QStringLiteral("aes-encrypt")}, QStringLiteral("窗型").toUtf8());
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(run.out, QByteArray("0400000000000000CB64DC0A6A3B1CE671C55813E1F21BF8\n"));
}

TEST_F(CipherCli, DecryptInvertsEncrypt)
{
    // The keyed hex cipher keeps character codes up to 254 only.
    const QByteArray chinese = QStringLiteral("推拉窗 <TWins W=\"1500\"/>\n  second line").toUtf8();
    const QByteArray ascii = "<Frame W=\"1200\"/>\n  second line";
    // Each case pairs an encrypt command with the decrypt that must undo it, and options may come
    // in either order. The hex cases give the two sides different --key values, one of them empty,
    // and still expect the text back.
    const struct {
        QStringList encrypt;
        QStringList decrypt;
        QByteArray text;
    } cases[] = {
        {{"aes-encrypt"}, {"aes-decrypt"}, chinese},
        {{"aes-encrypt", "--key", "钥匙", "--bits", "256"}, {"aes-decrypt", "--bits", "256", "--key", "钥匙"}, chinese},
        {{"hex-encrypt"}, {"hex-decrypt", "--key", "KalvetoMirandusope"}, ascii},
        {{"hex-encrypt", "--key", ""}, {"hex-decrypt", "--key", "RumopaVekind"}, ascii},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.encrypt.join(u' ').toStdString());
        const CliRun encrypted = RunCli(c.encrypt, c.text);
        ASSERT_EQ(encrypted.exitCode, 0) << encrypted.err.toStdString();
        const CliRun decrypted = RunCli(c.decrypt, encrypted.out);
        EXPECT_EQ(decrypted.exitCode, 0) << decrypted.err.toStdString();
        // Decrypt prints the recovered text followed by exactly one newline.
        EXPECT_EQ(decrypted.out, c.text + '\n');
    }
}

TEST_F(CipherCli, BadInputFailsWithOneLineOnStderr)
{
    // Cases: non-hex and empty ciphertext, a wrong key, an unsupported and a missing --bits value,
    // input that is not UTF-8, a non-hex digit, and a key that hex-encrypt refuses.
    const struct {
        QStringList args;
        QByteArray input;
    } cases[] = {
        {{"aes-decrypt"}, "XYZ"},
        {{"aes-decrypt"}, ""},
        {{"aes-decrypt", "--key", "wrong"}, "0500000000000000C7C2233C2652D5CDCC4DD1F873CFB387"},
        {{"aes-encrypt", "--bits", "100"}, "text"},
        {{"aes-encrypt", "--bits"}, "text"},
        {{"aes-encrypt"}, "\xFF\xFE not UTF-8"},
        {{"hex-decrypt"}, "F0G9"},
        {{"hex-encrypt", "--key", "钥"}, "text"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.join(u' ').toStdString() + " < " + c.input.toStdString());
        ExpectOneLineFailure(RunCli(c.args, c.input));
    }
}

} // namespace
