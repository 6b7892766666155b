/*
 * Converts between QString and GBK bytes with Qt's string converters, building a fresh converter
 * on each call. FirstNonGbkChar detects loss by sending text through GBK and back. FromGbkExactly
 * detects bad bytes by decoding statelessly and checking the decoder's error flag.
 */
#include "storage/GbkText.h"

#include "storage/CipherError.h"

#include <QStringDecoder>
#include <QList>
#include <QStringEncoder>

namespace {

// Qt has no built-in GBK codec; the name is resolved through ICU.
constexpr const char* kGbk = "GBK";

void RequireValid(const QStringConverter& converter)
{
    if (!converter.isValid())
        throw CipherError(QStringLiteral("no GBK text converter is available"));
}

} // namespace

QByteArray ToGbk(const QString& text)
{
    QStringEncoder encoder(kGbk);
    RequireValid(encoder);
    return encoder.encode(text);
}

QString FromGbk(const QByteArray& bytes)
{
    QStringDecoder decoder(kGbk);
    RequireValid(decoder);
    return decoder.decode(bytes);
}

std::optional<char32_t> FirstNonGbkChar(const QString& text)
{
    // If the whole text comes back unchanged, the character-by-character search is skipped.
    if (FromGbk(ToGbk(text)) == text)
        return std::nullopt;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A valid surrogate pair is tested and reported as one character, while a lone surrogate
        // is tested alone.
        const bool pair = text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate();
        const qsizetype length = pair ? 2 : 1;
        const QString one = text.mid(i, length);
        if (FromGbk(ToGbk(one)) != one)
            return char32_t(one.toUcs4().value(0));
        // This skips the low half of a pair that was just tested.
        i += length - 1;
    }
    // This is reached when the whole text fails but every single character comes back on its own.
    return std::nullopt;
}

std::optional<QString> FromGbkExactly(const QByteArray& bytes)
{
    // Stateless: a sequence cut short at the end counts as an error.
    QStringDecoder decoder(kGbk, QStringConverter::Flag::Stateless);
    RequireValid(decoder);
    const QString text = decoder.decode(bytes);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}
