/*
 * Runs the linear-opt and sheet-opt commands with a JSON problem on standard input and checks what
 * they print. A successful run writes an XML plan to standard output, which is read back with
 * ReadProfilePlan or ReadGlassPlan, and one summary line to standard error. A failure prints one
 * line naming the place in the input that went wrong. Other tests pin the seed's control over the
 * plan, options overriding the JSON, and output in the gb2312 encoding the plan declares.
 */
#include "optimize/UnitFileOpt.h"
#include "storage/GbkText.h"
#include "support/CliRun.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include <utility>

using namespace clitest;

namespace {

using OptimizeCli = CliTest;

// The problem of the profile plan in PlanDocumentTest: 2997.5 twice and a
// kerf of 5 do not fit on one bar of 6000.
const QByteArray kLinear = R"({"stock": [{"name": "XC-1", "length": 6000}],
    "pieces": [{"name": "XC-1", "length": 2997.5, "count": 2}, {"name": "XC-1", "length": 800, "count": 1}],
    "kerf": 5, "seed": 3})";

// Only the seed is set beyond stock and pieces, so the parameters read back from the plan equal a
// default TD2RPrm.
const QByteArray kSheet = R"({"stock": [{"name": "5mm", "dbid": "7", "length": 2440, "width": 1830, "price": 2, "prio": 1}],
    "pieces": [{"name": "C1", "length": 1000, "width": 600, "count": 3},
               {"name": "C2", "length": 500, "width": 400, "count": 2, "rotation": 0}],
    "seed": 2})";

// Problems with many plans of equal worth, so that the seed shows.
const QByteArray kMixedBars = R"({"stock": [{"length": 6000}, {"length": 4500, "count": 3}],
    "pieces": [{"length": 1234, "count": 7}, {"length": 987, "count": 5}, {"length": 2100, "count": 3},
               {"length": 450, "count": 11}, {"length": 1600, "count": 4}],
    "kerf": 3, "generations": 5})";
const QByteArray kMixedPanes = R"({"stock": [{"length": 2440, "width": 1830}],
    "pieces": [{"length": 700, "width": 500, "count": 6}, {"length": 400, "width": 300, "count": 9},
               {"length": 1200, "width": 450, "count": 3}, {"length": 350, "width": 350, "count": 5}],
    "generations": 5})";

// Replaces or adds the seed key. The returned text is reserialised by QJsonDocument, so its layout
// differs from the input.
QByteArray WithSeed(const QByteArray& problem, int seed)
{
    QJsonObject object = QJsonDocument::fromJson(problem).object();
    object.insert(QStringLiteral("seed"), seed);
    return QJsonDocument(object).toJson();
}

// The plan from its parameters element on.
QByteArray FromParameters(const QByteArray& plan)
{
    // Drops the XML declaration so that tests can compare from the parameters element onward.
    return plan.mid(plan.indexOf("<CTPL "));
}

TEST_F(OptimizeCli, LinearOptPrintsThePlanOfItsInput)
{
    const CliRun run = RunCli({QStringLiteral("linear-opt")}, kLinear);
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    // The first output line is the XML declaration. With no maxKinds, priority or binSize in the
    // input, the parameters show Priority 1, MaxCutCate 1000 and BS 100.
    EXPECT_TRUE(run.out.split('\n').value(1).startsWith(R"(<CTPL BladeWidth="5" Priority="1" MaxCutCate="1000" BS="100" )"))
        << run.out.toStdString();

    TD1RawArr raws;
    TD1EleArr eles;
    TD1Prm prm;
    TD1Result result;
    ASSERT_TRUE(ReadProfilePlan(QString::fromUtf8(run.out), raws, eles, prm, result));
    // A stock entry without a database id takes its name.
    EXPECT_EQ(raws, TD1RawArr({{1, "XC-1", {}, 6000, kUnlimitedCount, "XC-1"}}));
    EXPECT_EQ(eles, TD1EleArr({{1, "XC-1", {}, 2997.5, 2}, {2, "XC-1", {}, 800, 1}}));
    // The two 2997.5 pieces need separate bars, as the note above kLinear says, so two bars are
    // used.
    EXPECT_EQ(result.rawUseCount, 2);
}

