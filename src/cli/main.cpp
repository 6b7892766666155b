/*
 * Dispatches the command-line program: the first argument picks an entry of the command table, and
 * the rest go to that entry's run function. Each entry's usage text is both its help line and the
 * only source of the options it accepts. The exit code is 2 when there are no arguments or the
 * command is unknown, and 0 for help. It is 1 when a command throws a std::exception, whose
 * message goes to standard error after the command's name. Otherwise it is whatever the command's
 * run function returns. A help flag anywhere after a command name prints that command's usage
 * instead of running it.
 */
#include "cli/CliApplication.h"
#include "cli/CliArgs.h"
#include "cli/Commands.h"

#include <QRegularExpression>
#include <cstdio>
#include <exception>

namespace {

// One row of the command table; `name` must equal the first argument exactly.
struct Command {
    const char* name;
    // The options a command accepts are exactly those its usage names.
    const char* usage;
    // Receives the arguments after the command name, options and their values alike; its return
    // value becomes the program's exit code.
    int (*run)(const QStringList&);
    // More help after the usage line, or null.
    QString (*details)() = nullptr;
};

// The help listing follows this order, and the first entry whose name matches runs. Only the
// report entry supplies details, and its kind table is also printed at the end of the general
// help.
const Command kCommands[] = {
    {"init", "init --db PATH [--empty]       create a database with the full schema, default rows and the sample materials (none with --empty)", CmdInit},
    {"aes-encrypt", "aes-encrypt [--key K] [--bits N] encipher standard input as a design document (N: 128, 192, 256)", CmdAesEncrypt},
    {"aes-decrypt", "aes-decrypt [--key K] [--bits N] decipher a design document cipher text", CmdAesDecrypt},
    {"hex-encrypt", "hex-encrypt [--key K]          encipher standard input as a frame template", CmdHexEncrypt},
    {"hex-decrypt", "hex-decrypt [--key K]          decipher a frame template cipher text", CmdHexDecrypt},
    {"linear-opt", "linear-opt [--kerf K] [--generations N] [--max-kinds N] [--priority uti|cut] [--seed S]   profile cutting plan of a JSON problem on standard input", CmdLinearOpt},
    {"sheet-opt", "sheet-opt [--kerf K] [--generations N] [--tolerance T] [--priority uti|cut|price] [--seed S]   glass cutting plan of a JSON problem on standard input", CmdSheetOpt},
    {"build-window", "build-window [--encrypted]      design document of the JSON window recipe on standard input", CmdBuildWindow},
    {"render", "render (--out FILE.png | --trace) [--size N] [--dims] [--colorless]   draw the design document (plain or enciphered) on standard input", CmdRender},
    {"template", "template --db PATH --id N       decoded document of a stored frame template", CmdTemplate},
    {"calc", "calc --db PATH [--jqd N] [--bljqd N]   profile cut list and glass panes of every window of the design document (plain or enciphered) on standard input, as JSON", CmdCalc},
    {"render-template", "render-template --db PATH --id N --out FILE.png [--size N] [--notes]   draw a stored frame template", CmdRenderTemplate},
    {"resize-window", "resize-window (--width W --height H | --old-w P,.. --new-w P,.. [--old-h P,.. --new-h P,..]) [--encrypted]   the design document on standard input for a new size, or with its mullions moved", CmdResizeWindow},
    {"profiles", "profiles (export|import) --db PATH --series ID   a series' profiles as CSV, to standard output or from standard input", CmdProfiles},
    {"backup", "backup --db PATH --out FILE|DIR [--force]   copy the database file (a folder gets a file named by date and minute)", CmdBackup},
    {"restore", "restore --db PATH --from FILE   replace the database by a backup of it, keeping the replaced file beside it", CmdRestore},
    {"optimize-project", "optimize-project --db PATH --project ID [--profiles] [--glass] [--seed N]   cutting plans of every profile code and glass category of a stored project, stored as the optimization forms store them", CmdOptimizeProject},
    {"save-window", "save-window --db PATH --project ID --code C --count N [--set PJID] [--remark R] [--win ID]   store the design document on standard input as a window type of the project with its results and print its winID (--win: save that window type again, keeping its stored hardware set unless --set or the document names one)", CmdSaveWindow},
    {"library-add", "library-add --db PATH --name N   store the design document on standard input in the window library and print its tkID", CmdLibraryAdd},
    {"report", "report --db PATH --project ID --kind KIND [--win ID] --out FILE.pdf [--force]   write a report of the project as PDF (KIND below; window-* need --win)", CmdReport, ReportKindTable},
};

void PrintHelp()
{
    std::printf("Usage: nuvek-cli COMMAND [OPTIONS]\n       nuvek-cli COMMAND --help\n\nCommands:\n");
    for (const Command& c : kCommands)
        std::printf("  %s\n", c.usage);
    // The report kinds are printed after every usage line, so the general help covers them without
    // a second --help.
    std::printf("\n%s", qPrintable(ReportKindTable()));
}

void PrintUsage(const Command& c)
{
    std::printf("Usage: nuvek-cli %s\n", c.usage);
    if (c.details)
        std::printf("\n%s", qPrintable(c.details()));
}

// Looks at every argument, not only the first. For example "render --bad --help" still prints
// render's usage, because help is checked before unknown options are refused.
bool AsksForHelp(const QStringList& args)
{
    return args.contains(QLatin1String("--help")) || args.contains(QLatin1String("-h"));
}

// A misspelt option must not pass silently for its default.
void RefuseUnknownOptions(const Command& c, const QStringList& args)
{
    // Collects each "--name" written in the usage text, descriptions included. For example "init
    // --db PATH [--empty] … (none with --empty)" yields db, empty, empty, and duplicates are
    // harmless to the contains test.
    static const QRegularExpression optionName(QStringLiteral("--([a-z][a-z0-9-]*)"));
    QStringList known;
    for (const QRegularExpressionMatch& m : optionName.globalMatch(QLatin1String(c.usage)))
        known << m.captured(1);
    // Only tokens beginning with "--" are checked, so option values and single-dash tokens pass. A
    // token such as "--db=x" is looked up whole as "db=x" and refused.
    for (const QString& a : args) {
        if (a.startsWith(QLatin1String("--")) && !known.contains(a.mid(2)))
            throw CliError(QStringLiteral("unknown option %1 (see nuvek-cli %2 --help)").arg(a, QLatin1String(c.name)));
    }
}

} // namespace

