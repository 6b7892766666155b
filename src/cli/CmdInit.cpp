#include "calc/SampleData.h"
#include "cli/CliArgs.h"
#include "cli/Commands.h"
#include "data/Schema.h"
#include "data/UnitData.h"
#include "design/FrameTemplateSeed.h"

#include <QFileInfo>
#include <cstdio>

int CmdInit(const QStringList& args)
{
    const CliArgs a(args, {QStringLiteral("empty")});
    const QString path = a.required(QStringLiteral("db"));
    if (QFileInfo::exists(path))
        throw CliError(QStringLiteral("%1 already exists; refusing to overwrite it").arg(path));
    const TsysData::Seeder seed =
        a.has(QStringLiteral("empty")) ? BuiltinFrameTemplateSeeder() : WithSampleData(BuiltinFrameTemplateSeeder());
    TsysData db(path, nullptr, seed);
    if (!Schema::IsPresent(db.myCon()))
        throw CliError(QStringLiteral("could not create the database %1").arg(path));
    std::printf("created %s\n", qPrintable(path));
    return 0;
}
