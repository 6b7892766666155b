/*
 * Drives the command-line report command end to end against the shared sample database. Every
 * report kind is rendered to a PDF, and PdfText pulls the text back out. That text is searched for
 * the project header, the kind's title, strings specific to the kind and a page footer. Bad
 * invocations must fail with a single error line and leave no output file, and the help text must
 * name every kind. A last test runs optimize-project first, then checks that the plan reports hold
 * one heading per stored profile code and one drawn figure per stored pattern or glass layout.
 */
#include "PdfText.h"
#include "ReportFixture.h"
#include "report/ReportKinds.h"
#include "support/CliRun.h"

#include <QProcess>
#include <QRegularExpression>

using namespace clitest;

namespace {

class ReportCli : public ReportFixture {
public:
    void SetUp() override
    {
        ReportFixture::SetUp();
        // FAIL() is fatal inside SetUp, so gtest does not run the test body when the executable is
        // missing.
        if (!QFileInfo(CliPath()).isExecutable())
            FAIL() << "build the nuvek-cli target first";
    }
    // Callers append further flags such as --win to the returned list.
    QStringList Args(const QString& kind, const QString& out) const
    {
        return {"report", "--db", DatabasePath(), "--project", kProID, "--kind", kind, "--out", out};
    }
};

} // namespace

TEST_F(ReportCli, EveryKindWritesAPdfWithTheProjectAndItsCodes)
{
    // Min() picks one existing window deterministically for the kinds that need --win.
    const QString win = data->OpenQuery("SELECT Min(winID) FROM wdx_dsgn_ProWins").Value(0, 0);
    // The lowest stored profile code; several kinds must list it, so the expectations need no
    // fixed code.
    const QString profileCode = data->OpenQuery("SELECT Min(clCode) FROM wdx_dsgn_ProCl").Value(0, 0);
    // What each kind must show besides the header.
    const QMap<QString, QStringList> shows = {
        {"drawings-3", {"C1", "C7", "1500"}},       {"drawings-2", {"C1", "C7"}},
        {"production-v", {"C1", "型材下料", profileCode}}, {"production-h", {"C7", "玻璃", profileCode}},
        {"summary-window", {"C1", "合计"}},          {"summary-material-1", {profileCode, "五金配件"}},
        {"summary-material-2", {profileCode, "合计"}}, {"profile-plans", {"利用率", "1450"}},
        {"glass-plans", {"原片", "1100×800"}},       {"profile-list", {profileCode, "按型材合计"}},
        {"glass-list", {"玻璃类别", "合计"}},         {"hardware-list", {"配件名称"}},
        {"costing", {"C1", "工程总价"}},             {"window-2col", {"C1", profileCode}},
        {"window-1col", {"C1", profileCode}},
    };
    // Keeps the expectation map in step with the registry, so a kind added without an entry here
    // fails.
    ASSERT_EQ(shows.size(), ReportKinds().size());
    for (const TReportKindInfo& k : ReportKinds()) {
        SCOPED_TRACE(k.Name.toStdString());
        const QString out = dir->filePath(k.Name + ".pdf");
        QStringList args = Args(k.Name, out);
        // Only window-scoped kinds get --win; RefusesWithOneLine covers leaving it out.
        if (k.NeedsWindow)
            args << "--win" << win;
        const CliRun run = RunCli(args);
        ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
        // Empty when the text cannot be extracted, in which case every contains check below fails.
        const QString text = PdfText(out);
        // Each kind must show the common header strings and its own title, then its extra strings;
        // a miss prints the first 2000 characters of the text.
        for (const QString& expected : QStringList{"青禾花园二期门窗工程", "GC-2026-018", "青禾门窗加工厂", k.Title}
                 + shows.value(k.Name))
            EXPECT_TRUE(text.contains(expected)) << expected.toStdString() << "\n" << text.left(2000).toStdString();
        // Whitespace is allowed between every token of the page footer, so layout spacing does not
        // matter; the footer must read page 1 of some number.
        EXPECT_TRUE(text.contains(QRegularExpression("第\\s*1\\s*页\\s*共\\s*\\d+\\s*页"))) << text.right(300).toStdString();
    }
}

