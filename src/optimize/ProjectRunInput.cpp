/*
 * Turns what the user typed and what the project stores into optimizer input. Kerf and tolerance
 * text are checked before use, the effort setting maps to a number of generations, and the job
 * builders pair each stock with its pieces, truncating counts to whole numbers. ProfilePlanResult
 * then reworks a finished profile result with the job's own totals before it is stored.
 */
#include "optimize/ProjectRunInput.h"

#include <cmath>
#include <limits>

namespace {

// Counts beyond what an int holds are clamped; the optimizer refuses them.
int WholeCount(double count)
{
    // The negated test also catches NaN, so NaN, 0 and negatives all give 0; 3.7 gives 3.
    if (!(count > 0))
        return 0;
    // Clamping first keeps the conversion to int within range, which a cast of a larger double
    // would not be.
    return count >= double(std::numeric_limits<int>::max()) ? std::numeric_limits<int>::max() : int(count);
}

} // namespace

int OptGenerations(int effort)
{
    // Any value other than 0 or 2, including 1, gives 30.
    switch (effort) {
    case 0:
        return 15;
    case 2:
        return 60;
    default:
        return 30;
    }
}

std::optional<double> ReadKerf(const QString& text)
{
    bool isNumber = false;
    const double kerf = text.trimmed().toDouble(&isNumber);
    // Infinity and NaN are refused as well, not only text that is not a number.
    if (!isNumber || !std::isfinite(kerf) || kerf < 0)
        return std::nullopt;
    return kerf;
}

std::optional<int> ReadTolerance(const QString& text)
{
    bool isNumber = false;
    // Text with a fraction, such as "2.5", does not read as an int and is refused.
    const int tolerance = text.trimmed().toInt(&isNumber);
    if (!isNumber || tolerance < 0)
        return std::nullopt;
    return tolerance;
}

TProfileJob MakeProfileJob(const TProfileStock& stock, const QVector<TCutSize>& sizes, double kerf, int generations,
                           int maxCutCate)
{
    TProfileJob job;
    job.code = stock.code;
    job.prm.BladeWidth = kerf;
    job.prm.Priority = TD1Priority::D1Uti;
    job.prm.OptTime = generations;
    job.prm.BinSize = 100;
    job.prm.MaxCutCate = maxCutCate;
    // The single stock kind, numbered 1, is the code's stock length in unlimited count.
    job.rawArr.append({1, stock.code, {}, stock.length, kUnlimitedCount, stock.code});
    qint64 pieces = 0;
    // Piece kinds are numbered 1, 2, ... in the order of `sizes`. eleLength uses the truncated
    // counts: {1200, 2.5} adds 2 × 1200 = 2400. Pieces are summed in 64 bits and only then clamped
    // to int.
    for (int i = 0; i < sizes.size(); ++i) {
        const TD1Ele ele{i + 1, stock.code, {}, sizes[i].length, WholeCount(sizes[i].count)};
        job.eleArr.append(ele);
        job.eleLength += ele.Count * ele.Length;
        pieces += ele.Count;
    }
    job.eleCount = WholeCount(double(pieces));
    return job;
}

TD1Result ProfilePlanResult(const TProfileJob& job, const TD1Result& found)
{
    // The copy takes its totals from the job. NoCutEle and BinArr are emptied so the call fills
    // them from this job's pieces, kerf and BinSize.
    TD1Result rst = found;
    rst.eleLength = job.eleLength;
    rst.eleCount = job.eleCount;
    rst.NoCutEle.clear();
    rst.BinArr.clear();
    rst.GetNoCutEleAndBinSize(job.prm.BladeWidth, job.prm.BinSize, job.eleArr);
    return rst;
}

TD2RPrm GlassRunPrm(int generations, int tolerance)
{
    TD2RPrm prm;
    prm.OptTime = generations;
    prm.WenLu = 0;
    prm.Bin = {100, 100};
    prm.lingyin = 1;
    prm.BladeWidth = 0;
    prm.Priority = TD2RPriority::Uti;
    prm.FirstCut = TD2RFirstCut::HV;
    prm.LayStyle = TD2RLayStyle::regular;
    prm.Edg = {};
    prm.wucha = tolerance;
    return prm;
}

TGlassJob MakeGlassJob(const TGlassCategory& category, const QVector<TGlassSheet>& sheets,
                       const QVector<TGlassPane>& panes, const TD2RPrm& prm)
{
    TGlassJob job;
    job.cateID = category.id;
    job.prm = prm;
    // Sheets are numbered 1, 2, ... in list order; each has price 1, priority 0, and the
    // category's name and id.
    for (int i = 0; i < sheets.size(); ++i) {
        TD2RRaw raw;
        raw.XH = i + 1;
        raw.Name = category.name;
        raw.DbID = category.id;
        raw.Price = 1;
        raw.Prio = 0;
        raw.Length = sheets[i].length;
        raw.Width = sheets[i].width;
        raw.Count = kUnlimitedCount;
        job.rawArr.append(raw);
    }
    // One pane kind per row of `panes`, numbered from 1, its count truncated.
    for (int i = 0; i < panes.size(); ++i)
        job.eleArr.append({i + 1, panes[i].winCode, {}, panes[i].length, panes[i].width,
                           WholeCount(panes[i].count), 1});
    return job;
}
