// optimize-project: the profile and glass optimization runs of a stored
// project without the forms, one summary line per profile code (on one stock
// length) or glass category on standard output.
#include "cli/CliArgs.h"
#include "cli/CliDatabase.h"
#include "cli/CliIo.h"
#include "cli/Commands.h"
#include "data/BLL.h"
#include "data/UnitData.h"
#include "optimize/D1Ga.h"
#include "optimize/OptFormat.h"
#include "optimize/RunPlans.h"
#include "optimize/UnitD2Rect.h"
#include "storage/DocNumber.h"

#include <QFileInfo>
#include <cmath>
#include <limits>
#include <optional>

namespace {

// Maps a plan outcome to the word printed after "plan=". Failed, and any value outside the three
// named cases, falls through to "failed".
QString OutcomeText(TPlanOutcome outcome)
{
    switch (outcome) {
    case TPlanOutcome::Stored:
        return QStringLiteral("stored");
    case TPlanOutcome::Kept:
        return QStringLiteral("kept-earlier");
    case TPlanOutcome::NoPlan:
        return QStringLiteral("none");
    case TPlanOutcome::Failed:
        break;
    }
    return QStringLiteral("failed");
}

// Without --seed the result is nullopt, and each optimizer's seed stays unset. The value must be a
// whole number from 0 to the largest quint32, so 3.5 or -1 is refused. Because the check runs
// first, the cast below only ever gets a value that fits.
std::optional<quint32> ReadSeed(const CliArgs& args)
{
    if (!args.has(QStringLiteral("seed")))
        return std::nullopt;
    const double seed = args.number(QStringLiteral("seed"), 0);
    if (seed < 0 || seed > std::numeric_limits<quint32>::max() || seed != std::floor(seed))
        throw CliError(QStringLiteral("option --seed must be a whole number from 0 to %1")
                           .arg(std::numeric_limits<quint32>::max()));
    return quint32(seed);
}

void RunOptimizer(TOptWorker& worker, const std::optional<quint32>& seed)
{
    // The same seed is set on every worker of a run, so each profile stock and glass category
    // starts from it.
    if (seed)
        worker.SetSeed(*seed);
    worker.Run();
}

// What is printed after the figures: the input the optimizer refused, then the plan's fate.
QString Ending(const TOptWorker& worker, TPlanOutcome outcome)
{
    const QString refused = worker.InputError();
    return (refused.isEmpty() ? QString() : QStringLiteral(" refused=\"%1\"").arg(refused))
           + QStringLiteral(" plan=") + OutcomeText(outcome);
}

// Ends a run of `plans`; throws when a plan could not be stored.
void Finish(TRunPlans& plans, const QString& failedItem)
{
    // Throwing here skips DropUnreplaced, so after a failed store the plans the run left out are
    // not deleted.
    if (!failedItem.isEmpty())
        throw CliError(QStringLiteral("could not store the plan of %1; the plans of the items after it are unchanged")
                           .arg(failedItem));
    // This is reached only when no item failed. A false result from DropUnreplaced is reported as
    // an error.
    if (!plans.DropUnreplaced())
        throw CliError(QStringLiteral("could not delete the plans the run left out"));
}

// The kerf as the settings store it. The profile run form refuses a kerf
// that is no number ("数字非法！"), and so does this command; an empty
// field, which the settings form allows, means no kerf.
double SettingsKerf(TCliDatabase& db)
{
    // Only the first column of the first row is read. With no settings row, the kerf is 0, as with
    // an empty field.
    const TResultSet row = db.Query(QStringLiteral("SELECT blade FROM wdx_dsgn_SysSet"));
    const QString text = row.IsEmpty() ? QString() : row.Value(0, 0).trimmed();
    if (text.isEmpty())
        return 0;
    const std::optional<double> kerf = ReadKerf(text);
    if (!kerf)
        throw CliError(QStringLiteral("the saw kerf of the settings (型材切割刀口损耗) is not a number of millimetres "
                                      "from 0 up: \"%1\"; nothing was optimized")
                           .arg(text));
    return *kerf;
}

void RunProfiles(const QString& proID, const TSysSet& settings, double kerf, const std::optional<quint32>& seed)
{
    // Profile generations come from OptT1, and glass generations from OptT2.
    const int generations = OptGenerations(settings.OptT1);
    TRunPlans plans(TRunPlans::TKind::Profile, proID);
    QString failed;
    // There is one job and one fresh optimizer per stock, that is, per profile code on one stock
    // length.
    for (const TProfileStock& stock : ProjectProfileStocks(proID)) {
        const TProfileJob job =
            MakeProfileJob(stock, ProjectProfileSizes(proID, stock.code), kerf, generations, kNoKindLimit);
        TD1Ga ga(job.rawArr, job.eleArr, job.prm);
        RunOptimizer(ga, seed);
        const TPlanOutcome outcome = plans.StoreProfile(job, ga);
        // With no result, the figures printed are those of a default TD1Result. The line is still
        // written before the outcome is checked.
        const TD1Result rst = ga.Result() ? ProfilePlanResult(job, *ga.Result()) : TD1Result();
        qint64 uncut = 0;
        for (const TD1Ele& e : rst.NoCutEle)
            uncut += e.Count;
        const QString item = QStringLiteral("profile %1 %2").arg(stock.code, FormatDocReal(stock.length));
        WriteLine(item + QStringLiteral(": utilisation=%1 bars=%2 patterns=%3 uncut=%4")
                             .arg(rst.UtiRate)
                             .arg(rst.rawUseCount)
                             .arg(rst.GeneArr.size())
                             .arg(uncut)
                  + Ending(ga, outcome));
        // The failed item's line is printed first, then the loop stops. Finish turns the item name
        // into the error.
        if (outcome == TPlanOutcome::Failed) {
            failed = item;
            break;
        }
    }
    Finish(plans, failed);
}

void RunGlass(const QString& proID, const TSysSet& settings, const std::optional<quint32>& seed)
{
    // One parameter set is built before the loop and shared by every category.
    const TD2RPrm prm = GlassRunPrm(OptGenerations(settings.OptT2), 0);
    TRunPlans plans(TRunPlans::TKind::Glass, proID);
    QString failed;
    for (const TGlassCategory& category : ProjectGlassCategories(proID)) {
        const QString item = QStringLiteral("glass %1 %2").arg(category.id, category.name);
        const QVector<TGlassSheet> sheets = GlassSheets(category.id);
        // A category without stock sheets is reported and skipped; no plan is stored for it.
        if (sheets.isEmpty()) {
            WriteLine(item + QStringLiteral(": skipped, no stock sheets"));
            continue;
        }
        const TGlassJob job = MakeGlassJob(category, sheets, ProjectGlassPanes(proID, category.id), prm);
        TD2Rect rect(job.rawArr, job.eleArr, job.prm);
        RunOptimizer(rect, seed);
        const TPlanOutcome outcome = plans.StoreGlass(job, rect);
        const TD2RSchame& schame = rect.BestSchame();
        qint64 used = 0;
        for (const TD2RGene& g : schame)
            used += g.RawCount;
        qint64 uncut = 0;
        const QVector<qint64> placed = rect.PlacedCounts();
        for (int k = 0; k < job.eleArr.size(); ++k)
            uncut += std::max<qint64>(0, job.eleArr[k].Count - (k < placed.size() ? placed[k] : 0));
        WriteLine(item + QStringLiteral(": utilisation=%1 sheets=%2 layouts=%3 uncut=%4")
                             .arg(FormatDecimals(GlassPlanRow(schame).uli, 2))
                             .arg(used)
                             .arg(schame.size())
                             .arg(uncut)
                  + Ending(rect, outcome));
        if (outcome == TPlanOutcome::Failed) {
            failed = item;
            break;
        }
    }
    Finish(plans, failed);
}

} // namespace

