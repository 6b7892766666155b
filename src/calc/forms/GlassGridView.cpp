/*
 * Shows a GlassGrid of glass rules as a flat tree widget, one item per grid row. Only the width
 * and height value columns can be edited, and each edit is written straight back into m_grid. The
 * Mark column holds a label and a choose button. The button asks the m_pick callback for a choice
 * and rebuilds the view when PickGlassRow accepts it. Refresh sets m_filling while it rebuilds, so
 * the itemChanged signals it raises are not written back.
 */
#include "calc/forms/GlassGridView.h"

#include "data/forms/GridSizing.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QStyledItemDelegate>
#include <QToolButton>

namespace {

const ColumnMinimums kMinimums = {
    {GlassGrid::Label, 70}, {GlassGrid::Name, 140}, {GlassGrid::Mark, 70}, {GlassGrid::WVal, 60}, {GlassGrid::HVal, 60}};

class TValuesOnlyDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // Every item is flagged editable, but no editor is created for any other column, so only
        // WVal and HVal can be edited.
        const bool value = index.column() == GlassGrid::WVal || index.column() == GlassGrid::HVal;
        return value ? QStyledItemDelegate::createEditor(parent, option, index) : nullptr;
    }
};

} // namespace

TGlassGridView::TGlassGridView(const char* name, QWidget* parent) : QTreeWidget(parent)
{
    setObjectName(QString::fromLatin1(name));
    setColumnCount(TCellGrid::CellCount);
    setHeaderLabels(GlassGrid::Captions());
    for (int c = 0; c < TCellGrid::CellCount; ++c)
        setColumnHidden(c, GlassGrid::IsHidden(c));
    setItemDelegate(new TValuesOnlyDelegate(this));
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                    QAbstractItemView::SelectedClicked);
    setRootIsDecorated(false);
    connect(this, &QTreeWidget::itemChanged, this, &TGlassGridView::CellEdited);
    FitColumns(this, GlassGrid::Name, kMinimums);
}

void TGlassGridView::Refresh()
{
    m_filling = true;
    clear();
    for (int r = 0; r < m_grid.RowCount(); ++r) {
        auto* item = new QTreeWidgetItem(m_grid.Row(r).Cells);
        item->setFlags(item->flags() | Qt::ItemIsEditable);
        // The item widget shows the mark, so the item's own text is cleared to keep it from
        // drawing beneath the widget.
        item->setText(GlassGrid::Mark, QString());
        addTopLevelItem(item);

        auto* cell = new QWidget;
        auto* layout = new QHBoxLayout(cell);
        layout->setContentsMargins(2, 0, 2, 0);
        layout->addWidget(new QLabel(m_grid.Cell(r, GlassGrid::Mark)), 1);
        auto* b = new QToolButton;
        b->setObjectName(QStringLiteral("btnChoose"));
        b->setText(QStringLiteral("选"));
        // The row index is captured by value; it stays valid because any change to the rows goes
        // through Refresh, which rebuilds every button.
        connect(b, &QToolButton::clicked, this, [this, r] { Pressed(r); });
        layout->addWidget(b);
        setItemWidget(item, GlassGrid::Mark, cell);
    }
    FitColumns(this, GlassGrid::Name, kMinimums);
    m_filling = false;
}

QToolButton* TGlassGridView::ChooseButton(int row) const
{
    QTreeWidgetItem* item = topLevelItem(row);
    QWidget* cell = item ? itemWidget(item, GlassGrid::Mark) : nullptr;
    return cell ? cell->findChild<QToolButton*>(QStringLiteral("btnChoose")) : nullptr;
}

void TGlassGridView::Pressed(int row)
{
    setCurrentItem(topLevelItem(row));
    // Without a pick callback, pressing the button only selects the row.
    if (m_pick && PickGlassRow(m_grid, row, m_pick()))
        Refresh();
}

void TGlassGridView::CellEdited(QTreeWidgetItem* item, int column)
{
    if (m_filling || (column != GlassGrid::WVal && column != GlassGrid::HVal))
        return;
    // The item's position is the grid row, because Refresh adds one item per grid row in order.
    m_grid.SetCell(indexOfTopLevelItem(item), column, item->text(column).trimmed());
}
