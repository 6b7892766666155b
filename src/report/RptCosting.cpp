/*
 * Builds the costing report. The first table gives one row per window type with weights, areas and
 * material amounts summed from that type's stored lines, closed by a totals row. A second table
 * lists the project fees, where profile cost, hardware cost and the fee values come from
 * CalFeiYong.
 */
#include "calc/ProjectCosting.h"
#include "report/ReportBuilders.h"
#include "report/ReportTables.h"

namespace {
const auto R = TCellAlign::Right;
// Always prints two decimals, unlike ReportNumber, which drops trailing zeros.
QString Money(double v) { return QString::number(v, 'f', 2); }
} // namespace

void BuildCosting(const TReportSource& s, TReportDoc& doc)
{
    TReportTable t;
    t.Caption = QStringLiteral("窗型重量与材料成本");
    t.Columns = {Col(QStringLiteral("窗号")), Col(QStringLiteral("尺寸")), Col(QStringLiteral("樘数"), R),
                 Col(QStringLiteral("面积㎡"), R), Col(QStringLiteral("型材重量kg"), R), Col(QStringLiteral("型材金额"), R),
                 Col(QStringLiteral("玻璃面积㎡"), R), Col(QStringLiteral("玻璃金额"), R),
                 Col(QStringLiteral("五金金额"), R), Col(QStringLiteral("材料合计"), R)};
    // Column sums using the same indices as v: 0 window count, 1 area, 2 profile kg, 3 profile
    // amount, 4 glass m², 5 glass amount, 6 hardware amount, 7 material total.
    QVector<double> sums(8, 0.0);
    for (const TReportWin& w : s.Wins) {
        QVector<double> v(8, 0.0);
        v[0] = w.Count;
        v[1] = w.Area();
        for (const TProfileLine& p : s.ProfilesOf(w.winID)) {
            v[2] += p.Weight();
            // The amount is kg × yuan per kg: 6.96 kg at 20 gives 139.20.
            v[3] += p.Weight() * p.Price;
        }
        for (const TGlassLine& g : s.GlassOf(w.winID)) {
            v[4] += g.Area();
            v[5] += g.Area() * g.Price;
        }
        for (const THardwareLine& h : s.HardwareOf(w.winID))
            v[6] += h.Count * h.Price;
        v[7] = v[3] + v[5] + v[6];
        for (int k = 0; k < 8; ++k)
            sums[k] += v[k];
        t.AddRow({w.winCode, SizeText(w.Width, w.Height), ReportNumber(v[0]), ReportNumber(v[1], 2),
                  ReportNumber(v[2], 2), Money(v[3]), ReportNumber(v[4], 2), Money(v[5]), Money(v[6]), Money(v[7])});
    }
    t.AddRow({QStringLiteral("合计"), QString(), ReportNumber(sums[0]), ReportNumber(sums[1], 2), ReportNumber(sums[2], 2),
              Money(sums[3]), ReportNumber(sums[4], 2), Money(sums[5]), Money(sums[6]), Money(sums[7])}, true);
    doc.AddTable(t);

    // The fees follow from the fee rates and the window area of the whole project.
    const TProjectCosting c = CalFeiYong(s.proID);
    TReportTable fees;
    fees.Caption = QStringLiteral("工程费用");
    fees.Columns = {Col(QStringLiteral("项目")), Col(QStringLiteral("金额(元)"), R)};
    fees.AddRow({QStringLiteral("型材"), Money(c.ProfileCost)});
    fees.AddRow({QStringLiteral("玻璃"), Money(sums[5])});
    fees.AddRow({QStringLiteral("五金配件"), Money(c.HardwareCost)});
    // Stops at the shorter of the fee values and the labels, so a fee without a label is not
    // printed.
    for (int k = 0; k < c.Fees.size() && k < FeeLabels().size(); ++k)
        fees.AddRow({FeeLabels()[k], Money(c.Fees[k])});
    // The same subtotal as the main window's statistics.
    fees.AddRow({QStringLiteral("费用总计"), Money(c.FeeTotal())}, true);
    // The glass row and this total use the glass amount summed in the table above, while profile
    // and hardware costs come from CalFeiYong.
    fees.AddRow({QStringLiteral("工程总价"), Money(c.ProfileCost + sums[5] + c.HardwareCost + c.FeeTotal())}, true);
    doc.AddTable(fees);
}
