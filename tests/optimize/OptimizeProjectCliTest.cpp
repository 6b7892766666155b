/*
 * Runs the built command-line tool's optimize-project command as a child process against a fixture
 * database, then checks its stdout summary lines, exit code, stderr and the plan rows left in the
 * profile and glass plan tables. SetUp fills the project through the ProjectRunFixture helpers and
 * seeds old plans for a code and a category the project does not use. Each test builds its command
 * with Args, runs it with RunCli, and reads the tables back through ProfilePlans and GlassPlans,
 * which map each key to "new" or "old".
 */
#include "ProjectRunFixture.h"
#include "support/CliRun.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace clitest;

namespace {

// A project with a code on two stock lengths, a second code, a glass
// category with two sheets and one without sheets; old plans of a code and a
// category the project no longer uses.
class OptimizeProjectCli : public ProjectRunFixture {
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp makes gtest skip the test body, so a missing binary reports one
        // clear message instead of a failure in every check.
        if (!QFileInfo(CliPath()).isExecutable())
            FAIL() << "build the nuvek-cli target first: " << CliPath().toStdString();
        // Besides zero effort for both kinds, SetEffort stores blade=5, which is the BladeWidth
        // later read back from A's plan.
        SetEffort(0, 0);
        // Each AddCode call adds its own cut rows, so code A gets 4 pieces of each length per
        // stock row, 8 of 1450 and 8 of 980 in all.
        AddCode("A", 3000, {1450, 980}, 4);
        AddCode("A", 6000, {1450, 980}, 4);
        AddCode("B", 6000, {2400}, 5);
        clear = AddCategory("5mm白玻");
        AddSheet(clear, 2440, 1830);
        AddSheet(clear, 3300, 2140);
        // The two pane rows give 3 + 2 = 5 panes, the total the placed-pane count must reach.
        AddPane(clear, 1000, 600, 3);
        AddPane(clear, 500, 400, 2);
        // This category has panes but no stock sheet, which makes the run print the "skipped, no
        // stock sheets" line and store no plan for it.
        bare = AddCategory("夹胶玻璃");
        AddPane(bare, 600, 600, 1);
        AddOldProfilePlan("Z");
        AddOldGlassPlan("99");
    }

    QStringList Args(const QStringList& extra = {}) const
    {
        // Every run targets the fixture database and project; extra options are appended after the
        // base ones.
        return QStringList{"optimize-project", "--db", t.db->DatabasePath(), "--project", kProID} + extra;
    }

    QString clear;
    QString bare;
};

TEST_F(OptimizeProjectCli, StoresThePlansTheFormsWouldAndSummarisesEachItem)
{
    const CliRun run = RunCli(Args({"--seed", "4"}));
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QStringList lines = QString::fromUtf8(run.out).split('\n', Qt::SkipEmptyParts);
    // Lines come in this order: profile codes by stock, then glass categories. A's second stock
    // row may or may not replace the plan just stored for A, so both outcomes are accepted there.
    const QStringList expected = {
        R"(profile A 3000: utilisation=[\d.]+ bars=\d+ patterns=\d+ uncut=0 plan=stored)",
        R"(profile A 6000: utilisation=[\d.]+ bars=\d+ patterns=\d+ uncut=0 plan=(stored|kept-earlier))",
        R"(profile B 6000: utilisation=[\d.]+ bars=\d+ patterns=\d+ uncut=0 plan=stored)",
        QString(R"(glass %1 5mm白玻: utilisation=[\d.]+ sheets=\d+ layouts=\d+ uncut=0 plan=stored)").arg(clear),
        QString("glass %1 夹胶玻璃: skipped, no stock sheets").arg(bare),
    };
    ASSERT_EQ(lines.size(), expected.size()) << run.out.toStdString();
    // The anchors make each pattern match the whole line, so trailing text fails.
    for (int i = 0; i < lines.size(); ++i)
        EXPECT_TRUE(QRegularExpression("^" + expected[i] + "$").match(lines[i]).hasMatch()) << qPrintable(lines[i]);

    // Only the plans of this run remain, and they read back.
    EXPECT_EQ(ProfilePlans(), (QMap<QString, QString>{{"A", "new"}, {"B", "new"}}));
    // Only the category with sheets has a plan, and the old plan of category "99" is gone.
    EXPECT_EQ(GlassPlans(), (QMap<QString, QString>{{clear, "new"}}));
    const ProfilePlan a = ReadProfilePlan("A");
    EXPECT_EQ(a.prm.BladeWidth, 5);
    // Both stock rows of A take every piece of the code.
    EXPECT_EQ(a.eles, (TD1EleArr{{1, "A", {}, 980, 8}, {2, "A", {}, 1450, 8}}));
    // 8 + 8 pieces of A give 16 cuts, none left uncut.
    EXPECT_EQ(a.rst.CutCount, 16);
    EXPECT_EQ(a.rst.eleCount, 16);
    const GlassPlan g = ReadGlassPlan(clear);
    EXPECT_EQ(g.raws.size(), 2);
    EXPECT_EQ(g.eles, (TD2REleArr{{1, "C1", {}, 500, 400, 2, 1}, {2, "C1", {}, 1000, 600, 3, 1}}));
    int placed = 0;
    for (const TD2RGene& layout : g.schame)
        placed += layout.EleList.size() * layout.RawCount;
    EXPECT_EQ(placed, 5);
}

