/*
 * Maps the page-unit painting onto Qt painters: one page scaled into any rectangle, a page as an
 * image, or every page into an A4 PDF file. The image and PDF paths both go through
 * RenderReportPage, so all outputs share one drawing.
 */
#include "report/ReportRender.h"

#include "design/QtCanvas.h"
#include "report/ReportPage.h"
#include "report/ReportPaint.h"

#include <QFile>
#include <QFileInfo>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

void RenderReportPage(QPainter& painter, const QRectF& target, const TReportDoc& doc,
                      const QVector<TReportPageLayout>& pages, int page)
{
    // save and restore keep the page's transform and hints from leaking into the caller's painter.
    painter.save();
    painter.translate(target.topLeft());
    // The axes are scaled separately, so a target with another aspect ratio stretches the page.
    painter.scale(target.width() / ReportPage::Width, target.height() / ReportPage::Height);
    painter.setRenderHint(QPainter::Antialiasing);
    {
        // The canvas is scoped so that it is destroyed before the painter is restored.
        TQtCanvas canvas(painter);
        PaintReportPage(canvas, doc, pages, page);
    }
    painter.restore();
}

QImage RenderReportImage(const TReportDoc& doc, const QVector<TReportPageLayout>& pages, int page, double scale)
{
    QImage image(qRound(ReportPage::Width * scale), qRound(ReportPage::Height * scale), QImage::Format_RGB32);
    // An RGB32 image starts with undefined pixels, so it is filled white. At scale 2 the image is
    // 1588×2246.
    image.fill(Qt::white);
    QPainter painter(&image);
    RenderReportPage(painter, QRectF(0, 0, image.width(), image.height()), doc, pages, page);
    return image;
}

bool WriteReportPdf(const TReportDoc& doc, const QString& path, QString& error)
{
    const QVector<TReportPageLayout> pages = LayoutReport(doc);
    QFile file(path);
    // Opening the file first gives an error with the system's reason in it.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        error = QStringLiteral("cannot write %1: %2").arg(path, file.errorString());
        return false;
    }
    {
        QPdfWriter writer(&file);
        writer.setPageSize(QPageSize(QPageSize::A4));
        // With zero margins, the writer's full page is the target, and the page units cover the
        // whole A4 sheet.
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        writer.setResolution(300);
        writer.setTitle(doc.Header.Title);
        writer.setCreator(doc.Header.Company);
        QPainter painter;
        if (!painter.begin(&writer)) {
            error = QStringLiteral("cannot write %1").arg(path);
            return false;
        }
        const QRectF target(0, 0, writer.width(), writer.height());
        for (int i = 0; i < pages.size(); ++i) {
            // The writer already starts with one page, so a new page is added only before each
            // later page.
            if (i > 0)
                writer.newPage();
            RenderReportPage(painter, target, doc, pages, i);
        }
        // The writer and painter go out of scope before the file is closed, so the PDF is finished
        // first. The file is then checked for an error and for zero size.
        painter.end();
    }
    file.close();
    if (file.error() != QFileDevice::NoError || QFileInfo(path).size() == 0) {
        error = QStringLiteral("cannot write %1").arg(path);
        return false;
    }
    return true;
}
