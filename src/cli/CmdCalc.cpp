/*
 * The calc command opens the database read-only, takes the system settings with --jqd and --bljqd
 * overriding them, and loads the windows from the design document on standard input. Each window
 * then computes its profile sizes and glass panes in place, and the results go out as one compact
 * JSON line: per window its index, profiles with auxiliary lines, and glass.
 */
#include "cli/CliArgs.h"
#include "cli/CliDatabase.h"
#include "cli/CliIo.h"
#include "cli/Commands.h"
#include "data/BLL.h"
#include "storage/WinOpen.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

QJsonObject LineJson(const TXCSize& line)
{
    // Each field of the line goes under a key of the same name.
    return {
        {QStringLiteral("xcCode"), line.xcCode}, {QStringLiteral("xcName"), line.xcName},
        {QStringLiteral("dbID"), line.dbID},     {QStringLiteral("rjLength"), line.rjLength},
        {QStringLiteral("length"), line.length}, {QStringLiteral("stus"), line.stus},
        {QStringLiteral("agl1"), line.agl1},     {QStringLiteral("agl2"), line.agl2},
        {QStringLiteral("flag"), line.flag},     {QStringLiteral("index"), line.index},
        {QStringLiteral("count"), line.count},   {QStringLiteral("val"), line.val},
    };
}

QJsonObject ElementJson(const TXCSzArr& element)
{
    QJsonObject main = LineJson(element.ZC);
    QJsonArray aux;
    for (const TXCSize& line : element.FC) {
        QJsonObject a = LineJson(line);
        // Auxiliary lines get an empty "aux" array so every profile object has the same shape as a
        // main one.
        a.insert(QStringLiteral("aux"), QJsonArray());
        aux.append(a);
    }
    main.insert(QStringLiteral("aux"), aux);
    return main;
}

QJsonObject PaneJson(const TBoli& pane)
{
    return {
        {QStringLiteral("L"), pane.L},           {QStringLiteral("W"), pane.W},
        {QStringLiteral("rjL"), pane.rjL},       {QStringLiteral("rjW"), pane.rjW},
        {QStringLiteral("wVal"), pane.wVal},     {QStringLiteral("hVal"), pane.hVal},
        {QStringLiteral("index"), pane.index},   {QStringLiteral("flag"), pane.flag},
        {QStringLiteral("cateID"), pane.cateID}, {QStringLiteral("cateName"), pane.cateName},
        {QStringLiteral("ID"), pane.ID},         {QStringLiteral("stus"), pane.stus},
    };
}

} // namespace

int CmdCalc(const QStringList& args)
{
    const CliArgs a(args);
    // Opened before standard input is read, so a bad database fails before the document is
    // touched.
    const TCliDatabase db(a.required(QStringLiteral("db")), TDbAccess::ReadOnly);
    TSysSet sysSet = GetSysSet();
    // An absent option keeps the stored value: "--jqd 3" sets JQD to 3, no --jqd leaves it as
    // GetSysSet gave it.
    sysSet.JQD = a.integer(QStringLiteral("jqd"), sysSet.JQD);
    sysSet.BLJQD = a.integer(QStringLiteral("bljqd"), sysSet.BLJQD);
    TWins wins = LoadWinsXml(ReadDesignDocument());

    QJsonArray windows;
    for (qsizetype i = 0; i < qsizetype(wins.f_wins.size()); ++i) {
        // CalXcSizes fills XCSizes and Bolis on the window itself, which are read right after.
        TWindoor& win = *wins.f_wins[i];
        win.CalXcSizes(sysSet);
        QJsonArray profiles;
        for (const TXCSzArr& element : win.XCSizes)
            profiles.append(ElementJson(element));
        QJsonArray glass;
        for (const TBoli& pane : win.Bolis)
            glass.append(PaneJson(pane));
        // "index" is the window's position in the document.
        windows.append(QJsonObject{{QStringLiteral("index"), int(i)},
                                   {QStringLiteral("profiles"), profiles},
                                   {QStringLiteral("glass"), glass}});
    }
    // Compact JSON plus a newline keeps the whole result on one line.
    WriteStdout(QJsonDocument(QJsonObject{{QStringLiteral("windows"), windows}}).toJson(QJsonDocument::Compact)
                + '\n');
    return 0;
}
