/*
 * Sets up a three-column tree of numbered parameter rows where only the value column can open an
 * editor, and only on double-click. Values that read as numbers are shown with one decimal.
 */
#include "design/forms/PrmTree.h"

#include <QHeaderView>
#include <QStyledItemDelegate>

namespace {

class TOneDecimal : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // Only the display changes: a stored "12" shows as "12.0". Text that does not parse as a
    // number shows unchanged, and the item keeps the text as typed.
    QString displayText(const QVariant& value, const QLocale& locale) const override
    {
        bool ok = false;
        const double v = value.toString().toDouble(&ok);
        return ok ? QString::number(v, 'f', 1) : QStyledItemDelegate::displayText(value, locale);
    }
};

} // namespace

TPrmTree::TPrmTree(QWidget* parent) : QTreeWidget(parent)
{
    setColumnCount(3);
    setHeaderLabels({QStringLiteral("序号"), QStringLiteral("参数"), QStringLiteral("值")});
    setRootIsDecorated(false);
    setItemDelegateForColumn(colValue, new TOneDecimal(this));
    // No trigger opens an editor by itself, so although SetRows flags every row editable, the only
    // editor is the one the double-click handler opens in the value column.
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    header()->setStretchLastSection(true);
    setColumnWidth(colNo, 48);
    setColumnWidth(colName, 64);
    connect(this, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item, int column) {
        if (column == colValue)
            editItem(item, colValue);
    });
}

void TPrmTree::SetRows(const QVector<QPair<QString, QString>>& rows)
{
    clear();
    for (int i = 0; i < rows.size(); ++i) {
        auto* item = new QTreeWidgetItem(this, {QString::number(i + 1), rows[i].first, rows[i].second});
        item->setFlags(item->flags() | Qt::ItemIsEditable);
    }
}

void TPrmTree::EndEdit()
{
    if (state() == EditingState) {
        // The editor of the current index is committed before it is closed, so a value still being
        // typed reaches the item instead of being dropped.
        QWidget* editor = indexWidget(currentIndex());
        if (editor) {
            commitData(editor);
            closeEditor(editor, QAbstractItemDelegate::NoHint);
        }
    }
    if (topLevelItemCount() > 0)
        setCurrentItem(topLevelItem(0));
}
