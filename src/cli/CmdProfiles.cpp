/*
 * profiles export|import works on the profiles of one series. The first argument picks the action,
 * and the remaining options name an existing database (--db) and a numeric series (--series) that
 * must exist in it. Export writes the series' profiles as UTF-8 CSV to standard output. Import
 * reads CSV from standard input, dropping a byte-order mark, and fails with all reported errors
 * joined by "; ". Otherwise it prints how many profiles it imported.
 */
#include "cli/CliArgs.h"
#include "cli/CliDatabase.h"
#include "cli/CliIo.h"
#include "cli/Commands.h"
#include "data/ProfileCsv.h"

#include <QFileInfo>
#include <memory>

namespace {

// The existing database of --db; --series must name one of its series.
std::unique_ptr<TCliDatabase> OpenSeriesDatabase(const CliArgs& a, QString& seriesId)
{
    const QString path = a.required(QStringLiteral("db"));
    seriesId = a.required(QStringLiteral("series"));
    bool ok = false;
    // This only checks that the id parses as an int. It stays text and is bound as text in the
    // query below.
    seriesId.toInt(&ok);
    if (!ok)
        throw CliError(QStringLiteral("--series is not a whole number: %1").arg(seriesId));
    // Opening a missing file would create an empty database in its place.
    if (!QFileInfo::exists(path))
        throw CliError(QStringLiteral("%1 does not exist").arg(path));
    // The caller keeps this handle alive while the export or import runs, although it only calls
    // free functions.
    auto db = std::make_unique<TCliDatabase>(path, TDbAccess::ReadWrite);
    if (db->Query(QStringLiteral("SELECT cateID FROM wdx_scm_xclb WHERE cateID=:id"), {{QStringLiteral("id"), seriesId}})
            .IsEmpty())
        throw CliError(QStringLiteral("there is no series %1").arg(seriesId));
    return db;
}

} // namespace

int CmdProfiles(const QStringList& args)
{
    const QString action = args.value(0);
    if (action != QLatin1String("export") && action != QLatin1String("import"))
        throw CliError(QStringLiteral("expected export or import, not '%1'").arg(action));
    QString seriesId;
    const std::unique_ptr<TCliDatabase> db = OpenSeriesDatabase(CliArgs(args.mid(1)), seriesId);
    if (action == QLatin1String("export")) {
        WriteStdout(ExportProfilesCsv(seriesId).toUtf8());
        return 0;
    }
    const TProfileImport result = ImportProfilesCsv(seriesId, ReadStdinText(TByteOrderMark::Drop));
    if (!result.errors.isEmpty())
        throw CliError(result.errors.join(QStringLiteral("; ")));
    WriteLine(QStringLiteral("imported %1 profiles").arg(result.imported));
    return 0;
}
