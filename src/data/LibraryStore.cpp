/*
 * Writes supplier and series rows through ExecBound with named parameters. Inserts take their key
 * from GetNextId on the table's id column, and a new series is stored under the given supplier.
 */
#include "data/LibraryStore.h"

#include "data/CommonCommand.h"
#include "data/UnitData.h"

bool InsertSupplier(const QString& name)
{
    const QString id = SysData().GetNextId(QStringLiteral("wdx_scm_sup"), QStringLiteral("supID"));
    return ExecBound(QStringLiteral("INSERT INTO wdx_scm_sup(supID,shortName) VALUES(:supID,:shortName)"),
                     {{"supID", id}, {"shortName", name}});
}

bool UpdateSupplier(const QString& supplierId, const QString& name)
{
    return ExecBound(QStringLiteral("UPDATE wdx_scm_sup SET shortName=:shortName WHERE supID=:supID"),
                     {{"shortName", name}, {"supID", supplierId}});
}

bool DeleteSupplier(const QString& supplierId)
{
    return ExecBound(QStringLiteral("delete from wdx_scm_sup where supID=:supID"), {{"supID", supplierId}});
}

bool InsertSeries(const QString& name, const QString& supplierId)
{
    const QString id = SysData().GetNextId(QStringLiteral("wdx_scm_xclb"), QStringLiteral("cateID"));
    // Every series inserted here gets flag "1".
    return ExecBound(
        QStringLiteral("INSERT INTO wdx_scm_xclb(cateID,cateName,flag,supID)VALUES(:cateID,:cateName,:flag,:supID)"),
        {{"cateID", id}, {"cateName", name}, {"flag", "1"}, {"supID", supplierId}});
}

bool UpdateSeries(const QString& seriesId, const QString& name)
{
    return ExecBound(QStringLiteral("UPDATE wdx_scm_xclb SET cateName=:cateName WHERE cateID=:cateID"),
                     {{"cateName", name}, {"cateID", seriesId}});
}

bool DeleteSeries(const QString& seriesId)
{
    return ExecBound(QStringLiteral("DELETE FROM wdx_scm_xclb WHERE cateID=:cateID"), {{"cateID", seriesId}});
}
