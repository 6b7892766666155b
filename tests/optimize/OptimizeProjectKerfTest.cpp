#include "ProjectRunFixture.h"
#include "support/CliRun.h"

#include <QFileInfo>
#include <gtest/gtest.h>

using namespace clitest;

namespace {

// One profile code with an old plan: the kerf of the settings decides
// whether the run may cut at all.
class OptimizeProjectKerf : public ProjectRunFixture {
protected:
    void SetUp() override
    {
        if (!QFileInfo(CliPath()).isExecutable())
            FAIL() << "build the nuvek-cli target first: " << CliPath().toStdString();
        SetEffort(0, 0);
        AddCode("A", 6000, {1450, 980}, 2);
        AddOldProfilePlan("A");
    }

    // The schema refuses a text in the numeric column; a database made
    // without that check, or changed behind its back, may still hold one.
    CliRun RunWithKerf(const QString& blade)
    {
        t.exec("PRAGMA ignore_check_constraints = ON");
        Exec("UPDATE wdx_dsgn_SysSet SET blade=:blade", {{"blade", blade}});
        return RunCli({"optimize-project", "--db", t.db->DatabasePath(), "--project", kProID, "--seed", "1"});
    }
};

// Taken as 0 it used to cut without kerf, every piece a few mm too long.
TEST_F(OptimizeProjectKerf, AKerfThatIsNoNumberStopsBeforeAnythingIsCut)
{
    for (const char* blade : {"5mm", "abc", "-1", "五"}) {
        SCOPED_TRACE(blade);
        const CliRun run = RunWithKerf(blade);
        ExpectOneLineFailure(run);
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_TRUE(run.err.contains(QByteArray("\"") + blade + "\"")) << run.err.toStdString();
        EXPECT_EQ(ProfilePlans(), (QMap<QString, QString>{{"A", "old"}}));
    }
}

TEST_F(OptimizeProjectKerf, TheStoredKerfIsUsedAndAnEmptyOneMeansNone)
{
    const struct {
        const char* blade;
        double kerf;
    } cases[] = {{" 3.5 ", 3.5}, {"", 0}, {"0", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.blade);
        const CliRun run = RunWithKerf(c.blade);
        ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
        EXPECT_EQ(ReadProfilePlan("A").prm.BladeWidth, c.kerf);
    }
}

} // namespace
