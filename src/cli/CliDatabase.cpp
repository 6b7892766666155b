/*
 * Opens TsysData for a command with a messenger that shows nothing and the write-lock wait, so
 * commands queue behind other saves. fail turns the last TDbFault into one CliError line naming
 * the path; Query and WriteRefusal read the same fault.
 */
#include "cli/CliDatabase.h"

#include "cli/CliArgs.h"

// A command waits for other programs' saves as long as a save does: run
// side by side, commands queue instead of refusing each other.
TCliDatabase::TCliDatabase(const QString& path, TDbAccess access)
    : m_path(path), m_db(path, &m_messenger, {}, access, TsysData::kWriteLockWaitMs)
{
    // A fault while opening throws, so a constructed object has opened without one.
    if (m_db.LastFault() != TDbFault::None)
        fail();
}

TResultSet TCliDatabase::Query(const QString& sql, const QVariantMap& params)
{
    TResultSet rows = m_db.OpenQuery(sql, params);
    // The cause comes from LastFault; when that is None, the driver's error text is shown.
    if (!rows.IsOpen())
        fail();
    return rows;
}

QString TCliDatabase::WriteRefusal() const
{
    // Only a lock or a full disk is reported as a suffix; every other fault gives an empty string,
    // leaving the caller's message alone.
    switch (m_db.LastFault()) {
    case TDbFault::Locked:
        return QStringLiteral("; the database is in use by another program");
    case TDbFault::Full:
        return QStringLiteral("; the disk is full");
    default:
        return {};
    }
}

void TCliDatabase::fail() const
{
    QString cause;
    switch (m_db.LastFault()) {
    case TDbFault::Missing:
        cause = QStringLiteral("does not exist");
        break;
    case TDbFault::Locked:
        cause = QStringLiteral("is in use by another program (the database is locked)");
        break;
    case TDbFault::Damaged:
        cause = QStringLiteral("is damaged");
        break;
    case TDbFault::Foreign:
        cause = QStringLiteral("is not a nuvek database");
        break;
    case TDbFault::Full:
        cause = QStringLiteral("cannot be written: the disk is full");
        break;
    // These faults have no wording of their own and show the driver's error, simplified onto one
    // line.
    case TDbFault::None:
    case TDbFault::Replaced:
    case TDbFault::Failed:
        cause = QStringLiteral("could not be read: ") + m_db.LastError().simplified();
        break;
    }
    // An empty path reads as "the database"; e.g. "/tmp/a.db does not exist".
    throw CliError(QStringLiteral("%1 %2").arg(m_path.isEmpty() ? QStringLiteral("the database") : m_path, cause));
}
