// Rebuilding the main window's window list: listing the stored windows with
// 128-pixel thumbnails, which are deciphered, read and drawn when an entry is
// first shown (never in the hidden window of the 200-window run). The generated
// projects of 500 and 2,000 window types are opened in a shown main window
// until its first paint; the run at 2,000 prints its growth over 500 as the
// counter "x500" in processor time (4 is linear, about 4.9 is n log n) and
// every run its peak resident memory while opening, in MB, as "peakMB".
#include "QtBenchMain.h"
#include "SampleProjectDb.h"
#include "app/UnitMain.h"
#include "data/DatabaseFile.h"
#include "data/UnitData.h"
#include "design/FrameTemplateSeed.h"
#include "design/SampleData.h"
#include "model/Windoor.h"
#include "storage/CipherKeys.h"
#include "report/SampleProject.h"
#include "storage/WinSave.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <ctime>
#include <map>

namespace {

const QString kProID = QStringLiteral("240318093000");

// A frame with a mullion in the middle, fixed glazing on the left and a
// casement on the right: about what a workshop's typical window holds.
TWins Design(double W, double H)
{
    TWindoor win;
    win.f_W = W;
    win.f_H = H;
    win.CreateWK(MakeRectRegion(0, 0, W, H), TXCS(4, TXC{60, QStringLiteral("1001")}));
    win.AddTing(W / 2, 0, W / 2, H, TXC{70, QStringLiteral("1002")}, 0, false);
    for (const auto& [x, type] : {std::pair{W / 4, GD}, std::pair{W * 3 / 4, LPK}}) {
        win.SelRegion(x, H / 2);
        const int sides = type == GD ? int(win.GetSelRegion().size()) : 4;
        win.AddShan({type, 0.5}, type == GD ? TXCS{} : TXCS(sides, TXC{50, QStringLiteral("1004")}), {},
                    TXCS(sides, TXC{20, QStringLiteral("1005")}), {}, win.f_Ri, {}, {});
    }
    return WrapWindoor(win);
}

void StoreProject(TsysData& db, int windows)
{
    db.SetCommonSql(QStringLiteral("INSERT INTO wdx_Project(proID,proCode,proName) VALUES(:id,'B1','基准工程')"));
    db.SetCommonParam(QStringLiteral("id"), kProID);
    db.ExecCommon();
    const CipherKeys keys = LoadCipherKeys(CipherKeysIniPath());
    for (int i = 0; i < windows; ++i) {
        const double W = 600 + 10 * i;
        const double H = 900 + 7 * i;
        db.SetCommonSql(QStringLiteral("INSERT INTO wdx_dsgn_ProWins(winID,proID,winPath,winCode,Width,Height,winCount) "
                                       "VALUES(:winID,:proID,:winPath,:winCode,:W,:H,1)"));
        db.SetCommonParam(QStringLiteral("winID"), QStringLiteral("%1%2").arg(kProID).arg(i, 3, 10, QLatin1Char('0')));
        db.SetCommonParam(QStringLiteral("proID"), kProID);
        db.SetCommonParam(QStringLiteral("winPath"), SaveWinsXml(Design(W, H), keys));
        db.SetCommonParam(QStringLiteral("winCode"), QStringLiteral("C%1").arg(i + 1));
        db.SetCommonParam(QStringLiteral("W"), QString::number(W));
        db.SetCommonParam(QStringLiteral("H"), QString::number(H));
        db.ExecCommon();
    }
}

void BM_LoadWindowList(benchmark::State& state)
{
    QTemporaryDir dir;
    TsysData db(dir.filePath(QStringLiteral("nuvekMC.mdb")));
    StoreProject(db, int(state.range(0)));
    TfrmMain w;
    w.RunCommand(QStringLiteral("actViewLarge"));
    w.SetProject(kProID, QStringLiteral("基准工程"));
    for (auto _ : state)
        w.LoadWindowList();
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_LoadWindowList)->Arg(200)->ArgName("windows")->Unit(benchmark::kMillisecond)->UseRealTime();

const QString kSample = QStringLiteral("202612010002");

// Peak resident memory since the last ResetPeakMemory (Linux), in MB.
double PeakMegabytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024;
    return 0;
}

// Generating the project takes more memory than opening it: forgotten.
void ResetPeakMemory()
{
    QFile refs(QStringLiteral("/proc/self/clear_refs"));
    if (refs.open(QIODevice::WriteOnly))
        refs.write("5");
}

// Opening the project: its list filled and the visible part painted.
void BM_OpenProject(benchmark::State& state)
{
    const int windows = int(state.range(0));
    QString error;
    const QString path = SampleProjectDatabase(kSample, windows, error);
    if (path.isEmpty()) {
        state.SkipWithError(error.toStdString().c_str());
        return;
    }
    TQuietMessenger quiet;
    TsysData data(path, &quiet);
    TfrmMain w;
    w.resize(1024, 768);
    w.show();
    w.RunCommand(QStringLiteral("actViewLarge"));
    QApplication::processEvents();
    ResetPeakMemory();
    static std::map<int, double> secondsAt;
    double seconds = 0;
    for (auto _ : state) {
        const std::clock_t start = std::clock();
        w.SetProject(kSample, QStringLiteral("样例工程"));
        QApplication::processEvents();
        seconds += double(std::clock() - start) / CLOCKS_PER_SEC;
    }
    seconds /= double(state.iterations());
    secondsAt[windows] = seconds;
    state.SetComplexityN(windows);
    state.counters["peakMB"] = PeakMegabytes();
    if (windows == 2000 && secondsAt.count(500) && secondsAt[500] > 0)
        state.counters["x500"] = seconds / secondsAt[500];
}
BENCHMARK(BM_OpenProject)->Arg(500)->Arg(2000)->ArgName("windows")->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv) { return RunQtBenchmarks(argc, argv); }
