/*
 * Runs the command-line calculator as a separate process on design documents and checks its JSON
 * output. Calc passes the calc subcommand, the fixture's database and any options, with the
 * document on standard input. Windows insists on exit code 0 and a trailing newline, then returns
 * the "windows" array. The tests cover the fields of profile lines and panes, precisions taken
 * from the database or from options, composites given as plain or enciphered XML, and inputs the
 * tool must refuse without writing anything.
 */
#include "SchemeFixture.h"
#include "storage/CipherKeys.h"
#include "storage/WinSave.h"

#include "support/CliRun.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

using namespace clitest;

namespace {

class CalcCli : public SchemeFixture {
protected:
    // Every case spawns the executable, so a missing binary fails the test up front with the path
    // to build.
    void SetUp() override
    {
        SchemeFixture::SetUp();
        if (!QFileInfo(CliPath()).isExecutable())
            FAIL() << "build the nuvek-cli target first: " << CliPath().toStdString();
    }

    CliRun Calc(const QString& document, const QStringList& options = {})
    {
        // The document goes to standard input as UTF-8.
        return RunCli(QStringList{QStringLiteral("calc"), QStringLiteral("--db"), t.db->DatabasePath()} + options,
                      document.toUtf8());
    }

    // The parsed output of a successful run.
    QJsonArray Windows(const QString& document, const QStringList& options = {})
    {
        const CliRun run = Calc(document, options);
        EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
        EXPECT_TRUE(run.out.endsWith('\n'));
        // Output that does not parse gives an empty array, which the size assertions then catch.
        return QJsonDocument::fromJson(run.out).object().value(QStringLiteral("windows")).toArray();
    }

