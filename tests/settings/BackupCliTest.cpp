/*
 * Runs the command-line backup and restore commands against a one-project test database and checks
 * the files they leave behind. Each test starts the tool through RunCli and compares whole files
 * with Bytes. Every refused command line must pass ExpectOneLineFailure. Whenever a test changes
 * the database through the data module, it closes the connection again before the tool or a byte
 * comparison reads the file.
 */
#include "BackupFiles.h"
#include "data/DbBackup.h"
#include "support/CliRun.h"
#include "support/TestDb.h"

#include <QDir>
#include <QRegularExpression>

using namespace backupfiles;
using namespace clitest;

namespace {

class BackupCliTest : public CliTest {
protected:
    BackupCliTest()
    {
        // Seeds one project so there is content to copy. Closing the connection afterwards means
        // the fixture holds no handle on the file while the tool reads it.
        t.exec("INSERT INTO wdx_Project(proID,proCode,proName) VALUES('160101000001','A1','甲工程')");
        t.db->CloseConnection();
    }

    QString Path(const QString& name) const { return t.dir.filePath(name); }
    QString DbPath() const { return t.db->DatabasePath(); }

    TestDb t;
};

TEST_F(BackupCliTest, BackupWritesACopyAndRefusesToOverwriteUnlessForced)
{
    const CliRun run = RunCli({"backup", "--db", DbPath(), "--out", Path("a.bak")});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.startsWith("backed up ")) << run.out.toStdString();
    EXPECT_EQ(Bytes(Path("a.bak")), Bytes(DbPath()));

    // An older backup: the database before its second project.
    const QByteArray older = Bytes(DbPath());
    t.db->SetCommonSql("INSERT INTO wdx_Project(proID,proCode,proName) VALUES('160101000002','B2','乙工程')");
    ASSERT_TRUE(t.db->ExecCommon());
    t.db->CloseConnection();
    // Puts the one-project bytes into a.bak, so a.bak now differs from the two-project database.
    // The last comparison can pass only if --force really overwrote the file.
    ASSERT_TRUE(Write(Path("a.bak"), older));
    // Without --force, an existing target is refused and keeps its bytes.
    ExpectOneLineFailure(RunCli({"backup", "--db", DbPath(), "--out", Path("a.bak")}));
    EXPECT_EQ(Bytes(Path("a.bak")), older);
    EXPECT_EQ(RunCli({"backup", "--db", DbPath(), "--out", Path("a.bak"), "--force"}).exitCode, 0);
    EXPECT_EQ(Bytes(Path("a.bak")), Bytes(DbPath()));
}

TEST_F(BackupCliTest, BackupIntoAFolderNamesTheFileByTheMinute)
{
    ASSERT_TRUE(QDir(t.dir.path()).mkdir("out"));
    const CliRun run = RunCli({"backup", "--db", DbPath(), "--out", Path("out")});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QStringList files = QDir(Path("out")).entryList(QDir::Files);
    ASSERT_EQ(files.size(), 1);
    // The name is the date and minute without leading zeros, so its length varies. 00:00 on 1 Jan
    // 2025 gives 20251100, six digits after 20. 23:59 on 31 Dec 2024 gives 202412312359, ten
    // digits after 20.
    EXPECT_TRUE(QRegularExpression("^20\\d{6,10}\\.bak$").match(files[0]).hasMatch()) << qPrintable(files[0]);
    EXPECT_EQ(Bytes(Path("out/" + files[0])), Bytes(DbPath()));
}

TEST_F(BackupCliTest, BadCommandLinesAndMissingFilesFailOnOneLine)
{
    // Each line either lacks a required option or names a missing database or folder. Afterwards
    // x.bak must not exist, so no refused backup leaves a partial file.
    const QStringList runs[] = {
        {"backup", "--db", DbPath()},
        {"backup", "--out", Path("x.bak")},
        {"backup", "--db", Path("missing.mdb"), "--out", Path("x.bak")},
        {"backup", "--db", DbPath(), "--out", Path("no/such/x.bak")},
        {"restore", "--db", DbPath()},
        {"restore", "--from", Path("x.bak")},
    };
    for (const QStringList& args : runs) {
        SCOPED_TRACE(qPrintable(args.join(' ')));
        ExpectOneLineFailure(RunCli(args));
    }
    EXPECT_FALSE(QFileInfo::exists(Path("x.bak")));
}

TEST_F(BackupCliTest, RestoreReplacesTheDatabaseAndKeepsTheOldOne)
{
    ASSERT_EQ(BackupDatabase(DbPath(), Path("a.bak")).error, "");
    t.db->SetCommonSql("INSERT INTO wdx_Project(proID,proCode,proName) VALUES('160101000002','B2','乙工程')");
    ASSERT_TRUE(t.db->ExecCommon());
    t.db->CloseConnection();
    const QByteArray before = Bytes(DbPath());

    const CliRun run = RunCli({"restore", "--db", DbPath(), "--from", Path("a.bak")});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    // The replaced database is kept in the same folder under a name ending in a fourteen-digit
    // timestamp.
    const QStringList kept = QDir(t.dir.path()).entryList({"nuvekMC恢复前*.bak"}, QDir::Files);
    ASSERT_EQ(kept.size(), 1);
    EXPECT_TRUE(QRegularExpression("^nuvekMC恢复前20\\d{12}\\.bak$").match(kept[0]).hasMatch()) << qPrintable(kept[0]);
    EXPECT_TRUE(run.out.contains(Path(kept[0]).toUtf8())) << run.out.toStdString();
    EXPECT_EQ(Bytes(DbPath()), Bytes(Path("a.bak")));
    EXPECT_EQ(Bytes(Path(kept[0])), before);
    // Only one project remains because the restored file was taken before the second project was
    // added.
    EXPECT_EQ(t.db->OpenQuery("SELECT proName FROM wdx_Project").RecordCount(), 1);
}

TEST_F(BackupCliTest, RestoreRefusesWhatIsNotABackupOfTheSystem)
{
    const QByteArray good = Bytes(DbPath());
    ASSERT_TRUE(Write(Path("text.bak"), "no database"));
    ASSERT_TRUE(Write(Path("pages.bak"), Damaged(good, TDamage::Pages)));
    // A text file, a copy with its table pages overwritten and a missing file all get the same
    // refusal. The database stays as it was and no kept copy is made.
    for (const char* name : {"text.bak", "pages.bak", "missing.bak"}) {
        SCOPED_TRACE(name);
        const CliRun run = RunCli({"restore", "--db", DbPath(), "--from", Path(name)});
        ExpectOneLineFailure(run);
        EXPECT_TRUE(run.err.contains("not a database of this system")) << run.err.toStdString();
        EXPECT_EQ(Bytes(DbPath()), good);
    }
    EXPECT_EQ(QDir(t.dir.path()).entryList({"*恢复前*"}), QStringList());
}

} // namespace
