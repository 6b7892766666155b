#pragma once
#include <QMap>
#include <QString>
#include <QStringList>

// The values of a statement's ":markers", by marker name.
using TCommonParams = QMap<QString, QString>;

// The shared command's usual sequence in one call: SetCommonSql, one
// SetCommonParam per marker, execute. Returns the number of rows affected,
// -1 when the statement failed.
int ExecCommonWith(const QString& sql, const TCommonParams& params);
// True when the statement affected a row.
bool ExecBound(const QString& sql, const TCommonParams& params);

// The distinct texts of the first column of `sql` with `params` bound, in
// result order.
QStringList QueryTexts(const QString& sql, const TCommonParams& params);
