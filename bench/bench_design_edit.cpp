// One edit in the window design editor as the user waits for it: a change to
// a window of six regions, the drawing repainted onto an 800 × 600 surface
// and the cut and glass lists computed again. It should fit in one frame
// (16 ms).
#include "QtBenchMain.h"
#include "calc/ComponentKinds.h"
#include "data/UnitData.h"
#include "design/FrameTemplateSeed.h"
#include "design/QtCanvas.h"
#include "design/SampleData.h"
#include "model/Windoor.h"

#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// The series every lookup below filters on, so all profiles, beads and glass come from one series
// of the sample data.
const QString kSeries = QStringLiteral("1000");

// The main entries of list `lbID` of the sample scheme of kind `flag`.
TXCS Entries(TsysData& db, int flag, int lbID, const QString& role, int count)
{
    // Only top-level selections (`parID=-1`) of frame template 1, in type then `shxu` order.
    const TResultSet rs = db.OpenQuery(
        QStringLiteral("SELECT s.ID FROM wdx_cl_sel s, wdx_cl_selType y WHERE s.tyID=y.tyID AND s.parID=-1 "
                       "AND y.flag=:f AND y.xlID=:x AND y.gjID=1 AND s.lbID=:lb ORDER BY s.tyID,s.shxu"),
        {{"f", flag}, {"x", kSeries}, {"lb", lbID}});
    TXCS xcs;
    // Rows are reused in a cycle: with 3 rows and `count` 4, rows 0, 1, 2, 0 are taken. The `max`
    // keeps the modulo defined when the query finds no row.
    for (int i = 0; i < count; ++i)
        xcs << MakeXC(rs.Value(i % std::max(1, rs.RecordCount()), 0), role);
    return xcs;
}

TFaBolis Glass(TsysData& db, int flag)
{
    const TResultSet rs = db.OpenQuery(
        QStringLiteral("SELECT b.ID,b.cateID FROM wdx_cl_boli b, wdx_cl_selType y WHERE b.tyID=y.tyID AND y.flag=:f "
                       "AND y.xlID=:x ORDER BY b.ID"),
        {{"f", flag}, {"x", kSeries}});
    // Only the first row is used, giving a one-pane list.
    return {TFaBoli{rs.Value(0, 0), QStringLiteral("A"), rs.Value(0, 1), QString()}};
}

// 2400 × 1800: two vertical mullions, each third split by a horizontal one,
// fixed glazing in five of the six regions.
TWindoor SixRegions(TsysData& db)
{
    TWindoor win;
    win.f_W = 2400;
    win.f_H = 1800;
    win.f_XlID = kSeries;
    // The rectangle template is found by its name, and its frame profiles by its `GJID`.
    const QString rect = db.OpenQuery(QStringLiteral("SELECT GJID FROM wdx_dsgn_Tkdy WHERE GJName='矩形'")).Value(0, 0);
    const TResultSet frame = db.OpenQuery(
        QStringLiteral("SELECT s.ID FROM wdx_cl_sel s, wdx_cl_selType y WHERE s.tyID=y.tyID AND s.parID=-1 "
                       "AND y.flag=1 AND y.xlID=:x AND y.gjID=:g ORDER BY s.shxu"),
        {{"x", kSeries}, {"g", rect}});
    TXCS sides;
    // The first four rows in `shxu` order become the four sides.
    for (int i = 0; i < 4; ++i)
        sides << MakeXC(frame.Value(i, 0), QStringLiteral("框料"));
    win.CreateWK(MakeRectRegion(0, 0, 2400, 1800), sides);
    const TXC mullion = Entries(db, 101, lbSashFrame, QStringLiteral("框梃"), 1)[0];
    // Each point lies just right of the new mullion's line, inside the region it will split. The
    // far end, well past the frame, lets the line cross that region whatever its height.
    for (double x : {800.0, 1600.0}) {
        win.SelRegion(x + 100, 900);
        win.AddTing(x, 0, x, 1000000, mullion, win.f_Ri, false);
    }
    // The points are the centres of the three columns, and each column is split at y = 900. This
    // gives 3 × 2 = 6 regions, the count checked in the benchmarks.
    for (double x : {400.0, 1200.0, 2000.0}) {
        win.SelRegion(x, 900);
        win.AddTing(0, 900, 1000000, 900, mullion, win.f_Ri, false);
    }
    const TFaBolis glass = Glass(db, 2);
    // The five glazed regions leave the bottom-right one (2000, 1300) empty. That region is
    // selected last, so the edits land there.
    for (const TPointF& p : {TPointF{400, 400}, TPointF{400, 1300}, TPointF{1200, 400}, TPointF{1200, 1300},
                             TPointF{2000, 400}}) {
        win.SelRegion(p.X, p.Y);
        // One bead for each side of the selected region.
        const int n = int(win.GetSelRegion().size());
        win.AddShan({GD, 1}, {}, {}, Entries(db, 2, lbBead, QStringLiteral("压条"), n), {}, win.f_Ri, {}, glass);
    }
    win.SelRegion(2000, 1300);
    return win;
}

