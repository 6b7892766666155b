#include "cli/CliArgs.h"
#include "cli/Commands.h"
#include "data/DbBackup.h"

#include <QDir>
#include <QFileInfo>
#include <cstdio>

int CmdBackup(const QStringList& args)
{
    const CliArgs a(args, {QStringLiteral("force")});
    const QString db = a.required(QStringLiteral("db"));
    QString out = a.required(QStringLiteral("out"));
    // A folder gets a file named like the backups of the application.
    if (QFileInfo(out).isDir())
        out = QDir(out).filePath(BackupFileName(QDateTime::currentDateTime()));
    if (QFileInfo::exists(out) && !a.has(QStringLiteral("force")))
        throw CliError(QStringLiteral("%1 already exists; pass --force to overwrite it").arg(out));
    const QString error = BackupDatabase(db, out);
    if (!error.isEmpty())
        throw CliError(error);
    std::printf("backed up %s to %s\n", qPrintable(db), qPrintable(out));
    return 0;
}

int CmdRestore(const QStringList& args)
{
    const CliArgs a(args);
    const QString db = a.required(QStringLiteral("db"));
    const QString from = a.required(QStringLiteral("from"));
    const bool replaces = QFileInfo::exists(db);
    const QString error = RestoreDatabase(db, from);
    if (!error.isEmpty())
        throw CliError(error);
    std::printf("restored %s from %s\n", qPrintable(db), qPrintable(from));
    if (replaces)
        std::printf("the replaced database is kept as %s\n", qPrintable(PreRestorePath(db)));
    return 0;
}
