#include "cli/CliArgs.h"
#include "cli/CliDatabase.h"
#include "cli/Commands.h"
#include "report/ReportKinds.h"
#include "report/ReportRender.h"

#include <cstdio>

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
    const CliArgs a(args);
    const QString kindName = a.required(QStringLiteral("kind"));
    const TReportKindInfo* kind = FindReportKind(kindName);
    if (!kind)
        throw CliError(QStringLiteral("unknown report kind '%1' (kinds: %2)").arg(kindName, ReportKindNames()));
    const QString winID = a.value(QStringLiteral("win"));
    if (kind->NeedsWindow && winID.isEmpty())
        throw CliError(QStringLiteral("the report %1 needs --win ID").arg(kind->Name));
    const QString proID = a.required(QStringLiteral("project"));
    const QString out = a.required(QStringLiteral("out"));
    const TCliDatabase db(a.required(QStringLiteral("db")), TDbAccess::ReadOnly);

    TReportDoc doc;
    switch (BuildReport(kind->Kind, proID, winID, doc)) {
    case TReportBuild::NoProject:
        throw CliError(QStringLiteral("no project %1").arg(proID));
    case TReportBuild::NoWindow:
        throw CliError(QStringLiteral("no window type %1 in project %2").arg(winID, proID));
    case TReportBuild::Cancelled:
    case TReportBuild::Built:
        break;
    }
    QString error;
    if (!WriteReportPdf(doc, out, error))
        throw CliError(error);
    std::printf("wrote %s\n", qPrintable(out));
    return 0;
}
