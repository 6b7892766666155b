/*
 * Opens the system's SQLite database file, creates it where allowed, and sorts failures into
 * TDbFault kinds. FaultOf maps an engine error code, and FaultText gives the user's sentence for
 * it. OpenDatabase checks the path, creates a missing file, opens the file with a busy timeout and
 * probes the catalogue. CreateDatabaseFile builds a new file under a temporary name through its
 * own connection before putting it at its path.
 */
#include "data/DatabaseFile.h"

#include "data/Schema.h"

#include <QFileInfo>
#include <QSqlQuery>
#include <QTemporaryFile>
#include <QUuid>

namespace {

// Result codes of the engine (primary codes; extended ones carry them in
// the low byte).
enum : int { kBusy = 5, kLocked = 6, kCorrupt = 11, kFull = 13, kNotADatabase = 26, kReadOnlyDbMoved = 1032 };

// A failure during iteration still returns the names read so far, with the fault recorded in
// `result`.
QStringList TableNames(QSqlDatabase& db, TDbOpen& result)
{
    // Reading the catalogue touches the file's first page: a lock, a damaged
    // or foreign file shows here rather than in the first query of a form.
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type='table'"))) {
        result = {FaultOf(q.lastError()), q.lastError().text()};
        return {};
    }
    QStringList names;
    while (q.next())
        names << q.value(0).toString();
    if (q.lastError().isValid())
        result = {FaultOf(q.lastError()), q.lastError().text()};
    return names;
}

} // namespace

TDbFault FaultOf(const QSqlError& error)
{
    if (!error.isValid())
        return TDbFault::None;
    bool ok = false;
    const int code = error.nativeErrorCode().toInt(&ok) & 0xff;
    if (!ok)
        return TDbFault::Failed;
    // The engine refuses to write to a file that was renamed or deleted.
    if (error.nativeErrorCode().toInt() == kReadOnlyDbMoved)
        return TDbFault::Replaced;
    switch (code) {
    case kBusy:
    case kLocked:
        return TDbFault::Locked;
    case kCorrupt:
        return TDbFault::Damaged;
    case kFull:
        return TDbFault::Full;
    case kNotADatabase:
        return TDbFault::Foreign;
    default:
        return TDbFault::Failed;
    }
}

QString FaultText(TDbFault fault)
{
    // None and Failed have no sentence of their own.
    switch (fault) {
    case TDbFault::Missing:
        return QStringLiteral("数据库文件不存在。");
    case TDbFault::Locked:
        return QStringLiteral("数据库正被其他程序使用，请关闭其他程序后再试。");
    case TDbFault::Damaged:
        return QStringLiteral("数据库文件已损坏。");
    case TDbFault::Foreign:
        return QStringLiteral("该文件不是本系统的数据库。");
    case TDbFault::Replaced:
        return QStringLiteral("数据库文件已被其他程序替换（例如数据还原），本次操作未执行。"
                              "程序已改用新的数据库文件，请重新打开工程后再操作。");
    case TDbFault::Full:
        return QStringLiteral("磁盘空间不足。");
    case TDbFault::None:
    case TDbFault::Failed:
        break;
    }
    return {};
}

TDbOpen OpenDatabase(QSqlDatabase& db, TDbAccess access, const TDbSeeder& seed, int lockWaitMs)
{
    const QString path = db.databaseName();
    const bool readOnly = access == TDbAccess::ReadOnly;
    // An empty name would open a private temporary database.
    if (path.isEmpty())
        return {TDbFault::Missing, QStringLiteral("no database file given")};
    // A writable open of a missing file creates a complete database first, so db.open() below
    // always finds an existing file.
    if (!QFileInfo::exists(path)) {
        if (readOnly)
            return {TDbFault::Missing, QStringLiteral("no such file")};
        const QString error = CreateDatabaseFile(path, seed);
        if (!error.isEmpty())
            return {TDbFault::Failed, error};
    }
    // With the default wait this gives "QSQLITE_BUSY_TIMEOUT=300", plus ";QSQLITE_OPEN_READONLY"
    // for read-only access.
    const QString wait = QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(lockWaitMs);
    db.setConnectOptions(readOnly ? wait + QStringLiteral(";QSQLITE_OPEN_READONLY") : wait);
    if (!db.open())
        return {FaultOf(db.lastError()), db.lastError().text()};

    TDbOpen result;
    const QStringList tables = TableNames(db, result);
    // The table name is compared case-insensitively. A writable file with no tables at all, for
    // example an empty one, gets the schema in place. Any other table set without wdx_Project is
    // left untouched as Foreign.
    if (result.fault == TDbFault::None && !tables.contains(QStringLiteral("wdx_Project"), Qt::CaseInsensitive)) {
        if (!tables.isEmpty() || readOnly) {
            result = {TDbFault::Foreign, QStringLiteral("no table wdx_Project")};
        } else {
            const QString error = Schema::Create(db, seed);
            if (!error.isEmpty())
                result = {TDbFault::Failed, error};
        }
    }
    // The connection is closed on any fault, so the caller never keeps a half-checked connection
    // open.
    if (result.fault != TDbFault::None)
        db.close();
    return result;
}

QString CreateDatabaseFile(const QString& path, const TDbSeeder& seed)
{
    if (path.isEmpty())
        return QStringLiteral("no database file given");
    // The temporary file sits in the same directory as `path`, so the final rename stays on one
    // file system. It is closed before the SQL connection opens it by name.
    QTemporaryFile file(path + QStringLiteral(".XXXXXX.new"));
    if (!file.open())
        return QStringLiteral("cannot write beside %1: %2").arg(path, file.errorString());
    file.close();

    QString error;
    // A unique connection name keeps this connection apart from any other. The inner scope
    // destroys the QSqlDatabase handle before removeDatabase, as Qt requires.
    const QString connection = QStringLiteral("nuvek-new-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(file.fileName());
        if (db.open())
            error = Schema::Create(db, seed);
        else
            error = db.lastError().text();
        db.close();
    }
    QSqlDatabase::removeDatabase(connection);
    if (!error.isEmpty())
        return error;
    // QFile::rename does not overwrite, so a file that appeared at `path` in the meantime makes
    // this fail rather than be replaced.
    if (!file.rename(path))
        return QStringLiteral("cannot create %1: %2").arg(path, file.errorString());
    // Once renamed, the file must survive the QTemporaryFile destructor. On every earlier return
    // the destructor removes the temporary file.
    file.setAutoRemove(false);
    return {};
}