TEST_F(OptimizeProjectCli, SameSeedStoresTheSamePlans)
{
    const auto stored = [this] {
        // Rows are ordered by key, so two runs compare row by row regardless of insert order.
        return t.db->OpenQuery("SELECT cutFA FROM wdx_dsgn_ProXcCut ORDER BY clCode").Rows()
               + t.db->OpenQuery("SELECT cutFA FROM wdx_dsgn_ProBlCut ORDER BY blCateID").Rows();
    };
    const CliRun first = RunCli(Args({"--seed", "11"}));
    ASSERT_EQ(first.exitCode, 0) << first.err.toStdString();
    const auto plans = stored();
    const CliRun second = RunCli(Args({"--seed", "11"}));
    // The second run starts with the first run's plans already stored, yet its output must match
    // byte for byte.
    EXPECT_EQ(second.out, first.out);
    EXPECT_EQ(stored(), plans);
}

TEST_F(OptimizeProjectCli, OneKindOfRunLeavesTheOtherKindsPlans)
{
    const struct {
        const char* option;
        QMap<QString, QString> profiles;
        QMap<QString, QString> glass;
    } cases[] = {
        {"--profiles", {{"A", "new"}, {"B", "new"}}, {{"99", "old"}}},
        {"--glass", {{"Z", "old"}}, {{"%1", "new"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.option);
        // Both tables are reset and the old plans re-added, so the second case does not see plans
        // from the first.
        t.exec("DELETE FROM wdx_dsgn_ProXcCut");
        t.exec("DELETE FROM wdx_dsgn_ProBlCut");
        AddOldProfilePlan("Z");
        AddOldGlassPlan("99");
        const CliRun run = RunCli(Args({c.option}));
        ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
        EXPECT_EQ(ProfilePlans(), c.profiles);
        QMap<QString, QString> glass;
        for (auto it = c.glass.begin(); it != c.glass.end(); ++it)
            glass.insert(QString(it.key()).replace("%1", clear), it.value());
        EXPECT_EQ(GlassPlans(), glass);
    }
}

TEST_F(OptimizeProjectCli, RefusedCommandStoresNothing)
{
    // This file does not exist; the final check also shows that the refused run did not create it.
    const QString missing = t.dir.filePath("none.mdb");
    const struct {
        const char* name;
        QStringList args;
    } cases[] = {
        {"no database", {"optimize-project", "--db", missing, "--project", kProID}},
        {"no such project", {"optimize-project", "--db", t.db->DatabasePath(), "--project", "990101000000"}},
        {"project as SQL", {"optimize-project", "--db", t.db->DatabasePath(), "--project", "x' OR '1'='1"}},
        {"no project option", {"optimize-project", "--db", t.db->DatabasePath()}},
        {"negative seed", Args({"--seed", "-1"})},
        {"seed not a number", Args({"--seed", "x"})},
        {"fractional seed", Args({"--seed", "1.5"})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectOneLineFailure(RunCli(c.args));
        EXPECT_EQ(ProfilePlans(), (QMap<QString, QString>{{"Z", "old"}}));
        EXPECT_EQ(GlassPlans(), (QMap<QString, QString>{{"99", "old"}}));
    }
    EXPECT_FALSE(QFileInfo::exists(missing));
}

TEST_F(OptimizeProjectCli, RefusedStoreEndsTheRunAndKeepsTheLaterPlans)
{
    AddOldProfilePlan("B");
    // The trigger aborts any insert for code B, so the store of B's new plan fails after A's has
    // succeeded.
    t.exec("CREATE TRIGGER refuse BEFORE INSERT ON wdx_dsgn_ProXcCut WHEN NEW.clCode='B' "
           "BEGIN SELECT RAISE(ABORT, 'full'); END");
    const CliRun run = RunCli(Args({"--profiles"}));
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.out.trimmed().endsWith("plan=failed")) << run.out.toStdString();
    EXPECT_EQ(run.err.count('\n'), 1) << run.err.toStdString();
    // A keeps its new plan, B keeps its old one, and Z, which a full run removes, is also left, so
    // nothing after the failure is done.
    EXPECT_EQ(ProfilePlans(), (QMap<QString, QString>{{"A", "new"}, {"B", "old"}, {"Z", "old"}}));
}

} // namespace
