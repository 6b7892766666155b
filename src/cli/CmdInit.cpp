#include "cli/CliArgs.h"
#include "cli/Commands.h"
#include "data/Schema.h"
#include "data/UnitData.h"
#include "design/FrameTemplateSeed.h"

#include <QFileInfo>
#include <cstdio>

int CmdInit(const QStringList& args)
{
    const CliArgs a(args);
    const QString path = a.required(QStringLiteral("db"));
    if (QFileInfo::exists(path))
        throw CliError(QStringLiteral("%1 already exists; refusing to overwrite it").arg(path));
    TsysData db(path, nullptr, BuiltinFrameTemplateSeeder());
    if (!Schema::IsPresent(db.myCon()))
        throw CliError(QStringLiteral("could not create the database %1").arg(path));
    std::printf("created %s\n", qPrintable(path));
    return 0;
}
