/*
 * Builds each report kind in memory with BuildReport for the fixture project, then checks the
 * blocks and tables against direct SQL sums and the project costing from CalFeiYong. The helpers
 * collect table and side blocks in document order and find a column by its title. They also sum a
 * column over either the plain rows or the rows the table marks as totals, so a detail sum, a
 * totals row and the stored data can be set against each other. Further tests cover refusals for a
 * missing project or window, the grid shape of the drawing reports and the two-column fold of the
 * single-window sheet. They also cover reading the stored plans and cancelling through the
 * progress callback.
 */
#include "ReportFixture.h"
#include "calc/ProjectCosting.h"
#include "report/ReportKinds.h"
#include "report/ReportTables.h"

#include <QSet>

namespace {

// The blocks of a built report.
TReportDoc Build(TReportKind kind, const QString& winID = {})
{
    TReportDoc doc;
    // A refused build is recorded as a non-fatal failure, and the doc is returned as it stands.
    EXPECT_EQ(BuildReport(kind, ReportFixture::kProID, winID, doc), TReportBuild::Built);
    return doc;
}

// Side blocks count as tables too, so indexes into the result follow document order across both
// block kinds.
QVector<const TReportTable*> Tables(const TReportDoc& doc)
{
    QVector<const TReportTable*> out;
    for (const TReportBlock& b : doc.Blocks)
        if (b.kind == TReportBlock::Kind::Table || b.kind == TReportBlock::Kind::Side)
            out.append(&b.Table);
    return out;
}

int Column(const TReportTable& t, const QString& title)
{
    for (int k = 0; k < t.Columns.size(); ++k)
        if (t.Columns[k].Title == title)
            return k;
    // Returning column 0 after the failure lets the caller go on without an out-of-range index.
    ADD_FAILURE() << "no column " << title.toStdString();
    return 0;
}

// With totals false only plain rows are summed, with true only the rows IsTotal marks; value()
// gives an empty cell, which counts as 0, for a short row.
double Sum(const TReportTable& t, const QString& title, bool totals = false)
{
    double sum = 0;
    for (int r = 0; r < t.Rows.size(); ++r)
        if (t.IsTotal(r) == totals)
            sum += t.Rows[r].value(Column(t, title)).toDouble();
    return sum;
}

double Db(const QString& sql)
{
    // Binds :id to the fixture project and reads the first cell of the first row as a number.
    return ReportFixture::data->OpenQuery(sql, {{"id", ReportFixture::kProID}}).Value(0, 0).toDouble();
}

} // namespace

using ReportModel = ReportFixture;

TEST_F(ReportModel, EveryKindBuildsWithTheProjectHeaderAndRefusesWhatIsMissing)
{
    const QString win = data->OpenQuery("SELECT Min(winID) FROM wdx_dsgn_ProWins").Value(0, 0);
    for (const TReportKindInfo& k : ReportKinds()) {
        SCOPED_TRACE(k.Name.toStdString());
        const TReportDoc doc = Build(k.Kind, win);
        EXPECT_EQ(doc.Header.ProCode, "GC-2026-018");
        EXPECT_EQ(doc.Header.ProName, "青禾花园二期门窗工程");
        EXPECT_EQ(doc.Header.CustName, "青禾置业有限公司");
        EXPECT_EQ(doc.Header.Company, "青禾门窗加工厂");
        EXPECT_TRUE(doc.Header.Title.startsWith(k.Title));
        EXPECT_FALSE(doc.Blocks.isEmpty());
        TReportDoc none;
        // An ID that no project has must be refused before any window is looked at.
        EXPECT_EQ(BuildReport(k.Kind, "199901010000", win, none), TReportBuild::NoProject);
        if (k.NeedsWindow) {
            // Only window-scoped kinds check that the window exists.
            EXPECT_EQ(BuildReport(k.Kind, kProID, "nowin", none), TReportBuild::NoWindow);
        }
    }
}

TEST_F(ReportModel, ProfileListMergesEqualLinesAndKeepsEveryPiece)
{
    const TReportDoc doc = Build(TReportKind::ProfileList);
    const TReportTable& list = *Tables(doc)[0];
    const int code = Column(list, "型材代号");
    const int length = Column(list, "下料长度");
    const int angle = Column(list, "角度");
    QSet<QString> keys;
    for (const QStringList& row : list.Rows)
        EXPECT_FALSE(keys.contains(row[code] + "|" + row[length] + "|" + row[angle] + "|" + row[1]))
            << "merged once: " << row.join(' ').toStdString();
    for (const QStringList& row : list.Rows)
        keys.insert(row[code] + "|" + row[length] + "|" + row[angle] + "|" + row[1]);
    // Fewer rows than stored lines shows that at least two lines were merged.
    EXPECT_LT(list.Rows.size(), Db("SELECT COUNT(*) FROM wdx_dsgn_ProCl WHERE proID=:id")) << "lines were merged";
    // Merging must keep every piece, so the count column adds up to the stored clCount total.
    EXPECT_DOUBLE_EQ(Sum(list, "数量"), Db("SELECT SUM(clCount) FROM wdx_dsgn_ProCl WHERE proID=:id"));
    // The per-code totals agree with the pieces and the stored lengths.
    const TReportTable& totals = *Tables(doc)[1];
    EXPECT_DOUBLE_EQ(Sum(totals, "支数", true), Db("SELECT SUM(clCount) FROM wdx_dsgn_ProCl WHERE proID=:id"));
    // Stored lengths are in millimetres and the totals table is in metres; the tolerance is 0.05.
    EXPECT_NEAR(Sum(totals, "总长度(m)"), Db("SELECT SUM(length*clCount)/1000 FROM wdx_dsgn_ProCl WHERE proID=:id"), 0.05);
}

