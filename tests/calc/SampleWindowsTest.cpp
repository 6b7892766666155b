/*
 * Builds one database for the whole suite from the application's sample data and built-in frame
 * templates. It composes windows from each series' default schemes and drives the command-line
 * program against that file. The calc test checks every arrangement of both series for known
 * profiles and sample glass. SaveWindowCli checks that save-window stores the window row, the
 * encrypted design and result rows equal to those of an in-process SaveWinResults, and that
 * refused or blocked saves change nothing. Since the file is shared, each SaveWindowCli test works
 * in its own project.
 */
#include "calc/WinResults.h"
#include "design/FrameTemplateSeed.h"
#include "design/SampleData.h"
#include "storage/AesCipher.h"
#include "storage/CipherKeys.h"
#include "storage/WinOpen.h"
#include "storage/WinSave.h"
#include "support/CliRun.h"
#include "support/MessageRecorder.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

using namespace clitest;

namespace {

// Windows made of the sample materials, as the design dialogs would hand the
// default schemes' entries to the model, in a database the application made.
class SampleWindows : public CliTest {
protected:
    // The database is made once per suite. A creation failure is kept in creationError and
    // asserted in every SetUp, so each test stops with that message instead of running against an
    // unusable file.
    static void SetUpTestSuite()
    {
        dir = new QTemporaryDir;
        recorder = new MessageRecorder;
        const QString path = dir->filePath(QStringLiteral("nuvekMC.mdb"));
        creationError = CreateDatabaseFile(path, WithSampleData(BuiltinFrameTemplateSeeder()));
        data = new TsysData(path, recorder);
    }
    static void TearDownTestSuite()
    {
        // The data object is deleted before the recorder it was handed. The temporary directory
        // goes last, because deleting it removes the database file.
        delete data;
        delete recorder;
        delete dir;
    }

    void SetUp() override
    {
        CliTest::SetUp();
        ASSERT_TRUE(creationError.isEmpty()) << creationError.toStdString();
    }

    static QVector<QStringList> Rows(const QString& sql, const QVariantMap& params = {})
    {
        return data->OpenQuery(sql, params).Rows();
    }
    // Returns the first cell of the first row, or an empty string when the query finds nothing.
    static QString Value(const QString& sql, const QVariantMap& params = {}) { return Rows(sql, params).value(0).value(0); }

    static QStringList SeriesIds()
    {
        // Sorted by cateID, so that value(1) in SaveWindowCli always picks the same series.
        QStringList ids;
        for (const QStringList& row : Rows(QStringLiteral("SELECT cateID FROM wdx_scm_xclb ORDER BY cateID")))
            ids << row[0];
        return ids;
    }

    // The default scheme of a component kind for the series, frame template 1
    // (the rectangle) or the sash schemes' gjID 1.
    static QString DefaultScheme(const QString& xlID, int flag)
    {
        // def=100 selects the default scheme, and flag is the component kind as KindOf returns it.
        return Value(QStringLiteral("SELECT tyID FROM wdx_cl_selType WHERE xlID=:xl AND flag=:flag AND gjID=1 AND def=100"),
                     {{QStringLiteral("xl"), xlID}, {QStringLiteral("flag"), flag}});
    }

    // The main entries of one list, in row order, as profile references.
    static TXCS Entries(const QString& tyID, int lbID, double width)
    {
        TXCS list;
        // Only main entries (parID -1) are taken, in shxu order. The width comes from the caller
        // because the query reads none.
        for (const QStringList& row : Rows(QStringLiteral("SELECT ID FROM wdx_cl_sel WHERE tyID=:ty AND lbID=:lb "
                                                          "AND parID=-1 ORDER BY shxu"),
                                           {{QStringLiteral("ty"), tyID}, {QStringLiteral("lb"), lbID}}))
            list.append(TXC{width, row[0]});
        return list;
    }

