/*
 * Opens files through TsysData and checks what it reports for each kind of file: LastFault, the
 * single message it sends to the recorder, and whether the file's bytes change. Foreign, empty,
 * missing, read-only, damaged and locked files are covered, along with writes refused at commit or
 * by the database itself. CreateDatabaseFile is checked to leave no file when it fails and never
 * to replace an existing one.
 */
#include "data/DatabaseFile.h"
#include "data/UnitData.h"
#include "support/DbFiles.h"
#include "support/MessageRecorder.h"

#include <QDir>
#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace dbfiles;

namespace {

// Every connection message starts with this text, followed by a newline and the text of the fault.
const QString kDbError = QStringLiteral("连接数据库出现异常情况！");

class DatabaseFileTest : public ::testing::Test {
protected:
    QString Path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }

    // A database whose project table spans many pages.
    QString ManyProjects()
    {
        // Four hundred rows are inserted in one transaction, with ids 100000000000 to 100000000399
        // and a 300-character address each.
        const QString path = Path("many.mdb");
        TsysData db(path, &messages);
        // The lambda returns false on the first failed insert, which makes InTransaction fail and
        // this expectation report it.
        EXPECT_TRUE(db.InTransaction([&] {
            for (int i = 0; i < 400; ++i) {
                db.SetCommonSql("INSERT INTO wdx_Project(proID,proName,KHDZ) VALUES(:id,:name,:addr)");
                db.SetCommonParam("id", QString::number(100000000000LL + i));
                db.SetCommonParam("name", QStringLiteral("工程%1").arg(i));
                db.SetCommonParam("addr", QString(300, QLatin1Char('x')));
                if (!db.ExecCommon())
                    return false;
            }
            return true;
        }));
        return path;
    }

    QTemporaryDir dir;
    // Collects the info messages TsysData shows; tests clear it before the step whose messages
    // they check.
    MessageRecorder messages;
};

TEST_F(DatabaseFileTest, FilesThatAreNoDatabaseOfThisSystemAreRefusedUnchanged)
{
    // Each case names a file, how to make it, the access to open it with and the fault expected.
    // The foreign file appears twice to cover both access modes.
    const struct {
        const char* name;
        std::function<void(const QString&)> make;
        TDbAccess access;
        TDbFault fault;
    } cases[] = {
        {"foreign", MakeForeignDatabase, TDbAccess::ReadWrite, TDbFault::Foreign},
        {"foreign", MakeForeignDatabase, TDbAccess::ReadOnly, TDbFault::Foreign},
        {"text", [](const QString& p) { QFile f(p); f.open(QIODevice::WriteOnly); f.write(QByteArray(4096, 'n')); },
         TDbAccess::ReadWrite, TDbFault::Foreign},
        {"empty", [](const QString& p) { QFile f(p); f.open(QIODevice::WriteOnly); }, TDbAccess::ReadOnly,
         TDbFault::Foreign},
        {"missing", [](const QString&) {}, TDbAccess::ReadOnly, TDbFault::Missing},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + (c.access == TDbAccess::ReadOnly ? " read-only" : " read-write"));
        const QString path = Path(c.name);
        // Removing the file first makes the second foreign case start from a fresh file rather
        // than from what the first case left.
        QFile::remove(path);
        c.make(path);
        const QByteArray before = FileBytes(path);
        messages.clear();
        {
            TsysData db(path, &messages, {}, c.access);
            EXPECT_EQ(db.LastFault(), c.fault);
            EXPECT_FALSE(db.OpenQuery("SELECT * FROM wdx_Project").IsOpen());
            // By this point the constructor and the failed query have together produced just one
            // message.
            EXPECT_EQ(messages.infos, QStringList{kDbError + '\n' + FaultText(c.fault)});
            // A write that would give the file a table must also fail, so a refused file never
            // receives the schema.
            db.SetCommonSql("CREATE TABLE wdx_Project(proID TEXT)");
            EXPECT_FALSE(db.ExecCommon());
        }
        // The attempt does not create the missing file; every other file still exists.
        EXPECT_EQ(QFile::exists(path), c.fault != TDbFault::Missing);
        EXPECT_EQ(FileBytes(path), before);
    }
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), (QStringList{"empty", "foreign", "text"})) << "no file was made beside them";
}

TEST_F(DatabaseFileTest, NewOrEmptyFilesGetTheSchema)
{
    const QString empty = Path("empty.mdb");
    { QFile f(empty); ASSERT_TRUE(f.open(QIODevice::WriteOnly)); }
    // A path with no file and a zero-byte file are both given the schema when opened for writing,
    // after which the settings table holds one row.
    for (const QString& path : {Path("new.mdb"), empty}) {
        TsysData db(path, &messages);
        EXPECT_EQ(db.LastFault(), TDbFault::None);
        EXPECT_EQ(db.OpenQuery("SELECT * FROM wdx_dsgn_SysSet").RecordCount(), 1) << qPrintable(path);
    }
    EXPECT_TRUE(messages.infos.isEmpty());
}

TEST_F(DatabaseFileTest, ReadOnlyOpeningReadsWithoutWriting)
{
    const QString path = Path("r.mdb");
    { TsysData db(path, &messages); }
    const QByteArray before = FileBytes(path);
    TsysData db(path, &messages, {}, TDbAccess::ReadOnly);
    EXPECT_EQ(db.OpenQuery("SELECT * FROM wdx_dsgn_SysSet").RecordCount(), 1);
    db.SetCommonSql("UPDATE wdx_dsgn_SysSet SET blade=9");
    EXPECT_FALSE(db.ExecCommon());
    EXPECT_EQ(FileBytes(path), before);
}

