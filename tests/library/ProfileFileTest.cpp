/*
 * Tests export and import of a series' profiles as a CSV file through the form's actExport and
 * actImport actions. The fixture subclass answers each file dialog with a path, or cancels it, and
 * records its caption. One test exports 60系列 and imports the file into the empty 70系列. The others
 * check that a file with bad rows, a file that is not UTF-8, or a cancelled dialog stores nothing
 * and shows only the expected message.
 */
#include "ProfileFixture.h"

#include <QFile>
#include <QFileDialog>

namespace {

// The file dialogs of export and import, answered with a path.
class ProfileFileTest : public ProfileFixture {
protected:
    // Runs `action` on `form` and answers its file dialog with `path`
    // (cancels it when the path is empty).
    void RunWithFile(TfrmMtrlXc& form, const char* action, const QString& path)
    {
        // The callback fails and stops if the dialog that opens is not a QFileDialog.
        ModalDriver driver([&](QDialog& d) {
            auto* files = qobject_cast<QFileDialog*>(&d);
            ASSERT_NE(files, nullptr);
            dialogCaptions << files->windowTitle();
            if (path.isEmpty()) {
                files->reject();
                return;
            }
            files->selectFile(path);
            static_cast<QDialog*>(files)->accept();
        });
        Trigger(form, action);
    }
    // Files go in the test database's directory.
    QString Path(const QString& name) const { return t.dir.filePath(name); }
    static void Write(const QString& path, const QByteArray& bytes)
    {
        QFile file(path);
        // A file that cannot be opened fails the calling test.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // Filled by RunWithFile in the order the dialogs open.
    QStringList dialogCaptions;
};

TEST_F(ProfileFileTest, ExportedFileImportsIntoAnEmptySeries)
{
    TfrmMtrlXc form;
    form.show();
    ClickSeries(form, "60系列");
    RunWithFile(form, "actExport", Path("60.csv"));
    QFile file(Path("60.csv"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // The export starts with a UTF-8 byte-order mark and then the heading row.
    EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBF代码,名称,原材长"));

    ClickSeries(form, "70系列");
    RunWithFile(form, "actImport", Path("60.csv"));
    EXPECT_EQ(dialogCaptions, (QStringList{"导出型材", "导入型材"}));
    EXPECT_EQ(t.messages.all, (QStringList{"导出成功！", "成功导入4条型材！"}));
    EXPECT_EQ(Codes(form), (QStringList{"K1", "K1>F1", "K1>F2", "T1"}));
    // Ids differ between series, so rows are compared by code, with each auxiliary's main profile
    // given as its code through the self-join.
    const QString columns = "SELECT x.xcCode,x.xcName,x.length,x.mizh,x.color,x.bihou,x.price,x.zcMin,x.fcSl,"
                            "x.xcCate,IFNULL(m.xcCode,'') FROM wdx_scm_xc x LEFT JOIN wdx_scm_xc m ON x.parID=m.xcID "
                            "WHERE x.xlID=%1 ORDER BY x.xcCode";
    EXPECT_EQ(Rows(columns.arg(1001)), Rows(columns.arg(1000)));
}

TEST_F(ProfileFileTest, ABadFileIsReportedRowByRowAndLeavesTheSeriesAlone)
{
    QByteArray text = "代码,名称,米重(Kg/m),主料代码\nA1,框,1,\n,无码,1,\nA2,框,重,\nF1,辅,1,ZZ\n";
    for (int i = 0; i < 25; ++i)
        text += ",,1,\n";
    Write(Path("bad.csv"), text);
    TfrmMtrlXc form;
    form.show();
    ClickSeries(form, "60系列");
    RunWithFile(form, "actImport", Path("bad.csv"));
    ASSERT_EQ(t.messages.all.size(), 1);
    const QStringList lines = t.messages.all[0].split('\n');
    // One heading, the first 20 errors and one total make 22 lines; 3 + 25 = 28 errors in all.
    ASSERT_EQ(lines.size(), 22);
    EXPECT_EQ(lines.mid(0, 5), (QStringList{"以下行有错误，没有导入任何型材：", "第3行: 缺少代码",
                                            "第4行: “米重(Kg/m)”不是数字：重", "第5行: 主料代码“ZZ”不存在",
                                            "第6行: 缺少代码"}));
    EXPECT_EQ(lines.last(), "……共28处错误");
    // Even the valid A1 row is not imported, so the series keeps its 4 profiles.
    EXPECT_EQ(Codes(form), (QStringList{"K1", "K1>F1", "K1>F2", "T1"}));
    EXPECT_EQ(Rows("SELECT Count(*) FROM wdx_scm_xc"), QVector<QStringList>{{"4"}});
}

TEST_F(ProfileFileTest, UnreadableOrCancelledFilesChangeNothing)
{
    // Bytes that are not valid UTF-8 text.
    Write(Path("gbk.csv"), QByteArray("\xB4\xFA\xC2\xEB\n"));
    TfrmMtrlXc form;
    form.show();
    ClickSeries(form, "70系列");
    // Cancelling either file dialog shows no message.
    RunWithFile(form, "actImport", {});
    RunWithFile(form, "actExport", {});
    EXPECT_TRUE(t.messages.all.isEmpty());
    RunWithFile(form, "actImport", Path("gbk.csv"));
    EXPECT_EQ(t.messages.all, QStringList{"文件不是UTF-8编码的文本：" + Path("gbk.csv")});
    EXPECT_EQ(Rows("SELECT Count(*) FROM wdx_scm_xc"), QVector<QStringList>{{"4"}});
}

} // namespace
