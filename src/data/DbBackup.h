#pragma once
#include <QDateTime>
#include <QString>
#include <functional>

// Copies of the database file: backups taken from it and restores put in
// its place. Both copy the closed file in chunks through a temporary file
// that is renamed into place, so a failed copy leaves the target as it was.

// Called after each chunk with the share done before it, in per cent; the
// forms step their progress bar and let pending events run.
using TCopyProgress = std::function<void(int percent)>;

// The folder-less backup name: year, month, day, hour and minute without
// leading zeros, joined, then ".bak" (15:03 on 12 May 2016 gives "2016512153.bak").
QString BackupFileName(const QDateTime& now);

// A hundredth of `size`, but at least one byte.
qint64 CopyChunkSize(qint64 size);

// True when `path` is an intact SQLite database that holds every table of
// the system; opened read-only, never changed.
bool IsSystemDatabase(const QString& path);

// Where a restore keeps the database it replaces: "<name>恢复前.bak" beside it.
QString PreRestorePath(const QString& dbPath);

// Copies the database file `dbPath` (its connection closed) to `target`.
// Returns an error text, empty on success.
QString BackupDatabase(const QString& dbPath, const QString& target, const TCopyProgress& progress = {});

// Puts `source` in place of the database file `dbPath` (its connection
// closed) after checking that `source` is a database of the system; the
// replaced file is kept at PreRestorePath. Returns an error text, empty on
// success; on failure the database file is unchanged.
QString RestoreDatabase(const QString& dbPath, const QString& source, const TCopyProgress& progress = {});
