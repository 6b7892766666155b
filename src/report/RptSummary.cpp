/*
 * Builds summary report tables from a report source. TotalsOf merges the source's lines and groups
 * them into TTotals: profiles by code, glass by category and hardware merged. BuildSummaryByWindow
 * emits one mixed table per window from that window's own lines. BuildSummaryByMaterial totals the
 * whole source and emits either one mixed table or separate profile, glass and hardware tables.
 * Every table ends with a totals row added after its item rows.
 */
#include "report/ReportBuilders.h"
#include "report/ReportTables.h"

namespace {

// Shorthand for right alignment, passed to Col for the numeric columns.
const auto R = TCellAlign::Right;

// Profile per code, glass per category and hardware per item, with amounts.
struct TTotals {
    QVector<TMergedProfile> Profiles;
    QVector<TMergedGlass> Glass;
    QVector<TMergedHardware> Hardware;
    // Sums the amounts of all three groups; an empty TTotals gives 0.
    double Amount() const
    {
        double sum = 0;
        for (const auto& p : Profiles)
            sum += p.Amount;
        for (const auto& g : Glass)
            sum += g.Amount;
        for (const auto& h : Hardware)
            sum += h.Amount;
        return sum;
    }
};

TTotals TotalsOf(const TReportSource& s, const QVector<TProfileLine>& p, const QVector<TGlassLine>& g,
                 const QVector<THardwareLine>& h)
{
    // Profiles and glass are merged against the source before grouping; hardware lines are only
    // merged, without the source.
    return {ProfilesByCode(MergeProfiles(s, p)), GlassByCategory(MergeGlass(s, g)), MergeHardware(h)};
}

// Fixed notation with two decimals, so 12.5 becomes "12.50" and 3.456 becomes "3.46".
QString Money(double v) { return QString::number(v, 'f', 2); }

// One table: category, code, name, quantity, total length or area, weight, amount.
TReportTable MixedTable(const TTotals& t, const QString& caption)
{
    TReportTable table;
    table.Caption = caption;
    table.Columns = {Col(QStringLiteral("类别")), Col(QStringLiteral("代号/型号")), Col(QStringLiteral("名称")),
                     Col(QStringLiteral("数量"), R), Col(QStringLiteral("长度(m)/面积(㎡)"), R),
                     Col(QStringLiteral("重量(kg)"), R), Col(QStringLiteral("金额(元)"), R)};
    // Only profile rows carry a weight, so the totals row's weight is the profile weight alone,
    // while its amount covers all three groups through Amount().
    double weight = 0;
    // Length is divided by 1000 for the length column, so 12660 shows as 12.66; the count text is
    // followed by a fixed unit suffix.
    for (const TMergedProfile& p : t.Profiles) {
        table.AddRow({QStringLiteral("型材"), p.Code, p.Name, ReportNumber(p.Count) + QStringLiteral("支"),
                      ReportNumber(p.Length / 1000.0, 2), ReportNumber(p.Weight, 2), Money(p.Amount)});
        weight += p.Weight;
    }
    // Glass rows leave code and weight blank and show area to three decimals.
    for (const TMergedGlass& g : t.Glass)
        table.AddRow({QStringLiteral("玻璃"), QString(), g.CateName, ReportNumber(g.Count) + QStringLiteral("块"),
                      ReportNumber(g.Area, 3), QString(), Money(g.Amount)});
    // Hardware quantity is QuantityText followed by the item's own unit; length and weight stay
    // blank.
    for (const TMergedHardware& h : t.Hardware)
        table.AddRow({QStringLiteral("配件"), h.Type, h.Name, QuantityText(h.Count) + h.Unit, QString(), QString(),
                      Money(h.Amount)});
    table.AddRow({QStringLiteral("合计"), QString(), QString(), QString(), QString(), ReportNumber(weight, 2),
                  Money(t.Amount())}, true);
    return table;
}

} // namespace

