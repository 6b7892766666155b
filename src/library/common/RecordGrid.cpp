/*
 * Shows a read-only table that copies a result set into cells and keeps the set in m_rows.
 * Current-row lookups read from m_rows, so fields without a column, such as ids, stay reachable.
 * ShowRows rebuilds the table with signals blocked, then emits CurrentChanged once. The
 * constructor's lambda forwards row moves made by the user.
 */
#include "library/common/RecordGrid.h"

#include <QHeaderView>
#include <QSignalBlocker>

TRecordGrid::TRecordGrid(const char* name, const QVector<TGridColumn>& columns, QWidget* parent)
    : QTableWidget(0, int(columns.size()), parent), m_columns(columns)
{
    setObjectName(QString::fromLatin1(name));
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setAlternatingRowColors(true);
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(24);
    horizontalHeader()->setStretchLastSection(true);
    for (int c = 0; c < int(m_columns.size()); ++c) {
        setHorizontalHeaderItem(c, new QTableWidgetItem(m_columns[c].heading));
        setColumnWidth(c, m_columns[c].width);
    }
    connect(this, &QTableWidget::currentCellChanged, this,
            [this](int row, int, int previous, int) {
                // Moves within the same row, between columns, are not reported.
                if (row != previous)
                    emit CurrentChanged();
            });
}

void TRecordGrid::ShowRows(const TResultSet& rows, int current)
{
    {
        const QSignalBlocker quiet(this);
        m_rows = rows;
        clearContents();
        setRowCount(rows.RecordCount());
        for (int r = 0; r < rows.RecordCount(); ++r)
            for (int c = 0; c < int(m_columns.size()); ++c)
                setItem(r, c, new QTableWidgetItem(rows.Value(r, QString::fromLatin1(m_columns[c].field))));
        if (rows.RecordCount() > 0)
            selectRow(qBound(0, current, rows.RecordCount() - 1));
        else
            setCurrentCell(-1, -1);
    }
    emit CurrentChanged();
}

int TRecordGrid::CurrentRecord() const
{
    const int row = currentRow();
    // Rejects any current row that m_rows does not cover.
    return row >= 0 && row < m_rows.RecordCount() ? row : -1;
}

QString TRecordGrid::CurrentValue(const QString& field) const
{
    const int row = CurrentRecord();
    return row < 0 ? QString() : m_rows.Value(row, field);
}

TRecord TRecordGrid::CurrentFields() const
{
    TRecord fields;
    const int row = CurrentRecord();
    if (row >= 0)
        for (int c = 0; c < m_rows.FieldNames().size(); ++c)
            fields.insert(m_rows.FieldNames()[c], m_rows.Value(row, c));
    return fields;
}
