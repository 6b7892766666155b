#pragma once
#include "report/ReportLayout.h"

#include <QImage>
#include <QRectF>

class QPainter;

// Draws one laid-out page scaled onto `target` of a painter: printers, PDF
// files and images show the same page.
void RenderReportPage(QPainter& painter, const QRectF& target, const TReportDoc& doc,
                      const QVector<TReportPageLayout>& pages, int page);

// The page as an image `scale` times the page units.
QImage RenderReportImage(const TReportDoc& doc, const QVector<TReportPageLayout>& pages, int page, double scale);

// Writes every page as an A4 PDF file. False, with `error` set, when the
// file cannot be written.
bool WriteReportPdf(const TReportDoc& doc, const QString& path, QString& error);
