/*
 * Reads and writes the settings row of wdx_dsgn_SysSet and the fee rates of wdx_dsgn_ProFei for
 * the settings form. Each load returns nullopt when its table gives no records. Each store binds
 * its values through ExecBound and passes on ExecBound's result. FeeColumns fixes the column order
 * that LoadFeeRates, StoreFeeRates and the form's fee fields share.
 */
#include "settings/SettingsStore.h"

#include "data/CommonCommand.h"
#include "data/UnitData.h"

std::optional<TSysSetRow> LoadSysSetRow()
{
    const TResultSet rs = SysData().OpenQuery(
        QStringLiteral("SELECT cmpName,blade,JQD,BLJQD,OptT1,OptT2,BlYs,LXFS FROM wdx_dsgn_SysSet"));
    if (rs.IsEmpty())
        return std::nullopt;
    TSysSetRow row;
    row.cmpName = rs.FieldByName(QStringLiteral("cmpName"));
    row.blade = rs.FieldByName(QStringLiteral("blade"));
    // The codes are read as integers, the list positions the form uses, while the blade loss stays
    // the text that was typed.
    row.JQD = rs.FieldAsInteger(QStringLiteral("JQD"));
    row.BLJQD = rs.FieldAsInteger(QStringLiteral("BLJQD"));
    row.OptT1 = rs.FieldAsInteger(QStringLiteral("OptT1"));
    row.OptT2 = rs.FieldAsInteger(QStringLiteral("OptT2"));
    row.blYs = rs.FieldAsInteger(QStringLiteral("BlYs"));
    row.LXFS = rs.FieldByName(QStringLiteral("LXFS"));
    return row;
}

bool StoreSysSetRow(const TSysSetRow& row)
{
    // There is no WHERE clause, so the update writes every row in the table. All values, numbers
    // included, are bound as text.
    return ExecBound(QStringLiteral("UPDATE wdx_dsgn_SysSet SET cmpName=:cmpName,blade=:blade,JQD=:JQD,BLJQD=:BLJQD,"
                                    "OptT1=:OptT1,OptT2=:OptT2,blYs=:blYs,LXFS=:LXFS"),
                     {{QStringLiteral("cmpName"), row.cmpName},
                      {QStringLiteral("blade"), row.blade},
                      {QStringLiteral("JQD"), QString::number(row.JQD)},
                      {QStringLiteral("BLJQD"), QString::number(row.BLJQD)},
                      {QStringLiteral("OptT1"), QString::number(row.OptT1)},
                      {QStringLiteral("OptT2"), QString::number(row.OptT2)},
                      {QStringLiteral("blYs"), QString::number(row.blYs)},
                      {QStringLiteral("LXFS"), row.LXFS}});
}

const QStringList& FeeColumns()
{
    // Built on the first call and kept. This order is the order of the rates lists, both loaded
    // and stored.
    static const QStringList columns = {QStringLiteral("JGF"), QStringLiteral("AZF"), QStringLiteral("JXF"),
                                        QStringLiteral("SDF"), QStringLiteral("YSF"), QStringLiteral("GLF"),
                                        QStringLiteral("QTF")};
    return columns;
}

std::optional<QStringList> LoadFeeRates()
{
    const TResultSet rs = SysData().OpenQuery(QStringLiteral("SELECT %1 FROM wdx_dsgn_ProFei").arg(FeeColumns().join(',')));
    if (rs.IsEmpty())
        return std::nullopt;
    QStringList rates;
    for (const QString& column : FeeColumns())
        rates << rs.Value(rs.RecordCount() - 1, column);
    return rates;
}

bool StoreFeeRates(const QStringList& rates)
{
    QStringList assignments;
    TCommonParams params;
    for (const QString& column : FeeColumns())
        assignments << column + QStringLiteral("=:") + column;
    // Rates are paired with columns by position; any rate beyond the seven columns is left out.
    for (int i = 0; i < FeeColumns().size() && i < rates.size(); ++i)
        params.insert(FeeColumns()[i], rates[i]);
    return ExecBound(QStringLiteral("UPDATE wdx_dsgn_ProFei SET ") + assignments.join(','), params);
}
