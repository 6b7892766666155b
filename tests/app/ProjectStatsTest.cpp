/*
 * Checks the statistics tree tvStats and its sum footer on the main window: their values before
 * any project is open, and the costing worked out for a project from stored rows of windows,
 * glass, profiles, hardware and fee rates. The costing cases form a value-parameterised suite.
 * Each case runs its SQL on top of ProjectFixture, opens kProID with SetProject and compares the
 * flattened output of Stats. PrintTo and the name generator let gtest report each case by its
 * name.
 */
#include "ProjectFixture.h"

namespace {

// The tree before any project is loaded. Unlike a loaded project, money here has no ￥ sign, weight
// and price have one decimal, and 配件总价 is empty.
const QStringList kInitial = {
    "【面积】=",   "生产面积=0.0㎡", "玻璃面积=0.0㎡", "型材总重=0.0㎏", "型材总价=0.0",
    "配件总价=",   "【费用总计】=0.0", "加工费=0.0",   "安装费=0.0",     "机械费=0.0",
    "水电费=0.0",  "运输费=0.0",     "管理费=0.0",   "其他=0.0",
};

// The statistics of a stored project, as the tree shows them.
struct CostingCase {
    const char* name; // test name
    // Statements run after the fixture's project row and before the window opens the project.
    QStringList sql;
    // Stats of the open project in the depth-first order of Stats.
    QStringList expected;
};

const CostingCase kCases[] = {
    {"EmptyProject",
     {},
     {"【面积】=", "生产面积=0.0㎡", "玻璃面积=0.0㎡", "型材总重=0.00㎏", "型材总价=0.00", "配件总价=0.00",
      "【费用总计】=￥0.0", "加工费=￥0.0", "安装费=￥0.0", "机械费=￥0.0", "水电费=￥0.0", "运输费=￥0.0",
      "管理费=￥0.0", "其他=￥0.0"}},
    {"ProcessingFeeOnTheWindowArea",
     {"INSERT INTO wdx_dsgn_ProWins(winID,proID,winCode,Width,Height,winCount) "
      "VALUES('1601010000010','160101000001','C1',1500,1200,2)",
      "UPDATE wdx_dsgn_ProFei SET JGF=30"},
     {"【面积】=", "生产面积=3.6㎡", "玻璃面积=0.0㎡", "型材总重=0.00㎏", "型材总价=0.00", "配件总价=0.00",
      "【费用总计】=￥108.0", "加工费=￥108.0", "安装费=￥0.0", "机械费=￥0.0", "水电费=￥0.0", "运输费=￥0.0",
      "管理费=￥0.0", "其他=￥0.0"}},
    {"EveryFeeInItsOwnRow",
     {"INSERT INTO wdx_dsgn_ProWins(winID,proID,winCode,Width,Height,winCount) "
      "VALUES('1601010000010','160101000001','C1',1000,1000,1)",
      "UPDATE wdx_dsgn_ProFei SET JGF=1,AZF=2,JXF=3,SDF=4,YSF=5,GLF=6,QTF=7"},
     {"【面积】=", "生产面积=1.0㎡", "玻璃面积=0.0㎡", "型材总重=0.00㎏", "型材总价=0.00", "配件总价=0.00",
      "【费用总计】=￥28.0", "加工费=￥1.0", "安装费=￥2.0", "机械费=￥3.0", "水电费=￥4.0", "运输费=￥5.0",
      "管理费=￥6.0", "其他=￥7.0"}},
    {"TwoGlassLayersCountTwice",
     {"INSERT INTO wdx_dsgn_ProBls(proID,winID,blID,length,width,blCount,flag) VALUES"
      "('160101000001','1601010000010',1,1000,500,1,'BL'),('160101000001','1601010000010',2,1000,500,1,'BL')"},
     {"【面积】=", "生产面积=0.0㎡", "玻璃面积=1.0㎡", "型材总重=0.00㎏", "型材总价=0.00", "配件总价=0.00",
      "【费用总计】=￥0.0", "加工费=￥0.0", "安装费=￥0.0", "机械费=￥0.0", "水电费=￥0.0", "运输费=￥0.0",
      "管理费=￥0.0", "其他=￥0.0"}},
    {"ProfileWeightAndCostHardwareCost",
     {"INSERT INTO wdx_scm_xc(xcID,xcCode,mizh,price) VALUES(10,'X1',1.5,20)",
      "INSERT INTO wdx_cl_sel(ID,clID) VALUES(1,10)",
      "INSERT INTO wdx_dsgn_ProCl(proID,winID,clID,length,clCount) VALUES('160101000001','1601010000010',1,1000,2)",
      "INSERT INTO wdx_scm_wujin(pjID,pjName,price) VALUES(5,'执手',2.5)",
      "INSERT INTO wdx_dsgn_ProPJ(proID,winID,wjID,pjCount) VALUES('160101000001','1601010000010',5,4)"},
     {"【面积】=", "生产面积=0.0㎡", "玻璃面积=0.0㎡", "型材总重=3.00㎏", "型材总价=60.00", "配件总价=10.00",
      "【费用总计】=￥0.0", "加工费=￥0.0", "安装费=￥0.0", "机械费=￥0.0", "水电费=￥0.0", "运输费=￥0.0",
      "管理费=￥0.0", "其他=￥0.0"}},
};

// gtest prints a case by its name instead of its bytes.
void PrintTo(const CostingCase& c, std::ostream* os) { *os << c.name; }

// Gives each kCases row the fixture's database and helpers.
class ProjectCostingCase : public ProjectFixture, public ::testing::WithParamInterface<CostingCase> {};

TEST_P(ProjectCostingCase, ShowsTheCostingOfTheOpenProject)
{
    for (const QString& sql : GetParam().sql)
        t.exec(sql);
    TfrmMain w;
    w.SetProject(kProID, "甲工程");
    EXPECT_EQ(Stats(w), GetParam().expected);
}

// Each instance is named by its case, e.g.
// ProjectStats/ProjectCostingCase.ShowsTheCostingOfTheOpenProject/EmptyProject. A case name must
// therefore stay a valid gtest name: letters, digits and underscores only.
INSTANTIATE_TEST_SUITE_P(ProjectStats, ProjectCostingCase, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A failing case is reported under its name, not as the bytes of its row.
TEST(NamedCase, PrintsAsItsName)
{
    // PrintToString finds PrintTo by argument-dependent lookup, since both PrintTo and CostingCase
    // sit in this namespace.
    EXPECT_EQ(::testing::PrintToString(kCases[1]), "ProcessingFeeOnTheWindowArea");
}

using ProjectStatsTest = ProjectFixture;

TEST_F(ProjectStatsTest, WithoutAProjectTheInitialValuesStay)
{
    TfrmMain w;
    EXPECT_EQ(Stats(w), kInitial);
    // The second root item starts expanded.
    EXPECT_TRUE(Child<QTreeWidget>(&w, "tvStats")->topLevelItem(1)->isExpanded());
    // Loading the window list with no project open leaves the stats at their initial values.
    w.LoadWindowList();
    EXPECT_EQ(Stats(w), kInitial);
}

// The footer below the rows sums the fees up, with or without an open project.
TEST_F(ProjectStatsTest, FooterBelowTheRowsShowsTheFeeTotal)
{
    // A 1 ㎡ window with rates 1 to 7, so the fee total is 28.
    t.exec("INSERT INTO wdx_dsgn_ProWins(winID,proID,winCode,Width,Height,winCount) "
           "VALUES('1601010000010','160101000001','C1',1000,1000,1)");
    t.exec("UPDATE wdx_dsgn_ProFei SET JGF=1,AZF=2,JXF=3,SDF=4,YSF=5,GLF=6,QTF=7");
    TfrmMain w;
    // A fixed size and show give the footer real geometry, so visibility and position can be
    // measured.
    w.resize(1200, 800);
    w.show();
    auto* tree = Child<QTreeWidget>(&w, "tvStats");
    auto* footer = Child<QWidget>(&w, "tvStatsFooter");
    EXPECT_EQ(Child<QLabel>(footer, "lblStatsSum")->text(), "合计");
    // With no project open, the footer reads 0.0, without the currency sign.
    EXPECT_EQ(Child<QLabel>(footer, "lblStatsSumValue")->text(), "0.0");

    w.SetProject(kProID, "甲工程");
    // After SetProject the footer shows the same total as the tree's 【费用总计】 row.
    EXPECT_EQ(Child<QLabel>(footer, "lblStatsSumValue")->text(), "￥28.0");
    EXPECT_TRUE(footer->isVisible());
    EXPECT_FALSE(footer->visibleRegion().isEmpty());
    // Both rectangles are mapped into the window's coordinates so they can be compared.
    const QRect rows(tree->mapTo(&w, QPoint(0, 0)), tree->size());
    const QRect sum(footer->mapTo(&w, QPoint(0, 0)), footer->size());
    EXPECT_GE(sum.top(), rows.bottom()) << "the footer lies below the rows, not over them";
    // The footer starts at the tree's left edge and is exactly as wide.
    EXPECT_EQ(sum.left(), rows.left());
    EXPECT_EQ(sum.width(), rows.width());
}

} // namespace