    // The louvre blade: profile id and width of the single entry.
    static TXCS Blade(const QString& tyID)
    {
        // Reads the entries of lbID 4. Only the first row is used, and the list is empty when the
        // scheme has no such row.
        const QVector<QStringList> rows = Rows(QStringLiteral("SELECT clID,clW FROM wdx_cl_sel WHERE tyID=:ty AND lbID=4"),
                                               {{QStringLiteral("ty"), tyID}});
        return rows.isEmpty() ? TXCS{} : TXCS{TXC{rows[0][1].toDouble(), rows[0][0]}};
    }

    static TShSh Screen(const QString& tyID)
    {
        const TXCS rows = Entries(tyID, 3, 40);
        // A slot the scheme leaves unfilled gets id -1 and width 0, so the screen always has four
        // entries.
        const TXC none{0, QStringLiteral("-1")};
        return {rows.value(0, none), rows.value(1, none), rows.value(2, none), rows.value(3, none)};
    }

    static TFaBolis Glass(const QString& tyID)
    {
        TFaBolis glass;
        // shuX is turned into the pane letter by thirds: 0 to 2 give A and 3 to 5 give B. Ordering
        // by shuX keeps the layers of one letter in sequence.
        for (const QStringList& row : Rows(QStringLiteral("SELECT ID,cateID,shuX FROM wdx_cl_boli WHERE tyID=:ty "
                                                          "ORDER BY shuX"),
                                           {{QStringLiteral("ty"), tyID}}))
            glass.append(TFaBoli{row[0], QString(QChar(u'A' + row[2].toInt() / 3)), row[1], {}});
        return glass;
    }

    // The component kind whose dialog offers the arrangement.
    static int KindOf(TShanType type)
    {
        // A type the switch does not list returns 0, and AddGroup's assertion then reports that
        // kind.
        switch (type) {
        case GD:
            return 2;
        case LPK: case RPK: case TPK: case BPK: case ZPK: case LTPK: case RTPK:
            return 3;
        case PKLT: case PKRT:
            return 4;
        case PK2T:
            return 5;
        case PK2:
            return 6;
        case TL2:
            return 7;
        case TL3: case TL3DF:
            return 8;
        case TL4:
            return 9;
        case TBTL:
            return 10;
        case BYH: case BYS:
            return 11;
        }
        return 0;
    }

    static void AddGroup(TWindoor& win, TShanType type, int region, const QString& xlID)
    {
        // The ASSERTs here end only this helper. Window still returns, with the failure recorded
        // against the test.
        const QString tyID = DefaultScheme(xlID, KindOf(type));
        ASSERT_FALSE(tyID.isEmpty()) << "kind " << KindOf(type);
        // Fixed glazing takes no sash bars and only the first four beads, while an opening group
        // takes every bead of its list. Each group is built at a ratio of 0.5.
        const bool fixed = type == GD;
        const TXCS beads = Entries(tyID, 2, 20);
        const bool added = win.AddShan({type, 0.5}, fixed ? TXCS{} : Entries(tyID, 1, 60), Entries(tyID, 5, 60),
                                       fixed ? beads.mid(0, 4) : beads, Blade(tyID), region, Screen(tyID),
                                       Glass(tyID));
        ASSERT_TRUE(added) << "arrangement " << type;
    }

    // A 2400 × 1500 window of the series divided at 1200: the arrangement on
    // the left, fixed glazing on the right.
    static TWindoor Window(const QString& xlID, TShanType type)
    {
        TWindoor win;
        win.f_W = 2400;
        win.f_H = 1500;
        win.f_XlID = xlID;
        win.f_wkID = QStringLiteral("1");
        // The rectangle's frame scheme is expected to list four bars.
        const TXCS frame = Entries(DefaultScheme(xlID, 1), 1, 60);
        EXPECT_EQ(frame.size(), 4);
        win.CreateWK(MakeRectRegion(0, 0, 2400, 1500), frame);
        // A vertical bar at x 1200, whose end point lies far past the 1500 mm height. Region 1
        // then takes the fixed glazing and region 0 takes the arrangement.
        win.AddTing(1200, 0, 1200, 1000000, Entries(DefaultScheme(xlID, 101), 1, 60).value(0), 0, false);
        AddGroup(win, GD, 1, xlID);
        AddGroup(win, type, 0, xlID);
        return win;
    }

