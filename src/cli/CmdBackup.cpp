/*
 * The backup and restore commands: each parses its options, calls the data module's copy routine,
 * turns a failed TCopyResult into a CliError and prints a success line to stdout.
 */
#include "cli/CliArgs.h"
#include "cli/Commands.h"
#include "data/DbBackup.h"

#include <QDir>
#include <QFileInfo>
#include <cstdio>

int CmdBackup(const QStringList& args)
{
    // "force" is a flag and takes no value.
    const CliArgs a(args, {QStringLiteral("force")});
    const QString db = a.required(QStringLiteral("db"));
    QString out = a.required(QStringLiteral("out"));
    // A folder gets a file named like the backups of the application.
    if (QFileInfo(out).isDir())
        out = QDir(out).filePath(BackupFileName(QDateTime::currentDateTime()));
    const TCopyResult result = BackupDatabase(db, out, {}, a.has(QStringLiteral("force")));
    // An existing target is told apart first to point at --force; every other failure reports
    // result.error.
    if (result.fault == TCopyFault::TargetExists)
        throw CliError(QStringLiteral("%1 already exists; pass --force to overwrite it").arg(out));
    if (!result.ok())
        throw CliError(result.error);
    std::printf("backed up %s to %s\n", qPrintable(db), qPrintable(out));
    return 0;
}

int CmdRestore(const QStringList& args)
{
    const CliArgs a(args);
    const QString db = a.required(QStringLiteral("db"));
    const QString from = a.required(QStringLiteral("from"));
    const TCopyResult result = RestoreDatabase(db, from);
    if (!result.ok())
        throw CliError(result.error);
    std::printf("restored %s from %s\n", qPrintable(db), qPrintable(from));
    // Printed only when the restore kept the replaced database.
    if (!result.kept.isEmpty())
        std::printf("the replaced database is kept as %s\n", qPrintable(result.kept));
    return 0;
}