TEST_F(OptimizeCli, SheetOptPrintsThePlanOfItsInput)
{
    const CliRun run = RunCli({QStringLiteral("sheet-opt")}, kSheet);
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();

    TD2RRawArr raws;
    TD2REleArr eles;
    TD2RPrm prm;
    TD2RSchame schame;
    ASSERT_TRUE(ReadGlassPlan(QString::fromUtf8(run.out), raws, eles, prm, schame));
    EXPECT_EQ(raws, TD2RRawArr({{1, "5mm", "7", {}, 2, 2440, 1830, kUnlimitedCount, 1}}));
    EXPECT_EQ(eles, TD2REleArr({{1, "C1", {}, 1000, 600, 3, 1}, {2, "C2", {}, 500, 400, 2, 0}}));
    EXPECT_EQ(prm, TD2RPrm());
    EXPECT_EQ(schame.size(), 1);
}

TEST_F(OptimizeCli, SummaryOnStderrCountsTheStockUsedAndThePiecesLeft)
{
    // Utilisation is piece size over the stock used. 2997.5×2 + 800 = 6795 of 12000 gives 56.63.
    // 3×1000×600 + 2×500×400 = 2,200,000 of 2440×1830 = 4,465,200 gives 49.27. Six panes of
    // 600,000 give 80.62, leaving 4 of 10 uncut.
    const struct {
        const char* name;
        const char* command;
        QByteArray problem;
        QString summary; // before " ms=…"
    } cases[] = {
        {"two bars", "linear-opt", kLinear, "utilisation=56.63 bars=2 patterns=2 uncut=0"},
        // Six pieces fill a bar exactly; two bars leave eight of twenty.
        {"bars run out", "linear-opt",
         R"({"stock": [{"length": 6000, "count": 2}], "pieces": [{"length": 1000, "count": 20}], "seed": 1})",
         "utilisation=100.00 bars=2 patterns=1 uncut=8"},
        {"one sheet", "sheet-opt", kSheet, "utilisation=49.27 sheets=1 patterns=1 uncut=0"},
        // Six of 1000 × 600 fit on the sheet, turned or not.
        {"sheets run out", "sheet-opt",
         R"({"stock": [{"length": 2440, "width": 1830, "count": 1}],
             "pieces": [{"length": 1000, "width": 600, "count": 10}], "seed": 1})",
         "utilisation=80.62 sheets=1 patterns=1 uncut=4"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const CliRun run = RunCli({QLatin1String(c.command)}, c.problem);
        ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
        EXPECT_TRUE(run.out.startsWith("<?xml "));
        // The timing varies, so everything before ms= must match exactly, followed by any digits
        // and exactly one trailing newline.
        const QRegularExpression summary(u'^' + QRegularExpression::escape(c.summary) + QStringLiteral(" ms=\\d+\n$"));
        EXPECT_TRUE(summary.match(QString::fromUtf8(run.err)).hasMatch()) << run.err.toStdString();
    }
}

TEST_F(OptimizeCli, TheSeedDecidesThePlan)
{
    // The same seed run twice must print identical bytes, --seed and the JSON seed must agree, and
    // seed 8 must give a different plan from seed 7.
    for (const auto& [command, problem] : {std::pair{"linear-opt", kMixedBars}, std::pair{"sheet-opt", kMixedPanes}}) {
        SCOPED_TRACE(command);
        const QStringList seven{QLatin1String(command), QStringLiteral("--seed"), QStringLiteral("7")};
        const CliRun first = RunCli(seven, problem);
        ASSERT_EQ(first.exitCode, 0) << first.err.toStdString();
        EXPECT_EQ(RunCli(seven, problem).out, first.out);
        EXPECT_EQ(RunCli({QLatin1String(command)}, WithSeed(problem, 7)).out, first.out);
        EXPECT_NE(RunCli({QLatin1String(command)}, WithSeed(problem, 8)).out, first.out);
    }
}

