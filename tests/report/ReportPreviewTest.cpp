/*
 * Drives the report preview dialog through ModalDriver, whose callback runs for each modal dialog
 * that opens. The tests check that a report is shown and exported as PDF through the file dialog,
 * that a missing project or window only records a message, and that a failed export is reported
 * through the recorder.
 */
#include "ReportFixture.h"
#include "../app/AppTestSupport.h"
#include "report/forms/ReportPreview.h"

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

using ReportPreview = ReportFixture;

TEST_F(ReportPreview, ShowsTheReportAndExportsItAsPdf)
{
    const QString file = dir->filePath("export.pdf");
    QStringList opened;
    // The preview triggers its export action, which opens the save dialog. The callback then runs
    // again for that dialog and accepts it with the chosen file.
    ModalDriver driver([&](QDialog& dialog) {
        opened << dialog.objectName();
        if (auto* preview = qobject_cast<TfrmReportPreview*>(&dialog)) {
            EXPECT_EQ(preview->windowTitle(), "工程配件下料表");
            EXPECT_EQ(preview->PageCount(), 1);
            preview->findChild<QAction*>("actExportPdf")->trigger();
        } else if (auto* save = qobject_cast<QFileDialog*>(&dialog)) {
            save->selectFile(file);
            static_cast<QDialog*>(save)->accept();
        }
    });
    ShowReport(TReportKind::HardwareList, kProID, {}, nullptr);
    // The dialogs must open in this order: the preview first, then the export dialog.
    EXPECT_EQ(opened, QStringList({"frmReportPreview", "dlgExportPdf"}));
    EXPECT_GT(QFileInfo(file).size(), 1000);
    EXPECT_EQ(recorder->all, QStringList{"PDF文件已保存到：" + QDir::toNativeSeparators(file)});
}

TEST_F(ReportPreview, MissingProjectOrWindowOnlyShowsAMessage)
{
    const struct {
        TReportKind kind;
        const char* proID;
        const char* message;
    } cases[] = {
        {TReportKind::Costing, "199901010000", "未找到该工程！"},
        {TReportKind::Window2, kProID, "未找到该窗型！"},
    };
    for (const auto& c : cases) {
        recorder->clear();
        ModalDriver driver([](QDialog&) {});
        ShowReport(c.kind, c.proID, "nowin", nullptr);
        // No dialog may open; the only result is the one recorded message.
        EXPECT_EQ(driver.opened, 0);
        EXPECT_EQ(recorder->all, QStringList{c.message});
    }
}

TEST_F(ReportPreview, AFailedExportIsReported)
{
    TReportDoc doc;
    ASSERT_EQ(BuildReport(TReportKind::GlassList, kProID, {}, doc), TReportBuild::Built);
    TfrmReportPreview preview(doc);
    recorder->clear();
    // The directory does not exist, so the export must return false and record exactly one failure
    // message.
    EXPECT_FALSE(preview.ExportPdf(dir->filePath("no/such/dir/x.pdf")));
    ASSERT_EQ(recorder->all.size(), 1);
    EXPECT_TRUE(recorder->all[0].startsWith("PDF文件保存失败"));
}
