/*
 * Runs the command-line backup and restore against a test database holding one project, with a.bak
 * as its backup. The tests check that backup refuses links, pipes, files that are no backup and
 * the database itself, even with --force, while --force replaces a real backup. Restore refuses
 * targets that are no database. Running with a file size limit of half the database stands for a
 * full disk, and must leave every file and the directory listing as they were.
 */
#include "CopyFixtures.h"
#include "data/DbBackup.h"
#include "support/CliFileLimit.h"
#include "support/TestDb.h"

#include <QDir>
#include <sys/stat.h>

using namespace backupfiles;
using namespace clitest;
using namespace copyfixtures;

namespace {

// The database holds "甲工程"; a.bak is a backup of it.
class BackupCliSafetyTest : public CliTest {
protected:
    BackupCliSafetyTest()
    {
        AddProject("160101000001", "甲工程");
        // The connection is closed before the database file is backed up.
        t.db->CloseConnection();
        // An empty error means the backup succeeded.
        EXPECT_EQ(BackupDatabase(DbPath(), Path("a.bak")).error, "");
    }

    QString Path(const QString& name) const { return t.dir.filePath(name); }
    QString DbPath() const { return t.db->DatabasePath(); }
    QStringList Files() const
    {
        // Hidden and system entries are listed too, so a leftover dot-prefixed temporary file
        // would change the listing.
        return QDir(t.dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    }

    bool AddProject(const QString& id, const QString& name)
    {
        t.db->SetCommonSql("INSERT INTO wdx_Project(proID,proCode,proName) VALUES(:id,'X',:name)");
        t.db->SetCommonParam("id", id);
        t.db->SetCommonParam("name", name);
        return t.db->ExecCommon();
    }

    TestDb t;
};

// What stands at --out stays as it was; --force replaces an earlier backup
// and nothing else.
TEST_F(BackupCliSafetyTest, BackupNeverWritesThroughLinksDevicesOrOtherFiles)
{
    ASSERT_TRUE(Write(Path("notes.txt"), "customer list"));
    // A link to a file that does not exist. The test later checks that nowhere.bak was not created
    // through it.
    ASSERT_TRUE(QFile::link(Path("nowhere.bak"), Path("dangling.bak")));
    ASSERT_TRUE(QFile::link(Path("a.bak"), Path("link.bak")));
    // A named pipe as output. It must still not be a regular file afterwards.
    ASSERT_EQ(::mkfifo(QFile::encodeName(Path("pipe.bak")).constData(), 0600), 0);
    const QByteArray backup = Bytes(Path("a.bak"));
    const struct {
        const char* name;
        QString out;
        bool force;
        const char* says;
    } cases[] = {
        {"dangling link", Path("dangling.bak"), false, "symbolic link"},
        {"dangling link, forced", Path("dangling.bak"), true, "symbolic link"},
        {"link to a backup, forced", Path("link.bak"), true, "symbolic link"},
        {"named pipe, forced", Path("pipe.bak"), true, "not a regular file"},
        {"text file, forced", Path("notes.txt"), true, "not a backup"},
        {"the database, forced", DbPath(), true, "the database itself"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QStringList args{"backup", "--db", DbPath(), "--out", c.out};
        if (c.force)
            args << "--force";
        const CliRun run = RunCli(args);
        // Each case must fail with a one-line error naming the reason given in the table.
        ExpectOneLineFailure(run);
        EXPECT_TRUE(run.err.contains(c.says)) << run.err.toStdString();
    }
    EXPECT_FALSE(QFileInfo::exists(Path("nowhere.bak")));
    EXPECT_EQ(Bytes(Path("a.bak")), backup);
    EXPECT_EQ(Bytes(Path("notes.txt")), "customer list");
    EXPECT_FALSE(QFileInfo(Path("pipe.bak")).isFile());
    EXPECT_EQ(NamesIn(DbPath()), QStringList{"甲工程"});

    ASSERT_TRUE(AddProject("160101000002", "乙工程"));
    t.db->CloseConnection();
    // After a second project is added, a forced backup over the real backup succeeds and then
    // holds both projects.
    const CliRun forced = RunCli({"backup", "--db", DbPath(), "--out", Path("a.bak"), "--force"});
    ASSERT_EQ(forced.exitCode, 0) << forced.err.toStdString();
    EXPECT_EQ(NamesIn(Path("a.bak")), QStringList({"甲工程", "乙工程"}));
}

TEST_F(BackupCliSafetyTest, RestoreRefusesWhatIsNoDatabaseOfTheSystem)
{
    ASSERT_TRUE(Write(Path("notes.txt"), "customer list"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(Path("pipe")).constData(), 0600), 0);
    for (const char* name : {"notes.txt", "pipe"}) {
        SCOPED_TRACE(name);
        // Restore with --db pointing at a text file or a pipe must fail and leave both unchanged.
        ExpectOneLineFailure(RunCli({"restore", "--db", Path(name), "--from", Path("a.bak")}));
    }
    EXPECT_EQ(Bytes(Path("notes.txt")), "customer list");
    EXPECT_FALSE(QFileInfo(Path("pipe")).isFile());
}

// A disk that fills up during a copy leaves the target as it was and no
// temporary file.
TEST_F(BackupCliSafetyTest, AFullDiskLeavesEverythingAsItWas)
{
    ASSERT_TRUE(AddProject("160101000002", "乙工程"));
    t.db->CloseConnection();
    ASSERT_TRUE(Write(Path("old.bak"), Bytes(Path("a.bak"))));
    const QByteArray database = Bytes(DbPath());
    const QStringList files = Files();
    // Half the database size, so a copy of the whole database hits the limit partway through.
    const rlim_t limit = rlim_t(database.size() / 2);

    ExpectOneLineFailure(RunCliWithFileLimit({"backup", "--db", DbPath(), "--out", Path("old.bak"), "--force"}, limit));
    ExpectOneLineFailure(RunCliWithFileLimit({"restore", "--db", DbPath(), "--from", Path("a.bak")}, limit));
    // old.bak still holds the copy of a.bak written above, and the database keeps both projects
    // byte for byte.
    EXPECT_EQ(Bytes(Path("old.bak")), Bytes(Path("a.bak")));
    EXPECT_EQ(Bytes(DbPath()), database);
    // An unchanged listing shows that neither failed copy left a temporary file.
    EXPECT_EQ(Files(), files);
}

} // namespace
