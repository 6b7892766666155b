#include "storage/GbkText.h"

#include "storage/CipherError.h"

#include <QStringDecoder>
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
