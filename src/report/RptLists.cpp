/*
 * Builds the three project-wide shop lists. Every profile, glass and hardware line of the project
 * is merged, and the entries are numbered from 1 in their sorted order. The profile and glass
 * lists also show the window codes each entry comes from. The profile list gets a second table of
 * totals per code, and the glass list closes with count and area totals.
 */
#include "report/ReportBuilders.h"
#include "report/ReportTables.h"

namespace {
const auto R = TCellAlign::Right;
const auto C = TCellAlign::Centre;
} // namespace

void BuildProfileList(const TReportSource& s, TReportDoc& doc)
{
    const QVector<TMergedProfile> merged = MergeProfiles(s, s.Profiles);
    TReportTable t;
    t.Columns = {Col(QStringLiteral("序号"), R), Col(QStringLiteral("型材代号")), Col(QStringLiteral("型材名称")),
                 Col(QStringLiteral("下料长度"), R), Col(QStringLiteral("角度"), C), Col(QStringLiteral("数量"), R),
                 Col(QStringLiteral("窗号"))};
    for (int i = 0; i < merged.size(); ++i) {
        const TMergedProfile& m = merged[i];
        // Each window code appears once, in the order it was first met, joined by commas.
        t.AddRow({QString::number(i + 1), m.Code, m.Name, s.Lengths.ProfileLength(m.Length), m.Angle1 + "/" + m.Angle2,
                  ReportNumber(m.Count), m.WinCodes.join(QStringLiteral(","))});
    }
    // Per code: pieces and total length.
    TReportTable totals;
    totals.Caption = QStringLiteral("按型材合计");
    totals.Columns = {Col(QStringLiteral("型材代号")), Col(QStringLiteral("型材名称")), Col(QStringLiteral("支数"), R),
                      Col(QStringLiteral("总长度(m)"), R)};
    double pieces = 0;
    for (const TMergedProfile& m : ProfilesByCode(merged)) {
        // Total length in metres at two decimals: 7760 mm prints as 7.76.
        totals.AddRow({m.Code, m.Name, ReportNumber(m.Count), ReportNumber(m.Length / 1000.0, 2)});
        pieces += m.Count;
    }
    // The closing row sums pieces over all codes. Lengths of different profiles are not added, so
    // that cell stays empty.
    totals.AddRow({QStringLiteral("合计"), QString(), ReportNumber(pieces), QString()}, true);
    doc.AddTable(t);
    doc.AddTable(totals);
}

void BuildGlassList(const TReportSource& s, TReportDoc& doc)
{
    const QVector<TMergedGlass> merged = MergeGlass(s, s.Glass);
    TReportTable t;
    t.Columns = {Col(QStringLiteral("序号"), R), Col(QStringLiteral("玻璃类别")), Col(QStringLiteral("宽(mm)"), R),
                 Col(QStringLiteral("高(mm)"), R), Col(QStringLiteral("数量"), R), Col(QStringLiteral("面积(㎡)"), R),
                 Col(QStringLiteral("窗号"))};
    double count = 0;
    double area = 0;
    for (int i = 0; i < merged.size(); ++i) {
        const TMergedGlass& m = merged[i];
        // Width and height print with the glass precision, and area with three decimals.
        t.AddRow({QString::number(i + 1), m.CateName, s.Lengths.GlassLength(m.Length), s.Lengths.GlassLength(m.Width),
                  ReportNumber(m.Count), ReportNumber(m.Area, 3), m.WinCodes.join(QStringLiteral(","))});
        count += m.Count;
        area += m.Area;
    }
    t.AddRow({QString(), QStringLiteral("合计"), QString(), QString(), ReportNumber(count), ReportNumber(area, 3),
              QString()}, true);
    doc.AddTable(t);
}

void BuildHardwareList(const TReportSource& s, TReportDoc& doc)
{
    const QVector<TMergedHardware> merged = MergeHardware(s.Hardware);
    TReportTable t;
    t.Columns = {Col(QStringLiteral("序号"), R), Col(QStringLiteral("配件名称")), Col(QStringLiteral("型号")),
                 Col(QStringLiteral("单位"), C), Col(QStringLiteral("数量"), R)};
    for (int i = 0; i < merged.size(); ++i) {
        const TMergedHardware& m = merged[i];
        // Counts use QuantityText, so fractional quantities keep their digits.
        t.AddRow({QString::number(i + 1), m.Name, m.Type, m.Unit, QuantityText(m.Count)});
    }
    doc.AddTable(t);
}
