/*
 * Checks the rules ImportProfilesCsv applies before storing: number ranges, code uniqueness,
 * refusal of malformed text, formula guards and the reporting of storage failures. The fixture
 * holds main K1 with auxiliary F1 and main T1 in series 7, so every refused import is checked by
 * the row count staying at 3.
 */
#include "data/ProfileCsv.h"
#include "support/DbFiles.h"
#include "support/TestDb.h"

#include <gtest/gtest.h>

namespace {

const QString kHeader = QStringLiteral("代码,名称,原材长,米重(Kg/m),单价(元/Kg),厚度,颜色,类别,主料代码,当主料>=,需要量,校正值\n");

// Series 7: main K1 with auxiliary F1; main T1. Series 8 is empty.
class ProfileImportCheckTest : public ::testing::Test {
protected:
    ProfileImportCheckTest()
    {
        t.exec("INSERT INTO wdx_scm_xc(xcID,xcCode,xcName,length,mizh,xlID,color,bihou,parID,xcCate,chVal,zcMin,"
               "zcChVal,price,fcSl) VALUES"
               "(1000,'K1','框',6000,1.25,7,'',1.4,0,'',0,0,0,23.5,1),"
               "(1001,'F1','胶条',5800,0.1,7,'',0,1000,'',0,0,0,8,1),"
               "(1002,'T1','梃',6000,1.5,7,'',1.4,0,'',0,0,0,23.5,1)");
    }

    // Counts every profile; the fixture starts at 3.
    int Count() { return t.db->OpenQuery("SELECT xcID FROM wdx_scm_xc").RecordCount(); }

