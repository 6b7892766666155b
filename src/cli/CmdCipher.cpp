#include "cli/CliArgs.h"
#include "cli/Commands.h"
#include "storage/AesCipher.h"
#include "storage/CipherKeys.h"
#include "storage/KeyedHexCipher.h"

#include <QStringDecoder>

namespace {

const QString kKey = QStringLiteral("key");
const QString kBits = QStringLiteral("bits");

// All of standard input, byte for byte; a byte order mark is kept as text.
QString ReadStdinText()
{
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom);
    const QString text = utf8.decode(ReadStdin());
    if (utf8.hasError())
        throw CliError(QStringLiteral("standard input is not UTF-8 text"));
    return text;
}

// Cipher text usually arrives with the newline the encrypt commands print.
QString ReadStdinCipherText()
{
    return ReadStdinText().trimmed();
}

void WriteLine(const QString& text)
{
    WriteStdout((text + QLatin1Char('\n')).toUtf8());
}

CipherKeys Keys()
{
    return LoadCipherKeys(CipherKeysIniPath());
}

} // namespace

int CmdAesEncrypt(const QStringList& args)
{
    const CliArgs a(args);
    const QString key = a.value(kKey, Keys().designKey);
    WriteLine(AesEncryptHex(ReadStdinText(), key, a.integer(kBits, kAesDefaultKeyBits)));
    return 0;
}

int CmdAesDecrypt(const QStringList& args)
{
    const CliArgs a(args);
    const QString key = a.value(kKey, Keys().designKey);
    QString text = AesDecryptHex(ReadStdinCipherText(), key, a.integer(kBits, kAesDefaultKeyBits));
    while (text.endsWith(QChar(u'\0')))
        text.chop(1);
    WriteLine(text);
    return 0;
}

int CmdHexEncrypt(const QStringList& args)
{
    const CliArgs a(args);
    const CipherKeys keys = Keys();
    WriteLine(KeyedHexEncrypt(ReadStdinText(), a.value(kKey, keys.frameTemplateKey), keys.defaultHexKey));
    return 0;
}

int CmdHexDecrypt(const QStringList& args)
{
    const CliArgs a(args);
    const CipherKeys keys = Keys();
    WriteLine(KeyedHexDecrypt(ReadStdinCipherText(), a.value(kKey, keys.frameTemplateKey), keys.defaultHexKey));
    return 0;
}
