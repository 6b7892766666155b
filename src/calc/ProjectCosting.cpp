/*
 * Totals a project's quantities and costs from its stored tables and views, and formats the
 * results for display. CalFeiYong sums window and glass areas as height × width × count ÷ 1 000
 * 000. It reads profile weight, profile cost and hardware cost from aggregate views, and prices
 * each fee as a rate times the window area. The Format helpers put FixedPointText's result into
 * the locale's decimal point and add units.
 */
#include "calc/ProjectCosting.h"

#include "calc/NumberText.h"
#include "data/UnitData.h"

#include <QLocale>

double TProjectCosting::FeeTotal() const
{
    double total = 0;
    for (double f : Fees)
        total += f;
    return total;
}

// Label i names Fees[i], in the same order as kFeeColumns; both have seven entries.
const QStringList& FeeLabels()
{
    static const QStringList labels = {
        QStringLiteral("加工费"), QStringLiteral("安装费"), QStringLiteral("机械费"), QStringLiteral("水电费"),
        QStringLiteral("运输费"), QStringLiteral("管理费"), QStringLiteral("其他"),
    };
    return labels;
}

namespace {

// Column i of wdx_dsgn_ProFei holds the rate for Fees[i].
const QStringList kFeeColumns = {"JGF", "AZF", "JXF", "SDF", "YSF", "GLF", "QTF"};

// Σ a × b × c ÷ 1 000 000 over the rows.
double AreaSum(const TResultSet& rs, const QString& a, const QString& b, const QString& c)
{
    double sum = 0;
    for (int r = 0; r < rs.RecordCount(); ++r)
        sum += rs.Value(r, a).toDouble() * rs.Value(r, b).toDouble() * rs.Value(r, c).toDouble() / 1000000.0;
    return sum;
}

double FirstValue(const TResultSet& rs, const QString& column) { return rs.Value(0, column).toDouble(); }

} // namespace

TProjectCosting CalFeiYong(const QString& projectId)
{
    TsysData& db = SysData();
    const QVariantMap id{{QStringLiteral("id"), projectId}};
    TProjectCosting c;
    c.WindowArea = AreaSum(db.OpenQuery(QStringLiteral("SELECT Height,Width,winCount FROM wdx_dsgn_ProWins WHERE proID=:id"), id),
                           QStringLiteral("Height"), QStringLiteral("Width"), QStringLiteral("winCount"));
    c.GlassArea = AreaSum(db.OpenQuery(QStringLiteral("SELECT length,width,blCount FROM wdx_dsgn_ProBls WHERE proID=:id"), id),
                          QStringLiteral("length"), QStringLiteral("width"), QStringLiteral("blCount"));
    c.ProfileWeight = FirstValue(db.OpenQuery(QStringLiteral("SELECT SUM(ZL) AS ZhL FROM vProClZhL WHERE proID=:id"), id),
                                 QStringLiteral("ZhL"));
    c.ProfileCost = FirstValue(db.OpenQuery(QStringLiteral("SELECT SUM(ZL*price) AS ZJG FROM vProClZhL WHERE proID=:id"), id),
                               QStringLiteral("ZJG"));
    c.HardwareCost = FirstValue(db.OpenQuery(QStringLiteral("SELECT SUM(PJCount*price) AS ZJG FROM vProPJPrc WHERE proID=:id"), id),
                                QStringLiteral("ZJG"));
    // The rates are read by column name from the first row of wdx_dsgn_ProFei.
    const TResultSet rates = db.OpenQuery(QStringLiteral("SELECT * FROM wdx_dsgn_ProFei"));
    for (int i = 0; i < kFeeColumns.size(); ++i)
        c.Fees[i] = FirstValue(rates, kFeeColumns[i]) * c.WindowArea;
    return c;
}

QString FormatFixed(double value, int decimals)
{
    QString text = FixedPointText(value, decimals);
    // Unlike the stored texts, these are for display, so "1500.5" becomes "1500,5" under a locale
    // with a comma.
    const QString point = QLocale().decimalPoint();
    if (point != QLatin1String("."))
        text.replace(QLatin1Char('.'), point);
    return text;
}

// Area uses one decimal, weight and money two, and a fee one decimal after the "￥" prefix.
QString FormatArea(double m2) { return FormatFixed(m2, 1) + QStringLiteral("㎡"); }
QString FormatWeight(double kg) { return FormatFixed(kg, 2) + QStringLiteral("㎏"); }
QString FormatMoney(double yuan) { return FormatFixed(yuan, 2); }
QString FormatFee(double yuan) { return QStringLiteral("￥") + FormatFixed(yuan, 1); }
