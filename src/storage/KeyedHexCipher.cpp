/*
 * Implements the frame-template cipher. KeyInUse picks the key and checks it. Encryption chains
 * each UTF-16 unit into a running byte through the mod-255 sum and the key XOR. Decryption undoes
 * each step from the previous cipher byte, and both directions use the hex form of HexText.
 */
#include "storage/KeyedHexCipher.h"

#include "storage/CipherError.h"
#include "storage/HexText.h"

#include <QRandomGenerator>
#include <algorithm>

namespace {

QString KeyInUse(const QString& key, const QString& defaultKey)
{
    // When key is empty, defaultKey is used; it is checked even when it is empty itself.
    const QString& used = key.isEmpty() ? defaultKey : key;
    if (used.isEmpty())
        throw CipherError(QStringLiteral("the keyed hex cipher needs a key"));
    if (std::any_of(used.cbegin(), used.cend(), [](QChar c) { return c.unicode() > 0xFF; }))
        throw CipherError(QStringLiteral("a keyed hex cipher key may only hold characters with codes up to 255"));
    return used;
}

} // namespace

QString KeyedHexEncrypt(const QString& text, const QString& key, const QString& defaultKey)
{
    return KeyedHexEncrypt(text, key, defaultKey, quint8(QRandomGenerator::global()->bounded(256)));
}

QString KeyedHexEncrypt(const QString& text, const QString& key, const QString& defaultKey, quint8 seed)
{
    const QString used = KeyInUse(key, defaultKey);
    QByteArray values;
    values.reserve(text.size() + 1);
    uint a = seed;
    values.append(char(a));
    for (qsizetype i = 0; i < text.size(); ++i) {
        // Modulus 255, not 256: stored templates depend on it.
        a = ((a + text[i].unicode()) % 255) ^ used[i % used.size()].unicode();
        values.append(char(a));
    }
    return BytesToHex(values);
}

QString KeyedHexDecrypt(QStringView cipherText, const QString& key, const QString& defaultKey)
{
    const QString used = KeyInUse(key, defaultKey);
    const QByteArray values = HexToBytes(cipherText);
    // A text holding only the seed passes this check and decrypts to the empty text.
    if (values.isEmpty())
        throw CipherError(QStringLiteral("keyed hex cipher text is empty"));
    QString text;
    text.reserve(values.size() - 1);
    int a = quint8(values[0]);
    for (qsizetype i = 1; i < values.size(); ++i) {
        const int b = quint8(values[i]);
        // d is the mod-255 sum again, and the code is d - a, with 255 added when d <= a. For
        // example, a = 10 and b = 32 give d = 75 and the code 65.
        const int d = b ^ used[(i - 1) % used.size()].unicode();
        text.append(QChar(char16_t(a < d ? d - a : d - a + 255)));
        a = b;
    }
    return text;
}