int main(int argc, char** argv)
{
    const std::unique_ptr<QCoreApplication> app = MakeCliApplication(argc, argv);
    // arguments() starts with the program path, which is dropped so args[0] is the command name.
    QStringList args = app->arguments().mid(1);
    // With no arguments at all, the help is still printed, but the exit code 2 marks a usage
    // error, unlike an explicit --help.
    if (args.isEmpty() || args[0] == QLatin1String("--help") || args[0] == QLatin1String("-h")) {
        PrintHelp();
        return args.isEmpty() ? 2 : 0;
    }
    const QString name = args.takeFirst();
    for (const Command& c : kCommands) {
        if (name != QLatin1String(c.name))
            continue;
        if (AsksForHelp(args)) {
            PrintUsage(c);
            return 0;
        }
        // Unknown-option refusals and failures inside the command both end here. Anything not
        // derived from std::exception is not caught.
        try {
            RefuseUnknownOptions(c, args);
            return c.run(args);
        } catch (const std::exception& e) {
            std::fprintf(stderr, "nuvek-cli %s: %s\n", c.name, e.what());
            return 1;
        }
    }
    // Reached only when no table entry matched the name.
    std::fprintf(stderr, "nuvek-cli: unknown command '%s' (see --help)\n", qPrintable(name));
    return 2;
}
