#pragma once
#include <QByteArray>
#include <QFile>
#include <QString>

// Whole files as bytes, for comparing what a copy left behind.
namespace backupfiles {

inline QByteArray Bytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline bool Write(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

// A copy of a database file spoiled in one of the ways a file gets damaged.
enum class TDamage { Header, Truncated, Pages };

inline QByteArray Damaged(QByteArray bytes, TDamage damage)
{
    switch (damage) {
    case TDamage::Header:
        bytes.replace(0, 16, "not a database!!");
        break;
    case TDamage::Truncated:
        bytes.truncate(bytes.size() / 2);
        break;
    case TDamage::Pages:
        // Every page after the first: the schema still reads, the tables do not.
        for (qsizetype i = 4096; i < bytes.size(); ++i)
            bytes[i] = char(0x5A);
        break;
    }
    return bytes;
}

} // namespace backupfiles