void BuildSummaryByWindow(const TReportSource& s, TReportDoc& doc)
{
    // Each window gets its own table, built only from the lines stored under its winID. The
    // caption joins code, size text, count and series name.
    for (const TReportWin& w : s.Wins) {
        const TTotals t = TotalsOf(s, s.ProfilesOf(w.winID), s.GlassOf(w.winID), s.HardwareOf(w.winID));
        doc.AddTable(MixedTable(t, QStringLiteral("%1  %2  %3樘  %4").arg(w.winCode, SizeText(w.Width, w.Height),
                                                                          ReportNumber(w.Count), w.xlName)));
    }
}

void BuildSummaryByMaterial(const TReportSource& s, bool oneTable, TReportDoc& doc)
{
    const TTotals t = TotalsOf(s, s.Profiles, s.Glass, s.Hardware);
    // With oneTable false, the same totals feed three separate tables, each with its own totals
    // row.
    if (oneTable) {
        doc.AddTable(MixedTable(t, QString()));
        return;
    }
    TReportTable profiles;
    profiles.Caption = QStringLiteral("型材");
    profiles.Columns = {Col(QStringLiteral("型材代号")), Col(QStringLiteral("型材名称")), Col(QStringLiteral("支数"), R),
                        Col(QStringLiteral("总长度(m)"), R), Col(QStringLiteral("重量(kg)"), R),
                        Col(QStringLiteral("金额(元)"), R)};
    // These running totals are shared by the three tables and reset before each one. In the glass
    // table, `length` accumulates area.
    double count = 0, length = 0, weight = 0, amount = 0;
    for (const TMergedProfile& p : t.Profiles) {
        profiles.AddRow({p.Code, p.Name, ReportNumber(p.Count), ReportNumber(p.Length / 1000.0, 2),
                         ReportNumber(p.Weight, 2), Money(p.Amount)});
        count += p.Count;
        length += p.Length;
        weight += p.Weight;
        amount += p.Amount;
    }
    // Total length is summed in source units and divided once, so pieces totalling 10660 show as
    // 10.66.
    profiles.AddRow({QStringLiteral("合计"), QString(), ReportNumber(count), ReportNumber(length / 1000.0, 2),
                     ReportNumber(weight, 2), Money(amount)}, true);
    doc.AddTable(profiles);

    TReportTable glass;
    glass.Caption = QStringLiteral("玻璃");
    glass.Columns = {Col(QStringLiteral("玻璃类别")), Col(QStringLiteral("块数"), R), Col(QStringLiteral("面积(㎡)"), R),
                     Col(QStringLiteral("金额(元)"), R)};
    count = 0, length = 0, amount = 0;
    for (const TMergedGlass& g : t.Glass) {
        glass.AddRow({g.CateName, ReportNumber(g.Count), ReportNumber(g.Area, 3), Money(g.Amount)});
        count += g.Count;
        length += g.Area;
        amount += g.Amount;
    }
    glass.AddRow({QStringLiteral("合计"), ReportNumber(count), ReportNumber(length, 3), Money(amount)}, true);
    doc.AddTable(glass);

    TReportTable hardware;
    hardware.Caption = QStringLiteral("五金配件");
    hardware.Columns = {Col(QStringLiteral("配件名称")), Col(QStringLiteral("型号")), Col(QStringLiteral("数量"), R),
                        Col(QStringLiteral("单位"), TCellAlign::Centre), Col(QStringLiteral("单价(元)"), R), Col(QStringLiteral("金额(元)"), R)};
    // The hardware totals row sums only the amount; unit prices are not added up.
    amount = 0;
    for (const TMergedHardware& h : t.Hardware) {
        hardware.AddRow({h.Name, h.Type, QuantityText(h.Count), h.Unit, Money(h.Price), Money(h.Amount)});
        amount += h.Amount;
    }
    hardware.AddRow({QStringLiteral("合计"), QString(), QString(), QString(), QString(), Money(amount)}, true);
    doc.AddTable(hardware);
}
