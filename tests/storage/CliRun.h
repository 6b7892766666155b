/*
 * Starts the built command-line tool as a child process, writes the given bytes to its stdin, and
 * collects its exit code, stdout and stderr into a CliRun.
 */
#pragma once
#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QStringList>

// Runs the built nuvek-cli, which lies beside the tests' folder:
// build/src/nuvek-cli and build/tests/<binary>.
namespace clitest {

struct CliRun {
    // Stays -1 when the process fails to start or does not exit normally.
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

inline QString CliPath()
{
    return QDir(QCoreApplication::applicationDirPath()).absoluteFilePath(QStringLiteral("../src/nuvek-cli"));
}

inline CliRun RunCli(const QStringList& args, const QByteArray& input = {})
{
    QProcess process;
    process.start(CliPath(), args);
    CliRun run;
    if (!process.waitForStarted())
        return run;
    process.write(input);
    // Closing stdin lets commands that read to the end of input finish.
    process.closeWriteChannel();
    // Waits at most 60 seconds for the command to finish.
    process.waitForFinished(60000);
    // A crash is recorded as -1, so it can never pass as exit code 0.
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    return run;
}

} // namespace clitest
