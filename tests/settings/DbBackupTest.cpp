/*
 * Tests the copy layer beneath the forms and the command line. It covers the minute-based backup
 * name, the chunk size and progress reports of CopyInChunks, BackupDatabase, IsSystemDatabase, and
 * RestoreDatabase with its kept pre-restore file. The fixture, AddProject and ProjectNames each
 * close the connection after use, so copies and byte reads see the file with no open handle from
 * the test. Results are judged by whole-file bytes and by the project names read back.
 */
#include "BackupFiles.h"
#include "data/DbBackup.h"
#include "support/TestDb.h"

#include <QDir>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <gtest/gtest.h>

using namespace backupfiles;

namespace {

// A SQLite file of some other program.
void MakeForeignDatabase(const QString& path)
{
    {
        // The connection name is fixed, so two calls must not overlap. The braces end the handle's
        // life before removeDatabase.
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "foreign");
        db.setDatabaseName(path);
        ASSERT_TRUE(db.open());
        QSqlQuery q(db);
        ASSERT_TRUE(q.exec("CREATE TABLE customers (id INTEGER, name TEXT)"));
        ASSERT_TRUE(q.exec("INSERT INTO customers VALUES (1, 'x')"));
        db.close();
    }
    QSqlDatabase::removeDatabase("foreign");
}

// The database holds the project "甲工程"; its connection is closed, as the
// forms leave it before copying.
class DbBackupTest : public ::testing::Test {
protected:
    DbBackupTest()
    {
        t.exec("INSERT INTO wdx_Project(proID,proCode,proName) VALUES('160101000001','A1','甲工程')");
        t.db->CloseConnection();
    }

    QString Path(const QString& name) const { return t.dir.filePath(name); }
    QString DbPath() const { return t.db->DatabasePath(); }

    void AddProject(const QString& id, const QString& name)
    {
        t.db->SetCommonSql("INSERT INTO wdx_Project(proID,proCode,proName) VALUES(:id,'X',:name)");
        t.db->SetCommonParam("id", id);
        t.db->SetCommonParam("name", name);
        ASSERT_TRUE(t.db->ExecCommon());
        t.db->CloseConnection();
    }

    QStringList ProjectNames()
    {
        const TResultSet rs = t.db->OpenQuery("SELECT proName FROM wdx_Project ORDER BY proID");
        QStringList names;
        for (int r = 0; r < rs.RecordCount(); ++r)
            names << rs.Value(r, 0);
        t.db->CloseConnection();
        return names;
    }

    QStringList FilesInFolder() const { return QDir(t.dir.path()).entryList(QDir::Files, QDir::Name); }

    TestDb t;
};