TEST_F(ReportCli, RefusesWithOneLine)
{
    const QString out = dir->filePath("refused.pdf");
    // Each case pairs arguments with a fragment the one error line must contain; the empty
    // fragment for the missing database matches any text, so that case checks only the one-line
    // failure.
    const struct {
        const char* name;
        QStringList args;
        const char* says;
    } cases[] = {
        {"no such project", {"report", "--db", DatabasePath(), "--project", "199901010000", "--kind", "costing", "--out", out}, "no project"},
        {"unknown kind", Args("weekly", out), "unknown report kind"},
        {"window report without --win", Args("window-2col", out), "--win"},
        {"window of no project", Args("window-1col", out) + QStringList{"--win", "x"}, "no window type"},
        {"no database", {"report", "--db", dir->filePath("none.mdb"), "--project", kProID, "--kind", "costing", "--out", out}, ""},
        {"unwritable file", Args("costing", dir->filePath("no/such/dir/r.pdf")), "cannot write"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const CliRun run = RunCli(c.args);
        ExpectOneLineFailure(run);
        EXPECT_TRUE(run.err.contains(c.says)) << run.err.toStdString();
    }
    // All cases share one output path, so this shows that none of them created the file.
    EXPECT_FALSE(QFileInfo::exists(out));
}

TEST_F(ReportCli, HelpListsTheKinds)
{
    const CliRun run = RunCli({"--help"});
    for (const TReportKindInfo& k : ReportKinds())
        EXPECT_TRUE(run.out.contains(k.Name.toUtf8())) << k.Name.toStdString();
}

using ReportOfOptimizedProject = ReportCli;

// Plans stored by a real optimization run: one block per profile code with
// every pattern, and every glass layout with its sheet size.
TEST_F(ReportOfOptimizedProject, PlanReportsShowEveryStoredPlan)
{
    // A fixed seed is passed, so the optimization runs with the same seed each time.
    const CliRun run = RunCli({"optimize-project", "--db", DatabasePath(), "--project", kProID, "--seed", "3"});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    // One row per profile code with its stored pattern count cutC, ordered by code to compare with
    // the heading order.
    const QVector<QStringList> codes = data->OpenQuery("SELECT clCode,cutC FROM wdx_dsgn_ProXcCut WHERE proID=:id "
                                                       "ORDER BY clCode", {{"id", kProID}}).Rows();
    ASSERT_GT(codes.size(), 3);
    TReportDoc profile;
    ASSERT_EQ(BuildReport(TReportKind::ProfilePlans, kProID, {}, profile), TReportBuild::Built);
    QStringList headings;
    int bars = 0;
    for (const TReportBlock& b : profile.Blocks) {
        if (b.kind == TReportBlock::Kind::Heading)
            headings << b.Text.section(' ', 1, 1);
        // Every Figures block counts as one bar; the bool adds as 0 or 1.
        bars += b.kind == TReportBlock::Kind::Figures;
    }
    QStringList expected;
    int patterns = 0;
    for (const QStringList& row : codes) {
        expected << row[0];
        patterns += row[1].toInt();
    }
    EXPECT_EQ(headings, expected);
    EXPECT_EQ(bars, patterns);

    // The total number of stored glass layouts for the project.
    const int layouts = data->OpenQuery("SELECT SUM(cutC) FROM wdx_dsgn_ProBlCut WHERE proID=:id", {{"id", kProID}})
                            .Value(0, 0).toInt();
    ASSERT_GT(layouts, 0);
    TReportDoc glass;
    ASSERT_EQ(BuildReport(TReportKind::GlassPlans, kProID, {}, glass), TReportBuild::Built);
    int sheets = 0;
    // Figures without a Draw callback are not counted as sheets.
    for (const TReportBlock& b : glass.Blocks)
        for (const TReportFigure& f : b.Figures)
            sheets += f.Draw != nullptr;
    EXPECT_EQ(sheets, layouts);
}
