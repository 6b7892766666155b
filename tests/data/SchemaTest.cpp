/*
 * Checks the database schema that TsysData builds, by running SQL through its data module and
 * reading results back as text. Every table from Schema::Tables must open with its declared column
 * count, the two costing views must compute weight and price, the three one-row tables must hold
 * one row, and names and text comparisons must ignore case. Text bound to numeric columns must be
 * stored as a number or null, or refused. The fixture runs commands in the order SetCommonSql,
 * SetCommonParam, ExecCommon. The file-based tests open one path twice to show that a second open
 * keeps rows and that a seed runs only for a new file.
 */
#include "support/TestDb.h"
#include "data/Schema.h"
#include "data/UnitData.h"

#include <QSqlQuery>
#include <gtest/gtest.h>

namespace {

class SchemaTest : public ::testing::Test {
protected:
    // Binds the given text to length, with fixed width, thickness and category, and returns what
    // ExecCommon returns, so a refused conversion shows up as false.
    bool insertSheet(const QString& length)
    {
        db.SetCommonSql("INSERT INTO wdx_scm_boli(length,width,houdu,CateID) VALUES(:length,:width,:houdu,:cate)");
        db.SetCommonParam("length", length);
        db.SetCommonParam("width", "2440");
        db.SetCommonParam("houdu", "5");
        db.SetCommonParam("cate", "1");
        return db.ExecCommon();
    }
    TestDb t;
    // Declared after t, so t is built first and its module exists when this reference binds.
    TsysData& db = *t.db;
};

TEST_F(SchemaTest, EveryTableAndViewExists)
{
    for (const Schema::Table& table : Schema::Tables()) {
        const TResultSet rs = db.OpenQuery(QStringLiteral("SELECT * FROM %1").arg(table.name));
        EXPECT_TRUE(rs.IsOpen()) << table.name;
        // A column in the table but not in the declared list, or the reverse, shows up here as a
        // count mismatch.
        EXPECT_EQ(rs.FieldNames().size(), table.columns.size()) << table.name;
    }
    EXPECT_TRUE(db.OpenQuery("SELECT proID,ZL,price FROM vProClZhL").IsOpen());
    EXPECT_TRUE(db.OpenQuery("SELECT proID,PJCount,price FROM vProPJPrc").IsOpen());
    // A failing OpenQuery posts an info message, as UnitDataTest shows, so an empty list means
    // every query above ran.
    EXPECT_TRUE(t.messages.infos.isEmpty());
}

TEST_F(SchemaTest, OneRowTablesHoldExactlyOneRow)
{
    // A new database must come with exactly one row in each of these, neither none nor duplicates.
    for (const char* table : {"wdx_dsgn_SysSet", "wdx_dsgn_SysChj", "wdx_dsgn_ProFei"})
        EXPECT_EQ(db.OpenQuery(QStringLiteral("SELECT * FROM %1").arg(table)).RecordCount(), 1) << table;
}

TEST_F(SchemaTest, IdentifiersIgnoreCase)
{
    t.exec("INSERT INTO wdx_scm_boliCate(cateName) VALUES('x')");
    // The table, the column and the FieldByName key are each written in a different case, and all
    // must resolve; CateID=1 relies on the first insert into the empty table getting id 1.
    EXPECT_EQ(db.OpenQuery("SELECT CATENAME FROM WDX_SCM_BOLICATE WHERE CateID=1").FieldByName("catename"), "x");
}

// One row of the conversion table: the text bound to length, whether the insert succeeds, and the
// text read back.
struct NumericCase {
    const char* text;
    bool stored;
    const char* readBack;
};

TEST_F(SchemaTest, TextBoundToNumericColumnsConverts)
{
    // Empty text is accepted and reads back as empty because it becomes null; "12,5x" and "abc"
    // are refused outright, not stored as text.
    const NumericCase cases[] = {
        {"2440", true, "2440"}, {"12.5", true, "12.5"}, {"-3", true, "-3"},
        {"", true, ""},          {"12,5x", false, ""},  {"abc", false, ""},
    };
    for (const NumericCase& c : cases) {
        // Each case starts from an empty table, so the record count reflects only this case's
        // insert.
        t.exec("DELETE FROM wdx_scm_boli");
        EXPECT_EQ(insertSheet(c.text), c.stored) << c.text;
        const TResultSet rs = db.OpenQuery("SELECT length, typeof(length) AS t FROM wdx_scm_boli");
        EXPECT_EQ(rs.RecordCount(), c.stored ? 1 : 0) << c.text;
        if (c.stored) {
            EXPECT_EQ(rs.FieldByName("length"), c.readBack) << c.text;
            // The stored type must not be text, so "2440" became a number, not a string that only
            // looks like one.
            EXPECT_NE(rs.FieldByName("t"), "text") << c.text;
        }
    }
}

TEST_F(SchemaTest, UpdateWithNonNumberFailsAndKeepsTheValue)
{
    ASSERT_TRUE(insertSheet("100"));
    db.SetCommonSql("UPDATE wdx_scm_boli SET length=:l");
    db.SetCommonParam("l", "x1");
    // A non-number is refused on update as well as on insert.
    EXPECT_FALSE(db.ExecCommon());
    db.SetCommonParam("l", "");
    EXPECT_TRUE(db.ExecCommon());
    // Binding empty text writes null over the earlier 100.
    EXPECT_EQ(db.OpenQuery("SELECT typeof(length) AS t FROM wdx_scm_boli").FieldByName("t"), "null");
}

TEST_F(SchemaTest, JetStyleSqlRunsUnchanged)
{
    t.exec("INSERT INTO wdx_scm_xc(xcID,xcCode,xlID,parID) VALUES(1000,'A',1,0)");
    t.exec("INSERT INTO wdx_scm_xc(xcID,xcCode,xlID,parID) VALUES(1001,'B',1,1000)");
    db.SetCommonSql("INSERT INTO wdx_scm_xc(xcID,xcCode,xlID,parID) SELECT xcID+2,xcCode,2,"
                    "iif(parID=0,parID,parID+2) FROM wdx_scm_xc WHERE xlID=1");
    EXPECT_TRUE(db.ExecCommon());
    const TResultSet rs = db.OpenQuery("SELECT xcID,parID FROM wdx_scm_xc WHERE xlID=2 ORDER BY xcID");
    ASSERT_EQ(rs.RecordCount(), 2);
    EXPECT_EQ(rs.Value(0, "parID"), "0");
    EXPECT_EQ(rs.Value(1, "parID"), "1002");
    // The codes are now A, B, A and B, and '%a%' matches both A rows despite the case.
    EXPECT_EQ(db.OpenQuery("SELECT * FROM wdx_scm_xc WHERE xcCode LIKE '%a%'").RecordCount(), 2);
}

TEST_F(SchemaTest, CostingViewsComputeWeightAndPrice)
{
    t.exec("INSERT INTO wdx_scm_xc(xcID,xcCode,mizh,price) VALUES(1000,'A',1.5,20)");
    t.exec("INSERT INTO wdx_cl_sel(ID,clID) VALUES(7,1000)");
    t.exec("INSERT INTO wdx_dsgn_ProCl(proID,clID,length,clCount) VALUES('p',7,2000,3)");
    t.exec("INSERT INTO wdx_dsgn_ProCl(proID,clID,length,clCount) VALUES('p',99,1000,1)");
    const TResultSet cl = db.OpenQuery("SELECT ZL,price FROM vProClZhL WHERE proID='p' ORDER BY ZL DESC");
    // The line with clID 99 has no wdx_cl_sel row, yet it still yields a row; sorting by ZL
    // descending puts the matched line first.
    ASSERT_EQ(cl.RecordCount(), 2) << "every cut line has a row";
    // 9 is mizh 1.5 × 2000/1000 × 3 pieces.
    EXPECT_EQ(cl.Value(0, "ZL"), "9");
    EXPECT_EQ(cl.Value(0, "price"), "20");

    t.exec("INSERT INTO wdx_scm_wujin(pjName,price) VALUES('执手',12.5)");
    t.exec("INSERT INTO wdx_dsgn_ProPJ(proID,wjID,pjCount) VALUES('p',1,4)");
    const TResultSet pj = db.OpenQuery("SELECT PJCount,price FROM vProPJPrc WHERE proID='p'");
    EXPECT_EQ(pj.FieldByName("PJCount"), "4");
    EXPECT_EQ(pj.FieldByName("price"), "12.5");
}

TEST_F(SchemaTest, QuoteInASearchKeyIsBound)
{
    t.exec("INSERT INTO wdx_Project(proID,proName) VALUES('1','O''Brien')");
    // The quote travels as a bound value, not as SQL text, so it cannot end the string literal.
    const TResultSet rs = db.OpenQuery("SELECT * FROM wdx_Project WHERE proName LIKE :k",
                                       {{"k", "%'Brien%"}});
    EXPECT_EQ(rs.RecordCount(), 1);
    EXPECT_TRUE(t.messages.infos.isEmpty());
}

// The inner scope destroys the first module before the second opens the same file, so the second
// open finds an existing database.
TEST(SchemaFile, ExistingDatabaseKeepsItsRows)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("x.mdb");
    MessageRecorder messages;
    {
        TsysData db(path, &messages);
        db.SetCommonSql("INSERT INTO wdx_scm_sup(supID) VALUES(5)");
        ASSERT_TRUE(db.ExecCommon());
    }
    TsysData db(path, &messages);
    EXPECT_EQ(db.OpenQuery("SELECT * FROM wdx_scm_sup").RecordCount(), 1);
    // Still one row, so reopening an existing file does not add the default row again.
    EXPECT_EQ(db.OpenQuery("SELECT * FROM wdx_dsgn_SysSet").RecordCount(), 1);
}

} // namespace

