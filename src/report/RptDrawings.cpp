/*
 * Builds the report pages that show window drawings. One builder lays every window type's drawing
 * out in a grid, one gives each window type a production section with its profile and glass cut
 * tables, and one builds the sheet of a single window with one merged material list. Each drawing
 * is read from the type's stored design document with ReportDesignKey. Materials are the type's
 * own lines merged by the ReportTables functions. The two builders that cover many windows call
 * progress before each row or window and return false when it does.
 */
#include "report/ReportBuilders.h"
#include "report/ReportPage.h"
#include "report/ReportTables.h"
#include "report/WinFigure.h"

#include <algorithm>

namespace {

TReportFigure WindowFigure(const TReportWin& win, const QString& key, int blColor)
{
    // The window type's stored drawing, shown with the two WinCaption lines below it.
    return {StoredWindowDrawing(win.winPath, key, blColor), WinCaption(win)};
}

// The materials of one window type, merged.
struct TWinMaterials {
    QVector<TMergedProfile> Profiles;
    QVector<TMergedGlass> Glass;
    QVector<TMergedHardware> Hardware;
};

TWinMaterials MaterialsOf(const TReportSource& s, const TReportWin& win)
{
    return {MergeProfiles(s, s.ProfilesOf(win.winID)), MergeGlass(s, s.GlassOf(win.winID)),
            MergeHardware(s.HardwareOf(win.winID))};
}

// Every material in one list: category, code or size, name, length, count.
TReportTable MaterialList(const TWinMaterials& m, const TLengthFormat& lengths)
{
    TReportTable t;
    // There are six fixed columns, and TwoColumns reads cells by these positions.
    t.Columns = {Col(QStringLiteral("类别")), Col(QStringLiteral("代号/规格")), Col(QStringLiteral("名称")),
                 Col(QStringLiteral("长度"), TCellAlign::Right), Col(QStringLiteral("角度"), TCellAlign::Centre),
                 Col(QStringLiteral("数量"), TCellAlign::Right)};
    for (const TMergedProfile& p : m.Profiles)
        t.AddRow({QStringLiteral("型材"), p.Code, p.Name, lengths.ProfileLength(p.Length), p.Angle1 + "/" + p.Angle2,
                  ReportNumber(p.Count)});
    // Glass rows put the formatted size in the code column and leave length and angle empty.
    for (const TMergedGlass& g : m.Glass)
        t.AddRow({QStringLiteral("玻璃"), lengths.GlassSize(g.Length, g.Width), g.CateName, QString(), QString(),
                  ReportNumber(g.Count)});
    // A hardware row prints its QuantityText count and its unit together in one cell.
    for (const TMergedHardware& h : m.Hardware)
        t.AddRow({QStringLiteral("配件"), h.Type, h.Name, QString(), QString(), QuantityText(h.Count) + h.Unit});
    return t;
}

// The list folded into two halves side by side: row i beside row i + half.
TReportTable TwoColumns(const TReportTable& list)
{
    TReportTable t;
    t.Caption = list.Caption;
    const QVector<TReportColumn> half = {Col(QStringLiteral("代号/规格")), Col(QStringLiteral("名称")),
                                         Col(QStringLiteral("长度"), TCellAlign::Right),
                                         Col(QStringLiteral("数量"), TCellAlign::Right)};
    t.Columns = half + half;
    // Keeps code, name, length and count, and drops category and angle.
    const auto cells = [](const QStringList& row) { return QStringList{row[1], row[2], row[3], row[5]}; };
    const int rows = int(list.Rows.size());
    // The left half takes the extra row when the count is odd. With 5 rows, left is 3: rows 0 and
    // 3 share a line, then 1 and 4, and row 2 stands beside four empty cells.
    const int left = (rows + 1) / 2;
    for (int i = 0; i < left; ++i)
        t.AddRow(cells(list.Rows[i]) + (i + left < rows ? cells(list.Rows[i + left]) : QStringList(4, QString())));
    return t;
}

} // namespace

bool BuildDrawings(const TReportSource& s, int perRow, TReportDoc& doc, const TReportProgress& progress)
{
    const QString key = ReportDesignKey();
    const int total = int(s.Wins.size());
    // As tall as the cell is wide, and never fewer than three rows a page.
    const QRect body = ReportPage::Body();
    const int rowExtra = 2 * ReportPage::CaptionLineHeight + ReportPage::BlockGap;
    // The first term makes a cell as tall as it is wide less 10 px. The second keeps three rows of
    // figures, their caption lines and gaps within the body height.
    const int height = std::min(body.width() / perRow - 10, (body.height() - 3 * rowExtra) / 3);
    for (int i = 0; i < total; i += perRow) {
        if (!progress(i, total))
            return false;
        QVector<TReportFigure> row;
        for (int k = i; k < std::min(total, i + perRow); ++k)
            row.append(WindowFigure(s.Wins[k], key, s.blColor));
        // Empty figures pad the last row so its cells stay as wide as those of full rows.
        while (row.size() < perRow)
            row.append(TReportFigure{});
        doc.AddFigures(row, height);
    }
    // The final call reports completion, and its result is the return value.
    return progress(total, total);
}

bool BuildProduction(const TReportSource& s, bool beside, TReportDoc& doc, const TReportProgress& progress)
{
    const QString key = ReportDesignKey();
    const int total = int(s.Wins.size());
    for (int i = 0; i < total; ++i) {
        if (!progress(i, total))
            return false;
        const TReportWin& win = s.Wins[i];
        const TWinMaterials m = MaterialsOf(s, win);
        doc.AddHeading(QStringLiteral("%1    %2    %3樘").arg(win.winCode, SizeText(win.Width, win.Height),
                                                              ReportNumber(win.Count)));
        const TReportTable profiles = ProfileCutTable(m.Profiles, QStringLiteral("型材下料"), s.Lengths);
        const TReportTable glass = GlassCutTable(m.Glass, QStringLiteral("玻璃"), s.Lengths);
        if (beside) {
            // 260 is the figure height. The figure and the profile table share one block, and the
            // glass table follows below in both layouts.
            doc.AddSide(WindowFigure(win, key, s.blColor), profiles, 260, 0.42);
        } else {
            doc.AddFigures({WindowFigure(win, key, s.blColor)}, 260);
            doc.AddTable(profiles);
        }
        doc.AddTable(glass);
    }
    return progress(total, total);
}

void BuildWindowSheet(const TReportSource& s, const TReportWin& win, bool twoColumns, TReportDoc& doc)
{
    // The window code is appended to the title, so the header has to carry its title already.
    doc.Header.Title += QStringLiteral(" - ") + win.winCode;
    doc.AddFigures({WindowFigure(win, ReportDesignKey(), s.blColor)}, 380);
    TReportTable list = MaterialList(MaterialsOf(s, win), s.Lengths);
    list.Caption = QStringLiteral("材料明细");
    // The remark heading sits between drawing and material table, and only when a remark exists.
    if (win.BeiZhu.size())
        doc.AddHeading(QStringLiteral("备注：") + win.BeiZhu);
    doc.AddTable(twoColumns ? TwoColumns(list) : list);
}
