// The drawing report of a project with 200 window types: build, lay out and
// draw every page (through the Qt canvas onto an image, as the preview does).
#include "QtBenchMain.h"
#include "data/DatabaseFile.h"
#include "design/FrameTemplateSeed.h"
#include "design/SampleData.h"
#include "report/ReportKinds.h"
#include "report/ReportPage.h"
#include "report/ReportRender.h"
#include "report/SampleProject.h"

#include <QPainter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// Shows nothing and declines every confirmation, so the data module never waits for a user during
// the run.
class TQuiet : public IMessenger {
public:
    void ShowInfo(const QString&) override {}
    bool AskConfirm(const QString&) override { return false; }
    int ShowModal(QDialog&) override { return 0; }
};

void BM_DrawingReport200(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("nuvekMC.mdb"));
    // The database and the 200-window project are built once, before timing; a failure skips the
    // benchmark.
    if (!CreateDatabaseFile(path, WithSampleData(BuiltinFrameTemplateSeeder())).isEmpty()) {
        state.SkipWithError("cannot create the database");
        return;
    }
    TQuiet quiet;
    TsysData data(path, &quiet);
    if (!SeedSampleProject(QStringLiteral("201612010001"), 200).isEmpty()) {
        state.SkipWithError("cannot store the project");
        return;
    }
    // One page-sized image is reused, and every page is painted over it.
    QImage page(ReportPage::Width, ReportPage::Height, QImage::Format_RGB32);
    for (auto _ : state) {
        TReportDoc doc;
        BuildReport(TReportKind::Drawings3, QStringLiteral("201612010001"), {}, doc);
        // Building, layout and painting of all pages are timed together; `pages` reports the count
        // from the last iteration.
        const auto pages = LayoutReport(doc);
        QPainter painter(&page);
        for (int i = 0; i < pages.size(); ++i)
            RenderReportPage(painter, QRectF(page.rect()), doc, pages, i);
        state.counters["pages"] = double(pages.size());
    }
}
// Exactly three iterations, as each builds and draws the whole report.
BENCHMARK(BM_DrawingReport200)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv) { return RunQtBenchmarks(argc, argv); }
