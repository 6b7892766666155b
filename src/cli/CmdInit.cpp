#include "cli/CliArgs.h"
#include "cli/Commands.h"

int CmdInit(const QStringList& args)
{
    CliArgs a(args);
    a.required(QStringLiteral("db"));
    throw CliError(QStringLiteral("not available yet"));
}
