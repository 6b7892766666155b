#pragma once
#include "report/ReportLayout.h"

// Column widths in page units over `width`: each column as wide as its
// widest text, then all stretched or shrunk together to fill the width.
QVector<int> ColumnWidths(const TReportTable& table, int width);

// Draws page `page` (0-based) of the laid-out document in page units.
void PaintReportPage(TCanvas& canvas, const TReportDoc& doc, const QVector<TReportPageLayout>& pages, int page);

// "第 N 页 共 M 页" with N counted from 1.
QString PageNumberText(int page, int pages);
