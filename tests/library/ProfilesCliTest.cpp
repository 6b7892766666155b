/*
 * Runs the profiles command line tool against a seeded test database and checks its standard
 * output, error text, exit codes and the profile rows left behind. The fixture seeds two series,
 * one holding two profiles and one empty. One test exports series 1000 as CSV, imports that text
 * into series 1001 and exports again. The other runs a table of bad invocations and then checks
 * that neither series' row count changed.
 */
#include "support/CliRun.h"
#include "support/TestDb.h"

#include <gtest/gtest.h>

using namespace clitest;

namespace {

// Series 1000 with a main profile and its auxiliary profile; series 1001 empty.
class ProfilesCli : public CliTest {
protected:
    ProfilesCli()
    {
        t.exec("INSERT INTO wdx_scm_xclb(cateID,cateName,flag,supID) VALUES(1000,'60系列','1',1),(1001,'70系列','1',1)");
        // The doubled quote stores a single quote, which the export prints unescaped; F1's parID
        // 1000 ties it to K1, so its export row names K1 as main code.
        t.exec("INSERT INTO wdx_scm_xc(xcID,xcCode,xcName,length,mizh,xlID,color,bihou,parID,xcCate,zcMin,price,fcSl)"
               " VALUES(1000,'K1','框''横',6000,1.2,1000,'白',1.4,0,'',0,22,1),"
               "(1001,'F1','胶条',5800,0.1,1000,'',0,1000,'',1200,8,2)");
    }

    // The series goes in as text so that a value such as x1 reaches the tool's own check.
    QStringList Args(const char* action, const char* series) const
    {
        return {"profiles", action, "--db", t.dir.filePath("nuvekMC.mdb"), "--series", series};
    }
    int Count(const char* series)
    {
        return t.db->OpenQuery("SELECT xcID FROM wdx_scm_xc WHERE xlID=:s", {{"s", series}}).RecordCount();
    }

    TestDb t;
};

TEST_F(ProfilesCli, ExportThenImportCopiesTheSeries)
{
    const CliRun exported = RunCli(Args("export", "1000"));
    ASSERT_EQ(exported.exitCode, 0) << exported.err.toStdString();
    EXPECT_EQ(QString::fromUtf8(exported.out),
              "代码,名称,原材长,米重(Kg/m),单价(元/Kg),厚度,颜色,类别,主料代码,当主料>=,需要量,校正值\n"
              "K1,框'横,6000,1.2,22,1.4,白,,,0,1,\n"
              "F1,胶条,5800,0.1,8,0,,,K1,1200,2,\n");

    // The exported bytes are fed in as standard input, so the round trip proves import reads
    // exactly what export writes.
    const CliRun imported = RunCli(Args("import", "1001"), exported.out);
    EXPECT_EQ(imported.exitCode, 0) << imported.err.toStdString();
    EXPECT_EQ(imported.out, "imported 2 profiles\n");
    EXPECT_EQ(RunCli(Args("export", "1001")).out, exported.out);
}

TEST_F(ProfilesCli, RefusalsPrintOneLineAndChangeNothing)
{
    // Rows after the header hold a blank code, a non-numeric weight and an unknown main code K9;
    // the expected message reports all three, counting the header as row 1.
    const QByteArray bad = "代码,米重(Kg/m),主料代码\n,1,\nK2,重,\nF2,1,K9\n";
    const struct {
        QStringList args;
        QByteArray input;
        QString error;
    } cases[] = {
        {Args("import", "1001"), bad,
         "第2行: 缺少代码; 第3行: “米重(Kg/m)”不是数字：重; 第4行: 主料代码“K9”不存在"},
        {Args("import", "77"), bad, "there is no series 77"},
        {Args("export", "x1"), {}, "--series is not a whole number: x1"},
        {{"profiles", "list", "--db", "x.mdb", "--series", "1"}, {}, "expected export or import, not 'list'"},
        {{"profiles", "export", "--db", t.dir.filePath("missing.mdb"), "--series", "1"}, {}, "does not exist"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        const CliRun run = RunCli(c.args, c.input);
        ExpectOneLineFailure(run);
        EXPECT_TRUE(QString::fromUtf8(run.err).contains(c.error)) << run.err.toStdString();
    }
    // Series 1001 stays empty even though the first case imports into it, and series 1000 keeps
    // its two seeded rows.
    EXPECT_EQ(Count("1001"), 0);
    EXPECT_EQ(Count("1000"), 2);
}

} // namespace
