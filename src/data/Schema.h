#pragma once
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <functional>

// The database schema: every table, the two costing views and the default
// rows of the one-row settings tables.
namespace Schema {

enum class ColumnType { Text, Memo, Integer, Number, Date, AutoKey, IntegerKey, TextKey };

struct Column {
    const char* name;
    ColumnType type;
};

struct Table {
    const char* name;
    QVector<Column> columns;
};

const QVector<Table>& Tables();

// SQL statements that create the whole schema with its default rows.
QStringList CreateStatements();

// Creates the schema and default rows, then runs `seed` (built-in rows of
// other subsystems), all in one transaction. Returns an error text, empty on
// success.
QString Create(QSqlDatabase& db, const std::function<QString(QSqlDatabase&)>& seed = {});

} // namespace Schema
