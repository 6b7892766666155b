/*
 * Checks the profile CSV export and import against a test database seeded with three series.
 * Export writes the header and then each main profile followed by its auxiliary rows, naming a
 * main by its code. Import parses the text, checks every row and reports each problem with its
 * line, then stores the rows in one go only when none fails. The last test checks that ParseCsv
 * reads back what CsvLine writes.
 */
#include "data/CsvText.h"
#include "data/ProfileCsv.h"
#include "support/TestDb.h"

#include <gtest/gtest.h>

namespace {

// Export writes these twelve columns in this order; import also accepts them in another order, as
// a later test shows.
const QString kHeader = QStringLiteral("代码,名称,原材长,米重(Kg/m),单价(元/Kg),厚度,颜色,类别,主料代码,当主料>=,需要量,校正值\n");

// Series 7 holds two main profiles, one with two auxiliary profiles, and
// texts that need quoting; series 8 is empty; series 9 has one main profile.
class ProfileCsvTest : public ::testing::Test {
protected:
    ProfileCsvTest()
    {
        // 1000 and 1003 are main profiles (parID 0); 1001 and 1002 point to 1000; 1100 is the only
        // profile of series 9.
        t.exec("INSERT INTO wdx_scm_xc(xcID,xcCode,xcName,length,mizh,xlID,color,bihou,parID,xcCate,chVal,zcMin,"
               "zcChVal,price,fcSl) VALUES"
               "(1000,'KF-60','框,横',6000,1.25,7,'银白',1.4,0,'A',0,0,0,23.5,1),"
               "(1001,'GJ-1','胶条\"内\"',5800,0.1,7,'',0,1000,'A',0,1200,0,8,2),"
               "(1002,'GJ-2','压线',5800,0.2,7,'黑',0,1000,'A',0.5,0,0,8,1),"
               "(1003,'T-60','梃\n中',6000,1.5,7,'银白',1.4,0,'B',-1.5,0,0,23.5,1),"
               "(1100,'Z-1','主',6000,1,9,'',0,0,'',0,0,0,0,1)");
    }

    // Every column but the ids, in the list's order, parents as codes.
    QVector<QStringList> Profiles(const QString& series)
    {
        // Parents are shown as codes, so rows copied into another series with new ids still
        // compare equal to their source.
        return t.db
            ->OpenQuery("SELECT x.xcCode,x.xcName,x.length,x.mizh,x.color,x.bihou,x.xcCate,x.chVal,x.zcMin,"
                        "x.zcChVal,x.price,x.fcSl,IFNULL(m.xcCode,'') FROM wdx_scm_xc x LEFT JOIN wdx_scm_xc m "
                        "ON x.parID=m.xcID WHERE x.xlID=:s ORDER BY x.xcCode",
                        {{"s", series}})
            .Rows();
    }
    // Counts the rows of every series; the fixture starts with 5.
    int Count() { return t.db->OpenQuery("SELECT xcID FROM wdx_scm_xc").RecordCount(); }

