/*
 * Splits a report document's blocks into pages of placed items, keeping a running top position
 * between BodyTop (142) and BodyBottom (1063). TPager holds that cursor and appends pages to the
 * caller's vector. LayoutReport walks the blocks in order and reserves room before each placement,
 * so a heading moves with the start of the next block and a table breaks only between rows. The
 * painter uses these same height functions, so placement and drawing agree on every box.
 */
#include "report/ReportLayout.h"

#include "report/ReportPage.h"

#include <algorithm>

using namespace ReportPage;

int TableHeight(const TReportTable& table, int rows)
{
    // The caption band counts only when the caption is non-empty; a captioned table of 3 rows is
    // 22 + 20 + 3×18 = 96.
    return (table.Caption.isEmpty() ? 0 : CaptionHeight) + HeaderRowHeight + rows * RowHeight;
}

int FiguresHeight(const TReportBlock& block)
{
    // Every figure in the row gets as many caption lines as the longest caption, so the row has
    // one height; a drawing of 200 with captions of 1 and 2 lines gives 200 + 2×15 = 230.
    qsizetype lines = 0;
    for (const TReportFigure& f : block.Figures)
        lines = std::max(lines, f.Caption.size());
    return block.Height + int(lines) * CaptionLineHeight;
}

int SideHeight(const TReportBlock& block)
{
    // The drawing and the table stand side by side, so the block is as tall as the taller of the
    // two.
    return std::max(FiguresHeight(block), TableHeight(block.Table, int(block.Table.Rows.size())));
}

namespace {

class TPager {
public:
    // The first page is appended here, so the layout always has at least one page.
    explicit TPager(QVector<TReportPageLayout>& pages) : m_pages(pages) { m_pages.append(TReportPageLayout{}); }

    int Room() const { return BodyBottom - m_y; }
    bool Empty() const { return m_pages.last().Items.isEmpty(); }
    void NewPage()
    {
        m_pages.append(TReportPageLayout{});
        m_y = BodyTop;
    }
    // Starts a new page unless `height` fits or the page is still empty.
    void Reserve(int height)
    {
        // Breaking on an empty page gains nothing, so a block taller than the body is placed
        // anyway and runs past BodyBottom.
        if (height > Room() && !Empty())
            NewPage();
    }
    void Place(TPlacedBlock item)
    {
        item.Top = m_y;
        m_pages.last().Items.append(item);
        // The gap follows every item, including the last one on a page.
        m_y += item.Height + BlockGap;
    }

private:
    QVector<TReportPageLayout>& m_pages;
    int m_y = BodyTop;
};

// How much of the block must share the page with a heading before it.
int LeadHeight(const TReportBlock& b)
{
    switch (b.kind) {
    case TReportBlock::Kind::Table:
        // A table only has to bring its caption, column titles and first row; an empty table
        // brings just the caption and titles.
        return TableHeight(b.Table, std::min<int>(1, int(b.Table.Rows.size())));
    case TReportBlock::Kind::Figures:
        return FiguresHeight(b);
    case TReportBlock::Kind::Side:
        // Capped at the body height (921), because a taller side block is split into its drawing
        // and its rows.
        return std::min(SideHeight(b), BodyBottom - BodyTop);
    case TReportBlock::Kind::Heading:
        return HeadingHeight;
    }
    return 0;
}

void PlaceTable(TPager& pager, int index, const TReportTable& table)
{
    const int rows = int(table.Rows.size());
    int row = 0;
    bool continued = false;
    // A do-while, so an empty table still places one item holding its caption and column titles.
    do {
        pager.Reserve(TableHeight(table, std::min(1, rows - row)));
        // At least one row per item, even when the room is short, so the loop always advances.
        // With 100 units of room and a caption, (100 − 42) / 18 = 3 rows fit.
        const int fit = std::max(1, (pager.Room() - TableHeight(table, 0)) / RowHeight);
        const int end = std::min(rows, row + fit);
        pager.Place({index, 0, TableHeight(table, end - row), row, end, continued, TPlacedBlock::TPart::Rows});
        row = end;
        continued = true;
        // Each further run starts on a fresh page and is marked Continued, so its caption is
        // tagged when painted.
        if (row < rows)
            pager.NewPage();
    } while (row < rows);
}

} // namespace

QVector<TReportPageLayout> LayoutReport(const TReportDoc& doc)
{
    QVector<TReportPageLayout> pages;
    TPager pager(pages);
    const int bodyHeight = BodyBottom - BodyTop;
    for (int i = 0; i < doc.Blocks.size(); ++i) {
        const TReportBlock& b = doc.Blocks[i];
        switch (b.kind) {
        case TReportBlock::Kind::Heading: {
            // The reservation covers the heading, the gap and the lead of the next block, so they
            // break together. A heading that is the last block reserves only itself.
            const int next = i + 1 < doc.Blocks.size() ? LeadHeight(doc.Blocks[i + 1]) + BlockGap : 0;
            pager.Reserve(HeadingHeight + next);
            pager.Place({i, 0, HeadingHeight, 0, 0, false, TPlacedBlock::TPart::Whole});
            break;
        }
        case TReportBlock::Kind::Table:
            PlaceTable(pager, i, b.Table);
            break;
        case TReportBlock::Kind::Figures:
            pager.Reserve(FiguresHeight(b));
            pager.Place({i, 0, FiguresHeight(b), 0, 0, false, TPlacedBlock::TPart::Whole});
            break;
        case TReportBlock::Kind::Side:
            // A side block that fits the body is placed whole. Otherwise its drawing comes first,
            // then runs of its table's rows under the same block index, and Part tells the painter
            // which piece each item is.
            if (SideHeight(b) <= bodyHeight) {
                pager.Reserve(SideHeight(b));
                pager.Place({i, 0, SideHeight(b), 0, int(b.Table.Rows.size()), false, TPlacedBlock::TPart::Whole});
            } else {
                pager.Reserve(FiguresHeight(b));
                pager.Place({i, 0, FiguresHeight(b), 0, 0, false, TPlacedBlock::TPart::Drawing});
                PlaceTable(pager, i, b.Table);
            }
            break;
        }
    }
    return pages;
}
