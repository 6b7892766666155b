#include "settings/SettingsStore.h"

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
    TsysData& db = SysData();
    db.SetCommonSql(QStringLiteral("UPDATE wdx_dsgn_SysSet SET cmpName=:cmpName,blade=:blade,JQD=:JQD,BLJQD=:BLJQD,"
                                   "OptT1=:OptT1,OptT2=:OptT2,blYs=:blYs,LXFS=:LXFS"));
    db.SetCommonParam(QStringLiteral("cmpName"), row.cmpName);
    db.SetCommonParam(QStringLiteral("blade"), row.blade);
    db.SetCommonParam(QStringLiteral("JQD"), QString::number(row.JQD));
    db.SetCommonParam(QStringLiteral("BLJQD"), QString::number(row.BLJQD));
    db.SetCommonParam(QStringLiteral("OptT1"), QString::number(row.OptT1));
    db.SetCommonParam(QStringLiteral("OptT2"), QString::number(row.OptT2));
    db.SetCommonParam(QStringLiteral("blYs"), QString::number(row.blYs));
    db.SetCommonParam(QStringLiteral("LXFS"), row.LXFS);
    return db.ExecCommon();
}

const QStringList& FeeColumns()
{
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
    TsysData& db = SysData();
    QStringList assignments;
    for (const QString& column : FeeColumns())
        assignments << column + QStringLiteral("=:") + column;
    db.SetCommonSql(QStringLiteral("UPDATE wdx_dsgn_ProFei SET ") + assignments.join(','));
    for (int i = 0; i < FeeColumns().size() && i < rates.size(); ++i)
        db.SetCommonParam(FeeColumns()[i], rates[i]);
    return db.ExecCommon();
}