    // Returns the smallest fjID among the hardware sets of the sample data.
    static QString SampleHardwareSet() { return Value(QStringLiteral("SELECT Min(fjID) FROM wdx_dsgn_wujPtCate")); }

    static CliRun Run(const QStringList& args, const QString& document)
    {
        // Every run points --db at the suite's file, and the document is passed as UTF-8 bytes.
        return RunCli(args + QStringList{QStringLiteral("--db"), data->DatabasePath()}, document.toUtf8());
    }

    static QTemporaryDir* dir;
    static MessageRecorder* recorder;
    static TsysData* data;
    static QString creationError;
};

QTemporaryDir* SampleWindows::dir = nullptr;
MessageRecorder* SampleWindows::recorder = nullptr;
TsysData* SampleWindows::data = nullptr;
QString SampleWindows::creationError;

// Checks one profile line of calc's JSON output: it must have a code, and neither its code nor its
// name may contain 未找到.
void ExpectKnownCode(const QJsonObject& line)
{
    const QString code = line[QStringLiteral("xcCode")].toString();
    EXPECT_FALSE(code.isEmpty());
    EXPECT_FALSE(code.contains(QStringLiteral("未找到"))) << line[QStringLiteral("dbID")].toString().toStdString();
    EXPECT_FALSE(line[QStringLiteral("xcName")].toString().contains(QStringLiteral("未找到")));
}

TEST_F(SampleWindows, EveryArrangementOfBothSeriesCalculatesWithKnownProfilesAndItsGlass)
{
    // Panes of the arrangement's region; the fixed glazing adds one.
    const struct {
        TShanType type;
        int panes;
    } cases[] = {
        {GD, 1},   {PK2, 2},  {LPK, 1},  {RPK, 1},  {TPK, 1},  {BPK, 1},   {LTPK, 1},
        {RTPK, 1}, {ZPK, 1},  {TL2, 2},  {TL3, 3},  {TL4, 4},  {TBTL, 2},  {BYH, 0},
        {BYS, 0},  {PKLT, 2}, {PKRT, 2}, {PK2T, 4}, {TL3DF, 3},
    };
    const QStringList series = SeriesIds();
    // The sample data is expected to hold exactly two series.
    ASSERT_EQ(series.size(), 2);
    for (const QString& xlID : series) {
        for (const auto& c : cases) {
            SCOPED_TRACE(QStringLiteral("series %1 arrangement %2").arg(xlID).arg(int(c.type)).toStdString());
            // The window reaches calc as a design document, and only the first window of the JSON
            // output is read.
            const CliRun run = Run({QStringLiteral("calc")}, WinsToXml(WrapWindoor(Window(xlID, c.type))));
            ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
            const QJsonObject win =
                QJsonDocument::fromJson(run.out).object()[QStringLiteral("windows")].toArray()[0].toObject();
            const QJsonArray profiles = win[QStringLiteral("profiles")].toArray();
            EXPECT_GT(profiles.size(), 5) << "frame bars, mullion and the arrangement's bars";
            for (const QJsonValue& element : profiles) {
                ExpectKnownCode(element.toObject());
                for (const QJsonValue& aux : element.toObject()[QStringLiteral("aux")].toArray())
                    ExpectKnownCode(aux.toObject());
            }
            const QJsonArray glass = win[QStringLiteral("glass")].toArray();
            EXPECT_EQ(glass.size(), c.panes + 1);
            for (const QJsonValue& pane : glass) {
                const QJsonObject p = pane.toObject();
                // Each pane must be over 100 mm both ways, and its glass category's name must
                // start with 示例.
                EXPECT_GT(p[QStringLiteral("L")].toString().toDouble(), 100);
                EXPECT_GT(p[QStringLiteral("W")].toString().toDouble(), 100);
                EXPECT_TRUE(Value(QStringLiteral("SELECT cateName FROM wdx_scm_boliCate WHERE cateID=:id"),
                                  {{QStringLiteral("id"), p[QStringLiteral("cateID")].toString()}})
                                .startsWith(QStringLiteral("示例")));
            }
        }
    }
}

// Saving through the command line, then reading the project tables back.
class SaveWindowCli : public SampleWindows {
protected:
    void SetUp() override
    {
        SampleWindows::SetUp();
        // Each test saves into a fresh project (p1, p2 and so on), because the database and all
        // rows written by earlier tests are shared across the suite.
        proID = QStringLiteral("p%1").arg(++projects);
        data->SetCommonSql(QStringLiteral("INSERT INTO wdx_Project(proID,proName) VALUES(:proID,'示例工程')"));
        data->SetCommonParam(QStringLiteral("proID"), proID);
        ASSERT_TRUE(data->ExecCommon());
        // Uses the second series with a PKLT arrangement, serialised once as the document every
        // save sends unless a test passes another.
        xlID = SeriesIds().value(1);
        wins = WrapWindoor(Window(xlID, PKLT));
        document = WinsToXml(wins);
    }