int CmdOptimizeProject(const QStringList& args)
{
    const CliArgs a(args, {QStringLiteral("profiles"), QStringLiteral("glass")});
    const QString path = a.required(QStringLiteral("db"));
    const QString proID = a.required(QStringLiteral("project"));
    const std::optional<quint32> seed = ReadSeed(a);
    // Opening a missing file would create an empty database.
    if (!QFileInfo(path).isFile())
        throw CliError(QStringLiteral("no database at %1").arg(path));
    // Giving neither --profiles nor --glass runs both; giving one runs only that one.
    const bool both = !a.has(QStringLiteral("profiles")) && !a.has(QStringLiteral("glass"));

    TCliDatabase db(path, TDbAccess::ReadWrite);
    // The project is checked first, so an unknown id fails before any plan is touched.
    const TResultSet project = db.Query(QStringLiteral("SELECT proID FROM wdx_Project WHERE proID=:proID"),
                                        {{QStringLiteral("proID"), proID}});
    if (project.IsEmpty())
        throw CliError(QStringLiteral("no project %1 in %2").arg(proID, path));
    const TSysSet settings = GetSysSet();
    if (both || a.has(QStringLiteral("profiles")))
        RunProfiles(proID, settings, SettingsKerf(db), seed);
    if (both || a.has(QStringLiteral("glass")))
        RunGlass(proID, settings, seed);
    return 0;
}