TEST_F(ReportModel, GlassAndHardwareListsAddUpToTheProjectTables)
{
    const TReportDoc glassDoc = Build(TReportKind::GlassList);
    const TReportTable& glass = *Tables(glassDoc)[0];
    EXPECT_DOUBLE_EQ(Sum(glass, "数量"), Db("SELECT SUM(blCount) FROM wdx_dsgn_ProBls WHERE proID=:id"));
    // The totals row must equal the sum of the plain rows.
    EXPECT_DOUBLE_EQ(Sum(glass, "数量", true), Sum(glass, "数量"));
    EXPECT_NEAR(Sum(glass, "面积(㎡)", true), CalFeiYong(kProID).GlassArea, 0.002);
    // The rows other than the totals row must be fewer than the stored glass lines.
    EXPECT_LT(glass.Rows.size() - 1, Db("SELECT COUNT(*) FROM wdx_dsgn_ProBls WHERE proID=:id"));

    const TReportDoc hardwareDoc = Build(TReportKind::HardwareList);
    const TReportTable& hardware = *Tables(hardwareDoc)[0];
    EXPECT_DOUBLE_EQ(Sum(hardware, "数量"), Db("SELECT SUM(pjCount) FROM wdx_dsgn_ProPJ WHERE proID=:id"));
    // One row per distinct hardware item, with no totals row among the rows.
    EXPECT_EQ(hardware.Rows.size(), Db("SELECT COUNT(DISTINCT wjID) FROM wdx_dsgn_ProPJ WHERE proID=:id"));
}

TEST_F(ReportModel, CostingTotalsAgreeWithTheProjectCosting)
{
    const TProjectCosting c = CalFeiYong(kProID);
    ASSERT_GT(c.ProfileWeight, 0);
    const TReportDoc doc = Build(TReportKind::Costing);
    const QVector<const TReportTable*> tables = Tables(doc);
    const TReportTable& wins = *tables[0];
    // One row per window plus the totals row.
    EXPECT_EQ(wins.Rows.size(), Db("SELECT COUNT(*) FROM wdx_dsgn_ProWins WHERE proID=:id") + 1);
    EXPECT_NEAR(Sum(wins, "面积㎡", true), c.WindowArea, 0.01);
    EXPECT_NEAR(Sum(wins, "型材重量kg", true), c.ProfileWeight, 0.01);
    EXPECT_NEAR(Sum(wins, "型材金额", true), c.ProfileCost, 0.01);
    EXPECT_NEAR(Sum(wins, "五金金额", true), c.HardwareCost, 0.01);
    EXPECT_NEAR(Sum(wins, "玻璃面积㎡", true), c.GlassArea, 0.01);
    // Per window the columns add up to the totals row.
    for (const char* column : {"型材重量kg", "型材金额", "玻璃金额", "五金金额", "材料合计"})
        EXPECT_NEAR(Sum(wins, column), Sum(wins, column, true), 0.05) << column;
    const TReportTable& fees = *tables[1];
    // Three rows before the fee lines, one per fee label and two after them.
    EXPECT_EQ(fees.Rows.size(), 3 + FeeLabels().size() + 2);
    // The fee subtotal, then the project total of every plain row.
    EXPECT_NEAR(fees.Rows.last()[Column(fees, "金额(元)")].toDouble(), Sum(fees, "金额(元)"), 0.05);
}

TEST_F(ReportModel, MaterialSummariesAgreeInBothFormatsAndPerWindow)
{
    const TReportDoc oneDoc = Build(TReportKind::SummaryByMat2);
    const TReportDoc threeDoc = Build(TReportKind::SummaryByMat1);
    const TReportTable& one = *Tables(oneDoc)[0];
    const QVector<const TReportTable*> three = Tables(threeDoc);
    ASSERT_EQ(three.size(), 3);
    // The amounts of the three material tables of the three-table format, added together.
    const double amount = Sum(*three[0], "金额(元)", true) + Sum(*three[1], "金额(元)", true)
        + Sum(*three[2], "金额(元)", true);
    EXPECT_NEAR(Sum(one, "金额(元)", true), amount, 0.05);
    EXPECT_NEAR(Sum(one, "重量(kg)", true), CalFeiYong(kProID).ProfileWeight, 0.01);
    EXPECT_DOUBLE_EQ(Sum(*three[0], "支数", true), Db("SELECT SUM(clCount) FROM wdx_dsgn_ProCl WHERE proID=:id"));

    double perWindow = 0;
    const TReportDoc byWinDoc = Build(TReportKind::SummaryByWin);
    const QVector<const TReportTable*> byWin = Tables(byWinDoc);
    // The by-window summary has one table per window, and their totals add up to the same amount.
    EXPECT_EQ(byWin.size(), Db("SELECT COUNT(*) FROM wdx_dsgn_ProWins WHERE proID=:id"));
    for (const TReportTable* t : byWin)
        perWindow += Sum(*t, "金额(元)", true);
    EXPECT_NEAR(perWindow, amount, 0.05);
}

