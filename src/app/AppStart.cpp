/*
 * Turns the command line into the path of the database to open, or into an error text when the
 * arguments cannot be used, and checks a database that has been opened, showing its read failure
 * to the user when there is one.
 */
#include "app/AppStart.h"

#include "data/UnitData.h"

#include <QCommandLineParser>

TAppOptions ParseAppOptions(const QStringList& arguments)
{
    QCommandLineParser parser;
    const QCommandLineOption db(QStringLiteral("db"), QStringLiteral("database file"), QStringLiteral("PATH"));
    parser.addOption(db);
    TAppOptions options;
    // The checks run in order and the first failure wins: a parse error, then a stray positional
    // argument, then a `--db` that is blank after trimming. Only when `--db` is absent is the
    // default path used, so `--db " "` is an error, not the default.
    if (!parser.parse(arguments))
        options.error = parser.errorText();
    else if (!parser.positionalArguments().isEmpty())
        options.error = QStringLiteral("unexpected argument: %1").arg(parser.positionalArguments().first());
    else if (parser.isSet(db) && parser.value(db).trimmed().isEmpty())
        options.error = QStringLiteral("--db needs a file path");
    else
        options.dbPath = parser.isSet(db) ? parser.value(db) : TsysData::DefaultDatabasePath();
    return options;
}

bool DatabaseUsable(TsysData& data)
{
    // Any recorded fault makes the database unusable; the message goes through the database's own
    // `ShowInfo`.
    if (data.LastFault() == TDbFault::None)
        return true;
    data.ShowInfo(TsysData::ReadFailureMessage(data.LastFault()));
    return false;
}
