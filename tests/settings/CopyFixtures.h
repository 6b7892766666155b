#pragma once
#include "BackupFiles.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QUuid>
#include <sys/stat.h>

// Database files in the states a copy has to cope with.
namespace copyfixtures {

// Runs `work` on its own connection to `path`.
template <typename Work>
void WithConnection(const QString& path, Work work)
{
    const QString name = QUuid::createUuid().toString();
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", name);
        db.setDatabaseName(path);
        if (db.open())
            work(db);
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
}

// The project names stored in `path`, read-only; {"?"} when it cannot be read.
inline QStringList NamesIn(const QString& path)
{
    QStringList names{"?"};
    const QString name = QUuid::createUuid().toString();
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", name);
        db.setDatabaseName(path);
        db.setConnectOptions("QSQLITE_OPEN_READONLY");
        if (db.open()) {
            QSqlQuery q(db);
            if (q.exec("SELECT proName FROM wdx_Project ORDER BY proID")) {
                names.clear();
                while (q.next())
                    names << q.value(0).toString();
            }
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return names;
}

// True when the engine finds nothing wrong in `path` (opened as a program
// would, so a journal beside it is rolled back first).
inline bool Intact(const QString& path)
{
    bool ok = false;
    WithConnection(path, [&](QSqlDatabase& db) {
        QSqlQuery q(db);
        ok = q.exec("PRAGMA integrity_check") && q.next() && q.value(0).toString() == "ok";
    });
    return ok;
}

// Writes `path` and `path`-journal as a program killed in the middle of a
// large save leaves them: part of the new rows already in the file, the
// journal that undoes them beside it, nobody holding a lock.
inline void MakeHotJournal(const QString& database, const QString& path)
{
    WithConnection(database, [&](QSqlDatabase& db) {
        QSqlQuery q(db);
        q.exec("PRAGMA cache_size=2"); // changed pages spill into the file before the commit
        q.exec("BEGIN");
        q.prepare("INSERT INTO wdx_Project(proID,proCode,proName) VALUES(?,'H',?)");
        for (int i = 0; i < 400; ++i) {
            q.addBindValue(QString("9%1").arg(i, 11, 10, QChar('0')));
            q.addBindValue(QString("半途工程%1").arg(i).repeated(20));
            q.exec();
        }
        // Work elsewhere pushes the changed table pages, its root too, out of the cache.
        QSqlQuery(db).exec("CREATE TABLE filler(x)");
        for (int i = 0; i < 200; ++i)
            QSqlQuery(db).exec("INSERT INTO filler VALUES(randomblob(2000))");
        backupfiles::Write(path, backupfiles::Bytes(database));
        backupfiles::Write(path + "-journal", backupfiles::Bytes(database + "-journal"));
        QSqlQuery(db).exec("ROLLBACK");
    });
}

inline unsigned ModeOf(const QString& path)
{
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? unsigned(st.st_mode & 0777) : 0u;
}

inline bool SetMode(const QString& path, unsigned mode)
{
    return ::chmod(QFile::encodeName(path).constData(), mode_t(mode)) == 0;
}

} // namespace copyfixtures
