#pragma once
#include <QByteArray>
#include <QString>

#include <optional>

// Design documents and their AES keys are stored as GBK (code page 936)
// bytes. Characters GBK cannot represent become '?'; undecodable bytes
// become U+FFFD. Throws CipherError when no GBK converter is available.
QByteArray ToGbk(const QString& text);
QString FromGbk(const QByteArray& bytes);

// The first character of `text` that does not come back from GBK as it
// was; nothing when the whole text does.
std::optional<char32_t> FirstNonGbkChar(const QString& text);
// `bytes` decoded as GBK; nothing when they are not GBK text.
std::optional<QString> FromGbkExactly(const QByteArray& bytes);
