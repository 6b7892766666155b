/*
 * Builds database files that the code under test must refuse: another program's SQLite schema, a
 * file with one page overwritten, and a connection that holds a lock. Each helper opens its own
 * named Qt SQL connection through NewConnection, and gtest expectations report open or SQL
 * failures without ending the test. A connection is closed and removed once its QSqlDatabase
 * handles leave scope; TDbLock keeps its connection and open transaction until it is destroyed.
 */
#include "DbFiles.h"

#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>
#include <gtest/gtest.h>

namespace dbfiles {

namespace {

void Exec(QSqlDatabase& db, const QString& sql)
{
    QSqlQuery q(db);
    EXPECT_TRUE(q.exec(sql)) << qPrintable(sql) << ": " << qPrintable(q.lastError().text());
}

QString NewConnection(const QString& path)
{
    // A fresh name each call lets this connection coexist with any other connection open on the
    // same file.
    const QString name = QStringLiteral("dbfiles-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
    db.setDatabaseName(path);
    EXPECT_TRUE(db.open()) << qPrintable(db.lastError().text());
    return name;
}

} // namespace

void MakeForeignDatabase(const QString& path)
{
    const QString name = NewConnection(path);
    {
        QSqlDatabase db = QSqlDatabase::database(name);
        Exec(db, QStringLiteral("CREATE TABLE customers(id INTEGER PRIMARY KEY, name TEXT)"));
        Exec(db, QStringLiteral("INSERT INTO customers(name) VALUES('Wang')"));
        db.close();
    }
    // Runs after the inner block so that no QSqlDatabase handle still refers to the connection
    // when it is removed.
    QSqlDatabase::removeDatabase(name);
}

void DamagePage(const QString& path, double fraction)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    const QByteArray header = file.read(100);
    ASSERT_EQ(header.size(), 100);
    // Page size: big-endian 16 bits at offset 16; 1 stands for 65536.
    int pageSize = (quint8(header[16]) << 8) | quint8(header[17]);
    if (pageSize == 1)
        pageSize = 65536;
    // Integer division counts whole pages. With 10 pages and fraction 0.5, page 5 is overwritten.
    // With fraction 0, std::max picks page 1, so the header page stays readable.
    const qint64 pages = file.size() / pageSize;
    const qint64 page = std::max<qint64>(1, qint64(double(pages) * fraction));
    ASSERT_LT(page, pages) << "the file is too small to damage a page other than the first";
    ASSERT_TRUE(file.seek(page * pageSize));
    file.write(QByteArray(pageSize, char(0xA5)));
}

QByteArray FileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TDbLock::TDbLock(const QString& path, Kind kind) : m_name(NewConnection(path))
{
    QSqlDatabase db = QSqlDatabase::database(m_name);
    if (kind == Exclusive) {
        Exec(db, QStringLiteral("BEGIN EXCLUSIVE"));
        return;
    }
    // A read inside an open transaction keeps its shared lock until the end.
    Exec(db, QStringLiteral("BEGIN"));
    Exec(db, QStringLiteral("SELECT count(*) FROM sqlite_master"));
}

TDbLock::~TDbLock()
{
    {
        QSqlDatabase db = QSqlDatabase::database(m_name);
        // Ending the transaction releases the lock. A failed rollback is ignored here.
        QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
        db.close();
    }
    QSqlDatabase::removeDatabase(m_name);
}

} // namespace dbfiles
