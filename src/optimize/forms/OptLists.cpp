/*
 * Builds the widgets of the optimization forms' lists. A list is a flat, striped tree whose
 * columns stretch to share the width, and a group box frames a list under a title. Rows can be
 * made tickable and start ticked. Row numbers are shown from 1 and figures in the document number
 * format.
 */
#include "optimize/forms/OptLists.h"

#include "storage/DocNumber.h"

#include <QGroupBox>
#include <QHeaderView>
#include <QTreeWidget>
#include <QVBoxLayout>

QTreeWidget* MakeList(const char* name, const QStringList& headers)
{
    // The list has no parent yet; it is owned once placed in a layout, as MakeGroup does.
    auto* list = new QTreeWidget;
    list->setObjectName(QString::fromLatin1(name));
    list->setRootIsDecorated(false);
    list->setUniformRowHeights(true);
    list->setAlternatingRowColors(true);
    list->setHeaderLabels(headers);
    // The columns share the width: short numbers, no sideways scrolling.
    list->header()->setSectionResizeMode(QHeaderView::Stretch);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return list;
}

QGroupBox* MakeGroup(const char* name, const QString& title, QWidget* list)
{
    auto* group = new QGroupBox(title);
    group->setObjectName(QString::fromLatin1(name));
    auto* layout = new QVBoxLayout(group);
    layout->addWidget(list);
    return group;
}

QTreeWidgetItem* AddRow(QTreeWidget* list, const QStringList& cells, bool tickable)
{
    // Passing the list as parent appends the row, and the list owns it.
    auto* item = new QTreeWidgetItem(list, cells);
    if (tickable) {
        // Tickable rows show their box in column 0 and start ticked.
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(0, Qt::Checked);
    }
    return item;
}

QString RowNumber(int row)
{
    // Row 0 is shown as "1".
    return QString::number(row + 1);
}

QString Figure(double value)
{
    return FormatDocReal(value);
}
