/*
 * Writes a demonstration project into the database: the project row, `windows` generated windows,
 * and one hard-coded profile cutting plan and glass layout. Each window is built through the
 * sample window parts, serialized with the cipher keys and inserted with its row. The first
 * failure stops the run and returns a short error text; an empty string means success. The plans
 * are stored last, after all windows, under the project's first profile code and glass category.
 */
#include "report/SampleProject.h"

#include "calc/WinStore.h"
#include "data/BLL.h"
#include "data/UnitData.h"
#include "optimize/D1Result.h"
#include "optimize/UnitFileOpt.h"
#include "report/SampleWindowParts.h"
#include "storage/CipherError.h"
#include "storage/CipherKeys.h"
#include "storage/WinSave.h"

namespace {

QVector<QStringList> Rows(const QString& sql, const QVariantMap& params = {})
{
    return SysData().OpenQuery(sql, params).Rows();
}
// First cell of the first row. An empty result gives an empty string, because both value() calls
// fall back to default-constructed values.
QString Value(const QString& sql, const QVariantMap& params = {}) { return Rows(sql, params).value(0).value(0); }

// A window of the series: fixed glazing, or a mullion with the arrangement
// on the left and fixed glazing on the right.
bool MakeWindow(TWindoor& win, const QString& xlID, TShanType type, double w, double h)
{
    // Frames the window on template "1" with a plain rectangle; fixed glazing fills region 0
    // directly.
    if (!FrameSampleWindow(win, xlID, QStringLiteral("1"), MakeRectRegion(0, 0, w, h), w, h))
        return false;
    if (type == GD)
        return AddSampleGroup(win, GD, 0, xlID);
    // The mullion runs vertically at 0.55 of the width (825 for w = 1500) from y 0 to 1000000, so
    // it crosses the whole height. The && chain stops at the first part that fails.
    return AddSampleMullion(win, xlID, {w * 0.55, 0}, {w * 0.55, 1000000}, 0) && AddSampleGroup(win, GD, 1, xlID) &&
           AddSampleGroup(win, type, 0, xlID);
}

// Stores one fixed profile plan and one fixed glass layout for the project, without running an
// optimizer.
bool StorePlans(const QString& proID)
{
    const TD1RawArr raws = {{1, QStringLiteral("型材6米"), {}, 6000, kUnlimitedCount, QStringLiteral("1")}};
    const TD1EleArr eles = {{1, QStringLiteral("C1"), {}, 1450, 6}, {2, QStringLiteral("C2"), {}, 980, 2}};
    TD1Schame schame(2);
    schame[0].PotArr = {{0, 1450}, {0, 1450}, {0, 1450}, {0, 1450}};
    schame[0].UseCount = 1;
    schame[1].PotArr = {{0, 1450}, {0, 1450}, {1, 980}, {1, 980}};
    schame[1].UseCount = 1;
    // Each gene is one 6000 bar, and its used length adds the blade width of 5 per piece. Gene 0
    // uses 4 × 1455 = 5820 and gene 1 uses 2 × 1455 + 2 × 985 = 4880.
    for (TD1Gene& g : schame) {
        g.rawLength = 6000;
        g.RawName = raws[0].Name;
        g.RawDbID = raws[0].DbID;
        for (const TD1Pot& p : g.PotArr)
            g.UseLength += p.Length + 5;
    }
    TD1Result rst = BuildD1Result(raws, schame);
    // The totals match the pieces laid out above: 6 × C1 and 2 × C2 give 8 pieces and 8700 + 1960
    // = 10660 in length.
    rst.eleCount = 8;
    rst.eleLength = 6 * 1450 + 2 * 980;
    TD1Prm prm;
    prm.BladeWidth = 5;
    // Code of the project's first profile row by rowid; empty when none exists.
    const QString code = Value(QStringLiteral("SELECT clCode FROM wdx_dsgn_ProCl WHERE proID=:id ORDER BY rowid"),
                               {{QStringLiteral("id"), proID}});
    if (!TD2File::SaveToFileD1(raws, eles, prm, rst, proID, code))
        return false;

    const QString cate = Value(QStringLiteral("SELECT blID FROM wdx_dsgn_ProBls WHERE proID=:id ORDER BY rowid"),
                               {{QStringLiteral("id"), proID}});
    const TD2RRawArr sheets = {{1, QStringLiteral("原片"), QStringLiteral("1"), {}, 80, 2440, 1830, 10, 0}};
    const TD2REleArr panes = {{1, QStringLiteral("C1"), {}, 1100, 800, 2, 1}, {2, QStringLiteral("C2"), {}, 600, 500, 3, 1}};
    TD2RGene layout;
    layout.RawDbID = QStringLiteral("1");
    layout.RawName = sheets[0].Name;
    layout.RawPrice = 80;
    layout.RawLength = 2440;
    layout.RawWidth = 1830;
    layout.RawCount = 1;
    // Two C1 panes fill the top strip at x 0 and 1100, and three C2 panes sit below at y 800, all
    // inside the 2440 × 1830 sheet.
    layout.EleList = {{0, 1, QStringLiteral("C1"), {}, 0, 0, 1100, 800},
                      {0, 1, QStringLiteral("C1"), {}, 1100, 0, 1100, 800},
                      {1, 2, QStringLiteral("C2"), {}, 0, 800, 600, 500},
                      {1, 2, QStringLiteral("C2"), {}, 600, 800, 600, 500},
                      {1, 2, QStringLiteral("C2"), {}, 1200, 800, 600, 500}};
    // Used area of the layout: 2 × 1100 × 800 + 3 × 600 × 500 = 2660000.
    for (const TRectEle& e : layout.EleList)
        layout.EleArea += e.Length * e.Width;
    // Falls back to category "1" when the project has no glass category row.
    return TD2File::SaveToFile(sheets, panes, TD2RPrm{}, {layout}, proID, cate.isEmpty() ? QStringLiteral("1") : cate);
}

} // namespace