TEST_F(ReportModel, DrawingAndProductionReportsShowEveryWindowType)
{
    const int wins = int(Db("SELECT COUNT(*) FROM wdx_dsgn_ProWins WHERE proID=:id"));
    const struct {
        TReportKind kind;
        int perRow;
    } drawings[] = {{TReportKind::Drawings3, 3}, {TReportKind::Drawings2, 2}};
    for (const auto& c : drawings) {
        const TReportDoc doc = Build(c.kind);
        // Ceiling division: with 7 windows, 3 per row gives (7 + 2) / 3 = 3 blocks, and 2 per row
        // gives (7 + 1) / 2 = 4.
        EXPECT_EQ(doc.Blocks.size(), (wins + c.perRow - 1) / c.perRow);
        QStringList codes;
        for (const TReportBlock& b : doc.Blocks) {
            // Every block holds perRow figures, so a short last row is filled with figures that
            // have no Draw, and the code count skips those.
            EXPECT_EQ(b.Figures.size(), c.perRow);
            for (const TReportFigure& f : b.Figures)
                if (f.Draw)
                    codes << f.Caption.value(0).section(' ', 0, 0);
        }
        EXPECT_EQ(codes.size(), wins);
        EXPECT_EQ(codes.first(), "C1");
    }
    for (TReportKind kind : {TReportKind::ProductionV, TReportKind::ProductionH}) {
        const TReportDoc doc = Build(kind);
        int headings = 0;
        for (const TReportBlock& b : doc.Blocks)
            headings += b.kind == TReportBlock::Kind::Heading;
        // The production reports have one heading per window.
        EXPECT_EQ(headings, wins);
        double pieces = 0;
        for (const TReportTable* t : Tables(doc))
            if (t->Caption == "型材下料")
                pieces += Sum(*t, "数量");
        EXPECT_DOUBLE_EQ(pieces, Db("SELECT SUM(clCount) FROM wdx_dsgn_ProCl WHERE proID=:id"));
    }
}

TEST_F(ReportModel, SingleWindowSheetFoldsItsMaterialsIntoTwoColumns)
{
    const QString win = data->OpenQuery("SELECT Min(winID) FROM wdx_dsgn_ProWins").Value(0, 0);
    const TReportDoc oneDoc = Build(TReportKind::Window1, win);
    const TReportDoc twoDoc = Build(TReportKind::Window2, win);
    const TReportTable& one = *Tables(oneDoc).last();
    const TReportTable& two = *Tables(twoDoc).last();
    EXPECT_EQ(two.Columns.size(), 8);
    // Folding halves the rows, rounding up: 5 one-column rows give 3 rows, with rows 0–2 on the
    // left and 3–4 on the right.
    EXPECT_EQ(two.Rows.size(), (one.Rows.size() + 1) / 2);
    // Left half holds the first rows, right half the rest, in order.
    for (int i = 0; i < one.Rows.size(); ++i) {
        // Rows past the left half wrap to the top of the right half, whose cells start at column
        // 4.
        const int row = i < two.Rows.size() ? i : i - int(two.Rows.size());
        const int at = i < two.Rows.size() ? 0 : 4;
        // The one-column row's second cell must be the first cell of its half.
        EXPECT_EQ(two.Rows[row][at], one.Rows[i][1]) << i;
    }
}

TEST_F(ReportModel, PlanReportsReadTheStoredPlans)
{
    const TReportDoc profile = Build(TReportKind::ProfilePlans);
    int bars = 0;
    for (const TReportBlock& b : profile.Blocks)
        bars += b.kind == TReportBlock::Kind::Figures;
    // The plans stored with the fixture project give exactly two bar figure blocks.
    EXPECT_EQ(bars, 2);
    EXPECT_TRUE(profile.Blocks.first().Text.contains("利用率"));
    const TReportDoc glass = Build(TReportKind::GlassPlans);
    ASSERT_EQ(glass.Blocks.size(), 2);
    EXPECT_EQ(glass.Blocks[1].Figures.value(0).Caption.value(0), "原片 2440×1830 × 1 张");
}

TEST_F(ReportModel, CancellingStopsALongReport)
{
    TReportDoc doc;
    int calls = 0;
    // Returns true on the first call and false on the second, which asks the build to stop.
    const auto stopAtSecond = [&](int, int) { return ++calls < 2; };
    EXPECT_EQ(BuildReport(TReportKind::Drawings3, kProID, {}, doc, stopAtSecond), TReportBuild::Cancelled);
    // Exactly two calls, so no progress is reported after the stop.
    EXPECT_EQ(calls, 2);
}
