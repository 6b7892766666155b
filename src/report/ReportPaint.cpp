/*
 * Paints one laid-out page onto a TCanvas in page units: the repeated header, each placed item at
 * its Top, then the footer with the page count. Tables take their column widths from ColumnWidths,
 * which looks at all rows, so a table's columns line up on every page it spans. Headers, captions
 * and cell texts are elided with the same width estimate the layout uses, which keeps them inside
 * their boxes.
 */
#include "report/ReportPaint.h"

#include "design/Canvas.h"
#include "report/ReportPage.h"

#include <algorithm>

using namespace ReportPage;

namespace {

const QColor kRule(0, 0, 0);
const QColor kHeaderFill(228, 232, 238);
const QColor kTotalFill(245, 245, 245);

void Text(TCanvas& c, int x, int y, const QString& text, int size, bool bold = false)
{
    // Font and colour are set for every text, so no call depends on what an earlier one left on
    // the canvas.
    c.SetFontSize(size, bold);
    c.SetFontColour(Qt::black);
    c.TextOut(QPoint(x, y), text);
}

void CentredText(TCanvas& c, int left, int width, int y, const QString& text, int size, bool bold = false)
{
    const QString shown = ElideReportText(text, size, width);
    // The text is centred by the estimated width of its elided form, not by the canvas's own
    // measurement.
    Text(c, left + (width - ReportTextWidth(shown, size)) / 2, y, shown, size, bold);
}

void Rule(TCanvas& c, int x1, int y1, int x2, int y2)
{
    c.SetPen(kRule);
    c.DrawLine(QPoint(x1, y1), QPoint(x2, y2));
}

void PaintHeader(TCanvas& c, const TReportHeader& h)
{
    const int width = Width - 2 * Margin;
    // The company, contact and title lines sit 0, 21 and 38 units below HeaderTop.
    CentredText(c, Margin, width, HeaderTop, h.Company, CompanySize, true);
    CentredText(c, Margin, width, HeaderTop + 21, h.Contact, 10);
    CentredText(c, Margin, width, HeaderTop + 38, h.Title, TitleSize, true);
    // The project line is at 106. Its labels read project code, project name, customer and date.
    const int y = HeaderTop + 70;
    const QString left = QStringLiteral("工程编号：%1    工程名称：%2").arg(h.ProCode, h.ProName);
    const QString right = QStringLiteral("客户：%1    日期：%2").arg(h.CustName, h.Date);
    // The right part gets at most half the width, and the left part gets the rest less a 12-unit
    // gap.
    const int rightWidth = std::min(ReportTextWidth(right, TextSize), width / 2);
    Text(c, Margin, y, ElideReportText(left, TextSize, width - rightWidth - 12), TextSize);
    Text(c, Width - Margin - rightWidth, y, ElideReportText(right, TextSize, rightWidth), TextSize);
    c.SetPen(kRule, 2);
    // A 2-unit rule at 126, above the body, which starts at 142.
    c.DrawLine(QPoint(Margin, y + 20), QPoint(Width - Margin, y + 20));
    c.ResetPenAndBrush();
}

void PaintFooter(TCanvas& c, int page, int pages)
{
    Rule(c, Margin, FooterTop, Width - Margin, FooterTop);
    // The rule is at FooterTop (1071), and the page number is 6 units below it.
    CentredText(c, Margin, Width - 2 * Margin, FooterTop + 6, PageNumberText(page, pages), 10);
}

void CellText(TCanvas& c, int x, int width, int y, const QString& text, TCellAlign align, int size, bool bold)
{
    const QString shown = ElideReportText(text, size, width - 2 * CellPadding);
    c.SetFontSize(size, bold);
    // Alignment uses the canvas's measured width, clamped to the cell's inner width, so a right-
    // or centre-aligned text never starts left of the padding.
    const int textWidth = std::min(c.TextWidth(shown), width - 2 * CellPadding);
    int at = x + CellPadding;
    if (align == TCellAlign::Right)
        at = x + width - CellPadding - textWidth;
    else if (align == TCellAlign::Centre)
        at = x + (width - textWidth) / 2;
    Text(c, at, y, shown, size, bold);
}

// The grid of one row: its cells outlined.
void RowBox(TCanvas& c, int x, int y, const QVector<int>& widths, int height, const QColor& fill)
{
    int left = x;
    for (int w : widths) {
        c.SetPen(kRule);
        c.SetBrush(fill);
        // Each rectangle reaches one unit further, so neighbouring cells share their borders. An
        // invalid colour, such as QColor(), draws only the outline.
        c.Rectangle(QPoint(left, y), QPoint(left + w + 1, y + height + 1), fill.isValid());
        left += w;
    }
    c.ResetPenAndBrush();
}

void PaintTable(TCanvas& c, const TReportTable& t, int x, int top, int width, int first, int end, bool continued)
{
    int y = top;
    if (!t.Caption.isEmpty()) {
        // A run after a page break gets the "（续）" (continued) suffix on its caption.
        Text(c, x, y + 4, continued ? t.Caption + QStringLiteral("（续）") : t.Caption, HeaderSize, true);
        y += CaptionHeight;
    }
    // Widths come from all the table's rows, not only the rows in [first, end), so every page of
    // the table has the same columns.
    const QVector<int> widths = ColumnWidths(t, width);
    RowBox(c, x, y, widths, HeaderRowHeight, kHeaderFill);
    int left = x;
    for (int k = 0; k < t.Columns.size(); ++k) {
        CellText(c, left, widths[k], y + 4, t.Columns[k].Title, TCellAlign::Centre, TextSize, true);
        left += widths[k];
    }
    y += HeaderRowHeight;
    for (int r = first; r < end; ++r) {
        const bool total = t.IsTotal(r);
        RowBox(c, x, y, widths, RowHeight, total ? kTotalFill : QColor());
        left = x;
        for (int k = 0; k < t.Columns.size(); ++k) {
            // value(k) gives an empty cell when a row has fewer cells than there are columns.
            // Total rows are filled and bold.
            CellText(c, left, widths[k], y + 3, t.Rows[r].value(k), t.Columns[k].Align, TextSize, total);
            left += widths[k];
        }
        y += RowHeight;
    }
}

void PaintFigure(TCanvas& c, const TReportFigure& f, const QRect& cell, int drawingHeight)
{
    // The drawing box is inset 4 units on each side and is as tall as the drawing alone; the
    // captions go below it.
    const QRect box(cell.left() + 4, cell.top(), cell.width() - 8, drawingHeight);
    // The canvas is put back to the same font and pen state before and after Draw, so a drawing
    // neither sees nor leaks state.
    c.SetFontSize(0);
    c.ResetPenAndBrush();
    c.SetFontColour(Qt::black);
    if (f.Draw)
        f.Draw(c, box);
    c.ResetPenAndBrush();
    int y = cell.top() + drawingHeight;
    for (const QString& line : f.Caption) {
        CentredText(c, cell.left(), cell.width(), y + 1, line, TextSize);
        y += CaptionLineHeight;
    }
}

void PaintFigures(TCanvas& c, const TReportBlock& b, int top)
{
    const QRect body = Body();
    // The count is at least 1, which avoids dividing by zero. Figures share the body width
    // equally; three figures in the 704-unit body get 234 units each.
    const int n = std::max<int>(1, int(b.Figures.size()));
    const int cellWidth = body.width() / n;
    for (int k = 0; k < b.Figures.size(); ++k)
        PaintFigure(c, b.Figures[k], QRect(body.left() + k * cellWidth, top, cellWidth, FiguresHeight(b)), b.Height);
}

void PaintItem(TCanvas& c, const TReportDoc& doc, const TPlacedBlock& item)
{
    const TReportBlock& b = doc.Blocks[item.Block];
    const QRect body = Body();
    switch (b.kind) {
    case TReportBlock::Kind::Heading:
        Text(c, body.left(), item.Top + 5, ElideReportText(b.Text, HeadingSize, body.width()), HeadingSize, true);
        // The rule is 3 units above the bottom of the heading's 26-unit slot.
        Rule(c, body.left(), item.Top + HeadingHeight - 3, body.right(), item.Top + HeadingHeight - 3);
        break;
    case TReportBlock::Kind::Table:
        PaintTable(c, b.Table, body.left(), item.Top, body.width() - 1, item.FirstRow, item.EndRow, item.Continued);
        break;
    case TReportBlock::Kind::Figures:
        PaintFigures(c, b, item.Top);
        break;
    case TReportBlock::Kind::Side: {
        // A run of rows from a split side block spans the full body width, like a plain table.
        if (item.Part == TPlacedBlock::TPart::Rows) {
            PaintTable(c, b.Table, body.left(), item.Top, body.width() - 1, item.FirstRow, item.EndRow, item.Continued);
            break;
        }
        // A whole side block splits the width by SideShare: with 0.5, the drawing gets 352 units
        // and the table starts 6 units further on with 703 − 352 − 6 = 345. A drawing placed alone
        // gets the full width.
        const int left = item.Part == TPlacedBlock::TPart::Drawing ? body.width() : int(body.width() * b.SideShare);
        PaintFigure(c, b.Figures.value(0), QRect(body.left(), item.Top, left, FiguresHeight(b)), b.Height);
        if (item.Part == TPlacedBlock::TPart::Whole)
            PaintTable(c, b.Table, body.left() + left + 6, item.Top, body.width() - 1 - left - 6, item.FirstRow,
                       item.EndRow, false);
        break;
    }
    }
    c.SetFontSize(0);
    c.ResetPenAndBrush();
}

} // namespace

