#pragma once
#include "report/ReportKinds.h"
#include "report/ReportLayout.h"

#include <QPrintPreviewDialog>

class QAction;
class QPrinter;

// Qt's print preview of a report on A4, with printing, page set-up and
// "导出PDF" in its tool bar.
class TfrmReportPreview : public QPrintPreviewDialog {
    Q_OBJECT
public:
    explicit TfrmReportPreview(TReportDoc doc, QWidget* parent = nullptr);

    int PageCount() const { return int(m_pages.size()); }
    // Writes the report to `path`; a failure is shown and gives false.
    bool ExportPdf(const QString& path);

private:
    void paintPages(QPrinter* printer);
    void askExport();

    TReportDoc m_doc;
    QVector<TReportPageLayout> m_pages;
};

// Builds the report with a progress window that can cancel it, then shows
// the preview. Messages for a missing project or window type and for a
// cancelled build go through the messenger.
void ShowReport(TReportKind kind, const QString& proID, const QString& winID, QWidget* parent);
