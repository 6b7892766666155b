/*
 * Implements row storage for the scheme grids, plus the captions and display helpers for each
 * grid. Every row made by MakeRow has exactly CellCount cells, so later writes through Cells[c]
 * with c below CellCount stay in range. Cell() and SetCell() also check the row and cell, for
 * callers that pass positions from outside. SchemeList::Select only ever stores -1 or a position
 * within cbID.
 */
#include "calc/SchemeGrids.h"

// Children are compared recursively and the Expanded flag counts too, so the same rows shown
// collapsed and expanded are unequal.
bool operator==(const TGridRow& a, const TGridRow& b)
{
    return a.Cells == b.Cells && a.Children == b.Children && a.Expanded == b.Expanded;
}

void TCellGrid::SetRows(const QStringList& labels)
{
    m_rows.clear();
    for (const QString& label : labels)
        AddRow(label);
}

void TCellGrid::AddRow(const QString& label) { m_rows.append(MakeRow(label)); }

QStringList TCellGrid::Labels() const
{
    QStringList labels;
    for (const TGridRow& row : m_rows)
        labels << row.Cells.value(0);
    return labels;
}

QString TCellGrid::Cell(int row, int cell) const
{
    if (row < 0 || row >= RowCount())
        return {};
    // value() yields an empty string for any cell index outside the list, negative ones included.
    return m_rows[row].Cells.value(cell);
}

void TCellGrid::SetCell(int row, int cell, const QString& text)
{
    if (row < 0 || row >= RowCount() || cell < 0 || cell >= CellCount)
        return;
    m_rows[row].Cells[cell] = text;
}

// The loop starts at cell 1 so that labels survive. It relies on every row having CellCount cells,
// as MakeRow gives them.
void TCellGrid::ClearCells()
{
    for (TGridRow& row : m_rows) {
        row.Children.clear();
        for (int c = 1; c < CellCount; ++c)
            row.Cells[c].clear();
    }
}

TGridRow TCellGrid::MakeRow(const QString& label)
{
    TGridRow row;
    row.Cells = QStringList(CellCount, QString());
    row.Cells[0] = label;
    return row;
}

const QStringList& SchemeGrid::Captions()
{
    static const QStringList captions = {QStringLiteral("编号"), QStringLiteral("代码"), QStringLiteral("名称"),
                                         QStringLiteral("选择"), QString(), QStringLiteral("校正值"),
                                         QString(), QStringLiteral("状态")};
    return captions;
}

// Text that is not a number is returned untouched, spaces included. Examples: " 3.456" gives
// "3.46", "-1.5" gives "-1.50", and "-0.001" gives "-0.00", because the sign is taken from v
// before rounding.
QString SchemeGrid::DisplayVal(const QString& val)
{
    bool ok = false;
    const double v = val.trimmed().toDouble(&ok);
    if (!ok)
        return val;
    // Two sections: the sign is written before the absolute value.
    return v < 0 ? QStringLiteral("-") + QString::number(-v, 'f', 2) : QString::number(v, 'f', 2);
}

const QStringList& GlassGrid::Captions()
{
    static const QStringList captions = {QStringLiteral("编号"), QStringLiteral("名称"), QStringLiteral("选择"),
                                         QString(), QStringLiteral("宽值"), QStringLiteral("高值"),
                                         QString(), QStringLiteral("状态")};
    return captions;
}

// Rows run pane by pane and then layer by layer. Example: 2 panes give A1层, A2层, A3层, B1层, B2层,
// B3层.
QStringList GlassGrid::PaneRowLabels(int panes)
{
    QStringList labels;
    for (int p = 0; p < panes; ++p)
        for (int layer = 1; layer <= 3; ++layer)
            labels << QStringLiteral("%1%2层").arg(QChar(u'A' + p)).arg(layer);
    return labels;
}

// Integer division by three groups the layers of a pane: row 7 gives "C", and a negative row gives
// an empty string.
QString GlassGrid::PaneLetter(int row) { return row < 0 ? QString() : QString(QChar(u'A' + row / 3)); }

void SchemeList::Clear()
{
    cbID.clear();
    cbName.clear();
    ItemIndex = -1;
}

// Example: with two ids, Select(1) keeps 1, while Select(2) or Select(-3) stores -1.
void SchemeList::Select(int index) { ItemIndex = index >= 0 && index < cbID.size() ? index : -1; }

// value() also covers an ItemIndex set directly past the end of cbID, returning empty.
QString SchemeList::CurrentId() const { return ItemIndex >= 0 ? cbID.value(ItemIndex) : QString(); }

QString SchemeList::CurrentName() const { return ItemIndex >= 0 ? cbName.value(ItemIndex) : QString(); }
