#include "data/DbBackup.h"

#include "data/Schema.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QUuid>
#include <cmath>

namespace {

bool IsIntact(const QSqlDatabase& db)
{
    QSqlQuery q(db);
    return q.exec(QStringLiteral("PRAGMA quick_check")) && q.next()
           && q.value(0).toString() == QLatin1String("ok");
}

bool HasSystemTables(const QSqlDatabase& db)
{
    const QStringList present = db.tables();
    for (const Schema::Table& t : Schema::Tables())
        if (!present.contains(QString::fromLatin1(t.name), Qt::CaseInsensitive))
            return false;
    return true;
}

// Copies all of `source` to `target` chunk by chunk; an error text, empty on success.
QString CopyInChunks(QFile& source, QSaveFile& target, const TCopyProgress& progress)
{
    const qint64 size = source.size();
    const qint64 chunk = CopyChunkSize(size);
    for (qint64 remaining = size; remaining > 0;) {
        const qint64 step = std::min(chunk, remaining);
        const QByteArray bytes = source.read(step);
        if (bytes.size() != step)
            return QStringLiteral("cannot read %1").arg(source.fileName());
        if (target.write(bytes) != step)
            return QStringLiteral("cannot write %1").arg(target.fileName());
        if (progress)
            progress(int(std::lround((1.0 - double(remaining) / double(size)) * 100.0)));
        remaining -= step;
    }
    return {};
}

// Copies `from` to `to` through a temporary file renamed into place.
QString CopyFile(const QString& from, const QString& to, const TCopyProgress& progress)
{
    QFile source(from);
    if (!source.open(QIODevice::ReadOnly))
        return QStringLiteral("cannot read %1").arg(from);
    QSaveFile target(to);
    target.setDirectWriteFallback(false);
    if (!target.open(QIODevice::WriteOnly))
        return QStringLiteral("cannot write %1").arg(to);
    const QString error = CopyInChunks(source, target, progress);
    if (!error.isEmpty())
        return error;
    if (!target.commit())
        return QStringLiteral("cannot write %1").arg(to);
    return {};
}

} // namespace

QString BackupFileName(const QDateTime& now)
{
    const QDate d = now.date();
    const QTime t = now.time();
    return QStringLiteral("%1%2%3%4%5.bak").arg(d.year()).arg(d.month()).arg(d.day()).arg(t.hour()).arg(t.minute());
}

qint64 CopyChunkSize(qint64 size)
{
    return std::max<qint64>(1, size / 100);
}

bool IsSystemDatabase(const QString& path)
{
    if (!QFileInfo(path).isFile())
        return false;
    const QString connection = QStringLiteral("nuvek-check-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    bool ok = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(path);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (db.open()) {
            ok = IsIntact(db) && HasSystemTables(db);
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(connection);
    return ok;
}

QString PreRestorePath(const QString& dbPath)
{
    const QFileInfo info(dbPath);
    return info.dir().filePath(info.completeBaseName() + QStringLiteral("恢复前.bak"));
}

QString BackupDatabase(const QString& dbPath, const QString& target, const TCopyProgress& progress)
{
    return CopyFile(dbPath, target, progress);
}

QString RestoreDatabase(const QString& dbPath, const QString& source, const TCopyProgress& progress)
{
    if (!IsSystemDatabase(source))
        return QStringLiteral("%1 is not a database of this system").arg(source);
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        return QStringLiteral("cannot read %1").arg(source);
    QSaveFile out(dbPath);
    out.setDirectWriteFallback(false);
    if (!out.open(QIODevice::WriteOnly))
        return QStringLiteral("cannot write %1").arg(dbPath);
    QString error = CopyInChunks(in, out, progress);
    in.close();
    // The source is read completely before the old file is kept, so
    // restoring the kept copy itself still works.
    if (error.isEmpty() && QFileInfo::exists(dbPath)) {
        error = CopyFile(dbPath, PreRestorePath(dbPath), {});
        if (!error.isEmpty())
            error = QStringLiteral("cannot keep the current database: ") + error;
    }
    if (error.isEmpty() && !out.commit())
        error = QStringLiteral("cannot replace %1").arg(dbPath);
    return error;
}
