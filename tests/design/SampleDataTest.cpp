/*
 * Checks the sample data a new database receives after the built-in frame templates. A single
 * TsysData per suite is created in a temporary directory with WithSampleData wrapped around the
 * template seeder, and the fixture tests read it through Query and Value. They cover sample names,
 * profile rows, glass sheets and hardware, the default schemes TClOpt loads for every component
 * kind of both series, and the consistency of scheme entries. Two further tests make their own
 * databases. One shows that unreadable templates make CreateDatabaseFile fail and leave no file;
 * the other runs the init command with and without --empty.
 */
#include "calc/ComponentKinds.h"
#include "calc/UNuvekClOpt.h"
#include "data/BLL.h"
#include "data/DatabaseFile.h"
#include "design/FrameTemplate.h"
#include "design/SampleData.h"
#include "design/FrameTemplateSeed.h"
#include "support/CliRun.h"
#include "support/MessageRecorder.h"

#include <QFileInfo>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <ostream>

// Lets gtest print QString values in failure messages as quoted text.
static void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

namespace {

// A new database as the application makes it: templates, then the sample.
class SampleDataTest : public ::testing::Test {
protected:
    // The database is built once for the whole suite, so every test sees the same rows. A test
    // that changed them would affect the tests after it.
    static void SetUpTestSuite()
    {
        dir = new QTemporaryDir;
        recorder = new MessageRecorder;
        // Messages raised while the database is created go to the recorder; the first test expects
        // no info messages among them.
        data = new TsysData(dir->filePath(QStringLiteral("nuvekMC.mdb")), recorder,
                            WithSampleData(BuiltinFrameTemplateSeeder()));
    }
    static void TearDownTestSuite()
    {
        // Deleted in reverse order of creation: the database first, then the recorder it reports
        // to, then the directory that holds its file.
        delete data;
        delete recorder;
        delete dir;
    }

    static TResultSet Query(const QString& sql) { return data->OpenQuery(sql); }
    // Returns the first column of the first row. Counts and single lookups are therefore compared
    // as strings such as "0" or "100".
    static QString Value(const QString& sql) { return Query(sql).Value(0, 0); }

    // Template id -> number of frame sides.
    static QVector<QPair<QString, int>> Templates()
    {
        const TResultSet rs = Query(QStringLiteral("SELECT GJID,GJPath FROM wdx_dsgn_Tkdy ORDER BY GJID"));
        QVector<QPair<QString, int>> templates;
        for (const QStringList& row : rs.Rows()) {
            // Each stored template is decrypted with the default keys and read at scale 1 without
            // offsets. Only lines with IsHas count, so an outline of four drawn lines gives 4.
            const TFrame frame = ReadFrameTemplate(DecodeFrameTemplate(row[1], DefaultCipherKeys()), 1, 0, 0);
            int sides = 0;
            for (const TLine& line : frame.Region())
                sides += line.IsHas ? 1 : 0;
            templates.append({row[0], sides});
        }
        return templates;
    }

