#include "CopyFixtures.h"
#include "data/DbBackup.h"
#include "support/TestDb.h"

#include <QDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace backupfiles;
using namespace copyfixtures;

namespace {

const QDateTime kAt(QDate(2016, 5, 12), QTime(15, 3, 20));

// The database holds "甲工程" and has a backup of that, a.bak; its
// connection is closed as the forms leave it.
class DbCopySafetyTest : public ::testing::Test {
protected:
    DbCopySafetyTest()
    {
        AddProject("160101000001", "甲工程");
        EXPECT_EQ(BackupDatabase(DbPath(), Path("a.bak")).error, "");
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

    QStringList Kept() const { return QDir(t.dir.path()).entryList({"*恢复前*"}, QDir::AllEntries | QDir::System); }

    TestDb t;
};

// A program killed in the middle of a save leaves part of its rows in the
// file and the journal that undoes them beside it.
TEST_F(DbCopySafetyTest, AnUnfinishedSaveIsUndoneBeforeTheDatabaseIsCopied)
{
    AddProject("160101000002", "乙工程");
    for (const char* name : {"backed.mdb", "restored.mdb"})
        MakeHotJournal(DbPath(), Path(name));
    // The bare file is not the database the journal stands for.
    {
        ASSERT_TRUE(Write(Path("bare.mdb"), Bytes(Path("backed.mdb"))));
        ASSERT_NE(NamesIn(Path("bare.mdb")), QStringList({"甲工程", "乙工程"}));
    }

    const TCopyResult backup = BackupDatabase(Path("backed.mdb"), Path("b.bak"));
    ASSERT_EQ(backup.error, "");
    EXPECT_TRUE(IsSystemDatabase(Path("b.bak")));
    EXPECT_EQ(NamesIn(Path("b.bak")), QStringList({"甲工程", "乙工程"}));

    const TCopyResult restore = RestoreDatabase(Path("restored.mdb"), Path("a.bak"), {}, kAt);
    ASSERT_EQ(restore.error, "");
    EXPECT_FALSE(QFileInfo::exists(Path("restored.mdb-journal")));
    EXPECT_TRUE(Intact(Path("restored.mdb")));
    EXPECT_EQ(NamesIn(Path("restored.mdb")), QStringList{"甲工程"});
    EXPECT_TRUE(IsSystemDatabase(restore.kept));
    EXPECT_EQ(NamesIn(restore.kept), QStringList({"甲工程", "乙工程"}));
}

// Restore A, then restore B: the database from before A must survive both,
// also when the first free name is taken by a link to someone else's file.
TEST_F(DbCopySafetyTest, EveryReplacedDatabaseIsKeptUnderANewName)
{
    AddProject("160101000002", "乙工程");
    ASSERT_EQ(BackupDatabase(DbPath(), Path("b.bak")).error, "");
    AddProject("160101000003", "丙工程");
    ASSERT_TRUE(Write(Path("victim.txt"), "not yours"));
    const QString taken = PreRestorePath(DbPath(), kAt);
    ASSERT_TRUE(QFile::link(Path("victim.txt"), taken));

    const TCopyResult first = RestoreDatabase(DbPath(), Path("a.bak"), {}, kAt);
    const TCopyResult second = RestoreDatabase(DbPath(), Path("b.bak"), {}, kAt);
    ASSERT_EQ(first.error, "");
    ASSERT_EQ(second.error, "");
    EXPECT_NE(first.kept, second.kept);
    EXPECT_TRUE(first.kept.startsWith(taken.chopped(4))) << qPrintable(first.kept);
    EXPECT_EQ(NamesIn(first.kept), QStringList({"甲工程", "乙工程", "丙工程"}));
    EXPECT_EQ(NamesIn(second.kept), QStringList{"甲工程"});
    EXPECT_EQ(NamesIn(DbPath()), QStringList({"甲工程", "乙工程"}));
    EXPECT_EQ(Bytes(Path("victim.txt")), "not yours");
    EXPECT_TRUE(QFileInfo(taken).isSymLink());
    EXPECT_EQ(Kept().size(), 3);
}

// Customer names and phones are no more readable in a copy than in the database.
TEST_F(DbCopySafetyTest, CopiesHaveThePermissionsOfTheDatabase)
{
    for (const unsigned mode : {0600u, 0640u}) {
        SCOPED_TRACE(mode);
        ASSERT_TRUE(SetMode(DbPath(), mode));
        const QString backup = Path(QString("copy-%1.bak").arg(mode, 0, 8));
        ASSERT_EQ(BackupDatabase(DbPath(), backup).error, "");
        EXPECT_EQ(ModeOf(backup), mode);
        const TCopyResult restore = RestoreDatabase(DbPath(), Path("a.bak"), {}, kAt);
        ASSERT_EQ(restore.error, "");
        EXPECT_EQ(ModeOf(restore.kept), mode);
        EXPECT_EQ(ModeOf(DbPath()), mode);
    }
}

// Damage a read-only quick check misses: an index whose definition was
// changed through writable_schema no longer matches its rows, and a table
// that lost a column the program reads.
TEST_F(DbCopySafetyTest, BackupsThatTheProgramCouldNotUseAreRefused)
{
    const struct {
        const char* name;
        const char* edit;
    } cases[] = {
        {"index.bak", "UPDATE sqlite_master SET sql='CREATE INDEX ixName ON wdx_Project(proCode)' WHERE name='ixName'"},
        {"columns.bak", "UPDATE sqlite_master SET sql='CREATE TABLE wdx_Project(proID TEXT PRIMARY KEY, proName TEXT)' "
                        "WHERE name='wdx_Project'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(Write(Path(c.name), Bytes(Path("a.bak"))));
        WithConnection(Path(c.name), [&](QSqlDatabase& db) {
            QSqlQuery q(db);
            ASSERT_TRUE(q.exec("CREATE INDEX ixName ON wdx_Project(proName)"));
            ASSERT_TRUE(q.exec("PRAGMA writable_schema=ON"));
            ASSERT_TRUE(q.exec(c.edit)) << qPrintable(q.lastError().text());
        });
    }
    AddProject("160101000002", "乙工程");
    const QByteArray current = Bytes(DbPath());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(IsSystemDatabase(Path(c.name)));
        const TCopyResult r = RestoreDatabase(DbPath(), Path(c.name), {}, kAt);
        EXPECT_EQ(r.fault, TCopyFault::SourceNotDatabase) << qPrintable(r.error);
        EXPECT_EQ(Bytes(DbPath()), current);
    }
    EXPECT_EQ(Kept(), QStringList());
}

// A restore replaces the system's database or puts one where none is; a
// text file, another program's database or a pipe stay what they are.
TEST_F(DbCopySafetyTest, RestoreReplacesOnlyTheSystemsDatabase)
{
    ASSERT_TRUE(Write(Path("notes.txt"), "customer list"));
    WithConnection(Path("other.db"), [](QSqlDatabase& db) { QSqlQuery(db).exec("CREATE TABLE t (x)"); });
    const QByteArray other = Bytes(Path("other.db"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(Path("pipe")).constData(), 0600), 0);
    const struct {
        const char* name;
        TCopyFault fault;
    } cases[] = {
        {"notes.txt", TCopyFault::TargetNotDatabase},
        {"other.db", TCopyFault::TargetNotDatabase},
        {"pipe", TCopyFault::TargetNotFile},
        {"a.bak", TCopyFault::TargetNotFile}, // the backup itself
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const TCopyResult r = RestoreDatabase(Path(c.name), Path("a.bak"), {}, kAt);
        EXPECT_EQ(r.fault, c.fault) << qPrintable(r.error);
    }
    EXPECT_EQ(Bytes(Path("notes.txt")), "customer list");
    EXPECT_EQ(Bytes(Path("other.db")), other);
    EXPECT_FALSE(QFileInfo(Path("pipe")).isFile());
    EXPECT_EQ(Kept(), QStringList());

    // A link the user names leads to the database behind it, and stays a link.
    ASSERT_TRUE(QFile::link(DbPath(), Path("current.mdb")));
    AddProject("160101000002", "乙工程");
    const TCopyResult r = RestoreDatabase(Path("current.mdb"), Path("a.bak"), {}, kAt);
    ASSERT_EQ(r.error, "");
    EXPECT_TRUE(QFileInfo(Path("current.mdb")).isSymLink());
    EXPECT_EQ(NamesIn(DbPath()), QStringList{"甲工程"});
    EXPECT_EQ(NamesIn(r.kept), QStringList({"甲工程", "乙工程"}));
}

} // namespace
