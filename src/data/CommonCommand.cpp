/*
 * Thin wrappers over the shared command and query of SysData(): they prepare, bind and run a
 * statement, turn its affected-row count into a yes or no, or collect the distinct first-column
 * texts of a query.
 */
#include "data/CommonCommand.h"

#include "data/UnitData.h"

int ExecCommonWith(const QString& sql, const TCommonParams& params)
{
    TsysData& db = SysData();
    db.SetCommonSql(sql);
    // One SetCommonParam per map entry, in the QMap's key order.
    for (auto it = params.begin(); it != params.end(); ++it)
        db.SetCommonParam(it.key(), it.value());
    return db.ExecCommonRows();
}

// Both 0 rows and the failure value -1 give false.
bool ExecBound(const QString& sql, const TCommonParams& params) { return ExecCommonWith(sql, params) > 0; }

QStringList QueryTexts(const QString& sql, const TCommonParams& params)
{
    QVariantMap bound;
    for (auto it = params.begin(); it != params.end(); ++it)
        bound.insert(it.key(), it.value());
    const TResultSet rs = SysData().OpenQuery(sql, bound);
    QStringList texts;
    for (int r = 0; r < rs.RecordCount(); ++r)
        if (!texts.contains(rs.Value(r, 0)))
            texts << rs.Value(r, 0);
    return texts;
}
