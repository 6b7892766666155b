/*
 * Builds one database for the whole suite, as the application does on first start, by chaining the
 * frame template, sample data and sample project seeders. The tests then check the sample project:
 * its windows cover common arrangements, its stored result rows equal a fresh calculation, its
 * cutting plans open, its library windows load into the single window form, and a failed creation
 * leaves no file behind. Every test starts with an empty recorder and fails if any message was
 * recorded.
 */
#include "app/AppTestSupport.h"
#include "calc/WinLibrary.h"
#include "calc/WinResults.h"
#include "data/DatabaseFile.h"
#include "design/FrameTemplateSeed.h"
#include "design/SampleData.h"
#include "design/forms/UWinKu.h"
#include "design/forms/UWinSel.h"
#include "optimize/UnitFileOpt.h"
#include "report/SampleProjectSeed.h"
#include "storage/AesCipher.h"
#include "storage/CipherKeys.h"
#include "storage/WinOpen.h"
#include "support/MessageRecorder.h"

#include <QAction>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSet>
#include <QTableWidget>
#include <QTemporaryDir>
#include <algorithm>

namespace {

// The three tables of per-window results compared with a recalculation.
const char* const kResultTables[] = {"wdx_dsgn_ProCl", "wdx_dsgn_ProBls", "wdx_dsgn_ProPJ"};

// A database made as the application makes it on first start, once for the suite.
class SampleProjectSeed : public ::testing::Test {
protected:
    // The suite shares one database, so rows one test writes stay visible to later tests unless
    // that test removes them.
    static void SetUpTestSuite()
    {
        dir = new QTemporaryDir;
        recorder = new MessageRecorder;
        // The sample project seeder wraps the sample data seeder, which wraps the built-in frame
        // templates.
        data = new TsysData(dir->filePath(QStringLiteral("nuvekMC.mdb")), recorder,
                            WithSampleProject(WithSampleData(BuiltinFrameTemplateSeeder())));
    }
    static void TearDownTestSuite()
    {
        delete data;
        delete recorder;
        delete dir;
    }
    void SetUp() override
    {
        // Every test stops here if creating the database failed.
        ASSERT_EQ(data->LastFault(), TDbFault::None) << data->LastError().toStdString();
        recorder->clear();
    }
    // Any message recorded during a test fails it.
    void TearDown() override { EXPECT_TRUE(recorder->all.isEmpty()) << recorder->all.join(u'|').toStdString(); }

    static QVector<QStringList> Rows(const QString& sql, const QVariantMap& params = {})
    {
        return data->OpenQuery(sql, params).Rows();
    }
    // Gives an empty string when the query returns no rows.
    static QString Value(const QString& sql, const QVariantMap& params = {}) { return Rows(sql, params).value(0).value(0); }
    // Empty when no project has that name.
    static QString ProjectId() { return Value(QStringLiteral("SELECT proID FROM wdx_Project WHERE proName='示例工程'")); }

    static TWins Design(const QString& stored)
    {
        // A stored design is hex text, decrypted with the design key from the cipher keys ini file
        // and then parsed as XML.
        return LoadWinsXml(AesDecryptHex(stored, LoadCipherKeys(CipherKeysIniPath()).designKey));
    }

    // The rows of `table` written for a window, without their ids, sorted.
    static QVector<QStringList> Results(const char* table, const QString& proID, const QString& winID)
    {
        QVector<QStringList> rows;
        // The table name is inserted with arg because query parameters bind only values.
        const TResultSet rs = data->OpenQuery(QStringLiteral("SELECT * FROM %1 WHERE proID=:p AND winID=:w")
                                                  .arg(QLatin1String(table)),
                                              {{QStringLiteral("p"), proID}, {QStringLiteral("w"), winID}});
        for (int r = 0; r < rs.RecordCount(); ++r) {
            QStringList row;
            // proID, winID and ID are left out (case-insensitively), so rows stored under
            // different project ids compare equal. Each remaining cell becomes "field=value".
            for (const QString& field : rs.FieldNames())
                if (field.compare(QLatin1String("proID"), Qt::CaseInsensitive) != 0 &&
                    field.compare(QLatin1String("winID"), Qt::CaseInsensitive) != 0 &&
                    field.compare(QLatin1String("ID"), Qt::CaseInsensitive) != 0)
                    row << field + u'=' + rs.Value(r, field);
            rows << row;
        }
        // Sorting makes the comparison independent of the order the rows were written in.
        std::sort(rows.begin(), rows.end());
        return rows;
    }

    // Finds the named child action of the form and fires it.
    static void Trigger(const QObject* form, const char* action) { Child<QAction>(form, action)->trigger(); }

