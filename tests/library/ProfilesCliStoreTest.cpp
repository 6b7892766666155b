#include "support/CliRun.h"
#include "support/DbFiles.h"
#include "support/TestDb.h"

#include <gtest/gtest.h>

using namespace clitest;

namespace {

using ProfilesCliStore = CliTest;

// Another program reading the database keeps the import from committing:
// that is told as the cause, with exit code 1, and nothing is stored.
TEST_F(ProfilesCliStore, ACommitTheDatabaseRefusesFailsWithItsCause)
{
    TestDb t;
    t.exec("INSERT INTO wdx_scm_xclb(cateID,cateName,flag,supID) VALUES(1000,'60系列','1',1)");
    const QString path = t.dir.filePath("nuvekMC.mdb");
    t.db->CloseConnection();
    CliRun run;
    {
        dbfiles::TDbLock reader(path, dbfiles::TDbLock::Shared);
        run = RunCli({"profiles", "import", "--db", path, "--series", "1000"}, "代码,名称\nK1,框\nK2,框\n");
    }
    ExpectOneLineFailure(run);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(QString::fromUtf8(run.err).contains("数据库正被其他程序使用")) << run.err.toStdString();
    EXPECT_FALSE(QString::fromUtf8(run.err).contains("第")) << "no row is to blame";
    EXPECT_EQ(t.db->OpenQuery("SELECT xcID FROM wdx_scm_xc WHERE xlID=1000").RecordCount(), 0);
}

} // namespace
