// linear-opt and sheet-opt: a cutting problem as JSON on standard input, the
// plan document as it would be stored on standard output, a one-line summary
// on standard error.
#include "cli/CliArgs.h"
#include "cli/CliIo.h"
#include "cli/Commands.h"
#include "cli/RecipeValue.h"
#include "optimize/D1Ga.h"
#include "optimize/OptCheck.h"
#include "optimize/OptFormat.h"
#include "optimize/UnitD2Rect.h"
#include "optimize/UnitFileOpt.h"

#include <QElapsedTimer>
#include <QJsonObject>
#include <cstdio>
#include <initializer_list>
#include <limits>

namespace {

// Named choices in the order the optimizers number them; the first is the default.
const QStringList kLinearPriorities{QStringLiteral("uti"), QStringLiteral("cut")};
const QStringList kSheetPriorities{QStringLiteral("uti"), QStringLiteral("cut"), QStringLiteral("price")};
const QStringList kFirstCuts{QStringLiteral("hv"), QStringLiteral("hd"), QStringLiteral("vd")};
const QStringList kLayStyles{QStringLiteral("regular"), QStringLiteral("hstrip"), QStringLiteral("vstrip")};

// The problem on standard input; a key it does not know is refused, so that
// a misspelt setting never passes silently for its default.
TRecipeValue ReadProblem(std::initializer_list<const char*> keys)
{
    const TRecipeValue problem = TRecipeValue::Parse(ReadStdin(), QStringLiteral("problem"));
    problem.AllowKeys(keys);
    return problem;
}

// Option --`option` when given, else field `key` of the problem, else
// `fallback`. The field must have the fallback's type even when the option
// overrides it.
TRecipeValue Setting(const CliArgs& args, const QString& option, const TRecipeValue& problem, const char* key,
                     const QJsonValue& fallback)
{
    const TRecipeValue field = problem.At(key, fallback);
    const bool number = fallback.isDouble();
    if (number)
        field.Number();
    else
        field.Text();
    if (!args.has(option))
        return field;
    return TRecipeValue(QStringLiteral("option"),
                        number ? QJsonValue(args.number(option, 0)) : QJsonValue(args.value(option)),
                        QStringLiteral("--") + option);
}

// The position of the text among `names`, in any letter case.
int OneOf(const TRecipeValue& choice, QStringList names)
{
    const int i = int(names.indexOf(choice.Text().toLower()));
    if (i < 0) {
        const QString last = names.takeLast();
        choice.Fail(QStringLiteral("expected %1 or %2, found \"%3\"").arg(names.join(QStringLiteral(", ")), last, choice.Text()));
    }
    return i;
}

// The items of the list `key`, each made by `make(item, serial)`; serials
// count from 1, as the plan documents number stock and pieces.
template <class List, class Make>
List Entries(const TRecipeValue& problem, const char* key, std::initializer_list<const char*> keys, Make make)
{
    const QVector<TRecipeValue> items = problem.NonEmptyItems(key);
    List list;
    for (int i = 0; i < items.size(); ++i) {
        items[i].AllowKeys(keys);
        list.append(make(items[i], i + 1));
    }
    return list;
}

// The settings both optimizers share.
template <class Prm>
void ReadCommonSettings(Prm& prm, const CliArgs& args, const TRecipeValue& problem)
{
    prm.BladeWidth = Setting(args, QStringLiteral("kerf"), problem, "kerf", 0).Number();
    prm.OptTime = Setting(args, QStringLiteral("generations"), problem, "generations", 30).Integer();
}

// Runs the search when the optimizer accepts the input; returns its milliseconds.
qint64 Run(TOptWorker& optimizer, const CliArgs& args, const TRecipeValue& problem)
{
    if (!optimizer.InputError().isEmpty())
        throw CliError(optimizer.InputError());
    // -1 leaves the seed to the clock.
    const TRecipeValue seed = Setting(args, QStringLiteral("seed"), problem, "seed", -1);
    if (seed.Number() != -1)
        optimizer.SetSeed(quint32(seed.Whole(0, std::numeric_limits<quint32>::max())));
    QElapsedTimer timer;
    timer.start();
    optimizer.Run();
    return timer.elapsed();
}

void Summary(const QString& utilisation, const char* stock, qint64 used, qint64 patterns, qint64 uncut, qint64 ms)
{
    std::fprintf(stderr, "utilisation=%s %s=%lld patterns=%lld uncut=%lld ms=%lld\n", qPrintable(utilisation), stock,
                 used, patterns, uncut, ms);
}

} // namespace

