#pragma once
#include <QApplication>
#include <benchmark/benchmark.h>

// The main of a benchmark that draws or builds widgets: an offscreen
// application around Google Benchmark's own main.
inline int RunQtBenchmarks(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
