/*
 * Builds a report document and shows it in Qt's print preview. ShowReport runs BuildReport behind
 * a progress window that can be cancelled. For a built document it opens TfrmReportPreview, which
 * lays out the pages once in its constructor. The preview then paints those pages through
 * paintRequested for the preview, printing and page set-up. An added tool-bar action exports the
 * report as a PDF.
 */
#include "report/forms/ReportPreview.h"

#include "data/UnitData.h"
#include "data/forms/UiHelpers.h"
#include "report/ReportKinds.h"
#include "report/ReportPage.h"
#include "report/ReportRender.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QFileDialog>
#include <QPainter>
#include <QPrinter>
#include <QProgressDialog>
#include <QToolBar>

// m_doc is declared before m_pages, so it is already moved in when LayoutReport reads it;
// reversing the declarations would have LayoutReport read an unconstructed m_doc.
TfrmReportPreview::TfrmReportPreview(TReportDoc doc, QWidget* parent)
    : QPrintPreviewDialog(parent), m_doc(std::move(doc)), m_pages(LayoutReport(m_doc))
{
    setObjectName(QStringLiteral("frmReportPreview"));
    setWindowTitle(m_doc.Header.Title);
    resize(900, 1000);
    printer()->setPageSize(QPageSize(QPageSize::A4));
    // With the full page set, paintPages works in the whole paper rectangle and takes no printer
    // margins off.
    printer()->setFullPage(true);
    printer()->setDocName(m_doc.Header.Title);
    connect(this, &QPrintPreviewDialog::paintRequested, this, &TfrmReportPreview::paintPages);
    // If no tool bar is found, the preview simply has no PDF action.
    if (auto* bar = findChild<QToolBar*>()) {
        bar->addSeparator();
        QAction* pdf = bar->addAction(QStringLiteral("导出PDF"));
        pdf->setObjectName(QStringLiteral("actExportPdf"));
        connect(pdf, &QAction::triggered, this, &TfrmReportPreview::askExport);
    }
}

void TfrmReportPreview::paintPages(QPrinter* p)
{
    QPainter painter(p);
    // Another paper chosen in the page set-up gets the A4 page scaled to fit, undistorted.
    const QSizeF paper = p->pageLayout().fullRectPixels(p->resolution()).size();
    // One scale for both axes keeps the page's proportions. Example: paper of 1000×1300 pixels and
    // a page of 100×140 give min(10, 9.29) = 9.29, a 929×1300 target and 35.5 pixels of margin on
    // the left and right.
    const double scale = std::min(paper.width() / ReportPage::Width, paper.height() / ReportPage::Height);
    const QSizeF size(ReportPage::Width * scale, ReportPage::Height * scale);
    const QRectF target(QPointF((paper.width() - size.width()) / 2, (paper.height() - size.height()) / 2), size);
    for (int i = 0; i < m_pages.size(); ++i) {
        // A new page goes only between pages, so no blank sheet follows the last one.
        if (i > 0)
            p->newPage();
        RenderReportPage(painter, target, m_doc, m_pages, i);
    }
}

bool TfrmReportPreview::ExportPdf(const QString& path)
{
    QString error;
    if (WriteReportPdf(m_doc, path, error)) {
        // The file dialog is gone by now; the user needs to know where to look.
        ShowInfo(QStringLiteral("PDF文件已保存到：%1").arg(QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath())));
        return true;
    }
    ShowInfo(QStringLiteral("PDF文件保存失败：%1").arg(path));
    return false;
}

void TfrmReportPreview::askExport()
{
    QFileDialog dlg(this, QStringLiteral("导出PDF"), m_doc.Header.Title + QStringLiteral(".pdf"),
                    QStringLiteral("PDF文件 (*.pdf)"));
    dlg.setAcceptMode(QFileDialog::AcceptSave);
    // Adds .pdf when the typed name has no suffix.
    dlg.setDefaultSuffix(QStringLiteral("pdf"));
    dlg.setObjectName(QStringLiteral("dlgExportPdf"));
    // Cancelling, or an empty selection, leaves without exporting.
    if (ShowModal(dlg) != QDialog::Accepted || dlg.selectedFiles().isEmpty())
        return;
    ExportPdf(dlg.selectedFiles().first());
}

void ShowReport(TReportKind kind, const QString& proID, const QString& winID, QWidget* parent)
{
    QProgressDialog progress(QStringLiteral("正在生成报表..."), QStringLiteral("取消"), 0, 100, parent);
    progress.setObjectName(QStringLiteral("frmReportProgress"));
    progress.setWindowModality(Qt::ApplicationModal);
    // A build that finishes within 400 ms never shows the window.
    progress.setMinimumDuration(400);
    TReportDoc doc;
    const TReportBuild built = BuildReport(kind, proID, winID, doc, [&](int done, int total) {
        // A total of 0 still gives a range of 0..1 instead of Qt's busy indicator, which appears
        // when both ends are 0.
        progress.setMaximum(std::max(1, total));
        progress.setValue(done);
        // Runs pending events so the cancel button can be pressed during the build; the return
        // value tells BuildReport whether the user has cancelled.
        QApplication::processEvents();
        return !progress.wasCanceled();
    });
    // Closes the progress window before any message or the preview appears.
    progress.reset();
    switch (built) {
    case TReportBuild::NoProject:
        ShowInfo(QStringLiteral("未找到该工程！"));
        return;
    case TReportBuild::NoWindow:
        ShowInfo(QStringLiteral("未找到该窗型！"));
        return;
    // A cancelled build shows nothing.
    case TReportBuild::Cancelled:
        return;
    case TReportBuild::Built:
        break;
    }
    TfrmReportPreview preview(std::move(doc), parent);
    ShowModal(preview);
}