    TestDb t;
};

TEST_F(ProfileImportCheckTest, ValuesNoProfileCanHaveAreRefusedWithRowAndColumn)
{
    const TProfileImport result = ImportProfilesCsv("8", kHeader +
                                                              "A1,框,0\n"                  // 2
                                                              "A2,框,-1\n"                 // 3
                                                              "A3,框,1e308\n"              // 4
                                                              "A4,框,6000,-0.5,-20,-1\n"   // 5
                                                              "A5,框,0.5,0,0,0,,,,,,-1.5\n" // 6: fine
                                                              "F5,辅,6000,,,,,,A5,-1,-2\n"); // 7
    // From the messages: length must be above 0 and at most 100000, the threshold between 0 and
    // 100000, and weight, price, thickness and quantity between 0 and 1000000. 1e308 reads as a
    // number but is out of range.
    EXPECT_EQ(result.errors, (QStringList{
                                 "第2行: “原材长”应大于0且不超过100000：0",
                                 "第3行: “原材长”应大于0且不超过100000：-1",
                                 "第4行: “原材长”应大于0且不超过100000：1e308",
                                 "第5行: “米重(Kg/m)”应在0到1000000之间：-0.5",
                                 "第5行: “单价(元/Kg)”应在0到1000000之间：-20",
                                 "第5行: “厚度”应在0到1000000之间：-1",
                                 "第7行: “当主料>=”应在0到100000之间：-1",
                                 "第7行: “需要量”应在0到1000000之间：-2",
                             }));
    EXPECT_EQ(Count(), 3);
}

TEST_F(ProfileImportCheckTest, CodesAreUniqueAmongMainsAndAmongTheAuxiliaryRowsOfOneMain)
{
    // Each case is imported into series 7, whose stored K1 and F1 make the first and third cases
    // collide.
    const struct {
        QString rows;
        QStringList errors;
    } cases[] = {
        {"K1,框\n", {"第2行: 该系列已有代码为“K1”的主料"}},
        {"N1,框\nN1,框\n", {"第3行: 代码“N1”与第2行重复"}},
        {"F1,辅,,,,,,,K1\n", {"第2行: 主料“K1”已有代码为“F1”的辅料"}},
        {"N1,框\nG1,辅,,,,,,,N1\nG1,辅,,,,,,,N1\n", {"第4行: 代码“G1”与第3行重复"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rows.toStdString());
        const TProfileImport result = ImportProfilesCsv("7", kHeader + c.rows);
        // A duplicate within the file names the line where the code first occurred.
        EXPECT_EQ(result.errors, c.errors);
        EXPECT_EQ(result.imported, 0);
    }
    EXPECT_EQ(Count(), 3);

    // One auxiliary profile may serve several mains.
    const TProfileImport shared = ImportProfilesCsv("7", kHeader + "F1,胶条,,,,,,,T1\nN1,框\nF1,胶条,,,,,,,N1\n");
    EXPECT_TRUE(shared.errors.isEmpty()) << shared.errors.join('\n').toStdString();
    EXPECT_EQ(shared.imported, 3);
}

TEST_F(ProfileImportCheckTest, ABareQuoteRefusesTheFileInsteadOfMergingRows)
{
    const TProfileImport result =
        ImportProfilesCsv("8", kHeader + "Q1,6\" 框,6000\nQ2,框,6000\nQ3,\"扇,\"\"A\"\"\",6000\n");
    EXPECT_EQ(result.errors, QStringList{"第2行: 引号只能出现在用引号括起的字段中"});
    EXPECT_EQ(Count(), 3);
    // A NUL character inside a field is refused with its code point.
    const TProfileImport control = ImportProfilesCsv("8", kHeader + "Q1,框" + QChar(0) + ",6000\n");
    EXPECT_EQ(control.errors, QStringList{"第2行: 含有控制字符 U+0000"});
    EXPECT_EQ(Count(), 3);
}

TEST_F(ProfileImportCheckTest, FormulaTextsAreExportedGuardedAndImportedAsTheyWere)
{
    t.exec("INSERT INTO wdx_scm_xc(xcID,xcCode,xcName,length,mizh,xlID,color,bihou,parID,xcCate,chVal,zcMin,"
           "zcChVal,price,fcSl) VALUES(1100,'=1+1','@cmd',6000,1,9,'+A1',0,0,'-x',-2.5,0,0,0,1)");
    const QString text = ExportProfilesCsv("9");
    // Code, name, colour and category start with =, @, + or - and get an apostrophe; the
    // correction -2.5 is a number and is written as is.
    EXPECT_EQ(text, kHeader + "'=1+1,'@cmd,6000,1,0,0,'+A1,'-x,,0,1,-2.5\n");
    // Importing strips the apostrophes again, so the texts are stored as they were.
    const TProfileImport result = ImportProfilesCsv("8", text);
    ASSERT_TRUE(result.errors.isEmpty()) << result.errors.join('\n').toStdString();
    EXPECT_EQ(t.db->OpenQuery("SELECT xcCode,xcName,color,xcCate,chVal FROM wdx_scm_xc WHERE xlID=8").Rows(),
              (QVector<QStringList>{{"=1+1", "@cmd", "+A1", "-x", "-2.5"}}));
}

// A save the database cannot take is told with its cause, never blamed on a row.
TEST_F(ProfileImportCheckTest, AStoreTheDatabaseRefusesNamesItsCause)
{
    // No room for one more page: the disk is full as far as the engine knows.
    t.exec("PRAGMA max_page_count=" + t.db->OpenQuery("PRAGMA page_count").Value(0, 0));
    // Four hundred long rows need more pages than the limit set above leaves.
    QString many = kHeader;
    for (int i = 0; i < 400; ++i)
        many += QStringLiteral("N%1,一个相当长的型材名称用来占满数据页,6000\n").arg(i);
    const TProfileImport full = ImportProfilesCsv("8", many);
    // The engine's full-disk failure is reported once, with its cause, and not as an error of some
    // row.
    EXPECT_EQ(full.errors, QStringList{"导入未能保存：磁盘空间不足。"});
    EXPECT_EQ(full.imported, 0);
    // Lifting the limit lets the later statements write again.
    t.exec("PRAGMA max_page_count=1073741823");
    EXPECT_EQ(Count(), 3);

    // A lock on the test database's file makes the store fail with the locked cause.
    dbfiles::TDbLock lock(t.db->DatabasePath());
    const TProfileImport locked = ImportProfilesCsv("8", kHeader + "N1,框\n");
    EXPECT_EQ(locked.errors, QStringList{"导入未能保存：数据库正被其他程序使用，请关闭其他程序后再试。"});
    EXPECT_EQ(locked.imported, 0);
}

} // namespace
