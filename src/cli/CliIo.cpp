#include "cli/CliIo.h"

#include "cli/CliArgs.h"
#include "storage/AesCipher.h"

#include <QStringDecoder>
#include <cstdio>
#include <iostream>
#include <iterator>

QByteArray ReadStdin()
{
    std::string all((std::istreambuf_iterator<char>(std::cin)), std::istreambuf_iterator<char>());
    return QByteArray(all.data(), qsizetype(all.size()));
}

QString ReadStdinText(TByteOrderMark bom)
{
    QStringDecoder utf8(QStringConverter::Utf8, bom == TByteOrderMark::Keep ? QStringConverter::Flag::ConvertInitialBom
                                                                            : QStringConverter::Flag::Default);
    const QString text = utf8.decode(ReadStdin());
    if (utf8.hasError())
        throw CliError(QStringLiteral("standard input is not UTF-8 text"));
    return text;
}

void WriteStdout(const QByteArray& bytes)
{
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
    std::fflush(stdout);
}

void WriteLine(const QString& text)
{
    WriteStdout((text + QLatin1Char('\n')).toUtf8());
}

QString ReadDesignDocument()
{
    const QString text = ReadStdinText(TByteOrderMark::Drop).trimmed();
    if (text.startsWith(QLatin1Char('<')))
        return text;
    return AesDecryptHex(text, DeployedCipherKeys().designKey);
}

CipherKeys DeployedCipherKeys()
{
    return LoadCipherKeys(CipherKeysIniPath());
}