    // QJsonObject keys come back sorted, which is why every expected key list is alphabetical.
    static QStringList Keys(const QJsonValue& v) { return v.toObject().keys(); }
};

// A 1500 × 1200 window: fixed glazing behind beads.
TWindoor FixedWindow(const QString& frame, const QString& bead, const QString& rule, const QString& kind,
                     double width = 1500)
{
    // A 60 mm frame of `frame` around one fixed pane (GD) held by four 20 mm beads, with a single
    // glass rule.
    TWindoor win = FramedWindow(width, 1200, TXC{60, frame});
    win.AddShan({GD, 0.5}, {}, {}, TXCS(4, TXC{20, bead}), {}, 0, {},
                {TFaBoli{rule, QStringLiteral("A"), kind, {}}});
    return win;
}

TEST_F(CalcCli, PrintsTheLinesAndPanesWithTheirFields)
{
    const QString frame = MainEntry(QStringLiteral("K60"), 2);
    // FA is an auxiliary of the frame entry with 1300 as its threshold, so the 1500 mm bars get it
    // while the 1200 mm bars do not.
    const QString aux = Entry(Profile(QStringLiteral("FA"), QStringLiteral("加强钢"), 1300, 2), 1, frame);
    const QString bead = MainEntry(QStringLiteral("Y20"));
    const QString kind = GlassKind(QStringLiteral("白玻"));
    // The pane's sizes are the rough sizes plus these values: 1380 − 3 = 1377 and 1080 − 4 = 1076.
    const QString rule = GlassRule(kind, -3, -4, QStringLiteral("√"));

    const QJsonArray windows = Windows(WinsToXml(WrapWindoor(FixedWindow(frame, bead, rule, kind))));
    ASSERT_EQ(windows.size(), 1);
    const QJsonObject win = windows[0].toObject();
    EXPECT_EQ(Keys(win), (QStringList{"glass", "index", "profiles"}));
    EXPECT_EQ(win[QStringLiteral("index")], 0);

    const QJsonArray profiles = win[QStringLiteral("profiles")].toArray();
    // Eight lines: the four frame bars, then the four beads, the first of which sits at index 4.
    ASSERT_EQ(profiles.size(), 8);
    const QStringList lineKeys{"agl1", "agl2", "aux",   "count",  "dbID", "flag", "index",
                               "length", "rjLength", "stus", "val", "xcCode", "xcName"};
    for (const QJsonValue& line : profiles)
        EXPECT_EQ(Keys(line), lineKeys);

    // The bottom bar: 1500 mm with its auxiliary profile.
    const QJsonObject bottom = profiles[1].toObject();
    EXPECT_EQ(bottom["xcCode"], "K60");
    EXPECT_EQ(bottom["xcName"], "K60名");
    EXPECT_EQ(bottom["dbID"], frame);
    // rjLength is the rough length as text, while length is the cut length, 2 mm more here.
    EXPECT_EQ(bottom["rjLength"], "1500.0") << "text as held";
    EXPECT_EQ(bottom["length"], "1502");
    EXPECT_EQ(bottom["stus"], "");
    EXPECT_NEAR(bottom["agl1"].toDouble(), 45, 1e-9);
    EXPECT_TRUE(bottom["agl2"].isDouble());
    EXPECT_EQ(bottom["flag"], "WK");
    EXPECT_EQ(bottom["index"], 1);
    EXPECT_EQ(bottom["count"], 1);
    EXPECT_EQ(bottom["val"], 2);
    const QJsonArray auxLines = bottom["aux"].toArray();
    ASSERT_EQ(auxLines.size(), 1);
    EXPECT_EQ(Keys(auxLines[0]), lineKeys);
    const QJsonObject a = auxLines[0].toObject();
    EXPECT_EQ(a["dbID"], aux);
    EXPECT_EQ(a["rjLength"], "1500");
    EXPECT_EQ(a["length"], "1501");
    EXPECT_EQ(a["count"], 2);
    EXPECT_EQ(a["flag"], "FC");
    EXPECT_EQ(a["index"], -1);
    EXPECT_TRUE(a["aux"].toArray().isEmpty());
    EXPECT_TRUE(profiles[0].toObject()["aux"].toArray().isEmpty()) << "1200 mm is below the minimum";
    EXPECT_EQ(profiles[4].toObject()["flag"], "YT");

    const QJsonArray glass = win[QStringLiteral("glass")].toArray();
    ASSERT_EQ(glass.size(), 1);
    EXPECT_EQ(glass[0].toObject(), (QJsonObject{{"L", "1377"},  {"W", "1076"},   {"rjL", "1380"}, {"rjW", "1080"},
                                                {"wVal", "-3"}, {"hVal", "-4"},  {"index", 0},    {"flag", "BL"},
                                                {"cateID", kind}, {"cateName", ""}, {"ID", rule}, {"stus", "√"}}));
}

TEST_F(CalcCli, PrecisionsFromTheDatabaseUnlessGiven)
{
    const QString frame = MainEntry(QStringLiteral("K60"));
    const QString bead = MainEntry(QStringLiteral("Y20"));
    const QString kind = GlassKind(QStringLiteral("白玻"));
    // The pane's height works out to 1080 + 0.25 = 1080.25, so the pane precision shows whether it
    // is rounded or kept to one decimal.
    const QString rule = GlassRule(kind, 0, 0.25);
    const QString document = WinsToXml(WrapWindoor(FixedWindow(frame, bead, rule, kind, 1500.6)));
    const struct {
        int jqd;
        int bljqd;
        QStringList options;
        const char* bottom;
        const char* paneHeight;
    } cases[] = {
        {0, 1, {}, "1500.6", "1080"},
        {2, 0, {}, "1500", "1080.3"},
        {2, 0, {"--jqd", "1", "--bljqd", "2"}, "1501", "1080"},
        {0, 1, {"--jqd", "0"}, "1500.6", "1080"},
    };
    for (const auto& c : cases) {
        // Writes jqd and bljqd into the database before each run.
        Precision(c.jqd, c.bljqd);
        const QJsonArray windows = Windows(document, c.options);
        ASSERT_EQ(windows.size(), 1);
        const QJsonObject win = windows[0].toObject();
        EXPECT_EQ(win["profiles"].toArray()[1].toObject()["rjLength"], c.bottom) << c.options.join(' ').toStdString();
        EXPECT_EQ(win["glass"].toArray()[0].toObject()["W"], c.paneHeight) << c.options.join(' ').toStdString();
    }
}

TEST_F(CalcCli, EveryWindowOfACompositeFromPlainOrCipherText)
{
    const TArrangementScheme s = ArrangementScheme();
    TWins wins;
    // Two 2400 mm windows side by side make up a 4800 × 1500 composite.
    wins.f_width = wins.f_endX = 4800;
    wins.f_height = wins.f_endY = 1500;
    wins.Add({false, 0, 0, 2400, 1500});
    wins.Add({false, 2400, 0, 4800, 1500});
    const TShanType types[] = {TL2, PKLT};
    for (int i = 0; i < 2; ++i) {
        wins.f_Index = i;
        TWindoor win = ArrangementWindow(types[i], s, i == 1);
        win.f_Index = i;
        wins.AddWin(win);
    }
    const QJsonArray plain = Windows(WinsToXml(wins));
    // The enciphered document, under the default keys, must print exactly what the plain one
    // prints.
    EXPECT_EQ(Windows(SaveWinsXml(wins, DefaultCipherKeys())), plain);
    ASSERT_EQ(plain.size(), 2);
    for (int i = 0; i < 2; ++i) {
        TWindoor win = ArrangementWindow(types[i], s, i == 1);
        // The expected lines are computed in-process on a fresh copy of the same window and
        // compared as "flag dbID rjLength count" strings.
        win.CalXcSizes();
        const QJsonObject out = plain[i].toObject();
        EXPECT_EQ(out["index"], i);
        QStringList expected;
        for (const TXCSize& line : MainLines(win))
            expected << line.flag + ' ' + line.dbID + ' ' + line.rjLength + ' ' + QString::number(line.count);
        QStringList printed;
        for (const QJsonValue& v : out["profiles"].toArray()) {
            const QJsonObject line = v.toObject();
            printed << line["flag"].toString() + ' ' + line["dbID"].toString() + ' ' + line["rjLength"].toString()
                           + ' ' + QString::number(line["count"].toDouble());
        }
        EXPECT_EQ(printed, expected) << types[i];
        QStringList panes;
        for (const TBoli& pane : win.Bolis)
            panes << pane.ID + ' ' + pane.L + ' ' + pane.W;
        QStringList printedPanes;
        for (const QJsonValue& v : out["glass"].toArray())
            printedPanes << v["ID"].toString() + ' ' + v["L"].toString() + ' ' + v["W"].toString();
        EXPECT_EQ(printedPanes, panes) << types[i];
    }
}

TEST_F(CalcCli, RefusesWhatItCannotRead)
{
    const QString document = WinsToXml(WrapWindoor(FramedWindow(1000, 1000, TXC{60, QStringLiteral("1")})));
    // A text file and an empty file stand in for databases the tool must refuse.
    QFile text(t.dir.filePath(QStringLiteral("notes.txt")));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("these are notes, not a database\n");
    text.close();
    QFile empty(t.dir.filePath(QStringLiteral("empty.mdb")));
    ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
    empty.close();
    const struct {
        const char* name;
        QStringList args;
        QByteArray input;
    } cases[] = {
        {"no database option", {"calc"}, document.toUtf8()},
        {"missing database", {"calc", "--db", t.dir.filePath("missing.mdb")}, document.toUtf8()},
        {"not a database", {"calc", "--db", text.fileName()}, document.toUtf8()},
        {"empty file", {"calc", "--db", empty.fileName()}, document.toUtf8()},
        {"precision not a number", {"calc", "--db", t.db->DatabasePath(), "--jqd", "one"}, document.toUtf8()},
        {"not a design document", {"calc", "--db", t.db->DatabasePath()}, "<wins>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectOneLineFailure(RunCli(c.args, c.input));
    }
    // The run must not create the missing database file.
    EXPECT_FALSE(QFileInfo::exists(t.dir.filePath("missing.mdb")));
    EXPECT_EQ(QFileInfo(empty.fileName()).size(), 0) << "a read must not write a schema";
}

} // namespace
