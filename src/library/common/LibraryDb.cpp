#include "library/common/LibraryDb.h"

#include "data/UnitData.h"

namespace {

void Prepare(const QString& sql, const TRecord& values)
{
    TsysData& data = SysData();
    data.SetCommonSql(sql);
    for (auto it = values.begin(); it != values.end(); ++it)
        data.SetCommonParam(it.key(), it.value());
}

} // namespace

bool ExecBound(const QString& sql, const TRecord& values)
{
    Prepare(sql, values);
    return SysData().ExecCommon();
}

bool ExecBoundAnyRows(const QString& sql, const TRecord& values)
{
    Prepare(sql, values);
    return SysData().ExecCommonRows() >= 0;
}

QStringList QueryTexts(const QString& sql, const TRecord& values)
{
    QVariantMap params;
    for (auto it = values.begin(); it != values.end(); ++it)
        params.insert(it.key(), it.value());
    const TResultSet rs = SysData().OpenQuery(sql, params);
    QStringList texts;
    for (int r = 0; r < rs.RecordCount(); ++r)
        if (!texts.contains(rs.Value(r, 0)))
            texts << rs.Value(r, 0);
    return texts;
}

QString UsageQuestion(const QString& subject, const QVector<TUsage>& usages, const QString& question)
{
    QStringList lines;
    for (const TUsage& u : usages)
        if (!u.names.isEmpty())
            lines << u.kind + QStringLiteral("：") + u.names.join(QStringLiteral("、"));
    if (lines.isEmpty())
        return question;
    return subject + QStringLiteral("仍被使用：\n") + lines.join(QLatin1Char('\n')) + QLatin1Char('\n') + question;
}
