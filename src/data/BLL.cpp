/*
 * Lookup helpers over the system database reached through SysData(): they read the settings row,
 * the suppliers, the series of a supplier, a project header and a profile's auxiliary profiles.
 * Results are either returned as a TResultSet or copied into caller lists and tree nodes. Every
 * parameter goes in as a bound :id marker rather than as text in the statement. Series lookups
 * that find no row show a notice through ShowInfo and return a placeholder.
 */
#include "data/BLL.h"

#include "data/UnitData.h"

namespace {

// The same notice is shown by both series lookups when the series id has no row.
const QString kNoSupplier = QStringLiteral("未找到该厂家数据！");

// Both lists are cleared first and filled row by row, so ids[i] and names[i] always come from the
// same record.
void FillTwoColumns(const TResultSet& rs, const QString& idColumn, const QString& nameColumn,
                    QStringList& ids, QStringList& names)
{
    ids.clear();
    names.clear();
    for (int r = 0; r < rs.RecordCount(); ++r) {
        ids << rs.Value(r, idColumn);
        names << rs.Value(r, nameColumn);
    }
}

} // namespace

// Only the two texts are set; the numbers keep the struct's defaults (BLJQD 1, all others 0).
TSysSet DefaultSysSet()
{
    TSysSet s;
    s.cmpName = QStringLiteral("青禾门窗加工厂");
    s.phone = QStringLiteral("联系电话：0000-00000000");
    return s;
}

TSysSet GetSysSet()
{
    const TResultSet rs = SysData().OpenQuery(
        QStringLiteral("SELECT cmpName,blade,JQD,BLJQD,OptT1,OptT2,blYs,LXFS FROM wdx_dsgn_SysSet"));
    // An empty settings table falls back to the defaults rather than to zeros read from no row.
    if (rs.IsEmpty())
        return DefaultSysSet();
    TSysSet s;
    s.cmpName = rs.FieldByName(QStringLiteral("cmpName"));
    // The phone text is stored in column LXFS, not in a column named after it.
    s.phone = rs.FieldByName(QStringLiteral("LXFS"));
    s.Blade = rs.FieldAsFloat(QStringLiteral("blade"));
    s.JQD = rs.FieldAsInteger(QStringLiteral("JQD"));
    s.BLJQD = rs.FieldAsInteger(QStringLiteral("BLJQD"));
    s.OptT1 = rs.FieldAsInteger(QStringLiteral("OptT1"));
    s.OptT2 = rs.FieldAsInteger(QStringLiteral("OptT2"));
    s.blYs = rs.FieldAsInteger(QStringLiteral("blYs"));
    return s;
}

TResultSet OpenSupplierList()
{
    return SysData().OpenQuery(QStringLiteral("SELECT * FROM wdx_scm_sup"));
}

void FillSupplierLists(QStringList& ids, QStringList& names)
{
    FillTwoColumns(OpenSupplierList(), QStringLiteral("supID"), QStringLiteral("shortName"), ids, names);
}

// Only series with flag '1' are listed.
TResultSet OpenSeriesOfSupplier(const QString& supplierId)
{
    return SysData().OpenQuery(
        QStringLiteral("SELECT cateID,cateName FROM wdx_scm_xclb WHERE flag='1' AND supID=:id"),
        {{QStringLiteral("id"), supplierId}});
}

void FillSeriesLists(QStringList& ids, QStringList& names, const QString& supplierId)
{
    FillTwoColumns(OpenSeriesOfSupplier(supplierId), QStringLiteral("cateID"), QStringLiteral("cateName"),
                   ids, names);
}

QString GetSeriesSupplierId(const QString& seriesId)
{
    const TResultSet rs = SysData().OpenQuery(
        QStringLiteral("SELECT supID FROM wdx_scm_xclb WHERE cateID=:id"), {{QStringLiteral("id"), seriesId}});
    // A missing series yields the id "0" rather than an empty string, after the notice.
    if (rs.IsEmpty()) {
        ShowInfo(kNoSupplier);
        return QStringLiteral("0");
    }
    return rs.FieldByName(QStringLiteral("supID"));
}

QString GetSeriesName(const QString& seriesId)
{
    const TResultSet rs = SysData().OpenQuery(
        QStringLiteral("SELECT cateName FROM wdx_scm_xclb WHERE cateID=:id"), {{QStringLiteral("id"), seriesId}});
    if (rs.IsEmpty()) {
        ShowInfo(kNoSupplier);
        return {};
    }
    return rs.FieldByName(QStringLiteral("cateName"));
}

TResultSet OpenProjectHeader(const QString& projectId)
{
    return SysData().OpenQuery(
        QStringLiteral("SELECT proID,proCode,proName,custName,begDt,endDt FROM wdx_Project WHERE proID=:id"),
        {{QStringLiteral("id"), projectId}});
}

void FillAuxProfileNodes(const QString& profileId, ITreeNode& node)
{
    // Children are removed before the blank-id test, so a blank id still leaves the node empty
    // rather than showing a previous profile's rows.
    node.DeleteChildren();
    if (profileId.trimmed().isEmpty())
        return;
    const TResultSet rs = SysData().OpenQuery(
        QStringLiteral("SELECT xcID,xcCode,xcName,length,color,parID,mizh,bihou,xcCate,chVal,zcMin,zcChVal "
                       "FROM wdx_scm_xc WHERE parID=:id ORDER BY xcID"),
        {{QStringLiteral("id"), profileId}});
    for (int r = 0; r < rs.RecordCount(); ++r)
        node.AddChild({QString(), rs.Value(r, QStringLiteral("xcCode")), rs.Value(r, QStringLiteral("xcName")),
                       QStringLiteral("√"), rs.Value(r, QStringLiteral("xcID"))});
}