TEST(BackupName, IsDateAndMinuteWithoutLeadingZeros)
{
    // Seconds are dropped and nothing is padded. 15:03:59 on 12 May 2016 gives 2016 5 12 15 3, and
    // 09:10 on 1 Oct 2025 gives 2025 10 1 9 10.
    const struct {
        QDateTime at;
        const char* name;
    } cases[] = {
        {QDateTime(QDate(2016, 5, 12), QTime(15, 3, 59)), "2016512153.bak"},
        {QDateTime(QDate(2024, 12, 31), QTime(23, 59)), "202412312359.bak"},
        {QDateTime(QDate(2025, 1, 1), QTime(0, 0)), "20251100.bak"},
        {QDateTime(QDate(2025, 10, 1), QTime(9, 10)), "2025101910.bak"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(BackupFileName(c.at).toStdString(), c.name) << qPrintable(c.at.toString(Qt::ISODate));
}

TEST(CopyChunk, IsAHundredthButAtLeastOneByte)
{
    // The chunk is the size divided by 100 with the remainder dropped, raised to at least one. 199
    // gives 1, 200 gives 2, 123456 gives 1234, and 0 still gives 1.
    const std::pair<qint64, qint64> cases[] = {{0, 1}, {1, 1}, {57, 1}, {99, 1}, {100, 1},
                                               {199, 1}, {200, 2}, {123456, 1234}};
    for (const auto& [size, chunk] : cases)
        EXPECT_EQ(CopyChunkSize(size), chunk) << size;
}

TEST_F(DbBackupTest, CopiesEverySizeWholeWithProgressPerChunk)
{
    // steps is the expected number of progress calls, one per chunk, and last is the final
    // percent. 57 bytes go in 57 one-byte chunks, the last one starting after 56 bytes, and report
    // 98. 1001 bytes go in 100 chunks of 10 plus one of 1, the last starting at 1000, and report
    // 100.
    const struct {
        qint64 size;
        int steps;
        int last;
    } cases[] = {
        {0, 0, -1}, {1, 1, 0}, {57, 57, 98}, {99, 99, 99}, {300, 100, 99}, {1001, 101, 100},
    };
    const auto copy = [&](QList<int>& percents) {
        QFile from(Path("source.bin"));
        QFile to(Path("copy.bak"));
        if (!from.open(QIODevice::ReadOnly) || !to.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return QString("cannot open");
        return CopyInChunks(from, to, [&](int p) { percents << p; });
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.size);
        QByteArray bytes(c.size, '\0');
        for (qint64 i = 0; i < c.size; ++i)
            bytes[i] = char(i * 7 + 3);
        ASSERT_TRUE(Write(Path("source.bin"), bytes));
        QList<int> percents;
        EXPECT_EQ(copy(percents), "");
        EXPECT_EQ(Bytes(Path("copy.bak")), bytes);
        ASSERT_EQ(percents.size(), c.steps);
        // An empty source is copied without a single progress call.
        if (c.steps == 0)
            continue;
        EXPECT_EQ(percents.first(), 0);
        EXPECT_EQ(percents.last(), c.last);
        EXPECT_TRUE(std::is_sorted(percents.begin(), percents.end()));
    }
    // A hundred chunks of three bytes step through every per cent.
    ASSERT_TRUE(Write(Path("source.bin"), QByteArray(300, 'x')));
    QList<int> percents;
    ASSERT_EQ(copy(percents), "");
    for (int i = 0; i < percents.size(); ++i)
        EXPECT_EQ(percents[i], i);
}

TEST_F(DbBackupTest, FailedBackupLeavesTheTargetAsItWas)
{
    ASSERT_TRUE(Write(Path("old.bak"), "earlier backup"));
    const QStringList before = FilesInFolder();

    // A missing source fails even with the extra arguments given, and the existing target keeps
    // its earlier bytes.
    EXPECT_NE(BackupDatabase(Path("missing.mdb"), Path("old.bak"), {}, true).error, "");
    EXPECT_EQ(Bytes(Path("old.bak")), "earlier backup");
    EXPECT_NE(BackupDatabase(DbPath(), Path("no-such-folder/x.bak")).error, "");
    // A backup into a missing folder fails and leaves no new file in the test folder.
    EXPECT_EQ(FilesInFolder(), before);
}

TEST_F(DbBackupTest, BackupIsAByteCopyOfTheDatabase)
{
    ASSERT_EQ(BackupDatabase(DbPath(), Path("b.bak")).error, "");
    EXPECT_EQ(Bytes(Path("b.bak")), Bytes(DbPath()));
    EXPECT_TRUE(IsSystemDatabase(Path("b.bak")));
}

TEST_F(DbBackupTest, OnlyIntactDatabasesOfTheSystemPassTheCheck)
{
    const QByteArray good = Bytes(DbPath());
    // The file must span more than three 4096-byte pages so that halving it, or spoiling every
    // page after the first, cuts into table data.
    ASSERT_GT(good.size(), 3 * 4096);
    MakeForeignDatabase(Path("foreign.bak"));
    const struct {
        const char* name;
        QByteArray bytes; // written unless empty and the file is made otherwise
        bool system;
    } cases[] = {
        {"good.bak", good, true},
        {"text.bak", "just some text, not a database at all\n", false},
        {"empty.bak", "", false},
        {"header.bak", Damaged(good, TDamage::Header), false},
        {"truncated.bak", Damaged(good, TDamage::Truncated), false},
        {"pages.bak", Damaged(good, TDamage::Pages), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(Write(Path(c.name), c.bytes));
        EXPECT_EQ(IsSystemDatabase(Path(c.name)), c.system);
        EXPECT_EQ(Bytes(Path(c.name)), c.bytes); // checking never writes
    }
    // A SQLite file of another program, a missing path and a folder are all refused, and checking
    // the missing path does not create it.
    EXPECT_FALSE(IsSystemDatabase(Path("foreign.bak")));
    EXPECT_FALSE(IsSystemDatabase(Path("missing.bak")));
    EXPECT_FALSE(QFileInfo::exists(Path("missing.bak")));
    EXPECT_FALSE(IsSystemDatabase(t.dir.path()));
}

TEST_F(DbBackupTest, RestorePutsTheBackupInPlaceAndKeepsTheReplacedFile)
{
    ASSERT_EQ(BackupDatabase(DbPath(), Path("a.bak")).error, "");
    AddProject("160101000002", "乙工程");
    const QByteArray beforeRestore = Bytes(DbPath());

    QList<int> percents;
    const QDateTime at(QDate(2016, 5, 12), QTime(15, 3, 20));
    const TCopyResult restored = RestoreDatabase(DbPath(), Path("a.bak"), [&](int p) { percents << p; }, at);
    ASSERT_EQ(restored.error, "");
    ASSERT_GE(percents.size(), 100);
    EXPECT_GE(percents.last(), 99);
    EXPECT_EQ(Bytes(DbPath()), Bytes(Path("a.bak")));
    // Unlike the backup name, the kept name pads every field: 15:03:20 on 12 May 2016 gives
    // 20160512150320.
    EXPECT_EQ(PreRestorePath(DbPath(), at), Path("nuvekMC恢复前20160512150320.bak"));
    EXPECT_EQ(restored.kept, PreRestorePath(DbPath(), at));
    EXPECT_EQ(Bytes(restored.kept), beforeRestore);
    EXPECT_EQ(ProjectNames(), QStringList{"甲工程"});

    // The kept file is itself a backup: restoring it undoes the restore.
    ASSERT_EQ(RestoreDatabase(DbPath(), restored.kept).error, "");
    EXPECT_EQ(ProjectNames(), QStringList({"甲工程", "乙工程"}));
}

TEST_F(DbBackupTest, RefusedRestoreChangesNothing)
{
    const QByteArray good = Bytes(DbPath());
    MakeForeignDatabase(Path("foreign.bak"));
    ASSERT_TRUE(Write(Path("text.bak"), "hello"));
    ASSERT_TRUE(Write(Path("empty.bak"), ""));
    ASSERT_TRUE(Write(Path("header.bak"), Damaged(good, TDamage::Header)));
    ASSERT_TRUE(Write(Path("truncated.bak"), Damaged(good, TDamage::Truncated)));
    ASSERT_TRUE(Write(Path("pages.bak"), Damaged(good, TDamage::Pages)));
    AddProject("160101000002", "乙工程");
    const QByteArray current = Bytes(DbPath());

    for (const char* name :
         {"foreign.bak", "text.bak", "empty.bak", "header.bak", "truncated.bak", "pages.bak", "missing.bak"}) {
        SCOPED_TRACE(name);
        // Each invalid or missing source returns an error, leaves the database bytes unchanged and
        // creates no pre-restore file.
        EXPECT_NE(RestoreDatabase(DbPath(), Path(name)).error, "");
        EXPECT_EQ(Bytes(DbPath()), current);
        EXPECT_EQ(FilesInFolder().filter("恢复前"), QStringList());
    }
    EXPECT_EQ(ProjectNames(), QStringList({"甲工程", "乙工程"}));
}

TEST_F(DbBackupTest, RestoreCreatesAMissingDatabase)
{
    ASSERT_EQ(BackupDatabase(DbPath(), Path("a.bak")).error, "");
    const QString elsewhere = Path("new/nuvekMC.mdb");
    ASSERT_TRUE(QDir(t.dir.path()).mkdir("new"));
    // The target file does not exist yet, so nothing is kept and the folder ends up holding only
    // the restored file.
    const TCopyResult restored = RestoreDatabase(elsewhere, Path("a.bak"));
    ASSERT_EQ(restored.error, "");
    EXPECT_EQ(Bytes(elsewhere), Bytes(Path("a.bak")));
    EXPECT_EQ(restored.kept, "");
    EXPECT_EQ(QDir(Path("new")).entryList(QDir::Files), QStringList{"nuvekMC.mdb"});
}

} // namespace
