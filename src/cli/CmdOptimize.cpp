// linear-opt and sheet-opt: a cutting problem as JSON on standard input, the
// plan document as it would be stored on standard output, a one-line summary
// on standard error.
#include "cli/CliArgs.h"
#include "cli/Commands.h"
#include "optimize/D1Ga.h"
#include "optimize/OptFormat.h"
#include "optimize/UnitD2Rect.h"
#include "optimize/UnitFileOpt.h"
#include "storage/DocNumber.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cmath>
#include <cstdio>
#include <limits>

namespace {

QJsonObject ReadProblem()
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(ReadStdin(), &error);
    if (error.error != QJsonParseError::NoError)
        throw CliError(QStringLiteral("standard input is not JSON: %1").arg(error.errorString()));
    if (!doc.isObject())
        throw CliError(QStringLiteral("standard input must hold a JSON object"));
    return doc.object();
}

// Field `key` of `object`, named `where` in messages; `fallback` when missing.
double Number(const QJsonObject& object, const QString& key, const QString& where, double fallback)
{
    const QJsonValue v = object.value(key);
    if (v.isUndefined())
        return fallback;
    if (!v.isDouble())
        throw CliError(QStringLiteral("%1 is not a number").arg(where));
    return v.toDouble();
}

double RequiredNumber(const QJsonObject& object, const QString& key, const QString& where)
{
    if (!object.contains(key))
        throw CliError(QStringLiteral("%1 is missing").arg(where));
    return Number(object, key, where, 0);
}

double Whole(double value, const QString& where, double low, double high)
{
    if (value != std::floor(value) || value < low || value > high)
        throw CliError(QStringLiteral("%1 must be a whole number from %2 to %3")
                           .arg(where, FormatDocReal(low), FormatDocReal(high)));
    return value;
}