TEST_F(OptimizeCli, OptionsOverrideTheProblem)
{
    // From the JSON alone, the linear parameters come out as BladeWidth 5, MaxCutCate 3 and BS 50.
    // In the CUT case, the JSON priority price is one that the bad-input test shows is refused, so
    // that case passes only if --priority CUT, written in upper case, replaces it.
    const QByteArray linear = R"({"stock": [{"length": 6000}], "pieces": [{"length": 800, "count": 3}],
        "kerf": 5, "maxKinds": 3, "priority": "uti", "binSize": 50, "generations": 2, "seed": 1})";
    // In the expected text, priority cut maps to Priority 2 and price to 3, firstCut HD to
    // FirstCut 2, and vstrip to LayStyle 3. Edge top and left go to EdgT and EdgL, and tolerance
    // goes to wucha.
    const QByteArray sheet = R"({"stock": [{"length": 2440, "width": 1830}], "pieces": [{"length": 800, "width": 600, "count": 3}],
        "kerf": 2, "tolerance": 1, "priority": "cut", "firstCut": "HD", "layStyle": "vstrip",
        "edge": {"top": 5, "left": 3}, "generations": 2, "seed": 1})";
    const struct {
        QStringList args;
        QByteArray problem;
        QByteArray parameters;
    } cases[] = {
        {{"linear-opt"}, linear, R"(<CTPL BladeWidth="5" Priority="1" MaxCutCate="3" BS="50" )"},
        {{"linear-opt", "--kerf", "3"}, linear, R"(<CTPL BladeWidth="3" Priority="1" MaxCutCate="3" BS="50" )"},
        {{"linear-opt", "--max-kinds", "2"}, linear, R"(<CTPL BladeWidth="5" Priority="1" MaxCutCate="2" BS="50" )"},
        // A profile plan does not record the priority, but a run only starts with a valid one.
        {{"linear-opt", "--priority", "CUT"}, QByteArray(linear).replace(R"("uti")", R"("price")"),
         R"(<CTPL BladeWidth="5" Priority="1" MaxCutCate="3" BS="50" )"},
        {{"sheet-opt"}, sheet,
         R"(<CTPL BladeWidth="2" Priority="2" FirstCut="2" LayStyle="3" EdgL="3" EdgR="0" EdgT="5" EdgB="0" BinL="100" BinW="100" wucha="1">)"},
        {{"sheet-opt", "--kerf", "4", "--tolerance", "2", "--priority", "price"}, sheet,
         R"(<CTPL BladeWidth="4" Priority="3" FirstCut="2" LayStyle="3" EdgL="3" EdgR="0" EdgT="5" EdgB="0" BinL="100" BinW="100" wucha="2">)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.join(u' ').toStdString());
        const CliRun run = RunCli(c.args, c.problem);
        ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
        // Only a prefix is compared, because the linear element carries more attributes after BS.
        EXPECT_TRUE(FromParameters(run.out).startsWith(c.parameters)) << run.out.left(300).toStdString();
    }
}

// The plans declare gb2312, so they are printed in GBK; a name GBK cannot
// write is refused before anything runs.
TEST_F(OptimizeCli, PlansArePrintedInTheEncodingTheyDeclare)
{
    // A Chinese name that GBK can encode. The run must write it in GBK bytes and never in UTF-8.
    const QString name = QStringLiteral("推拉窗边框");
    const struct {
        QString command;
        QByteArray problem;
    } cases[] = {{QStringLiteral("linear-opt"), kLinear}, {QStringLiteral("sheet-opt"), kSheet}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command.toStdString());
        QByteArray problem = c.problem;
        // In kLinear this renames both the stock and the pieces; in kSheet only the C1 line
        // matches.
        problem.replace(R"("name": "XC-1")", QStringLiteral(R"("name": "%1")").arg(name).toUtf8());
        problem.replace(R"("name": "C1")", QStringLiteral(R"("name": "%1")").arg(name).toUtf8());
        const CliRun run = RunCli({c.command}, problem);
        ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
        // The output must decode as GBK, and encoding it again must give back exactly the bytes
        // printed.
        const std::optional<QString> plan = FromGbkExactly(run.out);
        ASSERT_TRUE(plan.has_value());
        EXPECT_TRUE(plan->startsWith(QLatin1String("<?xml version=\"1.0\" encoding=\"gb2312\"?>")));
        EXPECT_EQ(ToGbk(*plan), run.out);
        EXPECT_TRUE(run.out.contains(ToGbk(name)));
        EXPECT_FALSE(run.out.contains(name.toUtf8()));

        // The emoji has no GBK form, so the run must fail with one line that names its code point.
        problem.replace(name.toUtf8(), QStringLiteral("边框😀").toUtf8());
        const CliRun refused = RunCli({c.command}, problem);
        ExpectOneLineFailure(refused);
        EXPECT_TRUE(refused.err.contains("U+1F600")) << refused.err.toStdString();
    }
}

