#pragma once
#include "model/DataType.h"

#include <QString>
#include <QStringView>
#include <optional>

// The names and codes under which the design document stores the joint,
// insert and sash-kind enumerations; recipes name sash kinds by the
// enumerators' own names.

QString InsertTypeName(TInsertType type);                        // "D45", "D90SYH", "D90HYS"
std::optional<TInsertType> InsertTypeFromName(QStringView name);
QString JoinTypeName(TJoinType type);                            // "J45", "JYK", "JCK"
std::optional<TJoinType> JoinTypeFromName(QStringView name);

// "1" … "15" in enumeration order, then "18" (TL3DF, the last enumerator)
// and "19" … "21" (PKLT, PKRT, PK2T); "16" and "17" are not used.
QString ShanTypeCode(TShanType type);
std::optional<TShanType> ShanTypeFromCode(QStringView code);
// "GD", "PK2", … as the enumerators are spelt.
std::optional<TShanType> ShanTypeFromName(QStringView name);