namespace {

TEST(SchemaSeed, RunsOnceForANewDatabaseAndRollsBackOnError)
{
    QTemporaryDir dir;
    MessageRecorder messages;
    int runs = 0;
    // Counts its runs; returning an empty string reports success, while a non-empty string, as at
    // the failing case below, reports an error.
    const auto seed = [&](QSqlDatabase& db) {
        ++runs;
        QSqlQuery(db).exec("INSERT INTO wdx_dsgn_Tkdy(GJName,cateID) VALUES('矩形',1)");
        return QString();
    };
    const QString path = dir.filePath("a.mdb");
    { TsysData db(path, &messages, seed); }
    TsysData db(path, &messages, seed);
    EXPECT_EQ(runs, 1) << "an existing database is not seeded again";
    EXPECT_EQ(db.OpenQuery("SELECT * FROM wdx_dsgn_Tkdy").RecordCount(), 1);

    const QString broken = dir.filePath("b.mdb");
    TsysData failing(broken, &messages, [](QSqlDatabase&) { return QString("no templates"); });
    // The seed's error leaves no tables at all, so even a query on wdx_Project fails.
    EXPECT_FALSE(failing.OpenQuery("SELECT * FROM wdx_Project").IsOpen())
        << "a failed seed leaves no half-made schema";
}

} // namespace

