#pragma once
#include "data/UnitData.h"

#include <QList>
#include <QString>
#include <utility>

using TCommonParams = QList<std::pair<QString, QString>>;

// The shared command's usual sequence in one call: SetCommonSql, one
// SetCommonParam per marker, execute. Returns the number of rows affected,
// -1 when the statement failed.
inline int ExecCommonWith(const QString& sql, const TCommonParams& params)
{
    TsysData& db = SysData();
    db.SetCommonSql(sql);
    for (const auto& [name, value] : params)
        db.SetCommonParam(name, value);
    return db.ExecCommonRows();
}
