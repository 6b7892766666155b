/*
 * Builds a delete confirmation from the usages that have names. For example, {材料方案: [A, B]} and
 * {工程: []} give subject + "仍被使用：\n材料方案：A、B\n" + question.
 */
#include "library/common/LibraryDb.h"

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