QString SeedSampleProject(const QString& proID, int windows)
{
    TsysData& db = SysData();
    // The project row holds fixed demonstration values; only proID comes from the caller.
    db.SetCommonSql(QStringLiteral("INSERT INTO wdx_Project(proID,proCode,proName,custName,begDt,LXR,LXDH,KHDZ) "
                                   "VALUES(:proID,'GC-2026-018','青禾花园二期门窗工程','青禾置业有限公司','2026-12-01',"
                                   "'王经理','0571-88886666','滨江路18号')"));
    db.SetCommonParam(QStringLiteral("proID"), proID);
    if (!db.ExecCommon())
        return QStringLiteral("the project could not be stored");
    const QVector<QStringList> series = Rows(QStringLiteral("SELECT cateID FROM wdx_scm_xclb ORDER BY cateID"));
    // At least one series is required, because the windows cycle through them by index.
    if (series.isEmpty())
        return QStringLiteral("the database holds no sample series");
    // Lowest hardware set id, attached to every window; empty when the table has no rows.
    const QString set = Value(QStringLiteral("SELECT Min(fjID) FROM wdx_dsgn_wujPtCate"));
    CipherKeys keys;
    // A key loading failure returns the error's own message.
    try {
        keys = LoadCipherKeys(CipherKeysIniPath());
    } catch (const CipherError& e) {
        return QString::fromStdString(e.what());
    }
    // Types cycle every 5, widths every 6 and heights every 5. For example, i = 7 gives GD at 2400
    // × 1200, with winCount 4 and code C8.
    const TShanType types[] = {LPK, TL2, GD, RPK, TL3};
    const double widths[] = {1500, 2400, 1200, 1800, 3000, 900};
    const double heights[] = {1400, 1500, 1200, 1600, 1800};
    for (int i = 0; i < windows; ++i) {
        const QString xlID = series[i % series.size()][0];
        TWindoor win;
        if (!MakeWindow(win, xlID, types[i % 5], widths[i % 6], heights[i % 5]))
            return QStringLiteral("window %1 could not be built from the sample schemes").arg(i + 1);
        TWins wins = WrapWindoor(std::move(win));
        wins.f_pjID = set;
        TProjectWinRow row;
        row.proID = proID;
        row.winPath = SaveWinsXml(wins, keys);
        row.xlID = xlID;
        row.chjID = GetSeriesSupplierId(xlID);
        row.xlName = GetSeriesName(xlID);
        row.winCode = QStringLiteral("C%1").arg(i + 1);
        row.winCount = QString::number(1 + i % 4);
        row.Width = QString::number(wins.f_width);
        row.Height = QString::number(wins.f_height);
        // The last argument is the window index mod 10 as text; an empty return counts as a failed
        // insert.
        if (InsertProjectWin(wins, row, QString::number(i % 10)).isEmpty())
            return QStringLiteral("window %1 could not be stored").arg(i + 1);
    }
    return StorePlans(proID) ? QString() : QStringLiteral("the cutting plans could not be stored");
}
