/*
 * Shows a SchemeGrid as a two-level tree and writes its only editable cell back. Refresh rebuilds
 * every item from m_grid and puts a widget with the mark label and the "选"/"同" buttons into the
 * Mark column of each top row, with m_filling set so itemChanged from the rebuild is ignored. A
 * button press goes through PickProfileRow with the picker, and a changed grid is shown again by
 * Refresh. CellEdited copies a trimmed Val back to the matching top row or child.
 */
#include "calc/forms/SchemeGridView.h"

#include "data/forms/GridSizing.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QStyledItemDelegate>
#include <QToolButton>

namespace {

// Minimum column widths, applied at construction and after every refresh.
const ColumnMinimums kMinimums = {
    {SchemeGrid::Label, 70}, {SchemeGrid::Code, 90}, {SchemeGrid::Name, 110}, {SchemeGrid::Mark, 90}, {SchemeGrid::Val, 60}};

// Only the correction value is typed in; every other cell is filled by the
// choose buttons or the store.
class TValOnlyDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // Null for every other column means no editor opens there, even though MakeItem marks each
        // item editable.
        return index.column() == SchemeGrid::Val ? QStyledItemDelegate::createEditor(parent, option, index) : nullptr;
    }
};

QTreeWidgetItem* MakeItem(const TGridRow& row)
{
    QStringList texts = row.Cells;
    // Only the displayed text goes through DisplayVal; the grid keeps its own value.
    texts[SchemeGrid::Val] = SchemeGrid::DisplayVal(texts.value(SchemeGrid::Val));
    auto* item = new QTreeWidgetItem(texts);
    item->setFlags(item->flags() | Qt::ItemIsEditable);
    return item;
}

// The object names let ChooseButton find a button inside a row's cell widget.
const char* ButtonName(int button) { return button == pbSame ? "btnSame" : "btnChoose"; }

} // namespace

TSchemeGridView::TSchemeGridView(const char* name, bool offerSame, QWidget* parent)
    : QTreeWidget(parent), m_offerSame(offerSame)
{
    setObjectName(QString::fromLatin1(name));
    setColumnCount(TCellGrid::CellCount);
    setHeaderLabels(SchemeGrid::Captions());
    for (int c = 0; c < TCellGrid::CellCount; ++c)
        setColumnHidden(c, SchemeGrid::IsHidden(c));
    setItemDelegate(new TValOnlyDelegate(this));
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                    QAbstractItemView::SelectedClicked);
    setRootIsDecorated(true);
    connect(this, &QTreeWidget::itemChanged, this, &TSchemeGridView::CellEdited);
    FitColumns(this, SchemeGrid::Name, kMinimums);
}

void TSchemeGridView::Refresh()
{
    m_filling = true;
    // Rebuilt from scratch, so the row indices captured by the buttons hold until the next
    // refresh.
    clear();
    for (int r = 0; r < m_grid.RowCount(); ++r) {
        const TGridRow& row = m_grid.Row(r);
        QTreeWidgetItem* item = MakeItem(row);
        for (const TGridRow& child : row.Children)
            item->addChild(MakeItem(child));
        addTopLevelItem(item);
        // Set after addTopLevelItem, since an item outside a tree cannot be expanded.
        item->setExpanded(row.Expanded);

        // The mark stays readable beside the buttons.
        auto* cell = new QWidget;
        auto* layout = new QHBoxLayout(cell);
        layout->setContentsMargins(2, 0, 2, 0);
        layout->setSpacing(2);
        layout->addWidget(new QLabel(row.Cells.value(SchemeGrid::Mark)), 1);
        // Without m_offerSame only "选" is made, and ChooseButton returns null for pbSame.
        for (int button : {int(pbChoose), int(pbSame)}) {
            if (button == pbSame && !m_offerSame)
                continue;
            auto* b = new QToolButton;
            b->setObjectName(QString::fromLatin1(ButtonName(button)));
            b->setText(button == pbSame ? QStringLiteral("同") : QStringLiteral("选"));
            connect(b, &QToolButton::clicked, this, [this, r, button] { Pressed(r, button); });
            layout->addWidget(b);
        }
        // The cell text is cleared so it is not painted under the widget; the label shows the mark
        // instead.
        item->setText(SchemeGrid::Mark, QString());
        setItemWidget(item, SchemeGrid::Mark, cell);
    }
    FitColumns(this, SchemeGrid::Name, kMinimums);
    m_filling = false;
}

QToolButton* TSchemeGridView::ChooseButton(int row, int button) const
{
    // topLevelItem gives null for a row out of range, and that null passes through to the result.
    QTreeWidgetItem* item = topLevelItem(row);
    QWidget* cell = item ? itemWidget(item, SchemeGrid::Mark) : nullptr;
    return cell ? cell->findChild<QToolButton*>(QString::fromLatin1(ButtonName(button))) : nullptr;
}

void TSchemeGridView::Pressed(int row, int button)
{
    setCurrentItem(topLevelItem(row));
    // Without a picker an empty TPickedProfile is handed on.
    const auto pick = [this] { return m_pick ? m_pick() : TPickedProfile{}; };
    // Redrawn only when PickProfileRow reports that it changed the grid.
    if (PickProfileRow(m_grid, row, button, pick))
        Refresh();
}

void TSchemeGridView::CellEdited(QTreeWidgetItem* item, int column)
{
    // Skips the itemChanged signals raised during Refresh and any column but Val.
    if (m_filling || column != SchemeGrid::Val)
        return;
    QTreeWidgetItem* parentItem = item->parent();
    // A child is found through its parent's top-level index: the second child of the third top row
    // gives top = 2, child = 1, target = Row(2).Children[1].
    const int top = indexOfTopLevelItem(parentItem ? parentItem : item);
    if (top < 0 || top >= m_grid.RowCount())
        return;
    TGridRow& row = m_grid.Row(top);
    TGridRow* target = &row;
    if (parentItem) {
        const int child = parentItem->indexOfChild(item);
        if (child < 0 || child >= row.Children.size())
            return;
        target = &row.Children[child];
    }
    target->Cells[SchemeGrid::Val] = item->text(SchemeGrid::Val).trimmed();
}