int Integer(double value, const QString& where)
{
    return int(Whole(value, where, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

QString Text(const QJsonObject& object, const QString& key, const QString& where, const QString& fallback = {})
{
    const QJsonValue v = object.value(key);
    if (v.isUndefined())
        return fallback;
    if (!v.isString())
        throw CliError(QStringLiteral("%1 is not a text").arg(where));
    return v.toString();
}

QJsonArray List(const QJsonObject& object, const QString& key)
{
    const QJsonValue v = object.value(key);
    if (!v.isArray())
        throw CliError(QStringLiteral("\"%1\" must be a list").arg(key));
    if (v.toArray().isEmpty())
        throw CliError(QStringLiteral("\"%1\" is empty").arg(key));
    return v.toArray();
}

QJsonObject Entry(const QJsonArray& list, int i, const QString& where)
{
    if (!list[i].isObject())
        throw CliError(QStringLiteral("%1 is not an object").arg(where));
    return list[i].toObject();
}

// Option `--name` when given, else the problem's field, else `fallback`.
double Setting(const CliArgs& args, const QString& option, const QJsonObject& problem, const QString& key,
               double fallback)
{
    return args.number(option, Number(problem, key, QStringLiteral("\"%1\"").arg(key), fallback));
}

QString Choice(const CliArgs& args, const QString& option, const QJsonObject& problem, const QString& key,
               const QString& fallback)
{
    return args.value(option, Text(problem, key, QStringLiteral("\"%1\"").arg(key), fallback)).toLower();
}

template <class Optimizer>
void RunWithSeed(Optimizer& optimizer, const CliArgs& args, const QJsonObject& problem)
{
    const double seed = Setting(args, QStringLiteral("seed"), problem, QStringLiteral("seed"), -1);
    if (seed != -1)
        optimizer.SetSeed(quint32(Whole(seed, QStringLiteral("the seed"), 0, 4294967295.0)));
    optimizer.Run();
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
    const QJsonObject p = ReadProblem();

    TD1RawArr raws;
    const QJsonArray stock = List(p, QStringLiteral("stock"));
    for (int i = 0; i < stock.size(); ++i) {
        const QString where = QStringLiteral("stock[%1]").arg(i);
        const QJsonObject s = Entry(stock, i, where);
        const QString name = Text(s, QStringLiteral("name"), where + QStringLiteral(".name"));
        raws.append({i + 1, name, {}, RequiredNumber(s, QStringLiteral("length"), where + QStringLiteral(".length")),
                     Integer(Number(s, QStringLiteral("count"), where + QStringLiteral(".count"), kUnlimitedCount),
                             where + QStringLiteral(".count")),
                     Text(s, QStringLiteral("dbid"), where + QStringLiteral(".dbid"), name)});
    }
    TD1EleArr eles;
    const QJsonArray pieces = List(p, QStringLiteral("pieces"));
    for (int i = 0; i < pieces.size(); ++i) {
        const QString where = QStringLiteral("pieces[%1]").arg(i);
        const QJsonObject e = Entry(pieces, i, where);
        eles.append({i + 1, Text(e, QStringLiteral("name"), where + QStringLiteral(".name")), {},
                     RequiredNumber(e, QStringLiteral("length"), where + QStringLiteral(".length")),
                     Integer(RequiredNumber(e, QStringLiteral("count"), where + QStringLiteral(".count")),
                             where + QStringLiteral(".count"))});
    }

    TD1Prm prm;
    prm.BladeWidth = Setting(a, QStringLiteral("kerf"), p, QStringLiteral("kerf"), 0);
    prm.OptTime = Integer(Setting(a, QStringLiteral("generations"), p, QStringLiteral("generations"), 30),
                          QStringLiteral("the number of generations"));
    prm.MaxCutCate = Integer(Setting(a, QStringLiteral("max-kinds"), p, QStringLiteral("maxKinds"), kNoKindLimit),
                             QStringLiteral("the number of kinds per bar"));
    prm.BinSize = Integer(Number(p, QStringLiteral("binSize"), QStringLiteral("\"binSize\""), 100),
                          QStringLiteral("\"binSize\""));
    const QString priority = Choice(a, QStringLiteral("priority"), p, QStringLiteral("priority"), QStringLiteral("uti"));
    if (priority != QLatin1String("uti") && priority != QLatin1String("cut"))
        throw CliError(QStringLiteral("the priority of a profile run is uti or cut"));
    prm.Priority = priority == QLatin1String("cut") ? TD1Priority::D1Cut : TD1Priority::D1Uti;
    const QString error = TD1Ga::CheckInput(raws, eles, prm);
    if (!error.isEmpty())
        throw CliError(error);

    QElapsedTimer timer;
    timer.start();
    TD1Ga ga(raws, eles, prm);
    RunWithSeed(ga, a, p);
    TD1Result result = *ga.Result();
    // What the run form does with a result before it stores it.
    for (const TD1Ele& e : eles) {
        result.eleLength += e.Count * e.Length;
        result.eleCount += e.Count;
    }
    result.GetNoCutEleAndBinSize(prm.BladeWidth, prm.BinSize, eles);
    const qint64 ms = timer.elapsed();

    WriteStdout(ProfilePlanText(raws, eles, prm, result).toUtf8());
    qint64 uncut = 0;
    for (const TD1Ele& e : result.NoCutEle)
        uncut += e.Count;
    Summary(result.UtiRate, "bars", result.rawUseCount, result.GeneArr.size(), uncut, ms);
    return 0;
}

int CmdSheetOpt(const QStringList& args)
{
    const CliArgs a(args);
    const QJsonObject p = ReadProblem();

    TD2RRawArr raws;
    const QJsonArray stock = List(p, QStringLiteral("stock"));
    for (int i = 0; i < stock.size(); ++i) {
        const QString where = QStringLiteral("stock[%1]").arg(i);
        const QJsonObject s = Entry(stock, i, where);
        TD2RRaw r;
        r.XH = i + 1;
        r.Name = Text(s, QStringLiteral("name"), where + QStringLiteral(".name"));
        r.DbID = Text(s, QStringLiteral("dbid"), where + QStringLiteral(".dbid"));
        r.Length = RequiredNumber(s, QStringLiteral("length"), where + QStringLiteral(".length"));
        r.Width = RequiredNumber(s, QStringLiteral("width"), where + QStringLiteral(".width"));
        r.Count = Integer(Number(s, QStringLiteral("count"), where + QStringLiteral(".count"), kUnlimitedCount),
                          where + QStringLiteral(".count"));
        r.Price = Number(s, QStringLiteral("price"), where + QStringLiteral(".price"), 1);
        r.Prio = Integer(Number(s, QStringLiteral("prio"), where + QStringLiteral(".prio"), 0),
                         where + QStringLiteral(".prio"));
        raws.append(r);
    }
    TD2REleArr eles;
    const QJsonArray pieces = List(p, QStringLiteral("pieces"));
    for (int i = 0; i < pieces.size(); ++i) {
        const QString where = QStringLiteral("pieces[%1]").arg(i);
        const QJsonObject e = Entry(pieces, i, where);
        eles.append({i + 1, Text(e, QStringLiteral("name"), where + QStringLiteral(".name")), {},
                     RequiredNumber(e, QStringLiteral("length"), where + QStringLiteral(".length")),
                     RequiredNumber(e, QStringLiteral("width"), where + QStringLiteral(".width")),
                     Integer(RequiredNumber(e, QStringLiteral("count"), where + QStringLiteral(".count")),
                             where + QStringLiteral(".count")),
                     Integer(Number(e, QStringLiteral("rotation"), where + QStringLiteral(".rotation"), 1),
                             where + QStringLiteral(".rotation"))});
    }

    TD2RPrm prm;
    prm.BladeWidth = Setting(a, QStringLiteral("kerf"), p, QStringLiteral("kerf"), 0);
    prm.OptTime = Integer(Setting(a, QStringLiteral("generations"), p, QStringLiteral("generations"), 30),
                          QStringLiteral("the number of generations"));
    prm.wucha = Integer(Setting(a, QStringLiteral("tolerance"), p, QStringLiteral("tolerance"), 0),
                        QStringLiteral("the tolerance"));
    const QString priority = Choice(a, QStringLiteral("priority"), p, QStringLiteral("priority"), QStringLiteral("uti"));
    const QStringList priorities{QStringLiteral("uti"), QStringLiteral("cut"), QStringLiteral("price")};
    if (!priorities.contains(priority))
        throw CliError(QStringLiteral("the priority is uti, cut or price"));
    prm.Priority = TD2RPriority(priorities.indexOf(priority) + 1);
    const QString firstCut = Text(p, QStringLiteral("firstCut"), QStringLiteral("\"firstCut\""), QStringLiteral("hv")).toLower();
    const QStringList firstCuts{QStringLiteral("hv"), QStringLiteral("hd"), QStringLiteral("vd")};
    if (!firstCuts.contains(firstCut))
        throw CliError(QStringLiteral("\"firstCut\" is hv, hd or vd"));
    prm.FirstCut = TD2RFirstCut(firstCuts.indexOf(firstCut) + 1);
    const QString style = Text(p, QStringLiteral("layStyle"), QStringLiteral("\"layStyle\""), QStringLiteral("regular")).toLower();
    const QStringList styles{QStringLiteral("regular"), QStringLiteral("hstrip"), QStringLiteral("vstrip")};
    if (!styles.contains(style))
        throw CliError(QStringLiteral("\"layStyle\" is regular, hstrip or vstrip"));
    prm.LayStyle = TD2RLayStyle(styles.indexOf(style) + 1);
    const QJsonValue edge = p.value(QStringLiteral("edge"));
    if (!edge.isUndefined() && !edge.isObject())
        throw CliError(QStringLiteral("\"edge\" must be an object"));
    const auto margin = [&](const char* side) {
        const QString where = QStringLiteral("edge.%1").arg(QLatin1String(side));
        return Integer(Number(edge.toObject(), QLatin1String(side), where, 0), where);
    };
    prm.Edg = {margin("top"), margin("bottom"), margin("left"), margin("right")};
    const QString error = TD2Rect::CheckInput(raws, eles, prm);
    if (!error.isEmpty())
        throw CliError(error);

    QElapsedTimer timer;
    timer.start();
    TD2Rect rect(raws, eles, prm);
    RunWithSeed(rect, a, p);
    const qint64 ms = timer.elapsed();

    const TD2RSchame& schame = rect.BestSchame();
    WriteStdout(GlassPlanText(raws, eles, prm, schame).toUtf8());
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
