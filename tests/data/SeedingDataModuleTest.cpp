/*
 * Runs a seeder through CreateDatabaseFile that builds its own TsysData on the creation's
 * connection and commits, rolls back and nests transactions there. It then reopens the new file to
 * see which inserts lasted.
 */
#include "data/UnitData.h"
#include "support/MessageRecorder.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A seeder writes through a data module on the creation's connection: its
// transactions nest in the creation transaction, and the module current
// before it is current again afterwards.
TEST(SeedingDataModule, TransactionsAreSavepointsOfTheCreation)
{
    QTemporaryDir dir;
    MessageRecorder recorder;
    // Makes another module current beforehand, so that the end of the test can check it is current
    // again.
    TsysData outer(dir.filePath(QStringLiteral("outer.mdb")), &recorder);
    const QString path = dir.filePath(QStringLiteral("new.mdb"));
    const QString error = CreateDatabaseFile(path, [&](QSqlDatabase& db) {
        TsysData data(db, nullptr);
        EXPECT_EQ(&SysData(), &data);
        const auto insert = [&](const QString& id) {
            data.SetCommonSql(QStringLiteral("INSERT INTO wdx_Project(proID) VALUES(:id)"));
            data.SetCommonParam(QStringLiteral("id"), id);
            return data.ExecCommon();
        };
        EXPECT_TRUE(data.InTransaction([&] { return insert(QStringLiteral("kept")); }));
        // The && false makes the work report failure even though the insert succeeded, so "undone"
        // must be rolled back.
        EXPECT_FALSE(data.InTransaction([&] { return insert(QStringLiteral("undone")) && false; }));
        EXPECT_TRUE(data.InTransaction([&] {
            // An inner transaction's commit is kept when the outer one also succeeds.
            return data.InTransaction([&] { return insert(QStringLiteral("nested")); });
        }));
        return QString();
    });
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    EXPECT_EQ(&SysData(), &outer);

    TsysData created(path, &recorder);
    // Only "kept" and "nested" survive, in proID order.
    EXPECT_EQ(created.OpenQuery(QStringLiteral("SELECT proID FROM wdx_Project ORDER BY proID")).Rows(),
              (QVector<QStringList>{{QStringLiteral("kept")}, {QStringLiteral("nested")}}));
    // Neither the seeder nor the reopen posted any message of any kind.
    EXPECT_TRUE(recorder.all.isEmpty());
}

} // namespace
