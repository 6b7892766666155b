// Rebuilding the main window's window list: deciphering, reading and drawing
// every stored design of a project as a 128-pixel thumbnail, then listing it.
#include "QtBenchMain.h"
#include "app/UnitMain.h"
#include "data/UnitData.h"
#include "model/Windoor.h"
#include "storage/CipherKeys.h"
#include "storage/WinSave.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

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

} // namespace

int main(int argc, char** argv) { return RunQtBenchmarks(argc, argv); }
