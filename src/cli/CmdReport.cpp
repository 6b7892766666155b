/*
 * report renders one report kind of a stored project to a PDF. ReportKindNames and ReportKindTable
 * list the kinds for error messages and help. CmdReport first validates the kind, --win when the
 * kind needs one, and the output path, then opens the database read-only and builds the report.
 * The PDF is written to a temporary file beside the target and committed only after the output
 * path passes CheckOutput a second time.
 */
#include "cli/CliArgs.h"
#include "cli/CliDatabase.h"
#include "cli/Commands.h"
#include "data/SafeFile.h"
#include "report/ReportKinds.h"
#include "report/ReportRender.h"

#include <cstdio>

namespace {

// Where the report may go: a new file, or with --force an existing regular
// file, but never the database itself and never through a symbolic link.
void CheckOutput(const QString& out, const QString& dbPath, bool force)
{
    const TPathInfo there = LookAt(out);
    switch (there.kind) {
    case TPathKind::Missing:
        return;
    case TPathKind::SymLink:
        throw CliError(QStringLiteral("%1 is a symbolic link; name the file itself").arg(out));
    case TPathKind::Other:
        throw CliError(QStringLiteral("%1 is not a regular file").arg(out));
    case TPathKind::Regular:
        break;
    }
    // The output is compared with the database path as LookThrough sees it, while the output
    // itself is looked at without following links.
    if (there.sameFile(LookThrough(dbPath)))
        throw CliError(QStringLiteral("%1 is the database; choose another file for the report").arg(out));
    if (!force)
        throw CliError(QStringLiteral("%1 already exists; pass --force to overwrite it").arg(out));
}

} // namespace

QString ReportKindNames()
{
    QStringList names;
    for (const TReportKindInfo& k : ReportKinds())
        names << k.Name;
    return names.join(QLatin1Char('|'));
}

QString ReportKindTable()
{
    QString table = QStringLiteral("Report kinds (--kind) and their names in the main window's menu:\n");
    for (const TReportKindInfo& k : ReportKinds())
        table += QStringLiteral("  %1  %2\n").arg(k.Name, -20).arg(k.MenuName);
    return table;
}

int CmdReport(const QStringList& args)
{
    const CliArgs a(args, {QStringLiteral("force")});
    const QString kindName = a.required(QStringLiteral("kind"));
    const TReportKindInfo* kind = FindReportKind(kindName);
    if (!kind)
        throw CliError(QStringLiteral("unknown report kind '%1' (kinds: %2)").arg(kindName, ReportKindNames()));
    const QString winID = a.value(QStringLiteral("win"));
    if (kind->NeedsWindow && winID.isEmpty())
        throw CliError(QStringLiteral("the report %1 needs --win ID").arg(kind->Name));
    const QString proID = a.required(QStringLiteral("project"));
    const QString out = a.required(QStringLiteral("out"));
    const QString dbPath = a.required(QStringLiteral("db"));
    const bool force = a.has(QStringLiteral("force"));
    CheckOutput(out, dbPath, force);
    const TCliDatabase db(dbPath, TDbAccess::ReadOnly);

    TReportDoc doc;
    switch (BuildReport(kind->Kind, proID, winID, doc)) {
    case TReportBuild::NoProject:
        throw CliError(QStringLiteral("no project %1").arg(proID));
    case TReportBuild::NoWindow:
        throw CliError(QStringLiteral("no window type %1 in project %2").arg(winID, proID));
    // A cancelled build is not an error here; the document as it stands is still written.
    case TReportBuild::Cancelled:
    case TReportBuild::Built:
        break;
    }
    // Written whole beside the target first: a full disk leaves an earlier
    // report in place, not a truncated one.
    const TPathInfo earlier = LookAt(out);
    // An existing report's file mode is kept, and a new file gets NewFileMode().
    TNewFile file(out, earlier.kind == TPathKind::Regular ? earlier.mode : NewFileMode());
    QString error = file.open();
    if (error.isEmpty() && !WriteReportPdf(doc, file.tempPath(), error))
        error = QStringLiteral("cannot write %1: %2").arg(out, error);
    if (error.isEmpty())
        CheckOutput(out, dbPath, force);
    if (error.isEmpty())
        error = file.commit(force ? TPut::Replace : TPut::New);
    if (!error.isEmpty())
        throw CliError(error);
    std::printf("wrote %s\n", qPrintable(out));
    return 0;
}