// Each call paints onto a cleared image, so every iteration pays for a full redraw.
void Redraw(const TWindoor& win, QImage& image)
{
    image.fill(Qt::white);
    QPainter painter(&image);
    TQtCanvas canvas(painter);
    // The larger of the two ratios makes the window fit a 710 × 510 area at offset 10, whichever
    // side is relatively longer.
    const double dv = std::max(win.f_W / (800 - 90), win.f_H / (600 - 90));
    win.Draw(canvas, 10, 10, dv, true, false, true, 0);
}

void BM_AddSlidingGroup(benchmark::State& state)
{
    // Each benchmark seeds its own database in a temporary folder before timing starts.
    QTemporaryDir dir;
    TsysData db(dir.filePath(QStringLiteral("nuvekMC.mdb")), nullptr, WithSampleData(BuiltinFrameTemplateSeeder()));
    const TWindoor start = SixRegions(db);
    // Skips instead of timing a wrong window: six regions, five glazed sashes and a valid
    // selection are required.
    if (start.f_Regions.size() != 6 || start.SS.size() != 5 || start.f_Ri < 0) {
        state.SkipWithError("the six-region window could not be built");
        return;
    }
    const TXCS frames = Entries(db, 7, lbSashFrame, QStringLiteral("扇框"), 8);
    const TXCS beads = Entries(db, 7, lbBead, QStringLiteral("压条"), 8);
    const TFaBolis glass = Glass(db, 7);
    QImage image(800, 600, QImage::Format_RGB32);
    size_t lines = 0;
    for (auto _ : state) {
        // A fresh copy each iteration keeps the edits from piling up; the copy is part of the
        // timed work.
        TWindoor win = start;
        if (!win.AddShan({TL2, 0.5}, frames, {}, beads, {}, win.f_Ri, {}, glass)) {
            state.SkipWithError("the sliding group was refused");
            return;
        }
        Redraw(win, image);
        win.CalXcSizes();
        // Only the last iteration's count is reported.
        lines = size_t(win.XCSizes.size() + win.Bolis.size());
        // Keeps the drawing from being optimized away.
        benchmark::DoNotOptimize(image.constBits());
    }
    state.counters["list_lines"] = double(lines);
}
BENCHMARK(BM_AddSlidingGroup)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_AddMullion(benchmark::State& state)
{
    QTemporaryDir dir;
    TsysData db(dir.filePath(QStringLiteral("nuvekMC.mdb")), nullptr, WithSampleData(BuiltinFrameTemplateSeeder()));
    TWindoor start = SixRegions(db);
    // Clears the sash of the selected bottom-right region before the mullion goes in.
    start.DeleteSelShan();
    const TXC mullion = Entries(db, 101, lbSashFrame, QStringLiteral("框梃"), 1)[0];
    QImage image(800, 600, QImage::Format_RGB32);
    for (auto _ : state) {
        TWindoor win = start;
        // Splits the selected region (y 900 to 1800) at y = 1300.
        win.AddTing(0, 1300, 1000000, 1300, mullion, win.f_Ri, false);
        Redraw(win, image);
        win.CalXcSizes();
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_AddMullion)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv) { return RunQtBenchmarks(argc, argv); }
