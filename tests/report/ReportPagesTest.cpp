/*
 * Lays out report documents into pages and paints each page onto a recording canvas, so the tests
 * can inspect the recorded primitives. Small hand-built documents check the page breaks: a long
 * table runs on with its title and column titles repeated and no row twice, a heading stays with
 * its figure block, and a side block taller than a page puts its rows below its drawing. Column
 * widths and text eliding are checked directly. The fixture tests build every report kind of the
 * sample project and check margins and how many drawings a page holds.
 */
#include "ReportFixture.h"
#include "design/RecordingCanvas.h"
#include "report/ReportKinds.h"
#include "report/ReportPage.h"
#include "report/ReportPaint.h"

namespace {

using Prim = TRecordingCanvas::Primitive;

// Each call paints a single page index into a new canvas, so the primitives of different pages
// never mix.
QVector<Prim> PagePrimitives(const TReportDoc& doc, const QVector<TReportPageLayout>& pages, int page)
{
    TRecordingCanvas canvas;
    PaintReportPage(canvas, doc, pages, page);
    return canvas.Primitives();
}

// A table of `rows` numbered rows "row N".
TReportDoc LongTable(int rows)
{
    TReportDoc doc;
    // The first test counts this text at TitleSize on every page to see the report title repeated.
    doc.Header.Title = "T";
    // The heading comes before the table, which is why the rows-per-page count in the first test
    // subtracts HeadingHeight and BlockGap.
    doc.AddHeading("标题");
    TReportTable t;
    // The caption matches the empty table used to compute the rows per page, so that computed
    // table height is this table's height without rows.
    t.Caption = "明细";
    t.Columns = {{"序号", TCellAlign::Right}, {"名称", TCellAlign::Left}};
    for (int i = 0; i < rows; ++i)
        t.AddRow({QString::number(i + 1), QString("row %1").arg(i + 1)});
    doc.AddTable(t);
    return doc;
}

} // namespace

TEST(ReportPages, LongTablesRunOnWithTheirTitlesAndNoRowTwice)
{
    // The body height left after the heading, the gap and the table's caption and column titles,
    // divided by the row height and rounded down by integer division. perPage rows therefore fill
    // exactly one page, and perPage + 1 rows need a second page.
    const int perPage = (ReportPage::BodyBottom - ReportPage::BodyTop - ReportPage::HeadingHeight - ReportPage::BlockGap
                         - TableHeight(TReportTable{"明细", {}, {}, {}}, 0))
        / ReportPage::RowHeight;
    const struct {
        int rows;
        int pages;
    } cases[] = {{0, 1}, {1, 1}, {perPage, 1}, {perPage + 1, 2}, {200, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rows);
        const TReportDoc doc = LongTable(c.rows);
        const QVector<TReportPageLayout> pages = LayoutReport(doc);
        if (c.pages > 0) {
            EXPECT_EQ(pages.size(), c.pages);
        }
        QStringList seen;
        for (int p = 0; p < pages.size(); ++p) {
            int titles = 0;
            int reportTitles = 0;
            for (const Prim& prim : PagePrimitives(doc, pages, p)) {
                if (prim.kind != TRecordingCanvas::Kind::Text)
                    continue;
                // The exact text of the second column title. One per page shows the column titles
                // are repeated on each continuation page and never drawn twice.
                titles += prim.text == "名称";
                reportTitles += prim.text == "T" && prim.fontSize == ReportPage::TitleSize;
                if (prim.text.startsWith("row "))
                    seen << prim.text;
                // Texts starting this way are taken as the page footer. Each must equal the number
                // text for this page and the total.
                if (prim.text.startsWith("第 ")) {
                    EXPECT_EQ(prim.text, PageNumberText(p, int(pages.size())));
                }
            }
            EXPECT_EQ(titles, 1) << "column titles on page " << p;
            EXPECT_EQ(reportTitles, 1) << "report title on page " << p;
        }
        // This is an ASSERT so that seen[i] below stays in range. Together with the order check,
        // it shows every row is printed exactly once, in order, across all pages.
        ASSERT_EQ(seen.size(), c.rows);
        for (int i = 0; i < c.rows; ++i)
            EXPECT_EQ(seen[i], QString("row %1").arg(i + 1));
    }
}

TEST(ReportPages, WholeBlocksMoveToTheNextPageAndHeadingsStayWithThem)
{
    TReportDoc doc;
    for (int i = 0; i < 5; ++i) {
        doc.AddHeading(QString("窗 %1").arg(i));
        // Each figure draws a rectangle over its box with the caption "说明". The 300 is passed as
        // AddFigures' second argument.
        doc.AddFigures({TReportFigure{[](TCanvas& c, QRect box) { c.Rectangle(box.topLeft(), box.bottomRight()); }, {"说明"}}},
                       300);
    }
    const QVector<TReportPageLayout> pages = LayoutReport(doc);
    // Five heading and figure pairs on three pages. Each page must begin with a heading and end
    // with figures, so no heading is left alone at a page bottom.
    EXPECT_EQ(pages.size(), 3);
    for (const TReportPageLayout& page : pages) {
        ASSERT_FALSE(page.Items.isEmpty());
        EXPECT_EQ(doc.Blocks[page.Items.first().Block].kind, TReportBlock::Kind::Heading);
        EXPECT_EQ(doc.Blocks[page.Items.last().Block].kind, TReportBlock::Kind::Figures);
        for (const TPlacedBlock& item : page.Items)
            EXPECT_LE(item.Top + item.Height, ReportPage::BodyBottom);
    }
}

