/*
 * Runs the command-line tool for its help text and its option checking. Every command in kCommands
 * must print its usage for --help, and for -h placed after other options, without creating a
 * database. Report help must list each kind beside its menu entry. Options that are not in a
 * command's usage must be refused by name before any file is written.
 */
#include "support/CliRun.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace clitest;

namespace {

// A minimal optimisation input, one stock length and one piece kind, run for a single generation.
const QByteArray kProblem = R"({"stock": [{"name": "XC-1", "length": 6000}],
                                "pieces": [{"name": "A", "length": 1450, "count": 3}], "generations": 1})";

const char* const kCommands[] = {
    "init", "aes-encrypt", "aes-decrypt", "hex-encrypt", "hex-decrypt", "linear-opt", "sheet-opt",
    "build-window", "render", "template", "calc", "render-template", "resize-window", "profiles",
    "backup", "restore", "optimize-project", "save-window", "library-add", "report",
};

using CliUsage = CliTest;

// Help never needs the command's required options nor its input.
TEST_F(CliUsage, EveryCommandAnswersHelpWithItsUsage)
{
    for (const char* name : kCommands) {
        // The second form puts -h after --db, so help must take precedence over the other options
        // and over missing input.
        for (const QStringList& tail : {QStringList{"--help"}, QStringList{"--db", "x.mdb", "-h"}}) {
            SCOPED_TRACE(std::string(name) + " " + tail.join(' ').toStdString());
            const CliRun run = RunCli(QStringList{name} + tail);
            EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
            EXPECT_TRUE(run.out.startsWith("Usage: nuvek-cli " + QByteArray(name) + ' ')) << run.out.toStdString();
            EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
        }
    }
    // A help request given --db x.mdb must not create that file in the working folder.
    EXPECT_FALSE(QFileInfo::exists("x.mdb"));
}

// A user who knows a report by its menu entry finds its kind.
TEST_F(CliUsage, ReportHelpNamesEachKindByItsMenuEntry)
{
    const CliRun run = RunCli({"report", "--help"});
    ASSERT_EQ(run.exitCode, 0);
    const QString out = QString::fromUtf8(run.out);
    const struct {
        const char* kind;
        const char* menu;
    } cases[] = {
        {"drawings-3", "工程门窗大样图（一行3个图）"},
        {"production-v", "工程门窗生产表（材料竖向显示）"},
        {"production-h", "工程门窗生产表（材料横向显示）"},
        {"summary-window", "工程材料汇总表（按窗型）"},
        {"summary-material-2", "工程材料汇总表（按材料）（报表格式2）"},
        {"costing", "成本核算-窗型重量表"},
        {"window-1col", "单窗报表（材料分1列显示）"},
    };
    for (const auto& c : cases) {
        // Each kind must sit on its own line: leading spaces, the kind, more spaces, then the menu
        // text up to the end of the line.
        const QRegularExpression line(QStringLiteral("^ +%1 +%2$").arg(QLatin1String(c.kind), QString::fromUtf8(c.menu)),
                                      QRegularExpression::MultilineOption);
        EXPECT_TRUE(line.match(out).hasMatch()) << c.kind << "\n" << out.toStdString();
    }
}

// A misspelt option used to run silently with the default in its place.
TEST_F(CliUsage, UnknownOptionsAreRefusedByName)
{
    // A fresh folder, so the existence checks afterwards see only what the commands themselves
    // created.
    QTemporaryDir dir;
    const QString db = dir.filePath("n.mdb");
    // Some options are near misses of real ones, such as --generation and --encrypt. The message
    // must quote the option exactly as written.
    const struct {
        QStringList args;
        QByteArray input;
        const char* option;
    } cases[] = {
        {{"linear-opt", "--generation", "200"}, kProblem, "--generation"},
        {{"linear-opt", "--bogus", "1"}, kProblem, "--bogus"},
        {{"sheet-opt", "--max-kinds", "2"}, kProblem, "--max-kinds"},
        {{"init", "--db", db, "--sample"}, {}, "--sample"},
        {{"report", "--db", db, "--project", "1", "--kind", "costing", "--out", dir.filePath("r.pdf"), "--force2"}, {}, "--force2"},
        {{"build-window", "--encrypt"}, {}, "--encrypt"},
        {{"profiles", "export", "--db", db, "--series", "1000", "--format", "csv"}, {}, "--format"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        const CliRun run = RunCli(c.args, c.input);
        ExpectOneLineFailure(run);
        EXPECT_TRUE(run.err.contains(QByteArray("unknown option ") + c.option)) << run.err.toStdString();
    }
    // The refusal must come before init, report or profiles export creates the database or the
    // PDF.
    EXPECT_FALSE(QFileInfo::exists(db));
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("r.pdf")));

    // The options the usage names still pass.
    const CliRun run = RunCli({"linear-opt", "--generations", "2", "--priority", "cut", "--seed", "1", "--kerf", "3"},
                              kProblem);
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
}

} // namespace