// The page is 0-based here and printed from 1.
QString PageNumberText(int page, int pages) { return QStringLiteral("第 %1 页 共 %2 页").arg(page + 1).arg(pages); }

QVector<int> ColumnWidths(const TReportTable& table, int width)
{
    // The natural width of a column is its title width × 1.1 or its widest cell, whichever is
    // larger, plus 10 units of padding and rule. Cells beyond the column count are ignored.
    const int n = int(table.Columns.size());
    QVector<double> natural(n, 0);
    for (int k = 0; k < n; ++k)
        natural[k] = ReportTextWidth(table.Columns[k].Title, TextSize) * 1.1;
    for (const QStringList& row : table.Rows)
        for (int k = 0; k < n && k < row.size(); ++k)
            natural[k] = std::max<double>(natural[k], ReportTextWidth(row[k], TextSize));
    double sum = 0;
    for (double& w : natural) {
        w += 2 * CellPadding + 2;
        sum += w;
    }
    // Too wide: narrow columns keep their width, the wide ones share the rest.
    QVector<bool> squeezed(n, false);
    // Columns no wider than an equal share of the remaining room keep their width. Passes repeat
    // until no more columns qualify, and the rest share what is left in proportion. With width 300
    // and naturals 50, 400 and 200, the first column keeps 50, and the other two are scaled by
    // 250/600 to 166.7 and 83.3.
    if (sum > width) {
        double room = width;
        int wide = n;
        for (bool changed = true; changed && wide > 0;) {
            changed = false;
            for (int k = 0; k < n; ++k) {
                if (!squeezed[k] && natural[k] <= room / wide) {
                    squeezed[k] = true; // keeps its width
                    room -= natural[k];
                    --wide;
                    changed = true;
                }
            }
        }
        double wideSum = 0;
        for (int k = 0; k < n; ++k)
            if (!squeezed[k])
                wideSum += natural[k];
        for (int k = 0; k < n; ++k)
            if (!squeezed[k])
                natural[k] *= room / wideSum;
        sum = width;
    }
    QVector<int> widths(n, 0);
    int used = 0;
    for (int k = 0; k < n; ++k) {
        // When the total is at most the width, every column is stretched in proportion. The last
        // column takes the remainder, so the widths add up to exactly `width`; in the example this
        // gives 50, 166 and 84.
        widths[k] = k + 1 == n ? width - used : int(natural[k] * width / sum);
        used += widths[k];
    }
    return widths;
}

void PaintReportPage(TCanvas& canvas, const TReportDoc& doc, const QVector<TReportPageLayout>& pages, int page)
{
    // An out-of-range page draws nothing, not even the header.
    if (page < 0 || page >= pages.size())
        return;
    PaintHeader(canvas, doc.Header);
    for (const TPlacedBlock& item : pages[page].Items)
        PaintItem(canvas, doc, item);
    PaintFooter(canvas, page, int(pages.size()));
}