    CliRun Save(const QStringList& options, const QString& doc = {})
    {
        // A null doc means the fixture's document, while an empty but non-null string would be
        // sent as it is.
        return Run(QStringList{QStringLiteral("save-window"), QStringLiteral("--project"), proID} + options,
                   doc.isNull() ? document : doc);
    }

    // The result rows of a window without its id, in the order written.
    static QVector<QStringList> Results(const QString& winID)
    {
        QVector<QStringList> rows;
        // The winID column is left out so that rows of different windows can be compared. The
        // leading tag tells the three tables apart.
        for (const char* sql : {"SELECT 'cl',proID,clID,clCode,clName,length,clCount,Angl1,Angl2 FROM wdx_dsgn_ProCl",
                                "SELECT 'bl',proID,blID,length,width,blCount,cateType,polPs,flag FROM wdx_dsgn_ProBls",
                                "SELECT 'pj',proID,wjID,pjCount FROM wdx_dsgn_ProPJ"})
            rows += Rows(QLatin1String(sql) + QStringLiteral(" WHERE winID=:w ORDER BY rowid"),
                         {{QStringLiteral("w"), winID}});
        return rows;
    }

    // What SaveWinResults writes for the document with hardware set `pjID`.
    QVector<QStringList> Expected(const QString& pjID, const QString& count)
    {
        // Runs SaveWinResults in this process on a parsed copy under a reference winID and reads
        // its rows. It then deletes them, so a second call in the same test starts from nothing.
        TWins copy = LoadWinsXml(document);
        copy.f_pjID = pjID;
        const QString reference = QStringLiteral("reference-") + proID;
        EXPECT_TRUE(SaveWinResults(copy, proID, reference, count));
        const QVector<QStringList> rows = Results(reference);
        for (const char* table : {"wdx_dsgn_ProCl", "wdx_dsgn_ProBls", "wdx_dsgn_ProPJ"}) {
            data->SetCommonSql(QStringLiteral("DELETE FROM %1 WHERE winID=:w").arg(QLatin1String(table)));
            data->SetCommonParam(QStringLiteral("w"), reference);
            EXPECT_TRUE(data->ExecCommon());
        }
        return rows;
    }

    QVector<QStringList> WindowRows()
    {
        return Rows(QStringLiteral("SELECT winID,chjID,xlID,xlName,winCode,winCount,Width,Height,BeiZhu "
                                   "FROM wdx_dsgn_ProWins WHERE proID=:p ORDER BY winID"),
                    {{QStringLiteral("p"), proID}});
    }

    // save-window and library-add print the new id as their output.
    static QString Printed(const CliRun& run) { return QString::fromUtf8(run.out).trimmed(); }

