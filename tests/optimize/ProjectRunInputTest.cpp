/*
 * Checks how a project's profile and glass cut lists are read from the database, turned into
 * optimizer jobs, and stored back as plans once a run finishes. The cut-list tests add rows for
 * project kProID and for another project through ProjectRunFixture, then compare what the readers
 * return. Stand-alone tests cover the effort, kerf and tolerance readers and the two job builders.
 * RunPlansTest passes finished runs to one TRunPlans object per kind and reads the plan tables
 * back, so each result depends on the order of StoreProfile, StoreGlass and DropUnreplaced calls
 * on that object.
 */
#include "OptTestSupport.h"
#include "ProjectRunFixture.h"
#include "optimize/ProjectRunInput.h"
#include "optimize/RunPlans.h"

#include <gtest/gtest.h>

// Rows with a name print as their values, not through the table-case printer.
void PrintTo(const TProfileStock& s, std::ostream* os)
{
    *os << qPrintable(QString("%1/%2/%3").arg(s.code, s.name).arg(s.length));
}
void PrintTo(const TGlassCategory& c, std::ostream* os)
{
    *os << qPrintable(c.id + "/" + c.name);
}

namespace {

class ProjectCutListsTest : public ProjectRunFixture {};

TEST_F(ProjectCutListsTest, ProfileRowsPerCodeAndStockLengthWithGroupedSizes)
{
    // Three sizes go on a 6000 stock, each with count 2. With the extra 800 on the 3000 stock
    // below, B totals 800 x (2 + 1) = 3 and 1200 x (2 + 2) = 4.
    AddCode("B", 6000, {1200, 800, 1200}, 2);
    const int shortB = AddProfile("B", 3000);
    AddCut(shortB, "B", 800, 1);
    AddCode("A", 5800, {900});
    AddCut(AddProfile("Z", 6000), "Z", 500, 4, "990101000000"); // another project

    // Stocks come back sorted by code and then by length, one row per distinct stock. Z's rows are
    // left out because they belong to another project.
    EXPECT_EQ(ProjectProfileStocks(kProID),
              (QVector<TProfileStock>{{"A", "A型材", 5800}, {"B", "B型材", 3000}, {"B", "B型材", 6000}}));
    // Both stock rows of a code share its sizes, whichever entry they came from.
    EXPECT_EQ(ProjectProfileSizes(kProID, "B"), (QVector<TCutSize>{{800, 3}, {1200, 4}}));
    // A code or project id carrying quotes and an OR clause matches nothing, so the text is
    // compared as one whole value.
    EXPECT_TRUE(ProjectProfileSizes(kProID, "B' OR '1'='1").isEmpty());
    EXPECT_TRUE(ProjectProfileStocks("250101120000' OR '1'='1").isEmpty());
}

TEST_F(ProjectCutListsTest, GlassCategoriesSheetsAndGlazingPanes)
{
    // The third category gets no sheets or panes, and it must not appear among the project's
    // categories.
    const QString clear = AddCategory("5mm白玻");
    const QString tinted = AddCategory("茶色玻璃");
    AddCategory("未用玻璃");
    AddSheet(clear, 2440, 1830, "8");
    AddSheet(clear, 3300, 2140, "5");
    // The two rows of the same 600 x 1200 pane merge into one entry of count 2 + 1 = 3. The SS row
    // and the tinted pane stay out of the clear category's list.
    AddPane(clear, 600, 1200, 2);
    AddPane(clear, 600, 1200, 1);
    AddPane(clear, 500, 500, 3, "SS"); // not glazing
    AddPane(tinted, 700, 700, 1);

    EXPECT_EQ(ProjectGlassCategories(kProID), (QVector<TGlassCategory>{{clear, "5mm白玻"}, {tinted, "茶色玻璃"}}));
    const QVector<TGlassSheet> sheets = GlassSheets(clear);
    ASSERT_EQ(sheets.size(), 2);
    // houdu is compared as text, so the 2440 sheet with houdu 8 comes second.
    EXPECT_EQ(sheets[0].houdu, "5"); // thinnest first
    EXPECT_EQ(sheets[1].length, 2440);
    EXPECT_EQ(ProjectGlassPanes(kProID, clear), (QVector<TGlassPane>{{"C1", 600, 1200, 3}}));
    // A category id with an OR clause appended finds no sheets, and an unknown id finds no panes.
    EXPECT_TRUE(GlassSheets(clear + " OR 1=1").isEmpty());
    EXPECT_TRUE(ProjectGlassPanes(kProID, "x").isEmpty());
}

TEST(ProjectRunInput, GenerationsOfTheEffortSetting)
{
    // Efforts 0, 1 and 2 map to 15, 30 and 60 generations. Anything outside that range, on either
    // side, falls back to 30.
    const struct {
        int effort;
        int generations;
    } cases[] = {{0, 15}, {1, 30}, {2, 60}, {3, 30}, {-1, 30}};
    for (const auto& c : cases)
        EXPECT_EQ(OptGenerations(c.effort), c.generations) << c.effort;
}

TEST(ProjectRunInput, KerfAndToleranceTexts)
{
    // Kerf accepts a finite non-negative decimal with surrounding spaces trimmed. Tolerance
    // accepts only whole numbers, so " 3.5 " gives a kerf but no tolerance. Empty, non-numeric,
    // negative, overflowing, NaN and comma-decimal texts give neither.
    const struct {
        const char* text;
        std::optional<double> kerf;
        std::optional<int> tolerance;
    } cases[] = {
        {"5", 5, 5},         {" 3.5 ", 3.5, std::nullopt}, {"0", 0, 0},
        {"", {}, {}},        {"abc", {}, {}},              {"-1", {}, {}},
        {"1e400", {}, {}},   {"nan", {}, {}},              {"2,5", {}, {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ReadKerf(c.text), c.kerf) << c.text;
        EXPECT_EQ(ReadTolerance(c.text), c.tolerance) << c.text;
    }
}

TEST(ProjectRunInput, ProfileJobOfOneStockLength)
{
    // Counts are cut down to whole pieces: 3.7 becomes 3. The pieces then total 1200 x 3 + 800 x 2
    // = 5200 in length and 3 + 2 = 5 in number.
    const TProfileJob job = MakeProfileJob({"A", "A型材", 6000}, {{1200, 3.7}, {800, 2}}, 5, 60, 3);
    EXPECT_EQ(job.code, "A");
    // The single stock row is numbered 1 and has no count limit.
    EXPECT_EQ(job.rawArr, (TD1RawArr{{1, "A", {}, 6000, kUnlimitedCount, "A"}}));
    EXPECT_EQ(job.eleArr, (TD1EleArr{{1, "A", {}, 1200, 3}, {2, "A", {}, 800, 2}}));
    EXPECT_EQ(job.prm, (TD1Prm{5, 60, TD1Priority::D1Uti, 100, 3}));
    EXPECT_EQ(job.eleLength, 5200);
    EXPECT_EQ(job.eleCount, 5);
}

TEST(ProjectRunInput, GlassJobOnTheChosenSheets)
{
    // Only run time and tolerance come from the arguments. Kerf, priority, first cut, lay style
    // and trims always take the fixed values checked below.
    const TD2RPrm prm = GlassRunPrm(15, 2);
    EXPECT_EQ(prm.OptTime, 15);
    EXPECT_EQ(prm.wucha, 2);
    EXPECT_EQ(prm.BladeWidth, 0);
    EXPECT_EQ(prm.Priority, TD2RPriority::Uti);
    EXPECT_EQ(prm.FirstCut, TD2RFirstCut::HV);
    EXPECT_EQ(prm.LayStyle, TD2RLayStyle::regular);
    EXPECT_EQ(prm.Edg, TEdge{});

    // The sheet takes its name and DbID from the category, not from the sheet row's own id 31. It
    // costs 1 and has no count limit, and the pane count 3.9 is cut down to 3.
    const TGlassJob job = MakeGlassJob({"7", "5mm白玻"}, {{"31", 3300, 2140, "5"}}, {{"C1", 600, 1200, 3.9}}, prm);
    EXPECT_EQ(job.cateID, "7");
    ASSERT_EQ(job.rawArr.size(), 1);
    EXPECT_EQ(job.rawArr[0].XH, 1);
    EXPECT_EQ(job.rawArr[0].Name, "5mm白玻");
    EXPECT_EQ(job.rawArr[0].DbID, "7");
    EXPECT_EQ(job.rawArr[0].Count, kUnlimitedCount);
    EXPECT_EQ(job.rawArr[0].Price, 1);
    EXPECT_EQ(job.eleArr, (TD2REleArr{{1, "C1", {}, 600, 1200, 3, 1}}));
}

// Plans a run stores, against plans stored before it.
class RunPlansTest : public ProjectRunFixture {
protected:
    // A finished run of `pieces` of 2000 on bars of `stock`.
    static std::unique_ptr<LinearRun> Linear(double stock, int pieces)
    {
        return std::make_unique<LinearRun>(TD1RawArr{Bar(stock)}, TD1EleArr{Piece(2000, pieces)}, LinearPrm(0, 3));
    }
    // The stock carries the code as its name, and every piece is 2000 long.
    static TProfileJob Job(const QString& code, double stock, int pieces)
    {
        return MakeProfileJob({code, code, stock}, {{2000, double(pieces)}}, 0, 3, kNoKindLimit);
    }
    // Reads back the stock of the plan stored for a code.
    TD1RawArr StoredStock(const QString& code) const { return ReadProfilePlan(code).raws; }
};

TEST_F(RunPlansTest, FirstPlanOfACodeReplacesTheStoredOneAndLaterOnesMustBeBetter)
{
    // The stored plan claims 100 % but belongs to an earlier cut list.
    Exec("INSERT INTO wdx_dsgn_ProXcCut(proID,clCode,uli,cutC,cutFA) VALUES(:p,'A',100,1,'old')", {{"p", kProID}});
    // The first store of a code through this object replaces the stored row whatever its uli.
    // Later stores of the same code must do better.
    TRunPlans plans(TRunPlans::TKind::Profile, kProID);

    // A 3000 bar holds one 2000 piece, so the run scores 2000 / 3000 = 66.67 %. It is still
    // stored, replacing the row that claims 100 %.
    const TProfileJob on3000 = Job("A", 3000, 3); // 66.67 %
    const auto run3000 = Linear(3000, 3);
    EXPECT_EQ(plans.StoreProfile(on3000, run3000->ga), TPlanOutcome::Stored);
    EXPECT_EQ(StoredStock("A")[0].Length, 3000);

    // All three pieces fit one 6000 bar, giving 100 %, which beats the stored 66.67 %.
    const TProfileJob on6000 = Job("A", 6000, 3); // 100 %
    const auto run6000 = Linear(6000, 3);
    EXPECT_EQ(plans.StoreProfile(on6000, run6000->ga), TPlanOutcome::Stored);
    EXPECT_EQ(StoredStock("A")[0].Length, 6000);
    // The 3000 run is not better than the stored 100 %, so the 6000 plan stays.
    EXPECT_EQ(plans.StoreProfile(on3000, run3000->ga), TPlanOutcome::Kept);
    EXPECT_EQ(StoredStock("A")[0].Length, 6000);
    // A single row remains for A, and it is not the old one.
    EXPECT_EQ(ProfilePlans(), (QMap<QString, QString>{{"A", "new"}}));
}

TEST_F(RunPlansTest, RunWithoutAPlanStoresNothing)
{
    AddOldProfilePlan("A");
    TRunPlans plans(TRunPlans::TKind::Profile, kProID);
    // Runs with no pieces or no panes give NoPlan, and the stored plan of A stays untouched.
    const LinearRun empty({Bar(6000)}, {}, LinearPrm(0, 3));
    EXPECT_EQ(plans.StoreProfile(Job("A", 6000, 0), empty.ga), TPlanOutcome::NoPlan);
    const SheetRun nothing({Sheet(1000, 1000)}, {}, SheetPrm(3));
    TRunPlans glass(TRunPlans::TKind::Glass, kProID);
    EXPECT_EQ(glass.StoreGlass(MakeGlassJob({"7", "g"}, {}, {}, SheetPrm(3)), nothing.rect), TPlanOutcome::NoPlan);
    EXPECT_EQ(ProfilePlans(), (QMap<QString, QString>{{"A", "old"}}));
}

TEST_F(RunPlansTest, RefusedStoreKeepsTheOldPlan)
{
    AddOldProfilePlan("A");
    // The trigger makes every insert into the profile plan table fail. The store must report
    // Failed, and the old row must survive it.
    t.exec("CREATE TRIGGER refuse BEFORE INSERT ON wdx_dsgn_ProXcCut BEGIN SELECT RAISE(ABORT, 'full'); END");
    TRunPlans plans(TRunPlans::TKind::Profile, kProID);
    const auto run = Linear(6000, 3);
    EXPECT_EQ(plans.StoreProfile(Job("A", 6000, 3), run->ga), TPlanOutcome::Failed);
    EXPECT_EQ(ProfilePlans(), (QMap<QString, QString>{{"A", "old"}}));
}

TEST_F(RunPlansTest, CompletedRunDropsOnlyPlansItDidNotReplace)
{
    // Both kinds follow the same sequence. The run replaces the first key's plan, and the second
    // key keeps its old plan until DropUnreplaced removes it. A row of another project under the
    // second key stays.
    const struct {
        const char* name;
        TRunPlans::TKind kind;
        const char* table;
        const char* keyColumn;
        QStringList keys; // the first is stored by the run
        std::function<TPlanOutcome(TRunPlans&)> store;
    } cases[] = {
        {"profile", TRunPlans::TKind::Profile, "wdx_dsgn_ProXcCut", "clCode", {"A", "B"},
         [](TRunPlans& p) {
             const auto run = Linear(6000, 3);
             return p.StoreProfile(Job("A", 6000, 3), run->ga);
         }},
        {"glass", TRunPlans::TKind::Glass, "wdx_dsgn_ProBlCut", "blCateID", {"7", "8"},
         [](TRunPlans& p) {
             const SheetRun run({Sheet(1000, 1000)}, {Pane(500, 500, 2)}, SheetPrm(3));
             return p.StoreGlass(MakeGlassJob({"7", "g"}, {{"1", 1000, 1000, "5"}}, {{"C1", 500, 500, 2}},
                                              SheetPrm(3)),
                                 run.rect);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (const QString& key : c.keys)
            AddOldPlan(c.table, c.keyColumn, key);
        // Selects the other project's rows, which DropUnreplaced must leave alone.
        const QString otherProject = QString("SELECT * FROM %1 WHERE proID='990101000000'").arg(c.table);
        Exec(QString("INSERT INTO %1(proID,%2,uli,cutC,cutFA) VALUES('990101000000',:key,1,1,'other')")
                 .arg(c.table, c.keyColumn),
             {{"key", c.keys[1]}});
        TRunPlans plans(c.kind, kProID);
        EXPECT_EQ(c.store(plans), TPlanOutcome::Stored);
        EXPECT_EQ(Plans(c.table, c.keyColumn), (QMap<QString, QString>{{c.keys[0], "new"}, {c.keys[1], "old"}}));
        EXPECT_TRUE(plans.DropUnreplaced());
        EXPECT_EQ(Plans(c.table, c.keyColumn), (QMap<QString, QString>{{c.keys[0], "new"}}));
        // Exactly the other project's one row remains.
        EXPECT_EQ(t.db->OpenQuery(otherProject).RecordCount(), 1);
    }
}

} // namespace
