// Every report of generated projects of 500 and 2,000 window types, built
// from the database and laid out into pages (what the preview and printing
// do before they draw). Each benchmark of 2,000 window types prints its
// growth over 500 as the counter "x500" (4 is linear), in processor time so
// that other programs on the machine do not skew it; the single-window
// reports should not grow at all.
#include "QtBenchMain.h"
#include "SampleProjectDb.h"
#include "data/DatabaseFile.h"
#include "data/UnitData.h"
#include "design/FrameTemplateSeed.h"
#include "design/SampleData.h"
#include "report/ReportKinds.h"
#include "report/ReportLayout.h"
#include "report/SampleProject.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <ctime>
#include <map>
#include <memory>

namespace {

const QString kProject = QStringLiteral("202612010001");

// Processor seconds of each report at 500 window types, for the growth counter.
std::map<int, double>& SecondsAt500()
{
    static std::map<int, double> seconds;
    return seconds;
}

void BM_Report(benchmark::State& state, TReportKind kind)
{
    const int windows = int(state.range(0));
    QString error;
    const QString path = SampleProjectDatabase(kProject, windows, error);
    if (path.isEmpty()) {
        state.SkipWithError(error.toStdString().c_str());
        return;
    }
    TQuietMessenger quiet;
    TsysData data(path, &quiet);
    // The single-window reports show a window from the middle of the list.
    const QString winID = data.OpenQuery(QStringLiteral("SELECT winID FROM wdx_dsgn_ProWins WHERE winCode=:c"),
                                         {{QStringLiteral("c"), QStringLiteral("C%1").arg(windows / 2)}})
                              .Value(0, QStringLiteral("winID"));
    double seconds = 0;
    for (auto _ : state) {
        const std::clock_t start = std::clock();
        TReportDoc doc;
        if (BuildReport(kind, kProject, winID, doc) != TReportBuild::Built) {
            state.SkipWithError("the report was not built");
            return;
        }
        const auto pages = LayoutReport(doc);
        seconds += double(std::clock() - start) / CLOCKS_PER_SEC;
        state.counters["pages"] = double(pages.size());
    }
    seconds /= double(state.iterations());
    state.SetComplexityN(windows);
    const int key = int(kind);
    if (windows == 500)
        SecondsAt500()[key] = seconds;
    else if (SecondsAt500().count(key) && SecondsAt500()[key] > 0)
        state.counters["x500"] = seconds / SecondsAt500()[key];
}

const bool registered = [] {
    for (const TReportKindInfo& info : ReportKinds())
        benchmark::RegisterBenchmark(("BM_Report/" + info.Name).toStdString().c_str(), BM_Report, info.Kind)
            ->Arg(500)
            ->Arg(2000)
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond)
            ->Complexity(benchmark::oN);
    return true;
}();

} // namespace

int main(int argc, char** argv) { return RunQtBenchmarks(argc, argv); }
