#pragma once
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVector>

// A result set read completely into memory. Every value is text as the
// database renders it: numbers in their shortest decimal form, dates as
// yyyy-mm-dd, NULL as empty. A query that failed, also one whose rows could
// not all be read, gives a closed, empty set, so callers read it like an
// empty table and a part of the rows never passes for all of them.
class TResultSet {
public:
    TResultSet() = default;
    TResultSet(QStringList fieldNames, QVector<QStringList> rows);

    bool IsOpen() const { return m_open; }
    int RecordCount() const { return int(m_rows.size()); }
    bool IsEmpty() const { return m_rows.isEmpty(); }

    // Cursor in the style of the forms: First / Next / Eof.
    void First() { m_cursor = 0; }
    void Next() { if (m_cursor < m_rows.size()) ++m_cursor; }
    bool Eof() const { return m_cursor >= m_rows.size(); }
    int RecNo() const { return int(m_cursor); }
    void MoveTo(int row) { m_cursor = row; }

    // Field of the current row by case-insensitive name; empty when the
    // cursor is past the end or the field is unknown.
    QString FieldByName(const QString& name) const;
    double FieldAsFloat(const QString& name) const;
    int FieldAsInteger(const QString& name) const;
    bool HasField(const QString& name) const;

    QString Value(int row, const QString& name) const;
    QString Value(int row, int column) const;
    const QStringList& FieldNames() const { return m_fieldNames; }
    const QVector<QStringList>& Rows() const { return m_rows; }

private:
    int column(const QString& name) const;

    bool m_open = false;
    QStringList m_fieldNames;
    QHash<QString, int> m_index; // lower-case name -> column
    QVector<QStringList> m_rows;
    qsizetype m_cursor = 0;
};
