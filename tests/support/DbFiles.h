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

// Holds an exclusive lock on a database file for its lifetime, as another
// program writing to it would.
class TDbLock {
public:
    explicit TDbLock(const QString& path);
    ~TDbLock();
    TDbLock(const TDbLock&) = delete;
    TDbLock& operator=(const TDbLock&) = delete;

private:
    QString m_name;
};

} // namespace dbfiles
