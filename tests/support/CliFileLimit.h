#pragma once
#include "CliRun.h"

#include <csignal>
#include <sys/resource.h>

// nuvek-cli on a disk that is full after `bytes`: no file it writes grows
// beyond that, and a write past it fails as on a full disk (the signal
// that would end the process is ignored).
namespace clitest {

inline CliRun RunCliWithFileLimit(const QStringList& args, rlim_t bytes)
{
    QProcess process;
    process.setChildProcessModifier([bytes] {
        const rlimit limit{bytes, bytes};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        ::signal(SIGXFSZ, SIG_IGN);
    });
    process.start(CliPath(), args);
    CliRun run;
    if (!process.waitForStarted())
        return run;
    process.closeWriteChannel();
    process.waitForFinished(60000);
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    return run;
}

} // namespace clitest