namespace {

// Text compares as the forms' queries expect: without regard to case.
TEST_F(SchemaTest, TextComparesWithoutRegardToCase)
{
    t.exec("INSERT INTO wdx_scm_xc(xcID,xcCode,xcName) VALUES(1000,'A1','框料')");
    t.exec("INSERT INTO wdx_dsgn_ProCl(proID,winID,clCode,length,clCount) VALUES('p','w1','a1',1000,2)");
    t.exec("INSERT INTO wdx_dsgn_ProCl(proID,winID,clCode,length,clCount) VALUES('p','w2','A1',800,1)");
    t.exec("INSERT INTO wdx_dsgn_ProCl(proID,winID,clCode,length,clCount) VALUES('p','w3','B1',500,1)");
    // Each query with the row count it must return when text is compared without regard to case.
    const struct {
        const char* sql;
        int rows;
    } cases[] = {
        {"SELECT xcID FROM wdx_scm_xc WHERE xcCode='a1'", 1},
        {"SELECT xcID FROM wdx_scm_xc WHERE xcCode IN ('a1')", 1},
        {"SELECT c.winID FROM wdx_dsgn_ProCl c, wdx_scm_xc x WHERE c.clCode=x.xcCode", 2},
        {"SELECT clCode FROM wdx_dsgn_ProCl GROUP BY clCode", 2},
        {"SELECT DISTINCT clCode FROM wdx_dsgn_ProCl", 2},
        {"SELECT winID FROM wdx_dsgn_ProCl WHERE clCode LIKE '%A%'", 2},
    };
    for (const auto& c : cases)
        EXPECT_EQ(db.OpenQuery(c.sql).RecordCount(), c.rows) << c.sql;
}

} // namespace
