#pragma once
#include <QDateTime>
#include <QFile>
#include <QString>
#include <functional>

// Copies of the database file: backups taken from it and restores put in
// its place. The database is read through the engine under its lock (a
// transaction another program left unfinished is rolled back first), and
// every copy is written under a temporary name beside its target and moved
// there when complete, with the database's permissions: a failed copy
// leaves the target as it was.

// Called after each chunk with the share done before it, in per cent; the
// forms step their progress bar and let pending events run.
using TCopyProgress = std::function<void(int percent)>;

// The folder-less backup name: year, month, day, hour and minute without
// leading zeros, joined, then ".bak" (15:03 on 12 May 2016 gives "2016512153.bak").
QString BackupFileName(const QDateTime& now);

// A hundredth of `size`, but at least one byte.
qint64 CopyChunkSize(qint64 size);

// Copies the rest of `source` to `target` in chunks of CopyChunkSize.
// An error text, empty on success.
QString CopyInChunks(QFile& source, QFile& target, const TCopyProgress& progress);

// True when `path` is an intact database of the system as the program
// opens it: read-write (on a private copy, the file itself is never
// changed), every page checked, every table with the expected columns.
bool IsSystemDatabase(const QString& path);

// Where a restore at `now` keeps the database it replaces:
// "<name>恢复前<yyyyMMddHHmmss>.bak" beside it (the restore adds "-2", "-3"
// when that name is taken, so no kept copy is ever replaced).
QString PreRestorePath(const QString& dbPath, const QDateTime& now);

enum class TCopyFault {
    None,
    SourceMissing,     // nothing to read at the source
    SourceNotDatabase, // not a database (of the system, for a restore)
    SourceDamaged,     // the engine finds it damaged
    InUse,             // another program holds the database
    TargetExists,      // a file is there and may not be replaced
    TargetNotFile,     // a folder, device, symbolic link or the database itself
    TargetNotDatabase, // an existing file that is not a database of the system
    WriteFailed,       // no folder, no permission, the disk is full
};

struct TCopyResult {
    TCopyFault fault = TCopyFault::None;
    QString error; // one line, for the command line and logs
    QString kept;  // a restore: where the replaced database is kept
    bool ok() const { return fault == TCopyFault::None; }
};

// The cause told to the user, one sentence in Chinese naming `path`.
QString CopyFaultText(TCopyFault fault, const QString& path);

// Copies the database `dbPath` to `target`. An existing target is replaced
// only with `replace`, and only when it is a database of the system (an
// earlier backup); a symbolic link or other non-regular file never is.
TCopyResult BackupDatabase(const QString& dbPath, const QString& target, const TCopyProgress& progress = {},
                           bool replace = false);

// Puts a copy of the backup `source` in place of the database `dbPath` (or
// where it is missing) after checking the copy as IsSystemDatabase does. An
// existing file is replaced only when it is a database of the system, and
// it is kept first at a fresh PreRestorePath. The database is locked while
// it is swapped, so a program that has it open cannot write to the old file
// meanwhile. On failure nothing changes.
TCopyResult RestoreDatabase(const QString& dbPath, const QString& source, const TCopyProgress& progress = {},
                            const QDateTime& now = QDateTime::currentDateTime());