    static QTemporaryDir* dir;
    static MessageRecorder* recorder;
    static TsysData* data;
};

QTemporaryDir* SampleDataTest::dir = nullptr;
MessageRecorder* SampleDataTest::recorder = nullptr;
TsysData* SampleDataTest::data = nullptr;

TEST_F(SampleDataTest, SupplierSeriesAndEverythingSampleIsNamedAsSuch)
{
    QStringList supIds, supNames, ids, names;
    // The two lists run in parallel. value(0) stays in range even if no supplier was found.
    FillSupplierLists(supIds, supNames);
    EXPECT_EQ(supNames, (QStringList{"示例型材厂"}));
    FillSeriesLists(ids, names, supIds.value(0));
    EXPECT_EQ(names, (QStringList{"示例60平开系列", "示例90推拉系列"}));

    // Each query lists the names of one sample table. Every table must have rows, and every name
    // must carry the sample prefix.
    const char* namesOf[] = {
        "SELECT shortName FROM wdx_scm_sup", "SELECT cateName FROM wdx_scm_xclb", "SELECT xcName FROM wdx_scm_xc",
        "SELECT cateName FROM wdx_scm_boliCate", "SELECT pjName FROM wdx_scm_wujin",
        "SELECT fjName FROM wdx_dsgn_wujPtCate", "SELECT tyNM FROM wdx_cl_selType",
    };
    for (const char* sql : namesOf) {
        const TResultSet rs = Query(QString::fromLatin1(sql));
        EXPECT_FALSE(rs.IsEmpty()) << sql;
        for (const QStringList& row : rs.Rows())
            EXPECT_TRUE(row[0].startsWith(QStringLiteral("示例"))) << sql << ": " << row[0].toStdString();
    }
    EXPECT_TRUE(recorder->infos.isEmpty());
}

TEST_F(SampleDataTest, ProfilesAreCompleteAndAuxiliariesBelongToTheirSeries)
{
    // Columns by index: 0 code, 1 length, 2 mizh, 3 price, 4 xlID, 5 parID, 6 zcMin, 7 fcSl.
    const TResultSet rs = Query(QStringLiteral("SELECT xcCode,length,mizh,price,xlID,parID,zcMin,fcSl FROM wdx_scm_xc"));
    QSet<QString> codes;
    for (const QStringList& p : rs.Rows()) {
        SCOPED_TRACE(p[0].toStdString());
        EXPECT_FALSE(codes.contains(p[0])) << "codes tell profiles apart";
        codes.insert(p[0]);
        // Stock lengths of at least 5800 are required for every profile.
        EXPECT_GE(p[1].toDouble(), 5800);
        EXPECT_GT(p[2].toDouble(), 0);
        EXPECT_GT(p[3].toDouble(), 0);
        // A parID of "0" marks a main profile. Any other parID is the xcID of a main profile,
        // which must be in the same series; fcSl then counts pieces per main piece.
        if (p[5] != "0") {
            EXPECT_EQ(Value("SELECT xlID FROM wdx_scm_xc WHERE parID=0 AND xcID=" + p[5]), p[4]);
            EXPECT_GE(p[7].toDouble(), 1) << "pieces per main piece";
        }
    }
    // Both kinds of auxiliary: always needed, and needed from a main length on.
    EXPECT_GT(Value("SELECT Count(*) FROM wdx_scm_xc WHERE parID<>0 AND zcMin=0").toInt(), 0);
    // Both queries together require at least one auxiliary of each kind, so the loop above cannot
    // pass on main profiles alone.
    EXPECT_GT(Value("SELECT Count(*) FROM wdx_scm_xc WHERE parID<>0 AND zcMin>0").toInt(), 0);
}

TEST_F(SampleDataTest, GlassKindsHaveBothStockSheetsAndTheHardwareSetCoversEveryComponent)
{
    const TResultSet kinds = Query(QStringLiteral("SELECT cateID FROM wdx_scm_boliCate"));
    EXPECT_GE(kinds.RecordCount(), 2);
    for (const QStringList& kind : kinds.Rows()) {
        // Length and width are concatenated as stored, which is why the expected strings carry
        // ".0".
        const TResultSet sheets = Query("SELECT length||'x'||width FROM wdx_scm_boli WHERE CateID=" + kind[0] +
                                        " ORDER BY length DESC");
        QStringList sizes;
        for (const QStringList& s : sheets.Rows())
            sizes << s[0];
        // Every glass kind has exactly these two sheets, the longer one first.
        EXPECT_EQ(sizes, (QStringList{"2440.0x3660.0", "2134.0x3300.0"})) << "kind " << kind[0].toStdString();
    }

    EXPECT_EQ(Value("SELECT Count(*) FROM wdx_dsgn_wujPtCate"), "1");
    // Lists the component codes that have at least one hardware point with a positive count and an
    // existing hardware item. The expected order 1 … 12 shows winGjID sorts as a number.
    const TResultSet lines = Query(QStringLiteral(
        "SELECT DISTINCT winGjID FROM wdx_dsgn_wujPt p, wdx_scm_wujin w WHERE p.wjID=w.pjID AND p.wjCount>0 "
        "ORDER BY winGjID"));
    QStringList codes;
    for (const QStringList& l : lines.Rows())
        codes << l[0];
    EXPECT_EQ(codes, (QStringList{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"}));
    // No hardware point may refer to a missing hardware item.
    EXPECT_EQ(Value("SELECT Count(*) FROM wdx_dsgn_wujPt WHERE wjID NOT IN (SELECT pjID FROM wdx_scm_wujin)"), "0");
}

TEST_F(SampleDataTest, EveryKindOfBothSeriesHasADefaultSchemeTheDialogsLoad)
{
    const QVector<QPair<QString, int>> templates = Templates();
    ASSERT_FALSE(templates.isEmpty());
    // The largest count of drawn sides among the templates. Kinds with flag 2 use it as the row
    // count of their outline list.
    int widestOutline = 0;
    for (const auto& t : templates)
        widestOutline = std::max(widestOutline, t.second);

    TClOpt opt;
    const TResultSet series = Query(QStringLiteral("SELECT cateID FROM wdx_scm_xclb"));
    ASSERT_EQ(series.RecordCount(), 2);
    for (const QStringList& s : series.Rows()) {
        const QString xlID = s[0];
        for (const TComponentKind& kind : ComponentKinds()) {
            // (gjID, rows of an outline) the kind's schemes are made for.
            QVector<QPair<QString, int>> groups;
            // Frame schemes (flag 1) are made per template, so every template id becomes a group,
            // carrying its own side count.
            if (kind.flag == 1)
                groups = templates;
            for (int gjID : kind.gjIDs)
                groups.append({QString::number(gjID), kind.flag == 2 ? widestOutline : 0});
            for (const auto& [gjID, outlineRows] : groups) {
                SCOPED_TRACE(QStringLiteral("series %1 kind %2 gjID %3").arg(xlID).arg(kind.flag).arg(gjID).toStdString());
                SchemeList list;
                // Loads the schemes of this component, kind and series. The current one must be
                // the default, marked by def 100.
                opt.LoadSelFa(list, gjID, QString::number(kind.flag), xlID);
                ASSERT_FALSE(list.cbID.isEmpty());
                const QString tyID = list.CurrentId();
                EXPECT_EQ(Value("SELECT def FROM wdx_cl_selType WHERE tyID=" + tyID), "100");

                for (const TSchemeListKind& l : kind.lists) {
                    SchemeGrid grid(l.rows);
                    // For kinds whose first list follows the outline, that grid starts with one
                    // placeholder row per side. A four-sided template, for example, gives four "·"
                    // rows.
                    if (kind.rowsFromOutline && l.lbID == kind.lists.first().lbID)
                        grid = SchemeGrid(QStringList(outlineRows, QStringLiteral("·")));
                    opt.LoadFaCls(tyID, QString::number(l.lbID), grid);
                    for (int r = 0; r < grid.RowCount(); ++r) {
                        // Every loaded row must be ticked and carry a code, and so must each
                        // auxiliary row under it.
                        EXPECT_EQ(grid.Cell(r, SchemeGrid::Mark), "√") << "list " << l.lbID << " row " << r;
                        EXPECT_FALSE(grid.Cell(r, SchemeGrid::Code).isEmpty());
                        for (const TGridRow& aux : grid.Row(r).Children)
                            EXPECT_FALSE(aux.Cells[SchemeGrid::Code].isEmpty());
                    }
                }
                SingleProfileBox box;
                // The single-profile box is filled only for the louver kind (flag 11), whose width
                // must be "100".
                opt.LoadGeTM(box, tyID, QString::number(lbSingle));
                EXPECT_EQ(box.txtID.isEmpty(), kind.flag != 11) << "only the louver needs its blade";
                if (kind.flag == 11) {
                    EXPECT_EQ(box.txtW, "100");
                }

                GlassGrid glass(kind.glassRows);
                opt.BoliLoad(glass, tyID);
                // Glass rows come in threes per pane, so only the first row of each pane is
                // checked for a rule id.
                for (int r = 0; r < glass.RowCount(); r += 3)
                    EXPECT_FALSE(glass.Cell(r, GlassGrid::RuleId).isEmpty()) << "pane " << GlassGrid::PaneLetter(r).toStdString();
            }
        }
    }
}

TEST_F(SampleDataTest, SchemeEntriesAreConsistent)
{
    // Every entry's profile exists in the scheme's series; auxiliary entries
    // hang under a main entry of their scheme and list, with an auxiliary
    // profile of that entry's profile.
    EXPECT_EQ(Value("SELECT Count(*) FROM wdx_cl_sel s, wdx_cl_selType t WHERE s.tyID=t.tyID AND NOT EXISTS "
                    "(SELECT 1 FROM wdx_scm_xc x WHERE x.xcID=s.clID AND x.xlID=t.xlID)"),
              "0");
    EXPECT_EQ(Value("SELECT Count(*) FROM wdx_cl_sel WHERE tyID NOT IN (SELECT tyID FROM wdx_cl_selType)"), "0");
    // Each auxiliary entry must hang under a main entry (parID -1) of the same scheme and list,
    // and its profile must be an auxiliary of that entry's profile.
    EXPECT_EQ(Value("SELECT Count(*) FROM wdx_cl_sel a WHERE a.parID<>-1 AND NOT EXISTS (SELECT 1 FROM wdx_cl_sel m, "
                    "wdx_scm_xc x WHERE m.ID=a.parID AND m.parID=-1 AND m.tyID=a.tyID AND m.lbID=a.lbID "
                    "AND x.xcID=a.clID AND x.parID=m.clID)"),
              "0");
    // Requires auxiliary entries to exist, so the previous check is not met by having none.
    EXPECT_GT(Value("SELECT Count(*) FROM wdx_cl_sel WHERE parID<>-1").toInt(), 0);
    EXPECT_EQ(Value("SELECT Count(*) FROM wdx_cl_boli b WHERE NOT EXISTS (SELECT 1 FROM wdx_scm_boliCate c "
                    "WHERE c.cateID=b.cateID) OR tyID NOT IN (SELECT tyID FROM wdx_cl_selType)"),
              "0");
    // Exactly one default in every group.
    EXPECT_EQ(Value("SELECT Count(*) FROM (SELECT gjID FROM wdx_cl_selType GROUP BY gjID,flag,xlID "
                    "HAVING Sum(CASE WHEN def=100 THEN 1 ELSE 0 END)<>1)"),
              "0");
    // The door panel is offered by a second scheme of the kinds that take one.
    EXPECT_EQ(Value("SELECT Count(*) FROM wdx_cl_selType t WHERE def=0 AND EXISTS (SELECT 1 FROM wdx_cl_sel s "
                    "WHERE s.tyID=t.tyID AND s.lbID=4 AND s.clW>0)"),
              "4");
}

// Templates are stored under the default keys, but the sample seeder is given a different frame
// template key, so it cannot read them. CreateDatabaseFile must then return the error and leave no
// file at the path.
TEST(SampleSeed, UnreadableTemplatesFailTheCreation)
{
    QTemporaryDir dir;
    CipherKeys other = DefaultCipherKeys();
    other.frameTemplateKey = QStringLiteral("another key");
    const QString path = dir.filePath(QStringLiteral("nuvekMC.mdb"));
    const QString error = CreateDatabaseFile(path, [&](QSqlDatabase& db) {
        const QString error = SeedBuiltinFrameTemplates(db, DefaultCipherKeys());
        // The sample seeder runs only when the template seeder reported no error.
        return error.isEmpty() ? SeedSampleData(db, other) : error;
    });
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(path));
}

TEST(SampleSeed, InitSeedsTheSampleUnlessAskedForAnEmptyDatabase)
{
    QTemporaryDir dir;
    const struct {
        const char* file;
        QStringList extra;
        bool sample;
    } cases[] = {{"sample.mdb", {}, true}, {"empty.mdb", {QStringLiteral("--empty")}, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const QString path = dir.filePath(QString::fromLatin1(c.file));
        const clitest::CliRun run =
            clitest::RunCli(QStringList{QStringLiteral("init"), QStringLiteral("--db"), path} + c.extra);
        ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
        TsysData data(path);
        auto count = [&](const char* table) {
            return data.OpenQuery(QStringLiteral("SELECT Count(*) FROM ") + QLatin1String(table)).Value(0, 0).toInt();
        };
        // Templates are seeded in both cases; only the sample depends on --empty.
        EXPECT_GT(count("wdx_dsgn_Tkdy"), 0);
        // Each table has rows exactly when the sample was seeded. The project tables show that the
        // sample includes a whole project.
        for (const char* table : {"wdx_scm_sup", "wdx_scm_xc", "wdx_scm_boli", "wdx_dsgn_wujPt", "wdx_cl_selType",
                                  "wdx_cl_sel", "wdx_cl_boli", "wdx_Project", "wdx_dsgn_ProWins", "wdx_dsgn_ProCl",
                                  "wdx_dsgn_ProBls", "wdx_dsgn_ProPJ", "wdx_dsgn_ProXcCut", "wdx_dsgn_ProBlCut",
                                  "wdx_dsgn_TkWins"})
            EXPECT_EQ(count(table) > 0, c.sample) << table;
        // The sample brings exactly one project, and an empty database has none.
        EXPECT_EQ(data.OpenQuery(QStringLiteral("SELECT proName FROM wdx_Project")).Rows(),
                  c.sample ? QVector<QStringList>{{QStringLiteral("示例工程")}} : QVector<QStringList>{});
    }
}

} // namespace