    TestDb t;
};

TEST_F(ProfileCsvTest, ExportListsMainProfilesWithTheirAuxiliaryRows)
{
    // Rows come grouped: KF-60 with its auxiliaries GJ-1 and GJ-2, then T-60, whereas plain code
    // order would put GJ-1 first. The price 23.5 is written fifth, before the thickness 1.4. A
    // field holding a comma, a quote or a newline is quoted, with inner quotes doubled.
    EXPECT_EQ(ExportProfilesCsv("7"),
              kHeader + "KF-60,\"框,横\",6000,1.25,23.5,1.4,银白,A,,0,1,0\n"
                        "GJ-1,\"胶条\"\"内\"\"\",5800,0.1,8,0,,A,KF-60,1200,2,0\n"
                        "GJ-2,压线,5800,0.2,8,0,黑,A,KF-60,0,1,0.5\n"
                        "T-60,\"梃\n中\",6000,1.5,23.5,1.4,银白,B,,0,1,-1.5\n");
    // A series without profiles exports the header alone.
    EXPECT_EQ(ExportProfilesCsv("8"), kHeader);
}

TEST_F(ProfileCsvTest, ExportThenImportIntoAnEmptySeriesGivesTheSameRows)
{
    const QString text = ExportProfilesCsv("7");
    const TProfileImport result = ImportProfilesCsv("8", text);
    EXPECT_TRUE(result.errors.isEmpty()) << result.errors.join('\n').toStdString();
    // Importing the export reproduces the rows and, when exported again, the very same text.
    EXPECT_EQ(result.imported, 4);
    EXPECT_EQ(Profiles("8"), Profiles("7"));
    EXPECT_EQ(ExportProfilesCsv("8"), text);
    // The copies point to the new main profile, not the source one.
    EXPECT_EQ(t.db->OpenQuery("SELECT xcID FROM wdx_scm_xc WHERE xlID=8 AND parID IN "
                              "(SELECT xcID FROM wdx_scm_xc WHERE xlID=8)")
                  .RecordCount(),
              2);
}

TEST_F(ProfileCsvTest, EveryBadRowIsReportedAndNothingIsStored)
{
    const QString text = kHeader +
                         "K1,框,6000,1,20,1.2,白,,,,,\n"       // 2: good
                         ",无代码,6000,1,20,1.2,白,,,,,\n"      // 3: no code
                         "K2,框,六千,1,20,x,白,,,,,\n"          // 4: two bad numbers
                         "F1,辅,6000,1,20,1,白,,K9,1200,2,\n"   // 5: unknown main code
                         "F2,辅,6000,1,20,1,白,,F1,1200,2,\n"   // 6: an auxiliary row is no main
                         "\n"                                   // 7: blank, skipped
                         "  ,, , , ,,,,,,,\n"                   // 8: empty cells, skipped
                         "F3,辅,6000,1,20,1,白,,K1,abc,2,\n";   // 9: bad threshold
    const TProfileImport result = ImportProfilesCsv("8", text);
    EXPECT_EQ(result.errors, (QStringList{
                                 "第3行: 缺少代码",
                                 "第4行: “原材长”不是数字：六千",
                                 "第4行: “厚度”不是数字：x",
                                 "第5行: 主料代码“K9”不存在",
                                 "第6行: 主料代码“F1”不存在",
                                 "第9行: “当主料>=”不是数字：abc",
                             }));
    EXPECT_EQ(result.imported, 0);
    EXPECT_EQ(Count(), 5);
}

TEST_F(ProfileCsvTest, BrokenFilesAreRefusedWithTheirLine)
{
    // An error in the file's structure stops the import with a single message for the line where
    // it was found.
    const struct {
        QString text;
        QString error;
    } cases[] = {
        {"", "第1行: 缺少表头"},
        {"名称,颜色\n框,白\n", "第1行: 缺少“代码”列"},
        {kHeader + "K1,\"框\n横,6000\n", "第2行: 引号没有结束"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        const TProfileImport result = ImportProfilesCsv("8", c.text);
        EXPECT_EQ(result.errors, QStringList{c.error});
    }
    EXPECT_EQ(Count(), 5);
}

TEST_F(ProfileCsvTest, AuxiliaryRowsFindTheirMainProfile)
{
    // Columns in another order, a byte order mark, empty numbers take the
    // dialog's defaults; mains may come after their auxiliary rows or already
    // be in the series.
    const QString text = QChar(0xFEFF) + QStringLiteral(
                             "主料代码,代码,原材长,需要量\n"
                             "K1,F0,,\n"
                             ",K1,5000,\n"
                             "K1,F1,,3\n"
                             ",K2,5500,\n"
                             "K2,F2,,\n"
                             "Z-1,F3,,\n");
    // Six rows are stored, because Z-1 was already in series 9.
    const TProfileImport result = ImportProfilesCsv("9", text);
    ASSERT_TRUE(result.errors.isEmpty()) << result.errors.join('\n').toStdString();
    EXPECT_EQ(result.imported, 6);
    const TResultSet rs = t.db->OpenQuery(
        "SELECT x.xcCode,x.length,x.fcSl,x.zcMin,x.mizh,IFNULL(m.xcCode || '/' || CAST(m.length AS INTEGER),'') FROM wdx_scm_xc x "
        "LEFT JOIN wdx_scm_xc m ON x.parID=m.xcID WHERE x.xlID=9 ORDER BY x.xcID");
    // Ordered by id, the rows follow the file, with F0 stored before K1 yet linked to it. Empty
    // length, quantity and weight per metre become 6000, 1 and 0, and F3 links to the existing
    // Z-1.
    EXPECT_EQ(rs.Rows(), (QVector<QStringList>{
                             {"Z-1", "6000", "1", "0", "1", ""},
                             {"F0", "6000", "1", "0", "0", "K1/5000"},
                             {"K1", "5000", "1", "0", "0", ""},
                             {"F1", "6000", "3", "0", "0", "K1/5000"},
                             {"K2", "5500", "1", "0", "0", ""},
                             {"F2", "6000", "1", "0", "0", "K2/5500"},
                             {"F3", "6000", "1", "0", "0", "Z-1/6000"},
                         }));
}

TEST_F(ProfileCsvTest, AFailedWriteRollsTheWholeImportBack)
{
    // The trigger aborts only the insert of BAD, so K1 and K2 are written before the failure.
    t.exec("CREATE TRIGGER refuse BEFORE INSERT ON wdx_scm_xc WHEN NEW.xcCode='BAD' "
           "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    const TProfileImport result = ImportProfilesCsv("8", kHeader + "K1,框\nK2,框\nBAD,框\n");
    // The failure is reported on the line of BAD, and the earlier inserts are undone, leaving the
    // 5 seeded rows.
    EXPECT_EQ(result.errors, QStringList{"第4行: 无法保存"});
    EXPECT_EQ(result.imported, 0);
    EXPECT_EQ(Count(), 5);
}

TEST(CsvTextTest, ReadsWhatItWrites)
{
    const QStringList fields{"a", "b,c", "d\"e", "f\ng", " h ", "", "中文"};
    const TCsvText csv = ParseCsv(CsvLine(fields) + "x\r\ny,\"\"\r\n");
    ASSERT_EQ(csv.records.size(), 3);
    EXPECT_EQ(csv.records[0].fields, fields);
    EXPECT_EQ(csv.records[1].fields, QStringList{"x"});
    EXPECT_EQ(csv.records[1].line, 3);
    EXPECT_EQ(csv.records[2].fields, (QStringList{"y", ""}));
    EXPECT_EQ(csv.records[2].line, 4);
    // errorLine is 0 when the text parsed without error.
    EXPECT_EQ(csv.errorLine, 0);
}

} // namespace
