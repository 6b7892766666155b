#pragma once
#include <QSqlDatabase>
#include <QSqlError>
#include <QString>
#include <functional>

// Opening and creating the database file, and telling apart why it cannot
// be used.
enum class TDbAccess { ReadWrite, ReadOnly };

enum class TDbFault {
    None,
    Missing, // no file (or no path) and nothing may create one
    Locked,  // another program holds the file
    Damaged, // the engine finds the file corrupt
    Foreign, // a file that is not this system's database
    Replaced, // another file was put at the path of the open database
    Full,    // the disk (or the file's size limit) has no room for the write
    Failed,  // any other error
};

struct TDbOpen {
    TDbFault fault = TDbFault::None;
    QString error; // the engine's text, for logs and the command line
};

using TDbSeeder = std::function<QString(QSqlDatabase&)>;

// The fault a failed statement points at.
TDbFault FaultOf(const QSqlError& error);

// The cause told to the user, one sentence in Chinese; empty for None and Failed.
QString FaultText(TDbFault fault);

// Opens `db` (its database name already set). A ReadWrite connection puts
// the schema, the default rows and `seed` into a missing or empty file; a
// file with other tables but no wdx_Project is refused unchanged. A ReadOnly
// connection never creates or changes a file. On a fault `db` stays closed.
// Statements wait up to `lockWaitMs` for a lock another program holds.
TDbOpen OpenDatabase(QSqlDatabase& db, TDbAccess access, const TDbSeeder& seed, int lockWaitMs = 300);

// Writes a new database (schema, default rows, `seed`) to a temporary file
// beside `path` and renames it into place, so that a failure leaves no file
// behind and an existing file is never replaced. Error text, empty on success.
QString CreateDatabaseFile(const QString& path, const TDbSeeder& seed);
