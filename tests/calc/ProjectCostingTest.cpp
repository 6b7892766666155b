/*
 * Checks the number formatting helpers and the project totals that CalFeiYong sums from the design
 * tables of a test database. The totals are window and glass areas, profile weight and cost,
 * hardware cost and the area-based fees, each filtered to the requested project.
 */
#include "calc/ProjectCosting.h"
#include "support/TestDb.h"

#include <gtest/gtest.h>

namespace {

TEST(Formats, HalvesAwayFromZero)
{
    // Halves round away from zero, so 2.675 yields 2.68 although its binary value lies just below
    // it. A value that rounds to zero loses its minus sign.
    const struct {
        double v;
        int decimals;
        const char* text;
    } cases[] = {
        {0, 1, "0.0"},      {3.6, 1, "3.6"},    {0.05, 1, "0.1"},   {0.125, 2, "0.13"},
        {2.675, 2, "2.68"}, {-0.05, 1, "-0.1"}, {-0.001, 1, "0.0"}, {1234.5, 0, "1235"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatFixed(c.v, c.decimals), c.text) << c.v;
    EXPECT_EQ(FormatArea(3.6), "3.6㎡");
    EXPECT_EQ(FormatWeight(0), "0.00㎏");
    EXPECT_EQ(FormatMoney(12.345), "12.35");
    EXPECT_EQ(FormatFee(108), "￥108.0");
}

class CostingTest : public ::testing::Test {
protected:
    TestDb t;
};

TEST_F(CostingTest, EmptyProjectIsAllZero)
{
    // A project with no rows gives zeros throughout and raises no info message.
    const TProjectCosting c = CalFeiYong("p1");
    EXPECT_EQ(FormatArea(c.WindowArea), "0.0㎡");
    EXPECT_EQ(FormatArea(c.GlassArea), "0.0㎡");
    EXPECT_EQ(FormatWeight(c.ProfileWeight), "0.00㎏");
    EXPECT_EQ(FormatMoney(c.ProfileCost), "0.00");
    EXPECT_EQ(FormatMoney(c.HardwareCost), "0.00");
    EXPECT_EQ(FormatFee(c.FeeTotal()), "￥0.0");
    EXPECT_TRUE(t.messages.infos.isEmpty());
}

TEST_F(CostingTest, AreasWeightsCostsAndFees)
{
    // Only JGF is non-zero, so Fees[0] is 30 per m² of window area: 30 × 3.6 = 108.
    t.exec("UPDATE wdx_dsgn_ProFei SET JGF=30,AZF=0,JXF=0,SDF=0,YSF=0,GLF=0,QTF=0");
    t.exec("INSERT INTO wdx_dsgn_ProWins(winID,proID,Width,Height,winCount) VALUES('w1','p1',1500,1200,2)");
    // This window belongs to another project and must not count toward p1.
    t.exec("INSERT INTO wdx_dsgn_ProWins(winID,proID,Width,Height,winCount) VALUES('w2','other',1000,1000,1)");
    // One pane glazed with two layers: two rows, counted twice.
    t.exec("INSERT INTO wdx_dsgn_ProBls(proID,winID,blID,length,width,blCount) VALUES('p1','w1',1,1000,500,2)");
    t.exec("INSERT INTO wdx_dsgn_ProBls(proID,winID,blID,length,width,blCount) VALUES('p1','w1',2,1000,500,2)");
    // The profile line refers to wdx_cl_sel ID 1, which points at profile 1000 with mizh 1.25 and
    // price 20. That gives 1.2 m × 4 × 1.25 = 6 kg, costing 6 × 20 = 120.
    t.exec("INSERT INTO wdx_scm_xc(xcID,xcCode,mizh,price) VALUES(1000,'A',1.25,20)");
    t.exec("INSERT INTO wdx_cl_sel(ID,clID) VALUES(1,1000)");
    t.exec("INSERT INTO wdx_dsgn_ProCl(proID,winID,clID,length,clCount) VALUES('p1','w1',1,1200,4)");
    t.exec("INSERT INTO wdx_scm_wujin(pjName,price) VALUES('执手',15.5)");
    t.exec("INSERT INTO wdx_dsgn_ProPJ(proID,winID,wjID,pjCount) VALUES('p1','w1',1,2)");

    const TProjectCosting c = CalFeiYong("p1");
    // The window area is 1.5 × 1.2 × 2 = 3.6 m². The glass area is 1 × 0.5 × 2 × 2 rows = 2.0 m²,
    // and the hardware cost is 2 × 15.5 = 31.
    EXPECT_EQ(FormatArea(c.WindowArea), "3.6㎡");
    EXPECT_EQ(FormatArea(c.GlassArea), "2.0㎡");
    EXPECT_EQ(FormatWeight(c.ProfileWeight), "6.00㎏");
    EXPECT_EQ(FormatMoney(c.ProfileCost), "120.00");
    EXPECT_EQ(FormatMoney(c.HardwareCost), "31.00");
    EXPECT_EQ(FormatFee(c.Fees[0]), "￥108.0");
    EXPECT_EQ(FormatFee(c.Fees[1]), "￥0.0");
    EXPECT_EQ(FormatFee(c.FeeTotal()), "￥108.0") << "profile and hardware costs are not fees";
}

TEST_F(CostingTest, QuoteInProjectIdIsHarmless)
{
    // A project id that holds quotes must produce no info message.
    CalFeiYong("x' OR '1'='1");
    EXPECT_TRUE(t.messages.infos.isEmpty());
}

} // namespace
