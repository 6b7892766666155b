#include "CopyFixtures.h"
#include "data/DbBackup.h"
#include "support/CliRun.h"
#include "support/TestDb.h"

using namespace clitest;
using namespace copyfixtures;

namespace {

// The application holds "甲工程" and "乙工程" with its connection open; a.bak
// holds only "甲工程".
class ReplacedDatabaseTest : public CliTest {
protected:
    ReplacedDatabaseTest()
    {
        EXPECT_TRUE(AddProject("160101000001", "甲工程"));
        t.db->CloseConnection();
        EXPECT_EQ(BackupDatabase(DbPath(), Path("a.bak")).error, "");
    }

    QString Path(const QString& name) const { return t.dir.filePath(name); }
    QString DbPath() const { return t.db->DatabasePath(); }

    bool AddProject(const QString& id, const QString& name)
    {
        t.db->SetCommonSql("INSERT INTO wdx_Project(proID,proCode,proName) VALUES(:id,'X',:name)");
        t.db->SetCommonParam("id", id);
        t.db->SetCommonParam("name", name);
        return t.db->ExecCommon();
    }

    TestDb t;
};

// The application keeps its connection open; a restore from the command
// line puts a new file in its place. The application's next statement must
// not reach the old, deleted file: it says so once and then works on the
// restored file.
TEST_F(ReplacedDatabaseTest, TheOpenApplicationNoticesARestoreByTheCommandLine)
{
    ASSERT_TRUE(AddProject("160101000002", "乙工程"));
    ASSERT_EQ(t.db->OpenQuery("SELECT proID FROM wdx_Project").RecordCount(), 2);
    ASSERT_TRUE(t.db->myCon().isOpen());

    const CliRun run = RunCli({"restore", "--db", DbPath(), "--from", Path("a.bak")});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();

    t.messages.clear();
    EXPECT_FALSE(AddProject("160101000003", "丙工程"));
    EXPECT_EQ(t.messages.all, QStringList{FaultText(TDbFault::Replaced)});
    EXPECT_EQ(t.db->LastFault(), TDbFault::Replaced);

    t.messages.clear();
    const TResultSet names = t.db->OpenQuery("SELECT proName FROM wdx_Project");
    ASSERT_EQ(names.RecordCount(), 1);
    EXPECT_EQ(names.Value(0, 0), "甲工程");
    EXPECT_TRUE(AddProject("160101000004", "丁工程"));
    EXPECT_TRUE(t.messages.all.isEmpty()) << qPrintable(t.messages.all.join('\n'));
    t.db->CloseConnection();
    EXPECT_EQ(NamesIn(DbPath()), QStringList({"甲工程", "丁工程"}));

    // A read after a restore is refused the same way, once.
    ASSERT_EQ(t.db->OpenQuery("SELECT proID FROM wdx_Project").RecordCount(), 2);
    ASSERT_EQ(RunCli({"restore", "--db", DbPath(), "--from", Path("a.bak")}).exitCode, 0);
    t.messages.clear();
    EXPECT_FALSE(t.db->OpenQuery("SELECT proID FROM wdx_Project").IsOpen());
    EXPECT_EQ(t.db->OpenQuery("SELECT proID FROM wdx_Project").RecordCount(), 1);
    EXPECT_EQ(t.messages.all, QStringList{FaultText(TDbFault::Replaced)});
}

} // namespace
