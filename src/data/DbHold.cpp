/*
 * Holds a database file under an engine lock while its raw bytes are copied. hold() opens a
 * uniquely named connection, begins a transaction and reads the table list so that the engine
 * takes its lock and rolls back a leftover journal. It then refuses if a journal or WAL file still
 * lies beside the database. intact() and copyTo() work on that held connection, so hold() must
 * succeed first. release() rolls back and removes the connection before closing the byte handle,
 * and the destructor calls it.
 */
#include "data/DbHold.h"

#include "data/DbBackup.h"
#include "data/SafeFile.h"

#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>

namespace {

// A program in the middle of a save gets this long to finish it.
const QString kOptions = QStringLiteral("QSQLITE_BUSY_TIMEOUT=3000");

} // namespace

// The connection name carries a fresh UUID, so two holds, even on the same path, never share a
// driver connection.
TDbHold::TDbHold(const QString& path)
    : m_path(path), m_connection(QStringLiteral("nuvek-hold-") + QUuid::createUuid().toString(QUuid::WithoutBraces))
{
}

TDbHold::~TDbHold() { release(); }

// Returns false so callers can return it directly; an error FaultOf does not classify still
// becomes Failed, so fault() is never None after a failure.
bool TDbHold::failWith(const QSqlError& error)
{
    m_fault = FaultOf(error);
    if (m_fault == TDbFault::None)
        m_fault = TDbFault::Failed;
    m_error = error.text();
    return false;
}

bool TDbHold::hold(TLock lock)
{
    // The driver would create a missing file.
    if (LookThrough(m_path).kind != TPathKind::Regular) {
        m_fault = TDbFault::Missing;
        m_error = QStringLiteral("no such file");
        return false;
    }
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
    db.setDatabaseName(m_path);
    db.setConnectOptions(kOptions);
    if (!db.open())
        return failWith(db.lastError());
    QSqlQuery q(db);
    // Plain BEGIN is deferred, so no lock is held until the read below.
    if (!q.exec(lock == Exclusive ? QStringLiteral("BEGIN EXCLUSIVE") : QStringLiteral("BEGIN")))
        return failWith(q.lastError());
    // The first read takes the lock and rolls back a hot journal; one that
    // cannot be rolled back (a read-only file) fails here.
    if (!q.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type='table'")))
        return failWith(q.lastError());
    while (q.next())
        m_tables << q.value(0).toString();
    // next() also returns false on an error, so the error is only known after the loop.
    if (q.lastError().isValid())
        return failWith(q.lastError());
    // A journal still present after the read means the rollback did not clear it, so the main file
    // alone might not be a whole database.
    if (QFileInfo::exists(m_path + QStringLiteral("-journal")) || QFileInfo::exists(m_path + QStringLiteral("-wal"))) {
        m_fault = TDbFault::Failed;
        m_error = QStringLiteral("a journal of another program lies beside %1").arg(m_path);
        return false;
    }
    return true;
}

bool TDbHold::intact()
{
    QSqlQuery q(QSqlDatabase::database(m_connection, false));
    if (!q.exec(QStringLiteral("PRAGMA integrity_check")))
        return !failWith(q.lastError());
    // A sound database yields exactly one row reading "ok"; any other text or extra rows are
    // problems found.
    const bool ok = q.next() && q.value(0).toString() == QLatin1String("ok") && !q.next();
    if (!ok) {
        m_fault = TDbFault::Damaged;
        m_error = QStringLiteral("integrity check failed");
    }
    return ok;
}

QString TDbHold::copyTo(TNewFile& target, const std::function<void(int)>& progress)
{
    // The byte handle is opened once and reused; seeking to 0 lets a later copy start again from
    // the first byte.
    if (!m_bytes.isOpen()) {
        m_bytes.setFileName(m_path);
        if (!m_bytes.open(QIODevice::ReadOnly))
            return QStringLiteral("cannot read %1").arg(m_path);
    }
    m_bytes.seek(0);
    return CopyInChunks(m_bytes, target.file(), progress);
}

void TDbHold::release()
{
    if (QSqlDatabase::contains(m_connection)) {
        {
            // The inner scope drops this handle before removeDatabase, which expects no handle of
            // the connection to remain.
            QSqlDatabase db = QSqlDatabase::database(m_connection, false);
            if (db.isOpen()) {
                QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
                db.close();
            }
        }
        QSqlDatabase::removeDatabase(m_connection);
    }
    // Closed last, after ROLLBACK has ended the engine's lock.
    m_bytes.close();
}
