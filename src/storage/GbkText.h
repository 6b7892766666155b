#pragma once
#include <QByteArray>
#include <QString>

// Design documents and their AES keys are stored as GBK (code page 936)
// bytes. Characters GBK cannot represent become '?'; undecodable bytes
// become U+FFFD. Throws CipherError when no GBK converter is available.
QByteArray ToGbk(const QString& text);
QString FromGbk(const QByteArray& bytes);
