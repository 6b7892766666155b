#pragma once
#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStringList>
#include <gtest/gtest.h>

// Runs the built nuvek-cli, which lies beside the tests' folder:
// build/src/nuvek-cli and build/tests/<binary>.
namespace clitest {

struct CliRun {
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
    process.closeWriteChannel();
    process.waitForFinished(60000);
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    return run;
}

// Scripts rely on a refused command printing nothing on stdout and exactly
// one line on stderr.
inline void ExpectOneLineFailure(const CliRun& run)
{
    EXPECT_GT(run.exitCode, 0);
    EXPECT_TRUE(run.out.isEmpty());
    EXPECT_EQ(run.err.count('\n'), 1) << run.err.toStdString();
    EXPECT_TRUE(run.err.endsWith('\n'));
}

// Fails every test of the fixture with a hint when the program is not built.
class CliTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!QFileInfo(CliPath()).isExecutable())
            FAIL() << "build the nuvek-cli target first: " << CliPath().toStdString();
    }
};

} // namespace clitest