TEST(ReportPages, ASideBlockTallerThanAPagePutsItsTableBelowItsDrawing)
{
    TReportDoc doc;
    TReportTable t;
    t.Columns = {{"名称", TCellAlign::Left}};
    for (int i = 0; i < 80; ++i)
        t.AddRow({QString::number(i)});
    // A side block with an empty drawing beside an 80-row table. Its extent exceeds a page, so the
    // layout must split it.
    doc.AddSide({}, t, 200, 0.4);
    const QVector<TReportPageLayout> pages = LayoutReport(doc);
    ASSERT_GE(pages.size(), 2);
    EXPECT_EQ(pages[0].Items[0].Part, TPlacedBlock::TPart::Drawing);
    int rows = 0;
    // Row parts cover the half-open range FirstRow to EndRow. Their sum of 80 shows no row is
    // dropped or counted twice across pages.
    for (const TReportPageLayout& page : pages)
        for (const TPlacedBlock& item : page.Items)
            if (item.Part == TPlacedBlock::TPart::Rows)
                rows += item.EndRow - item.FirstRow;
    EXPECT_EQ(rows, 80);
}

TEST(ReportPages, ColumnsFillTheWidthAndLongTextsAreCut)
{
    TReportTable t;
    t.Columns = {{"代号", TCellAlign::Left}, {"名称", TCellAlign::Left}};
    t.AddRow({"A", QString(200, QChar(u'窗'))});
    // Widths are shared over 700 and must add up to exactly 700. The first column must still be
    // wider than its own title.
    const QVector<int> widths = ColumnWidths(t, 700);
    EXPECT_EQ(widths[0] + widths[1], 700);
    EXPECT_GT(widths[0], ReportTextWidth("代号", ReportPage::TextSize));
    // 200 wide characters cut to 100 must fit and end with an ellipsis. The short text below is
    // returned unchanged.
    const QString cut = ElideReportText(t.Rows[0][1], ReportPage::TextSize, 100);
    EXPECT_LE(ReportTextWidth(cut, ReportPage::TextSize), 100);
    EXPECT_TRUE(cut.endsWith("…"));
    EXPECT_EQ(ElideReportText("短", ReportPage::TextSize, 100), "短");
}

using ReportPagesOfProject = ReportFixture;

// Every page of every report of the sample project: inside the paper, the
// body's drawings and tables inside the margins, no table row cut by a page end.
TEST_F(ReportPagesOfProject, EveryReportStaysInsideItsMargins)
{
    // The smallest window id of the sample project, passed to BuildReport for the window-specific
    // report kinds.
    const QString win = data->OpenQuery("SELECT Min(winID) FROM wdx_dsgn_ProWins").Value(0, 0);
    // The body rectangle grown by one pixel on each side, so lines drawn exactly on the margin
    // still count as inside.
    const QRect body = ReportPage::Body().adjusted(-1, -1, 1, 1);
    for (const TReportKindInfo& k : ReportKinds()) {
        SCOPED_TRACE(k.Name.toStdString());
        TReportDoc doc;
        ASSERT_EQ(BuildReport(k.Kind, kProID, win, doc), TReportBuild::Built);
        const QVector<TReportPageLayout> pages = LayoutReport(doc);
        for (int p = 0; p < pages.size(); ++p) {
            for (const Prim& prim : PagePrimitives(doc, pages, p)) {
                const QPoint at = prim.points.value(0);
                // Primitives whose first point lies above or below the body are page header and
                // footer and are skipped.
                if (at.y() < ReportPage::BodyTop || at.y() > ReportPage::BodyBottom)
                    continue; // page header and footer
                // Only the first two points of arcs and chords must lie inside the body. Every
                // point of other kinds must.
                const int count = prim.kind == TRecordingCanvas::Kind::Arc || prim.kind == TRecordingCanvas::Kind::Chord
                    ? 2 : int(prim.points.size());
                for (int i = 0; i < count; ++i)
                    EXPECT_TRUE(body.contains(prim.points[i])) << "page " << p << " " << prim.text.toStdString()
                                                              << " at " << prim.points[i].x() << "," << prim.points[i].y();
                if (prim.kind == TRecordingCanvas::Kind::Text) {
                    // A text's anchor plus 14 pixels must not pass BodyBottom, so no table row is
                    // cut off by the page end.
                    EXPECT_LE(at.y() + 14, ReportPage::BodyBottom) << prim.text.toStdString();
                }
            }
        }
    }
}

// Seven window types: three rows of drawings fit a page whatever the count per row.
TEST_F(ReportPagesOfProject, DrawingReportsFillThreeRowsAPage)
{
    const struct {
        TReportKind kind;
        int pages;
    } cases[] = {{TReportKind::Drawings3, 1}, {TReportKind::Drawings2, 2}};
    for (const auto& c : cases) {
        TReportDoc doc;
        ASSERT_EQ(BuildReport(c.kind, kProID, {}, doc), TReportBuild::Built);
        const QVector<TReportPageLayout> pages = LayoutReport(doc);
        EXPECT_EQ(pages.size(), c.pages);
        EXPECT_EQ(pages[0].Items.size(), 3);
    }
}
