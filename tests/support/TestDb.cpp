/*
 * Runs SQL on the fixture's connection; a failure marks the test failed, showing the statement and
 * error.
 */
#include "TestDb.h"

#include <QSqlError>
#include <QSqlQuery>
#include <gtest/gtest.h>

void TestDb::exec(const QString& sql)
{
    QSqlQuery q(db->myCon());
    ASSERT_TRUE(q.exec(sql)) << qPrintable(sql) << ": " << qPrintable(q.lastError().text());
}