    static int projects;
    QString proID;
    QString xlID;
    TWins wins;
    QString document;
};

int SaveWindowCli::projects = 0;

TEST_F(SaveWindowCli, StoresTheWindowTypeWithTheRowsOfItsResults)
{
    const QString set = SampleHardwareSet();
    const CliRun run = Save({QStringLiteral("--code"), QStringLiteral("C1"), QStringLiteral("--count"),
                             QStringLiteral("3"), QStringLiteral("--set"), set, QStringLiteral("--remark"),
                             QStringLiteral(" 客厅 ")});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QString winID = Printed(run);
    EXPECT_EQ(winID.size(), 13);
    EXPECT_TRUE(winID.endsWith(QLatin1Char('0')));

    const QString supplier = Value(QStringLiteral("SELECT supID FROM wdx_scm_xclb WHERE cateID=:id"),
                                   {{QStringLiteral("id"), xlID}});
    const QString seriesName = Value(QStringLiteral("SELECT cateName FROM wdx_scm_xclb WHERE cateID=:id"),
                                     {{QStringLiteral("id"), xlID}});
    // chjID holds the series' supplier, and the remark is stored with its surrounding spaces
    // trimmed.
    EXPECT_EQ(WindowRows(), (QVector<QStringList>{{winID, supplier, xlID, seriesName, "C1", "3", "2400", "1500",
                                                   "客厅"}}));
    const QVector<QStringList> results = Results(winID);
    // The program's rows must match what SaveWinResults writes in-process for the same set and
    // count.
    EXPECT_EQ(results, Expected(set, QStringLiteral("3")));
    EXPECT_TRUE(std::any_of(results.begin(), results.end(), [](const QStringList& r) { return r[0] == "pj"; }))
        << "the sample set's hardware";

    // The stored document is the window with the chosen set.
    const QString stored = Value(QStringLiteral("SELECT winPath FROM wdx_dsgn_ProWins WHERE winID=:w"),
                                 {{QStringLiteral("w"), winID}});
    TWins expected = wins;
    expected.f_pjID = set;
    // winPath holds the design encrypted with the design key. Decrypted, it must equal the window
    // with the chosen set.
    EXPECT_TRUE(LoadWinsXml(AesDecryptHex(stored, DefaultCipherKeys().designKey)) == LoadWinsXml(WinsToXml(expected)));
}

TEST_F(SaveWindowCli, ResavingReplacesTheRowsAndKeepsTheSeries)
{
    const CliRun first = Save({QStringLiteral("--code"), QStringLiteral("C1"), QStringLiteral("--count"),
                               QStringLiteral("2"), QStringLiteral("--set"), SampleHardwareSet()});
    ASSERT_EQ(first.exitCode, 0) << first.err.toStdString();
    const QString winID = Printed(first);
    const QVector<QStringList> before = WindowRows();

    // The same window again under a new code and count, sent enciphered.
    const QString cipher = SaveWinsXml(wins, DefaultCipherKeys());
    // Saving twice over the same id must leave one window row and one set of result rows, with the
    // id unchanged.
    for (int i = 0; i < 2; ++i) {
        const CliRun again = Save({QStringLiteral("--win"), winID, QStringLiteral("--code"), QStringLiteral("C2"),
                                   QStringLiteral("--count"), QStringLiteral("5"), QStringLiteral("--set"),
                                   SampleHardwareSet()},
                                  cipher);
        ASSERT_EQ(again.exitCode, 0) << again.err.toStdString();
        EXPECT_EQ(Printed(again), winID);
    }
    QStringList changed = before[0];
    changed[4] = QStringLiteral("C2");
    changed[5] = QStringLiteral("5");
    // No --remark was given this time, so the remark column becomes empty.
    changed[8] = QString();
    EXPECT_EQ(WindowRows(), QVector<QStringList>{changed});
    EXPECT_EQ(Results(winID), Expected(SampleHardwareSet(), QStringLiteral("5")));
}

// A document without a hardware set, saved again over a window type that
// has one: the hardware rows used to vanish without a word.
TEST_F(SaveWindowCli, ResavingWithoutASetKeepsTheStoredSet)
{
    const QString set = SampleHardwareSet();
    const CliRun first = Save({QStringLiteral("--code"), QStringLiteral("C1"), QStringLiteral("--count"),
                               QStringLiteral("2"), QStringLiteral("--set"), set});
    ASSERT_EQ(first.exitCode, 0) << first.err.toStdString();
    const QString winID = Printed(first);
    ASSERT_TRUE(wins.f_pjID.isEmpty());
    // Reads the hardware set back from the window's stored, decrypted design.
    const auto storedSet = [&] {
        return LoadWinsXml(AesDecryptHex(Value(QStringLiteral("SELECT winPath FROM wdx_dsgn_ProWins WHERE winID=:w"),
                                               {{QStringLiteral("w"), winID}}),
                                         DefaultCipherKeys().designKey))
            .f_pjID;
    };

    // Holds the rows written with the set, and the same rows without the pj lines that the set
    // contributes.
    const QVector<QStringList> withSet = Expected(set, QStringLiteral("3"));
    QVector<QStringList> withoutSet;
    std::copy_if(withSet.begin(), withSet.end(), std::back_inserter(withoutSet),
                 [](const QStringList& r) { return r[0] != "pj"; });
    ASSERT_LT(withoutSet.size(), withSet.size()) << "the sample set's hardware";

    // The cases run in order on the same window. The first keeps the set from the first save, the
    // second clears it, and the third, with nothing stored, keeps no set.
    const struct {
        const char* name;
        QStringList options;
        QString set;
    } cases[] = {
        {"no --set keeps the stored set", {}, set},
        {"an empty --set drops it", {"--set", ""}, ""},
        {"no --set keeps no set", {}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const CliRun again = Save(QStringList{"--win", winID, "--code", "C1", "--count", "3"} + c.options);
        ASSERT_EQ(again.exitCode, 0) << again.err.toStdString();
        EXPECT_EQ(storedSet(), c.set);
        EXPECT_EQ(Results(winID), c.set.isEmpty() ? withoutSet : withSet);
    }

    // A stored design that cannot be read leaves nothing to keep: refused.
    Save({"--win", winID, "--code", "C1", "--count", "2", "--set", set});
    data->SetCommonSql(QStringLiteral("UPDATE wdx_dsgn_ProWins SET winPath='00' WHERE winID=:w"));
    data->SetCommonParam(QStringLiteral("w"), winID);
    ASSERT_TRUE(data->ExecCommon());
    const QVector<QStringList> results = Results(winID);
    // Without --set the stored set cannot be read, so the save is refused with a message naming
    // --set. The result rows stay as they were.
    const CliRun refused = Save({"--win", winID, "--code", "C1", "--count", "3"});
    ExpectOneLineFailure(refused);
    EXPECT_TRUE(refused.err.contains("--set")) << refused.err.toStdString();
    EXPECT_EQ(Results(winID), results);
}

TEST_F(SaveWindowCli, RefusedSavesStoreNothing)
{
    const CliRun stored = Save({QStringLiteral("--code"), QStringLiteral("C1"), QStringLiteral("--count"),
                                QStringLiteral("2")});
    ASSERT_EQ(stored.exitCode, 0) << stored.err.toStdString();
    const QString winID = Printed(stored);
    const QVector<QStringList> windows = WindowRows();
    const QVector<QStringList> results = Results(winID);

    // Uses a series id that is absent from the sample data.
    TWins noSeries = wins;
    noSeries.f_wins.front()->f_XlID = QStringLiteral("4711");
    const struct {
        const char* name;
        QStringList options;
        QString doc;
    } cases[] = {
        {"unknown project", {"--code", "C", "--count", "1", "--project", "nobody"}, {}},
        {"count not whole", {"--code", "C", "--count", "1.5"}, {}},
        {"count missing", {"--code", "C"}, {}},
        {"not a design document", {"--code", "C", "--count", "1"}, QStringLiteral("<wins>")},
        {"unknown series", {"--code", "C", "--count", "1"}, WinsToXml(noSeries)},
        {"window of no such id", {"--code", "C", "--count", "1", "--win", "2601010000000"}, {}},
    };
    // Each refusal must print one error line and leave both the project's windows and the stored
    // results unchanged.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectOneLineFailure(Save(c.options, c.doc));
        EXPECT_EQ(WindowRows(), windows);
        EXPECT_EQ(Results(winID), results);
    }
    EXPECT_EQ(Value(QStringLiteral("SELECT Count(*) FROM wdx_dsgn_ProWins WHERE proID='nobody'")), "0");
    // A database path that does not exist is refused without the file being created.
    ExpectOneLineFailure(RunCli({QStringLiteral("save-window"), QStringLiteral("--db"), dir->filePath("none.mdb"),
                                 QStringLiteral("--project"), proID, QStringLiteral("--code"), QStringLiteral("C"),
                                 QStringLiteral("--count"), QStringLiteral("1")},
                                document.toUtf8()));
    EXPECT_FALSE(QFileInfo::exists(dir->filePath("none.mdb")));
}

// Another program holding the write lock past the wait: the one line names
// the cause, and nothing is stored.
TEST_F(SaveWindowCli, ASaveBlockedByAnotherProgramSaysTheDatabaseIsInUse)
{
    const QVector<QStringList> windows = WindowRows();
    {
        // A second connection under its own name opens the same file and takes the write lock with
        // BEGIN IMMEDIATE.
        QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("holder"));
        other.setDatabaseName(data->DatabasePath());
        ASSERT_TRUE(other.open());
        QSqlQuery hold(other);
        ASSERT_TRUE(hold.exec(QStringLiteral("BEGIN IMMEDIATE")));
        const CliRun run = Save({QStringLiteral("--code"), QStringLiteral("C9"), QStringLiteral("--count"),
                                 QStringLiteral("1")});
        ExpectOneLineFailure(run);
        EXPECT_TRUE(run.err.contains("the database is in use by another program")) << run.err.toStdString();
        // The lock is released and the connection closed inside the block, so no QSqlDatabase of
        // that name is alive when removeDatabase runs.
        hold.exec(QStringLiteral("ROLLBACK"));
        other.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("holder"));
    EXPECT_EQ(WindowRows(), windows);
}