TEST_F(DatabaseFileTest, ReadErrorInTheMiddleOfTheRowsFailsTheWholeResult)
{
    const QString path = ManyProjects();
    {
        TsysData db(path, &messages);
        ASSERT_EQ(db.OpenQuery("SELECT proID FROM wdx_Project").RecordCount(), 400);
    }
    // The damage lies among the project rows, so it shows up only when those rows are read.
    DamagePage(path, 0.6);
    TsysData db(path, &messages);
    ASSERT_EQ(db.LastFault(), TDbFault::None) << "the first page is intact";
    messages.clear();
    const TResultSet rows = db.OpenQuery("SELECT proID,KHDZ FROM wdx_Project");
    EXPECT_FALSE(rows.IsOpen()) << "the rows before the damaged page do not pass for the whole table";
    // A failed read yields no rows at all, and both the fault and the message name the damage.
    EXPECT_EQ(rows.RecordCount(), 0);
    EXPECT_EQ(db.LastFault(), TDbFault::Damaged);
    EXPECT_EQ(messages.infos, QStringList{kDbError + QStringLiteral("\n数据库文件已损坏。")});
}

TEST_F(DatabaseFileTest, LockHeldByAnotherProgramIsToldApart)
{
    const QString path = Path("l.mdb");
    TsysData db(path, &messages);
    ASSERT_EQ(db.LastFault(), TDbFault::None);
    // Closing first makes the next query reconnect while the lock is held.
    db.CloseConnection();
    {
        TDbLock lock(path);
        TsysData other(path, &messages);
        EXPECT_EQ(other.LastFault(), TDbFault::Locked);

        messages.clear();
        // Reconnecting under the lock fails with the message telling the user to close the other
        // program.
        EXPECT_FALSE(db.OpenQuery("SELECT * FROM wdx_Project").IsOpen());
        EXPECT_EQ(messages.infos, QStringList{kDbError + QStringLiteral("\n数据库正被其他程序使用，请关闭其他程序后再试。")});

        messages.clear();
        // A refused write gets a message of its own, saying the change was not saved, without the
        // connection header.
        db.SetCommonSql("INSERT INTO wdx_scm_sup(supID,shortName) VALUES(1000,'A')");
        EXPECT_FALSE(db.ExecCommon());
        EXPECT_EQ(messages.infos, QStringList{"数据库正被其他程序使用，本次修改未能保存！"}) << "a refused save is told";
    }
    messages.clear();
    // No new SetCommonSql is given, so the insert set while the lock was held runs again and now
    // succeeds.
    EXPECT_TRUE(db.ExecCommon()) << "the same save works once the lock is gone";
    EXPECT_EQ(db.LastFault(), TDbFault::None);
    EXPECT_TRUE(messages.infos.isEmpty());
}

TEST_F(DatabaseFileTest, CommitRefusedByAReaderIsToldAndRolledBack)
{
    const QString path = Path("r.mdb");
    TsysData db(path, &messages);
    const auto insert = [&](const char* id) {
        db.SetCommonSql("INSERT INTO wdx_scm_sup(supID,shortName) VALUES(:id,'A')");
        db.SetCommonParam("id", id);
        return db.ExecCommon();
    };
    {
        TDbLock reader(path, TDbLock::Shared);
        // The shared lock refuses the commit, so InTransaction fails and tells the user the change
        // was not saved.
        EXPECT_FALSE(db.InTransaction([&] { return insert("1000"); }));
        EXPECT_EQ(messages.infos, QStringList{"数据库正被其他程序使用，本次修改未能保存！"});
    }
    messages.clear();
    EXPECT_TRUE(insert("1001")) << "no transaction was left open";
    // Only 1001 is in the table, so 1000 was rolled back rather than left pending.
    EXPECT_EQ(db.OpenQuery("SELECT supID FROM wdx_scm_sup").Rows(), QVector<QStringList>{{"1001"}});
    EXPECT_TRUE(messages.infos.isEmpty());
}

TEST_F(DatabaseFileTest, OtherFailedWritesStaySilent)
{
    TsysData db(Path("s.mdb"), &messages);
    db.SetCommonSql("UPDATE wdx_dsgn_SysSet SET blade='x'");
    // An update the database rejects for a reason other than a lock is reported as Failed, without
    // showing the user anything.
    EXPECT_FALSE(db.ExecCommon());
    EXPECT_EQ(db.LastFault(), TDbFault::Failed);
    EXPECT_TRUE(messages.infos.isEmpty());
}

TEST_F(DatabaseFileTest, FailedCreationLeavesNoFile)
{
    const QString path = Path("c.mdb");
    // CreateDatabaseFile returns an empty string on success and an error text otherwise. An error
    // from the callback fails the creation, and no file remains in the directory.
    EXPECT_FALSE(CreateDatabaseFile(path, [](QSqlDatabase&) { return QString("no templates"); }).isEmpty());
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());
    // An empty path is refused as well.
    EXPECT_FALSE(CreateDatabaseFile(QString(), {}).isEmpty());

    EXPECT_EQ(CreateDatabaseFile(path, {}), QString());
    const QByteArray made = FileBytes(path);
    EXPECT_FALSE(CreateDatabaseFile(path, {}).isEmpty()) << "an existing file is never replaced";
    EXPECT_EQ(FileBytes(path), made);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"c.mdb"});
}

} // namespace
