/*
 * Four commands pass text on standard input through one of two ciphers and print the result. The
 * AES pair takes --key, defaulting to the deployed design key, and --bits, defaulting to
 * kAesDefaultKeyBits. The keyed-hex pair takes --key, defaulting to the frame-template key, and
 * always pairs it with the deployed default hex key. Both decrypt commands read through
 * ReadCipherText.
 */
#include "cli/CliArgs.h"
#include "cli/CliIo.h"
#include "cli/Commands.h"
#include "storage/AesCipher.h"
#include "storage/KeyedHexCipher.h"

namespace {

const QString kKey = QStringLiteral("key");
const QString kBits = QStringLiteral("bits");

// Cipher text usually arrives with the newline the encrypt commands print.
QString ReadCipherText()
{
    // Any byte-order mark is kept. trimmed() also drops leading and trailing spaces, not only the
    // newline.
    return ReadStdinText(TByteOrderMark::Keep).trimmed();
}

} // namespace

int CmdAesEncrypt(const QStringList& args)
{
    const CliArgs a(args);
    const QString key = a.value(kKey, DeployedCipherKeys().designKey);
    WriteLine(AesEncryptHex(ReadStdinDocument(TByteOrderMark::Keep), key, a.integer(kBits, kAesDefaultKeyBits)));
    return 0;
}

int CmdAesDecrypt(const QStringList& args)
{
    const CliArgs a(args);
    const QString key = a.value(kKey, DeployedCipherKeys().designKey);
    QString text = AesDecryptHex(ReadCipherText(), key, a.integer(kBits, kAesDefaultKeyBits));
    // Trailing NUL characters of the decrypted text are removed one at a time, so "ab\0\0" prints
    // as "ab". NULs inside the text stay.
    while (text.endsWith(QChar(u'\0')))
        text.chop(1);
    WriteDocument(text + QLatin1Char('\n'));
    return 0;
}

int CmdHexEncrypt(const QStringList& args)
{
    const CliArgs a(args);
    const CipherKeys keys = DeployedCipherKeys();
    // --key replaces only the first key; the second key always comes from the deployed keys.
    WriteLine(KeyedHexEncrypt(ReadStdinText(TByteOrderMark::Keep), a.value(kKey, keys.frameTemplateKey), keys.defaultHexKey));
    return 0;
}

int CmdHexDecrypt(const QStringList& args)
{
    const CliArgs a(args);
    const CipherKeys keys = DeployedCipherKeys();
    WriteLine(KeyedHexDecrypt(ReadCipherText(), a.value(kKey, keys.frameTemplateKey), keys.defaultHexKey));
    return 0;
}
