/*
 * Tests the data-layer helpers: reading system settings with their defaults, supplier and series
 * lookups, project header queries with bound ids, and the line-edit and combo-box input checks.
 * TestDb supplies the database and records user messages in t.messages. A second block checks
 * CheckNumber against the database itself, using what a numeric column stores as a finite number.
 */
#include "support/TestDb.h"
#include "data/BLL.h"
#include "data/forms/UiHelpers.h"

#include <QComboBox>
#include <QLineEdit>
#include <cmath>
#include <gtest/gtest.h>

namespace {

class BLLTest : public ::testing::Test {
protected:
    TestDb t;
};

TEST_F(BLLTest, SysSetFromItsRowOrDefaults)
{
    // The phone setting is read from the LXFS column.
    t.exec("UPDATE wdx_dsgn_SysSet SET cmpName='甲厂',blade=4.5,JQD=2,BLJQD=0,OptT1=1,OptT2=2,blYs=1,LXFS='123'");
    TSysSet s = GetSysSet();
    EXPECT_EQ(s.cmpName, "甲厂");
    EXPECT_EQ(s.phone, "123");
    EXPECT_DOUBLE_EQ(s.Blade, 4.5);
    EXPECT_EQ(s.JQD, 2);
    EXPECT_EQ(s.BLJQD, 0);
    EXPECT_EQ(s.OptT2, 2);
    EXPECT_EQ(s.blYs, 1);

    // With no settings row, BLJQD defaults to 1, the other numbers to zero, and the company name
    // is not empty.
    t.exec("DELETE FROM wdx_dsgn_SysSet");
    s = GetSysSet();
    EXPECT_EQ(s.BLJQD, 1);
    EXPECT_EQ(s.JQD + s.OptT1 + s.OptT2 + s.blYs, 0);
    EXPECT_EQ(s.Blade, 0);
    EXPECT_FALSE(s.cmpName.isEmpty());
}

TEST_F(BLLTest, SuppliersAndTheirSeries)
{
    t.exec("INSERT INTO wdx_scm_sup(supID,shortName) VALUES(1000,'甲'),(1001,'乙')");
    t.exec("INSERT INTO wdx_scm_xclb(cateID,cateName,flag,supID) VALUES(1000,'60系列','1',1001),"
           "(1001,'旧','0',1001),(1002,'70系列','1',1000)");
    QStringList ids, names;
    FillSupplierLists(ids, names);
    EXPECT_EQ(names, (QStringList{"甲", "乙"}));
    // Only supplier 1001's series with flag '1' are listed; the flag-'0' series is left out.
    FillSeriesLists(ids, names, "1001");
    EXPECT_EQ(ids, QStringList{"1000"});
    EXPECT_EQ(names, QStringList{"60系列"});
    EXPECT_EQ(GetSeriesSupplierId("1002"), "1000");
    EXPECT_EQ(GetSeriesName("1002"), "70系列");
    EXPECT_TRUE(t.messages.infos.isEmpty());
}

TEST_F(BLLTest, MissingSeriesIsReported)
{
    // A missing series gives supplier "0" and an empty name, and each lookup shows the same
    // message once.
    EXPECT_EQ(GetSeriesSupplierId("9"), "0");
    EXPECT_EQ(GetSeriesName("9"), "");
    EXPECT_EQ(t.messages.infos, (QStringList{"未找到该厂家数据！", "未找到该厂家数据！"}));
}

TEST_F(BLLTest, ProjectHeaderBindsTheId)
{
    t.exec("INSERT INTO wdx_Project(proID,proCode,proName,begDt) VALUES('160512153045','C1','N1','2016-05-12')");
    const TResultSet rs = OpenProjectHeader("160512153045");
    EXPECT_EQ(rs.FieldByName("proName"), "N1");
    EXPECT_EQ(rs.FieldByName("begDt"), "2016-05-12");
    // The id is bound, so text shaped like a condition matches no project.
    EXPECT_EQ(OpenProjectHeader("x' OR '1'='1").RecordCount(), 0);
}

TEST_F(BLLTest, CheckEmptyTreatsBlanksAsEmpty)
{
    QLineEdit edit;
    edit.setText("   ");
    // Text made only of spaces counts as empty and shows the given message.
    EXPECT_TRUE(CheckEmpty(&edit, "请输入工程代码！！"));
    EXPECT_EQ(t.messages.infos, QStringList{"请输入工程代码！！"});
    edit.setText(" a ");
    EXPECT_FALSE(CheckEmpty(&edit, "x"));
    EXPECT_EQ(t.messages.infos.size(), 1);
}

TEST_F(BLLTest, CheckNumberCases)
{
    struct Case {
        const char* text;
        bool result;
        const char* after;
        bool message;
    } cases[] = {
        {"   ", false, "0.00", false},
        {"12.5", true, "12.5", false},
        {"12,5x", false, "", true},
    };
    for (const Case& c : cases) {
        t.messages.clear();
        QLineEdit edit;
        edit.setText(c.text);
        EXPECT_EQ(CheckNumber(&edit), c.result) << c.text;
        EXPECT_EQ(edit.text(), c.after) << c.text;
        EXPECT_EQ(t.messages.infos == QStringList{"数字非法！"}, c.message) << c.text;
    }
}

TEST_F(BLLTest, SelectComboTextKeepsSelectionOnMiss)
{
    QComboBox combo;
    combo.addItems({"a", "b", "c"});
    combo.setCurrentIndex(1);
    // A text that is not in the list leaves the current index unchanged.
    SelectComboText(&combo, "zz");
    EXPECT_EQ(combo.currentIndex(), 1);
    SelectComboText(&combo, "c");
    EXPECT_EQ(combo.currentIndex(), 2);
}

} // namespace

namespace {

// A number the field accepts is one a numeric column stores as a finite
// number, and the other way round: a save never fails on a text the
// field let through.
TEST_F(BLLTest, CheckNumberAcceptsWhatTheDatabaseStoresAsANumber)
{
    // The list mixes accepted forms with separators, non-finite words, overflow, hex, incomplete
    // exponents and non-ASCII digits.
    const char* texts[] = {"12.5", "-3", "+5", ".5", "5.", "1e5", "2.5E-3", " 7 ", "0",
                           "1,234", "1.234,5", "nan", "NaN", "inf", "-Infinity", "1e999", "0x10",
                           "1_0", "12,5x", "1e", ".", "--1", "１２", "١٢"};
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        t.db->SetCommonSql("UPDATE wdx_dsgn_ProFei SET JGF=:v");
        t.db->SetCommonParam("v", QString::fromUtf8(text));
        // A text counts as storable when the parameterised update succeeds and the value read back
        // is finite; for example "1e999" or "nan" fail one of the two.
        const bool stored = t.db->ExecCommon() &&
                            std::isfinite(t.db->OpenQuery("SELECT JGF FROM wdx_dsgn_ProFei").FieldAsFloat("JGF"));
        t.messages.clear();
        QLineEdit edit;
        edit.setText(QString::fromUtf8(text));
        EXPECT_EQ(CheckNumber(&edit), stored);
        // A message appears exactly when the field rejects the text.
        EXPECT_EQ(t.messages.infos.isEmpty(), stored);
    }
}

} // namespace