TEST_F(SaveWindowCli, LibraryWindowsKeepTheirFrameTemplate)
{
    // The name is stored trimmed, with the series as cateID and the design encrypted in tkPath.
    const CliRun run = Run({QStringLiteral("library-add"), QStringLiteral("--name"), QStringLiteral(" 示例窗 ")},
                           document);
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QVector<QStringList> rows = Rows(QStringLiteral("SELECT tkName,cateID,tkPath,wkPath FROM wdx_dsgn_TkWins "
                                                          "WHERE tkID=:id"),
                                           {{QStringLiteral("id"), Printed(run)}});
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0][0], "示例窗");
    EXPECT_EQ(rows[0][1], xlID);
    EXPECT_TRUE(LoadWinsXml(AesDecryptHex(rows[0][2], DefaultCipherKeys().designKey)) == wins);
    // wkPath copies the GJPath of frame template 1, which is the window's f_wkID.
    EXPECT_EQ(rows[0][3], Value(QStringLiteral("SELECT GJPath FROM wdx_dsgn_Tkdy WHERE GJID=1")));
    EXPECT_FALSE(rows[0][3].isEmpty());

    TWins noTemplate = wins;
    // An unknown frame template and a blank name are both refused, and the library's row count
    // stays the same.
    noTemplate.f_wins.front()->f_wkID = QStringLiteral("999");
    const QString count = Value(QStringLiteral("SELECT Count(*) FROM wdx_dsgn_TkWins"));
    ExpectOneLineFailure(Run({QStringLiteral("library-add"), QStringLiteral("--name"), QStringLiteral("窗")},
                             WinsToXml(noTemplate)));
    ExpectOneLineFailure(Run({QStringLiteral("library-add"), QStringLiteral("--name"), QStringLiteral(" ")}, document));
    EXPECT_EQ(Value(QStringLiteral("SELECT Count(*) FROM wdx_dsgn_TkWins")), count);
}

} // namespace
