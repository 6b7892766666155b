#pragma once
#include <QByteArray>
#include <QSqlDatabase>
#include <QString>

// Database files that cannot be used as they are: another program's SQLite
// file, a damaged page, a lock held by another connection.
namespace dbfiles {

// An SQLite file with tables of another program and no wdx_Project.
void MakeForeignDatabase(const QString& path);

// Overwrites the page at `fraction` (0 … 1) of the file with garbage; the
// file's first page stays intact, so it opens and fails only when a
// statement reaches the damaged page. The file must not be open.
void DamagePage(const QString& path, double fraction);

QByteArray FileBytes(const QString& path);

// Holds a lock on a database file for its lifetime: an exclusive one as
// another program writing to it would, or a shared one as a reader would,
// which lets writes start but refuses their commit.
class TDbLock {
public:
    enum Kind { Exclusive, Shared };
    explicit TDbLock(const QString& path, Kind kind = Exclusive);
    ~TDbLock();
    TDbLock(const TDbLock&) = delete;
    TDbLock& operator=(const TDbLock&) = delete;

private:
    QString m_name;
};

} // namespace dbfiles
