/*
 * Standard input and output for commands. Input is read whole and decoded as UTF-8 or, when its
 * XML declaration names a GBK-family code page, strictly as GBK. Documents are written back in the
 * encoding their declaration names. Failures become CliError lines, with CharName naming a
 * character that GBK cannot hold.
 */
#include "cli/CliIo.h"

#include "cli/CliArgs.h"
#include "storage/AesCipher.h"
#include "storage/GbkText.h"

#include <QRegularExpression>
#include <QStringDecoder>
#include <cstdio>
#include <iostream>
#include <iterator>

QByteArray ReadStdin()
{
    // Reads to end of file; istreambuf_iterator skips no whitespace, so every byte is kept.
    std::string all((std::istreambuf_iterator<char>(std::cin)), std::istreambuf_iterator<char>());
    return QByteArray(all.data(), qsizetype(all.size()));
}

namespace {

QString FromUtf8(const QByteArray& bytes, TByteOrderMark bom)
{
    // With Keep, a leading byte order mark becomes a U+FEFF character in the text; with Drop, it
    // is removed.
    QStringDecoder utf8(QStringConverter::Utf8, bom == TByteOrderMark::Keep ? QStringConverter::Flag::ConvertInitialBom
                                                                            : QStringConverter::Flag::Default);
    const QString text = utf8.decode(bytes);
    // A single invalid sequence rejects the whole input.
    if (utf8.hasError())
        throw CliError(QStringLiteral("standard input is not UTF-8 text"));
    return text;
}

// Whether the XML declaration at the start of `head` names GBK or one of
// the code pages it extends or is extended by.
bool DeclaresGbk(QStringView head)
{
    static const QRegularExpression declaration(
        QStringLiteral(R"(^\s*<\?xml\s[^>]*?encoding\s*=\s*["'](gb2312|gbk|gb18030|cp936)["'])"),
        QRegularExpression::CaseInsensitiveOption);
    // Only the first 200 characters are tried, and the declaration must open them, after
    // whitespace at most.
    return declaration.match(head.left(200).toString()).hasMatch();
}

} // namespace

QString CharName(char32_t c)
{
    // Upper-case hex padded to at least four digits: 0xE9 gives "U+00E9 \"é\"".
    return QStringLiteral("U+%1 \"%2\"").arg(QString::number(uint(c), 16).toUpper().rightJustified(4, u'0'),
                                             QString::fromUcs4(&c, 1));
}

QString ReadStdinText(TByteOrderMark bom)
{
    return FromUtf8(ReadStdin(), bom);
}

QString ReadStdinDocument(TByteOrderMark bom)
{
    const QByteArray bytes = ReadStdin();
    // The encoding is not known yet, so the first 200 bytes are read as Latin-1 just to find the
    // ASCII declaration.
    if (!DeclaresGbk(QString::fromLatin1(bytes.left(200))))
        return FromUtf8(bytes, bom);
    const std::optional<QString> text = FromGbkExactly(bytes);
    if (!text)
        throw CliError(QStringLiteral("standard input declares GBK (gb2312) but is not GBK text"));
    return *text;
}

void WriteDocument(const QString& document)
{
    if (!DeclaresGbk(document)) {
        WriteStdout(document.toUtf8());
        return;
    }
    // Every character is checked before any byte is written, so a failure leaves standard output
    // untouched.
    if (const std::optional<char32_t> c = FirstNonGbkChar(document))
        throw CliError(QStringLiteral("the document holds %1, which its GBK (gb2312) encoding cannot represent")
                           .arg(CharName(*c)));
    WriteStdout(ToGbk(document));
}

void WriteStdout(const QByteArray& bytes)
{
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
    // Flushed so the bytes are out before any later error line or exit.
    std::fflush(stdout);
}

void WriteLine(const QString& text)
{
    WriteStdout((text + QLatin1Char('\n')).toUtf8());
}

QString ReadDesignDocument()
{
    // Trimmed input starting with '<' is taken as XML; anything else is deciphered as hex with the
    // design key.
    const QString text = ReadStdinDocument(TByteOrderMark::Drop).trimmed();
    if (text.startsWith(QLatin1Char('<')))
        return text;
    return AesDecryptHex(text, DeployedCipherKeys().designKey);
}

CipherKeys DeployedCipherKeys()
{
    // Reads the ini again on every call.
    return LoadCipherKeys(CipherKeysIniPath());
}