    static inline QTemporaryDir* dir = nullptr;
    static inline MessageRecorder* recorder = nullptr;
    static inline TsysData* data = nullptr;
};

TEST_F(SampleProjectSeed, TheProjectHoldsWindowsOfTheCommonArrangements)
{
    ASSERT_EQ(Value(QStringLiteral("SELECT Count(*) FROM wdx_Project")), "1");
    const QString proID = ProjectId();
    ASSERT_FALSE(proID.isEmpty());

    QSet<int> arrangements;
    bool arched = false, transom = false, coupled = false;
    const QVector<QStringList> windows =
        Rows(QStringLiteral("SELECT winCode,winPath,xlID,chjID,Width,Height FROM wdx_dsgn_ProWins WHERE proID=:p"),
             {{QStringLiteral("p"), proID}});
    // w holds winCode, winPath, xlID, chjID, Width, Height in that order.
    ASSERT_GE(windows.size(), 6);
    for (const QStringList& w : windows) {
        SCOPED_TRACE(w[0].toStdString());
        const TWins wins = Design(w[1]);
        EXPECT_EQ(QString::number(wins.f_width), w[4]);
        EXPECT_EQ(QString::number(wins.f_height), w[5]);
        // The stored series id must equal the first window's series. The stored chjID must equal
        // that series' supID.
        EXPECT_EQ(w[2], wins.f_wins.front()->f_XlID);
        EXPECT_EQ(w[3], Value(QStringLiteral("SELECT supID FROM wdx_scm_xclb WHERE cateID=:x"), {{QStringLiteral("x"), w[2]}}));
        // Coupled means exactly two windows in one design, with GetPjlHigh() not negative.
        coupled = coupled || (wins.f_wins.size() == 2 && wins.GetPjlHigh() >= 0);
        for (const auto& win : wins.f_wins) {
            for (const TBar& bar : win->WK)
                arched = arched || IsArc(bar.L1);
            for (const TBar& bar : win->TS)
                transom = transom || bar.L1.P1.Y == bar.L1.P2.Y;
            for (const WdxShan& group : win->SS)
                arrangements.insert(int(group.ShuX.ShanType));
        }
    }
    EXPECT_TRUE(arched);
    EXPECT_TRUE(transom);
    EXPECT_TRUE(coupled);
    for (TShanType type : {GD, LPK, TL2})
        EXPECT_TRUE(arrangements.contains(int(type))) << int(type);
}

// Each window's cut-list, glass and hardware rows are those the calculation
// gives for its stored design, count and hardware set.
TEST_F(SampleProjectSeed, StoredRowsAgreeWithRecomputingThem)
{
    const QString proID = ProjectId();
    const QVector<QStringList> windows =
        Rows(QStringLiteral("SELECT winID,winPath,winCount FROM wdx_dsgn_ProWins WHERE proID=:p"), {{QStringLiteral("p"), proID}});
    ASSERT_FALSE(windows.isEmpty());
    // The recalculated rows are stored under this fake project id beside the stored ones. The loop
    // at the end deletes them so later tests see only the sample project.
    const QString scratch = QStringLiteral("recomputed");
    for (const QStringList& w : windows) {
        SCOPED_TRACE(w[0].toStdString());
        TWins wins = Design(w[1]);
        ASSERT_TRUE(SaveWinResults(wins, scratch, w[0], w[2]));
        for (const char* table : kResultTables) {
            SCOPED_TRACE(table);
            const QVector<QStringList> stored = Results(table, proID, w[0]);
            // A non-empty check, so the equality below is not two empty lists matching.
            EXPECT_FALSE(stored.isEmpty());
            EXPECT_EQ(stored, Results(table, scratch, w[0]));
        }
    }
    for (const char* table : kResultTables) {
        data->SetCommonSql(QStringLiteral("DELETE FROM %1 WHERE proID=:p").arg(QLatin1String(table)));
        data->SetCommonParam(QStringLiteral("p"), scratch);
        data->ExecCommon();
    }
}

// A readable plan for every profile code and glass category the project cuts.
TEST_F(SampleProjectSeed, EveryCodeAndCategoryHasAReadablePlan)
{
    const QVariantMap project = {{QStringLiteral("p"), ProjectId()}};
    // Returns the first column of each row, sorted.
    const auto column = [&](const QString& sql) {
        QStringList values;
        for (const QStringList& row : Rows(sql, project))
            values << row[0];
        values.sort();
        return values;
    };
    const QStringList codes = column(QStringLiteral("SELECT DISTINCT clCode FROM wdx_dsgn_ProCl WHERE proID=:p"));
    // Only glass categories listed in wdx_scm_boliCate are expected to have a plan.
    const QStringList categories =
        column(QStringLiteral("SELECT DISTINCT blID FROM wdx_dsgn_ProBls WHERE proID=:p "
                              "AND blID IN (SELECT cateID FROM wdx_scm_boliCate)"));
    ASSERT_FALSE(codes.isEmpty());
    ASSERT_FALSE(categories.isEmpty());
    // The plan query has no DISTINCT, so a code with two plans would fail this equality.
    EXPECT_EQ(column(QStringLiteral("SELECT clCode FROM wdx_dsgn_ProXcCut WHERE proID=:p")), codes);
    EXPECT_EQ(column(QStringLiteral("SELECT blCateID FROM wdx_dsgn_ProBlCut WHERE proID=:p")), categories);

    for (const QString& cutID : column(QStringLiteral("SELECT cutID FROM wdx_dsgn_ProXcCut WHERE proID=:p"))) {
        TD1RawArr raws;
        TD1EleArr eles;
        TD1Prm prm;
        TD1Result rst;
        // Every profile plan file must open with at least one pattern and no uncut piece.
        ASSERT_TRUE(TD2File::OpenFileD1(raws, eles, prm, rst, cutID)) << cutID.toStdString();
        EXPECT_FALSE(rst.GeneArr.isEmpty());
        EXPECT_TRUE(rst.NoCutEle.isEmpty());
    }
    for (const QString& pyID : column(QStringLiteral("SELECT pyID FROM wdx_dsgn_ProBlCut WHERE proID=:p"))) {
        TD2RRawArr raws;
        TD2REleArr eles;
        TD2RPrm prm;
        TD2RSchame schame;
        ASSERT_TRUE(TD2File::OpenFile(raws, eles, prm, schame, pyID)) << pyID.toStdString();
        EXPECT_FALSE(schame.isEmpty());
    }
}

// "单窗设计" takes each library window of either series with its size and
// the parameters of the frame template it was built on.
TEST_F(SampleProjectSeed, LibraryWindowsOpenInTheSingleWindowForm)
{
    // Exactly two series. Their row index s is the row selected in the library grid below.
    const QVector<QStringList> series = Rows(QStringLiteral("SELECT cateID FROM wdx_scm_xclb ORDER BY cateID"));
    ASSERT_EQ(series.size(), 2);
    for (int s = 0; s < series.size(); ++s) {
        const TResultSet entries = OpenLibraryWins(series[s][0]);
        ASSERT_FALSE(entries.IsEmpty());
        for (int e = 0; e < entries.RecordCount(); ++e) {
            SCOPED_TRACE(entries.Value(e, QStringLiteral("tkName")).toStdString());
            const TWins wins = Design(entries.Value(e, QStringLiteral("tkPath")));
            TfrmWinSel sel;
            sel.show();
            // The library dialog selects series row s and entry e, then picks the window. The
            // dynamic_cast throws if any other dialog opens.
            ModalDriver driver([&](QDialog& d) {
                auto& library = dynamic_cast<TfrmWinKu&>(d);
                Child<QTableWidget>(&library, "DBGrid1")->setCurrentCell(s, 0);
                Child<QListWidget>(&library, "lstWins")->setCurrentRow(e);
                Trigger(&library, "tlSelWin");
            });
            Trigger(&sel, "tlSelWinKu");
            EXPECT_EQ(driver.opened, 1);
            // The form takes the design's width and fills its parameter grid and series label.
            EXPECT_EQ(sel.txtW->text(), QString::number(wins.f_width));
            EXPECT_GT(Child<QTableWidget>(&sel, "GridView1")->rowCount(), 0);
            EXPECT_EQ(Child<QLabel>(&sel, "lblXlName")->text(),
                      Value(QStringLiteral("SELECT cateName FROM wdx_scm_xclb WHERE cateID=:x"), {{QStringLiteral("x"), series[s][0]}}));
        }
    }
}

// The sample project is written inside the creation: when it cannot be, no
// database file is left, and the data module current before is current again.
TEST(SampleProjectSeedCreation, AFailureLeavesNoFileAndTheCurrentModuleStays)
{
    QTemporaryDir dir;
    MessageRecorder recorder;
    // This data module exists before either creation. SysData() must still return it afterwards,
    // whether creation succeeded or failed.
    TsysData current(dir.filePath(QStringLiteral("current.mdb")), &recorder);
    const struct {
        const char* file;
        TsysData::Seeder seed;
        bool created;
    } cases[] = {
        {"with-materials.mdb", WithSampleProject(WithSampleData(BuiltinFrameTemplateSeeder())), true},
        // Without the sample materials there is nothing to build windows of.
        {"without-materials.mdb", WithSampleProject(BuiltinFrameTemplateSeeder()), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const QString path = dir.filePath(QString::fromLatin1(c.file));
        // An empty error string means the file was created. Without sample materials, creation
        // must fail and leave no file.
        const QString error = CreateDatabaseFile(path, c.seed);
        EXPECT_EQ(error.isEmpty(), c.created) << error.toStdString();
        EXPECT_EQ(QFileInfo::exists(path), c.created);
        EXPECT_EQ(&SysData(), &current);
    }
    EXPECT_TRUE(recorder.all.isEmpty());
}

} // namespace
