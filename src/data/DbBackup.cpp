/*
 * Backs up and restores the database file, and reports each failure as a TCopyFault that
 * CopyFaultText turns into a sentence for the user. BackupDatabase checks the source and target
 * with LookThrough and LookAt, and refuses a target that is not an earlier backup. It then holds
 * the source for reading through TDbHold and streams it into a TNewFile committed at the target.
 * RestoreDatabase first writes the backup into a TNewFile beside the database and checks that copy
 * with CheckCopy. It then holds the old database exclusively, keeps a copy of it under a free
 * name, confirms the path still names the same file, and commits the new file over it.
 */
#include "data/DbBackup.h"

#include "data/DbHold.h"
#include "data/SafeFile.h"
#include "data/Schema.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QUuid>
#include <cmath>

namespace {

const QString kSystemTable = QStringLiteral("wdx_Project");

bool HasColumns(QSqlDatabase& db, const Schema::Table& table)
{
    QSqlQuery q(db);
    q.prepare(QStringLiteral("SELECT name FROM pragma_table_info(?)"));
    q.addBindValue(QString::fromLatin1(table.name));
    if (!q.exec())
        return false;
    QStringList present;
    while (q.next())
        present << q.value(0).toString();
    for (const Schema::Column& c : table.columns)
        if (!present.contains(QString::fromLatin1(c.name), Qt::CaseInsensitive))
            return false;
    return true;
}

// Opens `path`, a private copy, read-write as the program does and checks
// every page and the tables the program reads. An error text, empty when
// the copy is a sound database of the system.
QString CheckCopy(const QString& path)
{
    QString error;
    // A unique connection name, opened in its own scope so the handle is gone before
    // removeDatabase.
    const QString connection = QStringLiteral("nuvek-check-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(path);
        QSqlQuery q(db);
        if (!db.open()) {
            error = db.lastError().text();
        } else if (!q.exec(QStringLiteral("PRAGMA integrity_check"))) {
            error = q.lastError().text();
        } else if (!q.next() || q.value(0).toString() != QLatin1String("ok") || q.next()) {
            error = QStringLiteral("the integrity check failed");
        } else {
            // Stops at the first table that lacks a listed column.
            for (const Schema::Table& t : Schema::Tables())
                if (!HasColumns(db, t)) {
                    error = QStringLiteral("table %1 is missing or lacks columns").arg(QString::fromLatin1(t.name));
                    break;
                }
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(connection);
    return error;
}

// A failure never carries a kept path.
TCopyResult Fail(TCopyFault fault, const QString& error) { return {fault, error, {}}; }

// Why a database copy may not be put at `target`; None when it may.
TCopyResult CheckTarget(const TPathInfo& info, const QString& target, bool replace, const TPathInfo& database)
{
    switch (info.kind) {
    case TPathKind::Missing:
        return {};
    case TPathKind::SymLink:
        return Fail(TCopyFault::TargetNotFile, QStringLiteral("%1 is a symbolic link").arg(target));
    case TPathKind::Other:
        return Fail(TCopyFault::TargetNotFile, QStringLiteral("%1 is not a regular file").arg(target));
    case TPathKind::Regular:
        break;
    }
    if (info.sameFile(database))
        return Fail(TCopyFault::TargetNotFile, QStringLiteral("%1 is the database itself").arg(target));
    if (!replace)
        return Fail(TCopyFault::TargetExists, QStringLiteral("%1 already exists").arg(target));
    return {};
}

// The fault of a database that cannot be held for reading.
TCopyResult HoldFailure(const TDbHold& hold, const QString& path, bool isSource)
{
    const QString why = QStringLiteral("%1: %2").arg(path, hold.error());
    switch (hold.fault()) {
    case TDbFault::Locked:
        return Fail(TCopyFault::InUse, QStringLiteral("%1 is in use by another program").arg(path));
    case TDbFault::Missing:
        return Fail(TCopyFault::SourceMissing, QStringLiteral("cannot read %1").arg(path));
    case TDbFault::Foreign:
        return Fail(isSource ? TCopyFault::SourceNotDatabase : TCopyFault::TargetNotDatabase,
                    QStringLiteral("%1 is not a database of this system").arg(path));
    case TDbFault::Damaged:
    case TDbFault::Failed:
    default:
        return Fail(isSource ? TCopyFault::SourceDamaged : TCopyFault::TargetNotDatabase, why);
    }
}

// Tries the name PreRestorePath gives, then replaces its ".bak" (chopped(4)) with "-2.bak",
// "-3.bak" and so on until LookAt finds nothing there.
QString FreeKeptPath(const QString& dbPath, const QDateTime& now)
{
    const QString first = PreRestorePath(dbPath, now);
    QString path = first;
    for (int n = 2; LookAt(path).kind != TPathKind::Missing; ++n)
        path = first.chopped(4) + QStringLiteral("-%1.bak").arg(n);
    return path;
}

} // namespace

QString BackupFileName(const QDateTime& now)
{
    const QDate d = now.date();
    const QTime t = now.time();
    // The fields are written as plain numbers, with neither zero padding nor separators.
    return QStringLiteral("%1%2%3%4%5.bak").arg(d.year()).arg(d.month()).arg(d.day()).arg(t.hour()).arg(t.minute());
}

qint64 CopyChunkSize(qint64 size)
{
    // One hundredth of the size, at least one byte. For example 1000 bytes copy as 100 chunks of
    // 10, and 50 bytes copy as 50 chunks of 1.
    return std::max<qint64>(1, size / 100);
}

QString CopyInChunks(QFile& source, QFile& target, const TCopyProgress& progress)
{
    // Copies from the source's current position to its end.
    const qint64 size = source.size() - source.pos();
    const qint64 chunk = CopyChunkSize(size);
    for (qint64 remaining = size; remaining > 0;) {
        const qint64 step = std::min(chunk, remaining);
        const QByteArray bytes = source.read(step);
        if (bytes.size() != step)
            return QStringLiteral("cannot read %1").arg(source.fileName());
        if (target.write(bytes) != step)
            return QStringLiteral("cannot write %1: %2").arg(target.fileName(), target.errorString());
        if (progress)
            progress(int(std::lround((1.0 - double(remaining) / double(size)) * 100.0)));
        remaining -= step;
    }
    return {};
}

bool IsSystemDatabase(const QString& path)
{
    if (LookThrough(path).kind != TPathKind::Regular)
        return false;
    QTemporaryDir dir;
    const QString copy = dir.filePath(QStringLiteral("check.db"));
    // The engine checks a throwaway copy, so the named file is never opened by it. An empty file
    // is rejected before copying. The temporary folder and its copy are removed when `dir` goes
    // out of scope.
    return dir.isValid() && QFileInfo(path).size() > 0 && QFile::copy(path, copy) && CheckCopy(copy).isEmpty();
}

QString PreRestorePath(const QString& dbPath, const QDateTime& now)
{
    const QFileInfo info(dbPath);
    // Placed in the database's own folder; completeBaseName drops only the last suffix, and the
    // stamp goes down to the second.
    return info.dir().filePath(info.completeBaseName() + QStringLiteral("恢复前")
                               + now.toString(QStringLiteral("yyyyMMddHHmmss")) + QStringLiteral(".bak"));
}

TCopyResult BackupDatabase(const QString& dbPath, const QString& target, const TCopyProgress& progress, bool replace)
{
    const TPathInfo database = LookThrough(dbPath);
    if (database.kind != TPathKind::Regular)
        return Fail(TCopyFault::SourceMissing, QStringLiteral("cannot read %1").arg(dbPath));
    const TPathInfo there = LookAt(target);
    if (TCopyResult r = CheckTarget(there, target, replace, database); !r.ok())
        return r;
    // What --force may replace is an earlier backup, nothing else.
    if (there.kind == TPathKind::Regular && there.size > 0) {
        TDbHold old(target);
        if (!old.hold(TDbHold::Read) || !old.tables().contains(kSystemTable, Qt::CaseInsensitive))
            return Fail(TCopyFault::TargetNotDatabase,
                        QStringLiteral("%1 is not a backup of this system's database").arg(target));
    }

    TDbHold held(dbPath);
    if (!held.hold(TDbHold::Read))
        return HoldFailure(held, dbPath, true);
    if (!held.intact())
        return Fail(TCopyFault::SourceDamaged, QStringLiteral("%1 is damaged: %2").arg(dbPath, held.error()));
    // The target's file mode is derived through CopyMode from the database's mode.
    TNewFile out(target, CopyMode(database.mode));
    QString error = out.open();
    if (error.isEmpty())
        error = held.copyTo(out, progress);
    if (error.isEmpty())
        error = out.commit(replace ? TPut::Replace : TPut::New);
    if (!error.isEmpty())
        return Fail(LookAt(target).kind != TPathKind::Missing && !replace ? TCopyFault::TargetExists
                                                                           : TCopyFault::WriteFailed,
                    error);
    return {};
}

TCopyResult RestoreDatabase(const QString& dbPath, const QString& source, const TCopyProgress& progress,
                            const QDateTime& now)
{
    // A link the user named leads to the database it names.
    QString target = dbPath;
    if (LookAt(dbPath).kind == TPathKind::SymLink) {
        // The canonical path is the file the link leads to, so that file is replaced and the link
        // itself stays.
        target = QFileInfo(dbPath).canonicalFilePath();
        if (target.isEmpty())
            return Fail(TCopyFault::TargetNotFile, QStringLiteral("%1 is a dangling symbolic link").arg(dbPath));
    }
    const TPathInfo current = LookAt(target);
    if (current.kind != TPathKind::Missing && current.kind != TPathKind::Regular)
        return Fail(TCopyFault::TargetNotFile, QStringLiteral("%1 is not a regular file").arg(dbPath));
    const TPathInfo from = LookThrough(source);
    if (from.kind == TPathKind::Missing)
        return Fail(TCopyFault::SourceMissing, QStringLiteral("%1 is not a database of this system: no such file").arg(source));
    // An empty or non-regular backup is refused before anything is written.
    if (from.kind != TPathKind::Regular || from.size == 0)
        return Fail(TCopyFault::SourceNotDatabase, QStringLiteral("%1 is not a database of this system").arg(source));
    if (from.sameFile(current))
        return Fail(TCopyFault::TargetNotFile, QStringLiteral("%1 is the database itself").arg(source));
    // The new file takes the current database's mode when one exists, otherwise the backup's.
    const unsigned mode = CopyMode(current.kind == TPathKind::Regular ? current.mode : from.mode);

    // The new database, complete and checked beside the old one.
    TNewFile candidate(target, mode);
    if (QString error = candidate.open(); !error.isEmpty())
        return Fail(TCopyFault::WriteFailed, error);
    {
        TDbHold backup(source);
        if (!backup.hold(TDbHold::Read)) {
            TCopyResult r = HoldFailure(backup, source, true);
            // A backup that cannot be held as sound is reported as no usable backup rather than as
            // a damaged database.
            if (r.fault == TCopyFault::SourceDamaged) {
                r.fault = TCopyFault::SourceNotDatabase;
                r.error = QStringLiteral("%1 is not a database of this system: %2").arg(source, backup.error());
            }
            return r;
        }
        if (QString error = backup.copyTo(candidate, progress); !error.isEmpty())
            return Fail(TCopyFault::WriteFailed, error);
    }
    // Flushed so that CheckCopy, which opens the temporary path by name, sees every byte written.
    if (!candidate.file().flush())
        return Fail(TCopyFault::WriteFailed, QStringLiteral("cannot write %1").arg(candidate.tempPath()));
    if (QString error = CheckCopy(candidate.tempPath()); !error.isEmpty())
        return Fail(TCopyFault::SourceNotDatabase,
                    QStringLiteral("%1 is not a database of this system: %2").arg(source, error));

    // The old one, locked until the new one is in its place.
    TCopyResult result;
    TDbHold old(target);
    // Only a non-empty existing database is held and kept; a missing or empty file is replaced
    // without a kept copy.
    if (current.kind == TPathKind::Regular && current.size > 0) {
        if (!old.hold(TDbHold::Exclusive)) {
            // A damaged database is what a restore is for; anything else
            // that is no database of the system stays.
            if (old.fault() != TDbFault::Damaged)
                return HoldFailure(old, target, false);
        } else if (!old.tables().contains(kSystemTable, Qt::CaseInsensitive)) {
            return Fail(TCopyFault::TargetNotDatabase, QStringLiteral("%1 is not a database of this system").arg(target));
        }
        // The kept copy is committed as New under a free name, so it never overwrites an earlier
        // one.
        result.kept = FreeKeptPath(target, now);
        TNewFile keep(result.kept, mode);
        QString error = keep.open();
        if (error.isEmpty())
            error = old.copyTo(keep, {});
        if (error.isEmpty())
            error = keep.commit(TPut::New);
        if (!error.isEmpty())
            return Fail(TCopyFault::WriteFailed, QStringLiteral("cannot keep the current database: ") + error);
    }
    // Stops if something other than the file examined at the start now stands at the path. `old`
    // stays held through the commit below.
    if (!LookAt(target).sameFile(current) && current.kind != TPathKind::Missing)
        return Fail(TCopyFault::InUse, QStringLiteral("%1 was replaced meanwhile").arg(target));
    // New when no database existed before, Replace otherwise.
    if (QString error = candidate.commit(current.kind == TPathKind::Missing ? TPut::New : TPut::Replace);
        !error.isEmpty())
        return Fail(TCopyFault::WriteFailed, QStringLiteral("cannot replace %1: %2").arg(target, error));
    // `kept` names the saved old database; it is empty when nothing was kept.
    return result;
}

QString CopyFaultText(TCopyFault fault, const QString& path)
{
    // Native separators are used so the path reads as the platform shows it; the InUse sentence
    // names no path.
    const QString p = QDir::toNativeSeparators(path);
    switch (fault) {
    case TCopyFault::None:
        break;
    case TCopyFault::SourceMissing:
        return QStringLiteral("无法读取文件“%1”。").arg(p);
    case TCopyFault::SourceNotDatabase:
        return QStringLiteral("“%1”不是本系统完好的数据库备份。").arg(p);
    case TCopyFault::SourceDamaged:
        return QStringLiteral("数据库文件“%1”已损坏。").arg(p);
    case TCopyFault::InUse:
        return QStringLiteral("数据库正被其他程序使用，请关闭其他程序后再试。");
    case TCopyFault::TargetExists:
        return QStringLiteral("文件“%1”已存在。").arg(p);
    case TCopyFault::TargetNotFile:
        return QStringLiteral("“%1”不是可以替换的普通文件（文件夹、设备、符号链接或数据库本身）。").arg(p);
    case TCopyFault::TargetNotDatabase:
        return QStringLiteral("“%1”不是本系统的数据库，不能覆盖。").arg(p);
    case TCopyFault::WriteFailed:
        return QStringLiteral("无法写入“%1”（文件夹不存在、没有权限或磁盘已满）。").arg(p);
    }
    return {};
}
