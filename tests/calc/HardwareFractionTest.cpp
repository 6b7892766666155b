#include "SchemeFixture.h"
#include "calc/ProjectCosting.h"
#include "calc/WinResults.h"
#include "storage/WinSave.h"

#include <gtest/gtest.h>

namespace {

// A hardware set may ask for part of an item per component (metres of seal,
// half a pack of screws): the quantity reaches the stored rows and the costs
// as the number it is.
class HardwareFraction : public SchemeFixture {
protected:
    void Item(int wjID, double price)
    {
        t.exec(QStringLiteral("INSERT INTO wdx_scm_wujin(pjID,pjName,price) VALUES(%1,'件%1',%2)").arg(wjID).arg(price));
    }
    void SetLine(int wjID, const QString& count, int component)
    {
        t.exec(QStringLiteral("INSERT INTO wdx_dsgn_wujPt(fjID,wjID,wjCount,bz,winGjID) VALUES(1,%1,%2,'',%3)")
                   .arg(wjID).arg(count).arg(component));
    }
};

TEST_F(HardwareFraction, QuantitiesAreCarriedThroughRowsAndCost)
{
    const TArrangementScheme s = ArrangementScheme();
    Item(31, 2);
    Item(32, 18);
    Item(33, 4);
    SetLine(31, "0.25", kFrameBarComponent);
    SetLine(32, "1.5", 6);
    SetLine(33, "2", 6);
    TWins wins = WrapWindoor(ArrangementWindow(LPK, s));
    wins.f_pjID = QStringLiteral("1");

    ASSERT_TRUE(SaveWinResults(wins, QStringLiteral("p1"), QStringLiteral("w1"), QStringLiteral("3")));

    QVector<QStringList> expected(4, {"31", "0.75"});
    expected << QStringList{"32", "4.5"} << QStringList{"33", "6"};
    EXPECT_EQ(Rows(QStringLiteral("SELECT wjID,pjCount FROM wdx_dsgn_ProPJ ORDER BY rowid")), expected);
    EXPECT_EQ(Scalar(QStringLiteral("SELECT typeof(pjCount) FROM wdx_dsgn_ProPJ WHERE wjID=33")), "integer")
        << "whole quantities stay whole numbers";
    // 4 × 0.75 × 2 + 4.5 × 18 + 6 × 4
    EXPECT_DOUBLE_EQ(CalFeiYong(QStringLiteral("p1")).HardwareCost, 6 + 81 + 24);
}

} // namespace
