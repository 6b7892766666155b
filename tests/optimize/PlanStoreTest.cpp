/*
 * Tests of TD2File storing plans in a fresh database and opening them back. SaveToFileD1 and
 * SaveToFile store one plan row per project and profile code or glass category, and replace it
 * only when the new plan is better by rate and then by pattern count. They return whether they
 * stored anything. The stored row's key then opens the plan again through OpenFileD1 or OpenFile.
 * The helpers build results with a chosen rate and pattern count and list each row as uli/cutC.
 */
#include "OptTestSupport.h"
#include "support/TestDb.h"
#include "optimize/UnitFileOpt.h"

#include <gtest/gtest.h>

namespace {

// Plans stored in a fresh database.
struct PlanStore : testing::Test {
    TestDb db;

    // The number of identical patterns becomes the row's cutC, and the rate becomes its uli.
    static TD1Result ProfileResult(const QString& rate, int patterns)
    {
        TD1Result rst;
        rst.UtiRate = rate;
        for (int i = 0; i < patterns; ++i)
            rst.GeneArr.append({0, 6000, "XC-1", "XC-1", 6000, 1, {{0, 2995}, {0, 2995}}});
        return rst;
    }

    bool SaveProfile(const QString& rate, int patterns, const QString& code = QStringLiteral("XC-1"))
    {
        // The project is fixed, so successive saves of one code compete for the same row.
        return TD2File::SaveToFileD1({Bar(6000)}, {Piece(2995, 2)}, LinearPrm(5), ProfileResult(rate, patterns),
                                     QStringLiteral("250101120000"), code);
    }

    // uli, cutC of each stored row.
    static QStringList Rows(const QString& table)
    {
        const TResultSet rs = SysData().OpenQuery(QStringLiteral("SELECT * FROM %1").arg(table));
        QStringList rows;
        for (int r = 0; r < rs.RecordCount(); ++r)
            rows << rs.Value(r, QStringLiteral("uli")) + QLatin1Char('/') + rs.Value(r, QStringLiteral("cutC"));
        return rows;
    }
};

TEST_F(PlanStore, ProfilePlanIsStoredOnlyWhenBetter)
{
    EXPECT_TRUE(SaveProfile("90.5", 3));
    EXPECT_EQ(Rows("wdx_dsgn_ProXcCut"), QStringList{"90.5/3"});
    EXPECT_FALSE(SaveProfile("90.5", 4)); // same rate, more patterns
    EXPECT_FALSE(SaveProfile("90.5", 3)); // no better
    EXPECT_FALSE(SaveProfile("80", 1));
    EXPECT_EQ(Rows("wdx_dsgn_ProXcCut"), QStringList{"90.5/3"});
    EXPECT_TRUE(SaveProfile("90.5", 2)); // same rate, fewer patterns
    EXPECT_EQ(Rows("wdx_dsgn_ProXcCut"), QStringList{"90.5/2"});
    EXPECT_TRUE(SaveProfile("95", 9));
    EXPECT_EQ(Rows("wdx_dsgn_ProXcCut"), QStringList{"95/9"});
}

TEST_F(PlanStore, ProfileCodesAreValuesNotSql)
{
    EXPECT_TRUE(SaveProfile("90", 3, QStringLiteral("XC-1")));
    EXPECT_TRUE(SaveProfile("50", 3, QStringLiteral("X' OR '1'='1")));
    // The SQL-shaped code is stored as its own row, and at rate 50 it is not compared with XC-1's
    // rate of 90.
    EXPECT_EQ(Rows("wdx_dsgn_ProXcCut"), (QStringList{"90/3", "50/3"}));
}

TEST_F(PlanStore, ProfilePlanReadsBackByRowKey)
{
    ASSERT_TRUE(SaveProfile("90.5", 2));
    const QString cutID = SysData().OpenQuery(QStringLiteral("SELECT cutID FROM wdx_dsgn_ProXcCut")).Value(0, 0);
    TD1RawArr raws;
    TD1EleArr eles;
    TD1Prm prm;
    TD1Result rst;
    // The plan reads back by the row's cutID, with the rate and patterns that were saved.
    ASSERT_TRUE(TD2File::OpenFileD1(raws, eles, prm, rst, cutID));
    EXPECT_EQ(rst.UtiRate, QStringLiteral("90.5"));
    EXPECT_EQ(rst.GeneArr, ProfileResult("90.5", 2).GeneArr);
    EXPECT_EQ(raws.size(), 1);

    // Failed opens, whether of an unknown key or of a SQL-shaped one, must leave the output lists
    // as they were.
    TD1RawArr untouched{Bar(1)};
    EXPECT_FALSE(TD2File::OpenFileD1(untouched, eles, prm, rst, QStringLiteral("999")));
    EXPECT_FALSE(TD2File::OpenFileD1(untouched, eles, prm, rst, QStringLiteral("1 OR 1=1")));
    EXPECT_EQ(untouched, TD1RawArr{Bar(1)});
}

TEST_F(PlanStore, GlassCategoryIsComparedAsANumber)
{
    TD2RGene g;
    g.RawLength = 1000;
    g.RawWidth = 1000;
    g.RawCount = 1;
    // 500,000 mm² of a 1000 × 1000 sheet gives the 50 % stored below; the better layout's 750,000
    // gives 75 %.
    g.EleArea = 500000;
    g.EleList = {{0, 1, "C1", {}, 0, 0, 1000, 500}};
    const QString project = QStringLiteral("250101120000");
    EXPECT_TRUE(TD2File::SaveToFile({Sheet(1000, 1000)}, {Pane(1000, 500, 1)}, SheetPrm(), {g}, project, "5"));
    EXPECT_EQ(Rows("wdx_dsgn_ProBlCut"), QStringList{"50/1"});

    TD2RGene better = g;
    better.EleArea = 750000;
    // "05" names the same category as "5", so this replaces the row rather than adding one.
    EXPECT_TRUE(TD2File::SaveToFile({Sheet(1000, 1000)}, {Pane(1000, 500, 1)}, SheetPrm(), {better}, project, "05"));
    EXPECT_EQ(Rows("wdx_dsgn_ProBlCut"), QStringList{"75/1"});
    // A category that is not a number is refused.
    EXPECT_FALSE(TD2File::SaveToFile({Sheet(1000, 1000)}, {}, SheetPrm(), {better}, project, "5 OR 1=1"));

    const QString pyID = SysData().OpenQuery(QStringLiteral("SELECT pyID FROM wdx_dsgn_ProBlCut")).Value(0, 0);
    TD2RRawArr raws;
    TD2REleArr eles;
    TD2RPrm prm;
    TD2RSchame schame;
    ASSERT_TRUE(TD2File::OpenFile(raws, eles, prm, schame, pyID));
    // The opened plan is the better layout that replaced the first one.
    EXPECT_EQ(schame, TD2RSchame{better});
}

} // namespace