int CmdLinearOpt(const QStringList& args)
{
    const CliArgs a(args);
    const TRecipeValue p =
        ReadProblem({"stock", "pieces", "kerf", "generations", "maxKinds", "binSize", "priority", "seed"});

    const auto raws = Entries<TD1RawArr>(p, "stock", {"name", "length", "count", "dbid"},
                                         [](const TRecipeValue& s, int xh) {
        const QString name = s.Text("name", {});
        return TD1Raw{xh, name, {}, s.Number("length"), s.Integer("count", kUnlimitedCount), s.Text("dbid", name)};
    });
    const auto eles = Entries<TD1EleArr>(p, "pieces", {"name", "length", "count"}, [](const TRecipeValue& e, int xh) {
        return TD1Ele{xh, e.Text("name", {}), {}, e.Number("length"), e.Integer("count")};
    });

    TD1Prm prm;
    ReadCommonSettings(prm, a, p);
    prm.MaxCutCate = int(Setting(a, QStringLiteral("max-kinds"), p, "maxKinds", kNoKindLimit)
                             .Whole(1, std::numeric_limits<int>::max()));
    prm.BinSize = int(p.At("binSize", 100).Whole(0, qint64(kMaxLength)));
    const TRecipeValue priority = Setting(a, QStringLiteral("priority"), p, "priority", kLinearPriorities[0]);
    prm.Priority = TD1Priority(OneOf(priority, kLinearPriorities));

    TD1Ga ga(raws, eles, prm);
    const qint64 ms = Run(ga, a, p);
    TD1Result result = *ga.Result();
    // What the run form does with a result before it stores it.
    for (const TD1Ele& e : eles) {
        result.eleLength += e.Count * e.Length;
        result.eleCount += e.Count;
    }
    result.GetNoCutEleAndBinSize(prm.BladeWidth, prm.BinSize, eles);

    WriteDocument(ProfilePlanText(raws, eles, prm, result));
    qint64 uncut = 0;
    for (const TD1Ele& e : result.NoCutEle)
        uncut += e.Count;
    Summary(result.UtiRate, "bars", result.rawUseCount, result.GeneArr.size(), uncut, ms);
    return 0;
}

int CmdSheetOpt(const QStringList& args)
{
    const CliArgs a(args);
    const TRecipeValue p = ReadProblem(
        {"stock", "pieces", "kerf", "generations", "tolerance", "priority", "firstCut", "layStyle", "edge", "seed"});

    const auto raws = Entries<TD2RRawArr>(p, "stock", {"name", "dbid", "price", "length", "width", "count", "prio"},
                                          [](const TRecipeValue& s, int xh) {
        return TD2RRaw{.XH = xh,
                       .Name = s.Text("name", {}),
                       .DbID = s.Text("dbid", {}),
                       .Demo = {},
                       .Price = s.Number("price", 1),
                       .Length = s.Number("length"),
                       .Width = s.Number("width"),
                       .Count = s.Integer("count", kUnlimitedCount),
                       .Prio = s.Integer("prio", 0)};
    });
    const auto eles = Entries<TD2REleArr>(p, "pieces", {"name", "length", "width", "count", "rotation"},
                                          [](const TRecipeValue& e, int xh) {
        return TD2REle{xh, e.Text("name", {}), {}, e.Number("length"), e.Number("width"), e.Integer("count"),
                       e.Integer("rotation", 1)};
    });

    TD2RPrm prm;
    ReadCommonSettings(prm, a, p);
    prm.wucha = Setting(a, QStringLiteral("tolerance"), p, "tolerance", 0).Integer();
    // The sheet optimizer numbers its choices from 1.
    const TRecipeValue priority = Setting(a, QStringLiteral("priority"), p, "priority", kSheetPriorities[0]);
    prm.Priority = TD2RPriority(1 + OneOf(priority, kSheetPriorities));
    prm.FirstCut = TD2RFirstCut(1 + OneOf(p.At("firstCut", kFirstCuts[0]), kFirstCuts));
    prm.LayStyle = TD2RLayStyle(1 + OneOf(p.At("layStyle", kLayStyles[0]), kLayStyles));
    const TRecipeValue edge = p.At("edge", QJsonObject());
    edge.AllowKeys({"top", "bottom", "left", "right"});
    prm.Edg = {edge.Integer("top", 0), edge.Integer("bottom", 0), edge.Integer("left", 0), edge.Integer("right", 0)};

    TD2Rect rect(raws, eles, prm);
    const qint64 ms = Run(rect, a, p);

    const TD2RSchame& schame = rect.BestSchame();
    WriteDocument(GlassPlanText(raws, eles, prm, schame));
    qint64 sheets = 0;
    for (const TD2RGene& g : schame)
        sheets += g.RawCount;
    qint64 uncut = 0;
    const QVector<qint64> placed = rect.PlacedCounts();
    for (int k = 0; k < eles.size(); ++k)
        uncut += std::max<qint64>(0, eles[k].Count - placed[k]);
    Summary(FormatDecimals(GlassPlanRow(schame).uli, 2), "sheets", sheets, schame.size(), uncut, ms);
    return 0;
}
