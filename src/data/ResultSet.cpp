/*
 * Keeps a result's column names and text rows, looks up columns by name without regard to case,
 * and reads values either by row index or at the cursor.
 */
#include "data/ResultSet.h"

TResultSet::TResultSet(QStringList fieldNames, QVector<QStringList> rows)
    : m_open(true), m_fieldNames(std::move(fieldNames)), m_rows(std::move(rows))
{
    for (int i = 0; i < m_fieldNames.size(); ++i) {
        // Names are stored in lower case, and column() lowers the name it is asked for, so "XCID"
        // and "xcid" find the same column.
        const QString key = m_fieldNames[i].toLower();
        // The first of two equally named columns wins, as in a join "a.*, b.*".
        if (!m_index.contains(key))
            m_index.insert(key, i);
    }
}

int TResultSet::column(const QString& name) const
{
    return m_index.value(name.toLower(), -1);
}

bool TResultSet::HasField(const QString& name) const { return column(name) >= 0; }

QString TResultSet::Value(int row, int col) const
{
    // An unknown column (-1), a row or column out of range, or a short row gives empty text.
    if (row < 0 || row >= m_rows.size() || col < 0 || col >= m_rows[row].size())
        return {};
    return m_rows[row][col];
}

QString TResultSet::Value(int row, const QString& name) const { return Value(row, column(name)); }

QString TResultSet::FieldByName(const QString& name) const { return Value(int(m_cursor), name); }

double TResultSet::FieldAsFloat(const QString& name) const { return FieldByName(name).toDouble(); }

int TResultSet::FieldAsInteger(const QString& name) const
{
    const QString text = FieldByName(name);
    bool ok = false;
    const int v = text.toInt(&ok);
    // Text that is not an integer falls back to a double cut toward zero: "12.7" gives 12, and ""
    // or "abc" gives 0.
    return ok ? v : int(text.toDouble());
}
