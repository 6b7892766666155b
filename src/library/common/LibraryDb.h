#pragma once
#include "data/CommonCommand.h"

#include <QString>
#include <QStringList>
#include <QVector>

// A library record as the forms edit it: column name -> text. The names are
// also the ":markers" of the statements that store it.
using TRecord = TCommonParams;

// What still refers to a library row: a kind of user ("材料方案") and the
// names of the rows that use it.
struct TUsage {
    QString kind;
    QStringList names;
};

// The question to ask before deleting a row that is still used:
// "<subject>仍被使用：", one line "<kind>：a、b" per kind of user, then
// `question`. Just `question` when nothing uses it.
QString UsageQuestion(const QString& subject, const QVector<TUsage>& usages, const QString& question);
