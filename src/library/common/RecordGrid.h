#pragma once
#include "data/ResultSet.h"
#include "library/common/LibraryDb.h"

#include <QTableWidget>
#include <QVector>

struct TGridColumn {
    const char* field;
    QString heading;
    int width;
};

// A read-only grid over a result set that selects whole rows. Like a data
// grid, a non-empty list always has a current row; fields without a column
// (ids) stay reachable through the current row.
class TRecordGrid : public QTableWidget {
    Q_OBJECT
public:
    TRecordGrid(const char* name, const QVector<TGridColumn>& columns, QWidget* parent = nullptr);

    // Shows `rows` and makes row `current` (clamped to the list) the current one.
    void ShowRows(const TResultSet& rows, int current = 0);
    // -1 without a current row.
    int CurrentRecord() const;
    bool HasCurrent() const { return CurrentRecord() >= 0; }
    // A field of the current row; empty without one.
    QString CurrentValue(const QString& field) const;
    // Every field of the current row by its name; empty without one.
    TRecord CurrentFields() const;
    const TResultSet& Rows() const { return m_rows; }

signals:
    // The current row moved to another record (also after ShowRows).
    void CurrentChanged();

private:
    QVector<TGridColumn> m_columns;
    TResultSet m_rows;
};
