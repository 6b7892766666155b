/*
 * init creates a new database file at --db and seeds it. With --empty it gets only the built-in
 * frame templates; otherwise it also gets sample data and a sample project. It then prints the
 * path it created.
 */
#include "design/SampleData.h"
#include "cli/CliArgs.h"
#include "cli/Commands.h"
#include "data/DatabaseFile.h"
#include "design/FrameTemplateSeed.h"
#include "report/SampleProjectSeed.h"

#include <QFileInfo>
#include <cstdio>

int CmdInit(const QStringList& args)
{
    const CliArgs a(args, {QStringLiteral("empty")});
    const QString path = a.required(QStringLiteral("db"));
    if (path.trimmed().isEmpty())
        throw CliError(QStringLiteral("--db needs a file path"));
    // An existing path is refused before anything is created, so an earlier database is never
    // overwritten.
    if (QFileInfo::exists(path))
        throw CliError(QStringLiteral("%1 already exists; refusing to overwrite it").arg(path));
    // Built-in rows are added inside the transaction that creates the schema.
    const TsysData::Seeder seed = a.has(QStringLiteral("empty"))
                                      ? BuiltinFrameTemplateSeeder()
                                      : WithSampleProject(WithSampleData(BuiltinFrameTemplateSeeder()));
    const QString error = CreateDatabaseFile(path, seed);
    if (!error.isEmpty())
        throw CliError(QStringLiteral("could not create the database %1: %2").arg(path, error.simplified()));
    std::printf("created %s\n", qPrintable(path));
    return 0;
}
