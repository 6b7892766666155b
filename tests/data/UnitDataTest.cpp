/*
 * Checks the TsysData query and command helpers against a TestDb: id generation from the largest
 * stored value or from an injected clock, and reading values back as shortest text. It also covers
 * how failures surface. A failing query posts one info message and then reads as empty. A failing
 * command only returns false or -1. Commands bind values through SetCommonParam, and the tests
 * also cover InTransaction rollback and reopening after CloseConnection.
 */
#include "support/TestDb.h"
#include "data/UnitData.h"

#include <gtest/gtest.h>

namespace {

// Fixed instant for SetClock, so that time-based ids are predictable.
const QDateTime kMay12 = QDateTime(QDate(2016, 5, 12), QTime(15, 30, 45));

class UnitDataTest : public ::testing::Test {
protected:
    TestDb t;
    TsysData& db = *t.db;
};

TEST_F(UnitDataTest, NextIdStartsAt1000AndFollowsTheLargest)
{
    // On an empty table the first id is 1000.
    EXPECT_EQ(db.GetNextId("wdx_scm_sup", "supID"), "1000");
    t.exec("INSERT INTO wdx_scm_sup(supID,shortName) VALUES(1000,'A')");
    EXPECT_EQ(db.GetNextId("wdx_scm_sup", "supID"), "1001");
    t.exec("INSERT INTO wdx_scm_sup(supID,shortName) VALUES(1500,'B')");
    // The largest id is 1500, so the next is 1501; table and column names match regardless of
    // case.
    EXPECT_EQ(db.GetNextId("WDX_SCM_SUP", "SUPID"), "1501");
}

TEST_F(UnitDataTest, TimeIdsUseTheInjectedClock)
{
    db.SetClock([] { return kMay12; });
    // The instant formats as yy MM dd hh mm ss: 16 05 12 15 30 45; GetTimeIdFmt appends its
    // argument.
    EXPECT_EQ(db.GetTimeId(), "160512153045");
    EXPECT_EQ(db.GetTimeIdFmt("0"), "1605121530450");
}

TEST_F(UnitDataTest, FreeTimeIdMovesToTheNextFreeSecond)
{
    db.SetClock([] { return kMay12; });
    EXPECT_EQ(db.GetFreeTimeId("wdx_Project", "proID"), "160512153045");
    t.exec("INSERT INTO wdx_Project(proID) VALUES('160512153045')");
    t.exec("INSERT INTO wdx_Project(proID) VALUES('160512153046')");
    // 045 and 046 are both taken, so the id moves on second by second to 047.
    EXPECT_EQ(db.GetFreeTimeId("wdx_Project", "proID"), "160512153047");
    // With a suffix, the candidate 1605121530450 is checked against its own table, which is empty
    // here, so the first second is free.
    EXPECT_EQ(db.GetFreeTimeId("wdx_dsgn_ProWins", "winID", "0"), "1605121530450");
}

TEST_F(UnitDataTest, ValuesReadAsTextInShortestForm)
{
    // 2.0 must read back as "2" and NULL as an empty string.
    t.exec("INSERT INTO wdx_dsgn_ProWins(winID,Width,Height,winCount,PJID) VALUES('w',1500,1234.5,2.0,NULL)");
    TResultSet rs = db.OpenQuery("SELECT * FROM wdx_dsgn_ProWins");
    ASSERT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(rs.FieldByName("width"), "1500");
    EXPECT_EQ(rs.FieldByName("HEIGHT"), "1234.5");
    EXPECT_EQ(rs.FieldByName("winCount"), "2");
    EXPECT_EQ(rs.FieldByName("PJID"), "");
    // An unknown column reads as empty instead of failing.
    EXPECT_EQ(rs.FieldByName("noSuchColumn"), "");
}

TEST_F(UnitDataTest, FailingQueryShowsMessageAndReadsEmpty)
{
    TResultSet rs = db.OpenQuery("SELECT * FROM no_such_table");
    EXPECT_FALSE(rs.IsOpen());
    EXPECT_TRUE(rs.Eof());
    EXPECT_EQ(rs.RecordCount(), 0);
    EXPECT_EQ(rs.FieldByName("x"), "");
    // A failing query posts exactly this one info message.
    EXPECT_EQ(t.messages.infos, QStringList{"连接数据库出现异常情况！"});
}

TEST_F(UnitDataTest, ExecCommonReportsAffectedRows)
{
    db.SetCommonSql("INSERT INTO wdx_scm_sup(supID,shortName) VALUES(:supID,:shortName)");
    db.SetCommonParam("supID", "1000");
    // The apostrophe is bound as a value, so no quoting is needed.
    db.SetCommonParam("shortName", "it's");
    EXPECT_TRUE(db.ExecCommon());
    EXPECT_EQ(db.OpenQuery("SELECT shortName FROM wdx_scm_sup").FieldByName("shortName"), "it's");

    db.SetCommonSql("UPDATE wdx_scm_sup SET shortName=:n WHERE supID=:id");
    db.SetCommonParam("n", "x");
    db.SetCommonParam("id", "4711");
    // ExecCommon reports false when no row was affected, even though the statement itself ran.
    EXPECT_FALSE(db.ExecCommon()) << "an update that matches no row";

    db.SetCommonSql("DELETE FROM wdx_scm_sup WHERE supID='4711'");
    // ExecCommonRows separates the cases: 0 rows affected here, and -1 for a statement that fails.
    EXPECT_EQ(db.ExecCommonRows(), 0) << "no match is no failure";
    db.SetCommonSql("DELETE FROM wdx_scm_sup WHERE supID='1000'");
    EXPECT_TRUE(db.ExecCommon());
    db.SetCommonSql("not sql at all");
    EXPECT_FALSE(db.ExecCommon());
    EXPECT_EQ(db.ExecCommonRows(), -1);
    // Command failures only show through the return values.
    EXPECT_TRUE(t.messages.infos.isEmpty()) << "commands fail silently";
}

TEST_F(UnitDataTest, MarkersInsideQuotedLiteralsAreNoParameters)
{
    // The ':b' inside the quotes must stay literal text, with only :id bound.
    db.SetCommonSql("INSERT INTO wdx_scm_sup(supID,shortName) VALUES(:id,'a:b')");
    db.SetCommonParam("id", "7");
    EXPECT_TRUE(db.ExecCommon());
    EXPECT_EQ(db.OpenQuery("SELECT shortName FROM wdx_scm_sup").FieldByName("shortName"), "a:b");
}

TEST_F(UnitDataTest, FillPairListsWithAndWithoutFilter)
{
    t.exec("INSERT INTO wdx_scm_boliCate(cateName) VALUES('白玻')");
    t.exec("INSERT INTO wdx_scm_boliCate(cateName) VALUES('中空')");
    QStringList ids, names;
    db.FillPairLists(ids, names, "wdx_scm_boliCate", "cateID", "cateName", "");
    // Ids come back in insertion order, from the autoincrement 1 and 2.
    EXPECT_EQ(ids, (QStringList{"1", "2"}));
    EXPECT_EQ(names, (QStringList{"白玻", "中空"}));
    // The last argument is a WHERE condition; the lists are replaced, not appended to, since names
    // ends with a single entry.
    db.FillPairLists(ids, names, "wdx_scm_boliCate", "cateID", "cateName", "cateID=2");
    EXPECT_EQ(names, QStringList{"中空"});
}

TEST_F(UnitDataTest, TransactionRollsBackWhenWorkFails)
{
    const bool ok = db.InTransaction([&] {
        db.SetCommonSql("INSERT INTO wdx_scm_sup(supID) VALUES(1)");
        db.ExecCommon();
        // Returning false rolls back the insert that ExecCommon had already made.
        return false;
    });
    EXPECT_FALSE(ok);
    EXPECT_EQ(db.OpenQuery("SELECT * FROM wdx_scm_sup").RecordCount(), 0);
}

TEST_F(UnitDataTest, ReopensAfterClosingTheConnection)
{
    t.exec("INSERT INTO wdx_scm_sup(supID,shortName) VALUES(1,'a')");
    // The next query reopens the connection by itself.
    db.CloseConnection();
    EXPECT_EQ(db.OpenQuery("SELECT * FROM wdx_scm_sup").RecordCount(), 1);
}

} // namespace