TEST_F(OptimizeCli, BadInputFailsWithOneLineNamingThePlace)
{
    const QByteArray pieces = R"("pieces": [{"length": 800, "count": 3}])";
    const QByteArray panes = R"("pieces": [{"length": 800, "width": 600, "count": 3}])";
    const QByteArray bar = R"("stock": [{"length": 6000}])";
    const QByteArray sheet = R"("stock": [{"length": 2440, "width": 1830}])";
    // Type and shape errors name JSON paths with 0-based indexes, such as pieces[0].count. Range
    // checks name items counted from 1, such as piece 1 count.
    const struct {
        QStringList args;
        QByteArray input;
        const char* place;
    } cases[] = {
        {{"linear-opt"}, "stock: 6000", "not JSON"},
        {{"linear-opt"}, "[]", "(top)"},
        {{"linear-opt"}, "{" + pieces + "}", "stock"},
        {{"linear-opt"}, "{" + bar + R"(, "pieces": []})", "pieces"},
        {{"linear-opt"}, "{" + bar + R"(, "pieces": [{"length": 800, "count": -1}]})", "piece 1 count"},
        {{"linear-opt"}, "{" + bar + R"(, "pieces": [{"length": 800, "count": 1.5}]})", "pieces[0].count"},
        {{"linear-opt"}, "{" + bar + R"(, "pieces": [{"length": 800}]})", "pieces[0].count"},
        {{"linear-opt"}, R"({"stock": [{"length": "6000"}], )" + pieces + "}", "stock[0].length"},
        {{"linear-opt"}, R"({"stock": [6000], )" + pieces + "}", "stock[0]"},
        {{"linear-opt"}, "{" + bar + ", " + pieces + R"(, "kerf": "5"})", "kerf"},
        {{"linear-opt", "--priority", "price"}, "{" + bar + ", " + pieces + "}", "--priority"},
        {{"linear-opt"}, "{" + bar + ", " + pieces + R"(, "priority": "price"})", "priority"},
        {{"linear-opt", "--kerf", "five"}, "{" + bar + ", " + pieces + "}", "--kerf"},
        {{"linear-opt", "--generations", "2.5"}, "{" + bar + ", " + pieces + "}", "--generations"},
        {{"linear-opt", "--seed", "-2"}, "{" + bar + ", " + pieces + "}", "--seed"},
        {{"sheet-opt"}, "{" + sheet + R"(, "pieces": [{"length": 800, "count": 3}]})", "pieces[0].width"},
        {{"sheet-opt"}, "{" + sheet + ", " + panes + R"(, "priority": "fast"})", "priority"},
        {{"sheet-opt"}, "{" + sheet + ", " + panes + R"(, "firstCut": "xy"})", "firstCut"},
        {{"sheet-opt"}, "{" + sheet + ", " + panes + R"(, "edge": 5})", "edge"},
        {{"sheet-opt"}, "{" + sheet + ", " + panes + R"(, "edge": {"top": 0.5}})", "edge.top"},
        {{"sheet-opt", "--tolerance", "-1"}, "{" + sheet + ", " + panes + "}", "tolerance"},
        // A misspelt key would silently leave its setting at the default.
        {{"linear-opt"}, "{" + bar + ", " + pieces + R"(, "kerff": 5})", "\"kerff\""},
        {{"linear-opt"}, "{" + bar + R"(, "pieces": [{"length": 800, "count": 3, "cnt": 9}]})", "pieces[0]: unknown key \"cnt\""},
        {{"linear-opt"}, R"({"stock": [{"length": 6000, "lenght": 4000}], )" + pieces + "}", "stock[0]: unknown key"},
        {{"sheet-opt"}, R"({"stock": [{"length": 2440, "width": 1830, "prise": 3}], )" + panes + "}", "stock[0]: unknown key \"prise\""},
        {{"sheet-opt"}, "{" + sheet + ", " + panes + R"(, "edge": {"up": 5}})", "edge: unknown key"},
        {{"sheet-opt"}, "{" + sheet + ", " + panes + R"(, "maxKinds": 2})", "\"maxKinds\""},
        // Lengths beyond a kilometre, no piece kind per bar, negative offcuts.
        {{"linear-opt"}, R"({"stock": [{"length": 1000001}], )" + pieces + "}", "stock 1 length"},
        {{"linear-opt"}, "{" + bar + R"(, "pieces": [{"length": 1e308, "count": 2}]})", "piece 1 length"},
        {{"sheet-opt"}, "{" + sheet + R"(, "pieces": [{"length": 800, "width": 2e6, "count": 3}]})", "pane 1 width"},
        {{"linear-opt"}, "{" + bar + ", " + pieces + R"(, "maxKinds": 0})", "maxKinds"},
        {{"linear-opt", "--max-kinds", "-1"}, "{" + bar + ", " + pieces + "}", "--max-kinds"},
        {{"linear-opt"}, "{" + bar + ", " + pieces + R"(, "binSize": -1})", "binSize"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.join(u' ').toStdString() + " < " + c.input.toStdString());
        // Each input must fail with a single line on standard error that contains the expected
        // place.
        const CliRun run = RunCli(c.args, c.input);
        ExpectOneLineFailure(run);
        EXPECT_TRUE(run.err.contains(c.place)) << run.err.toStdString();
    }
}

} // namespace
