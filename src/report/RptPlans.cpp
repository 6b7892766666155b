/*
 * Builds reports from the project's stored cutting plans. Each profile plan is read back and its
 * uncut pieces and offcuts recomputed. It is then shown as a heading with utilisation, a scaled
 * bar drawing per pattern, a pattern table, a stock-usage table with offcut rows and, when pieces
 * remain, an uncut table. Each glass plan gets a heading and scaled sheet drawings two to a row.
 * Drawing lambdas capture their pattern and length format by value. Both builders call progress
 * before each plan and return false when it does.
 */
#include "data/UnitData.h"
#include "design/Canvas.h"
#include "optimize/UnitFileOpt.h"
#include "report/ReportBuilders.h"
#include "report/ReportPage.h"
#include "report/ReportTables.h"

#include <algorithm>

namespace {

const auto R = TCellAlign::Right;
const QColor kPiece(214, 232, 214);
const QColor kOffcut(225, 225, 225);
const QColor kPane(203, 232, 246);

// A text centred in the rectangle when it fits.
void LabelIn(TCanvas& c, const QRect& r, const QString& text)
{
    const int w = c.TextWidth(text);
    // The label needs 2 px to spare across and at least 13 px of height. Otherwise it is skipped
    // rather than clipped.
    if (w + 2 <= r.width() && r.height() >= 13)
        c.TextOut(QPoint(r.center().x() - w / 2, r.center().y() - 6), text);
}

// What is left of a bar cut with the pattern: no kerf follows the last piece.
double Offcut(const TD1Gene& gene, double kerf) { return std::max(0.0, gene.rawLength + kerf - gene.UseLength); }

// One pattern: the stock bar to scale with its pieces and the offcut.
TDrawFn BarDrawing(const TD1Gene& gene, double kerf, const TLengthFormat& lengths)
{
    // gene and lengths are copied into the lambda, so drawing never refers back to the builder's
    // locals.
    return [gene, kerf, lengths](TCanvas& c, QRect box) {
        const QString count = QStringLiteral("%1 × %2").arg(lengths.ProfileLength(gene.rawLength)).arg(gene.UseCount);
        c.TextOut(QPoint(box.left(), box.top() + 6), count);
        // The bar starts 96 px from the box edge, leaving room for the "length × count" text. A
        // box too narrow, or a stock length that is not positive, draws only that text.
        const int left = box.left() + 96;
        const int width = box.right() - left;
        if (width <= 0 || !(gene.rawLength > 0))
            return;
        // Pixels per mm: a 480 px bar for 6000 mm stock gives 0.08, so a 1450 mm piece is 116 px
        // wide.
        const double scale = width / gene.rawLength;
        const int top = box.top() + 2;
        const int bottom = box.bottom() - 2;
        double at = 0;
        for (const TD1Pot& p : gene.PotArr) {
            const int x1 = left + int(at * scale);
            // The piece's end is clamped to the stock length, so pieces never run past the bar's
            // right edge.
            const int x2 = left + int(std::min(gene.rawLength, at + p.Length) * scale);
            c.SetPen(Qt::black);
            c.SetBrush(kPiece);
            c.Rectangle(QPoint(x1, top), QPoint(x2 + 1, bottom + 1), true);
            c.ResetPenAndBrush();
            LabelIn(c, QRect(QPoint(x1, top), QPoint(x2, bottom)), lengths.ProfileLength(p.Length));
            // Each kerf leaves a blank gap before the next piece.
            at += p.Length + kerf;
        }
        // Example: stock 6000, kerf 5 and UseLength 2440 give 6000 + 5 − 2440 = 3565. A result
        // below 0 becomes 0, and no offcut is drawn.
        const double rest = Offcut(gene, kerf);
        if (rest > 0) {
            // The offcut is drawn flush with the right end of the bar, starting at stock length
            // minus offcut.
            const int x1 = left + int((gene.rawLength - rest) * scale);
            c.SetPen(Qt::black);
            c.SetBrush(kOffcut);
            c.Rectangle(QPoint(x1, top), QPoint(left + width + 1, bottom + 1), true);
            c.ResetPenAndBrush();
            LabelIn(c, QRect(QPoint(x1, top), QPoint(left + width, bottom)),
                    QStringLiteral("余") + lengths.ProfileLength(rest));
        }
    };
}

// One sheet layout to scale with its panes labelled by size and name.
TDrawFn SheetDrawing(const TD2RGene& gene, const TLengthFormat& lengths)
{
    return [gene, lengths](TCanvas& c, QRect box) {
        // A sheet without a positive length and width draws nothing.
        if (!(gene.RawLength > 0) || !(gene.RawWidth > 0))
            return;
        // One scale for both axes keeps the sheet's proportions and fits the tighter side within
        // the box less 2 px. The sheet is then centred.
        const double scale = std::min((box.width() - 2) / gene.RawLength, (box.height() - 2) / gene.RawWidth);
        const int w = int(gene.RawLength * scale);
        const int h = int(gene.RawWidth * scale);
        const QPoint o(box.left() + (box.width() - w) / 2, box.top() + (box.height() - h) / 2);
        c.SetPen(Qt::black);
        // The whole sheet is filled in the offcut colour first, so any area the panes leave
        // uncovered shows as waste.
        c.SetBrush(kOffcut);
        c.Rectangle(o, o + QPoint(w + 1, h + 1), true);
        for (const TRectEle& e : gene.EleList) {
            const QPoint a = o + QPoint(int(e.px * scale), int(e.py * scale));
            const QPoint b = o + QPoint(int((e.px + e.Length) * scale), int((e.py + e.Width) * scale));
            c.SetPen(Qt::black);
            c.SetBrush(kPane);
            c.Rectangle(a, b + QPoint(1, 1), true);
            c.ResetPenAndBrush();
            const QRect r(a, b);
            const QString size = lengths.GlassSize(e.Length, e.Width);
            // A pane at least 30 px tall with a name gets size and name on two lines, 7 px above
            // and below centre. Other panes get the size alone, and only when it fits.
            if (r.height() >= 30 && !e.Name.isEmpty()) {
                LabelIn(c, r.translated(0, -7), size);
                LabelIn(c, r.translated(0, 7), e.Name);
            } else {
                LabelIn(c, r, size);
            }
        }
        c.ResetPenAndBrush();
    };
}

QString Percent(double v) { return ReportNumber(v, 2) + QStringLiteral("%"); }

// The pieces of a pattern grouped by length, longest first: "1450×2 980×2".
QString PatternPieces(const TD1Gene& gene, const TLengthFormat& lengths)
{
    QVector<QPair<double, int>> groups;
    for (const TD1Pot& p : gene.PotArr) {
        // Groups lengths by exact equality: pieces 980, 1450, 980, 1450 give "1450×2 980×2".
        auto it = std::find_if(groups.begin(), groups.end(), [&](const auto& g) { return g.first == p.Length; });
        if (it == groups.end())
            groups.append({p.Length, 1});
        else
            ++it->second;
    }
    std::stable_sort(groups.begin(), groups.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    QStringList texts;
    for (const auto& g : groups)
        texts << lengths.ProfileLength(g.first) + QStringLiteral("×") + QString::number(g.second);
    return texts.join(QLatin1Char(' '));
}

// Every pattern with its bars and what is left of each bar.
TReportTable PatternTable(const QString& code, const TD1Result& rst, double kerf, const TLengthFormat& lengths)
{
    TReportTable t;
    t.Caption = QStringLiteral("%1 切割方式").arg(code);
    t.Columns = {Col(QStringLiteral("序号"), R), Col(QStringLiteral("原料长度"), R), Col(QStringLiteral("支数"), R),
                 Col(QStringLiteral("下料")), Col(QStringLiteral("余料"), R)};
    for (int k = 0; k < rst.GeneArr.size(); ++k) {
        const TD1Gene& g = rst.GeneArr[k];
        // The offcut column uses the same Offcut formula as the bar drawings, so table and bars
        // agree.
        t.AddRow({QString::number(k + 1), lengths.ProfileLength(g.rawLength), QString::number(g.UseCount),
                  PatternPieces(g, lengths), lengths.ProfileLength(Offcut(g, kerf))});
    }
    return t;
}

// Pieces the plan could not cut (longer than any stock, or stock ran out).
TReportTable UncutTable(const QString& code, const TD1EleArr& uncut, const TLengthFormat& lengths)
{
    TReportTable t;
    t.Caption = QStringLiteral("%1 未下料").arg(code);
    t.Columns = {Col(QStringLiteral("名称")), Col(QStringLiteral("长度"), R), Col(QStringLiteral("数量"), R)};
    // The closing row gives the number of uncut pieces across all lines.
    int count = 0;
    for (const TD1Ele& e : uncut) {
        t.AddRow({e.Name, lengths.ProfileLength(e.Length), QString::number(e.Count)});
        count += e.Count;
    }
    t.AddRow({QStringLiteral("合计"), QString(), QString::number(count)}, true);
    return t;
}

} // namespace

bool BuildProfilePlans(const TReportSource& s, TReportDoc& doc, const TReportProgress& progress)
{
    const TResultSet plans = SysData().OpenQuery(
        QStringLiteral("SELECT cutID,clCode FROM wdx_dsgn_ProXcCut WHERE proID=:id ORDER BY clCode,cutID"),
        {{QStringLiteral("id"), s.proID}});
    const int total = plans.RecordCount();
    // With no plans, the report still gets a heading asking for an optimisation first, and the
    // loop does nothing.
    if (total == 0)
        doc.AddHeading(QStringLiteral("本工程尚无型材切割方案，请先进行型材优化。"));
    for (int i = 0; i < total; ++i) {
        if (!progress(i, total))
            return false;
        TD1RawArr raws;
        TD1EleArr eles;
        TD1Prm prm;
        TD1Result rst;
        // A plan whose file cannot be opened is skipped and leaves no heading.
        if (!TD2File::OpenFileD1(raws, eles, prm, rst, plans.Value(i, QStringLiteral("cutID"))))
            continue;
        // The stored plan holds the patterns and the required pieces; what
        // was not cut and the reusable offcuts follow from them.
        rst.GetNoCutEleAndBinSize(prm.BladeWidth, prm.BinSize, eles);
        const QString code = plans.Value(i, QStringLiteral("clCode"));
        doc.AddHeading(QStringLiteral("型材 %1    利用率 %2    用料 %3 支    下料 %4 段")
                           .arg(code, Percent(rst.UtiRate.toDouble()))
                           .arg(rst.rawUseCount)
                           .arg(rst.CutCount));
        // Each pattern is its own 26 px figure without caption lines.
        for (const TD1Gene& gene : rst.GeneArr)
            doc.AddFigures({{BarDrawing(gene, prm.BladeWidth, s.Lengths), {}}}, 26);
        if (!rst.GeneArr.isEmpty())
            doc.AddTable(PatternTable(code, rst, prm.BladeWidth, s.Lengths));
        TReportTable t;
        t.Caption = QStringLiteral("%1 用料").arg(code);
        t.Columns = {Col(QStringLiteral("原料")), Col(QStringLiteral("长度"), R), Col(QStringLiteral("支数"), R)};
        for (const TD1RawUse& u : rst.RawUseList)
            t.AddRow({u.Name, s.Lengths.ProfileLength(u.Length), QString::number(u.UseCount)});
        // The totals row sets stock used against length cut, both in metres, with the bar count in
        // the count column.
        t.AddRow({QStringLiteral("合计  用料 %1m  下料 %2m").arg(ReportNumber(rst.rawUseLength / 1000.0, 2),
                                                             ReportNumber(rst.CutLength / 1000.0, 2)),
                  QString(), QString::number(rst.rawUseCount)}, true);
        // Offcut rows follow the totals inside the same table.
        for (const TBinSize& b : rst.BinArr)
            t.AddRow({QStringLiteral("余料 ") + b.RawName, s.Lengths.ProfileLength(b.Length), QString::number(b.Count)});
        doc.AddTable(t);
        if (!rst.NoCutEle.isEmpty())
            doc.AddTable(UncutTable(code, rst.NoCutEle, s.Lengths));
    }
    return progress(total, total);
}

bool BuildGlassPlans(const TReportSource& s, TReportDoc& doc, const TReportProgress& progress)
{
    // The LEFT JOIN keeps plans whose category row is missing, and their heading then shows an
    // empty name. Ordering by category ID keeps plans of one category together.
    const TResultSet plans = SysData().OpenQuery(
        QStringLiteral("SELECT p.pyID AS pyID,p.blCateID AS blCateID,c.cateName AS cateName FROM wdx_dsgn_ProBlCut p "
                       "LEFT JOIN wdx_scm_boliCate c ON p.blCateID=c.cateID WHERE p.proID=:id ORDER BY p.blCateID,p.pyID"),
        {{QStringLiteral("id"), s.proID}});
    const int total = plans.RecordCount();
    if (total == 0)
        doc.AddHeading(QStringLiteral("本工程尚无玻璃切割方案，请先进行玻璃优化。"));
    // Each figure is half the page body less 10 px wide. Figure heights below are two thirds of
    // that width.
    const int width = ReportPage::Body().width() / 2 - 10;
    for (int i = 0; i < total; ++i) {
        if (!progress(i, total))
            return false;
        TD2RRawArr raws;
        TD2REleArr eles;
        TD2RPrm prm;
        TD2RSchame schame;
        if (!TD2File::OpenFile(raws, eles, prm, schame, plans.Value(i, QStringLiteral("pyID"))))
            continue;
        int sheets = 0;
        // Sums RawCount over every layout to give the total stock sheets.
        for (const TD2RGene& g : schame)
            sheets += g.RawCount;
        doc.AddHeading(QStringLiteral("玻璃 %1    利用率 %2    原片 %3 张")
                           .arg(plans.Value(i, QStringLiteral("cateName")), Percent(GlassPlanRow(schame).uli))
                           .arg(sheets));
        QVector<TReportFigure> row;
        for (const TD2RGene& g : schame) {
            const double area = g.RawLength * g.RawWidth;
            // Layout utilisation is pane area over sheet area: 2,100,000 mm² of panes on a
            // 2440×1500 sheet gives 57.38%. A zero-area sheet shows 0.
            row.append({SheetDrawing(g, s.Lengths),
                        {QStringLiteral("原片 %1 × %2 张").arg(s.Lengths.GlassSize(g.RawLength, g.RawWidth)).arg(g.RawCount),
                         QStringLiteral("利用率 %1").arg(Percent(area > 0 ? g.EleArea / area * 100 : 0))}});
            if (row.size() == 2) {
                doc.AddFigures(row, width * 2 / 3);
                row.clear();
            }
        }
        if (!row.isEmpty()) {
            // An odd last layout is padded with an empty figure so it keeps half-page width.
            row.append(TReportFigure{});
            doc.AddFigures(row, width * 2 / 3);
        }
    }
    // The final call reports completion, and its result is the return value.
    return progress(total, total);
}
