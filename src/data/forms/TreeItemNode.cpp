/*
 * Adapts a tree widget row so lookups can clear and add child rows.
 */
#include "data/forms/TreeItemNode.h"

#include <QTreeWidgetItem>

void TTreeItemNode::DeleteChildren()
{
    qDeleteAll(m_item->takeChildren());
}

void TTreeItemNode::AddChild(const QStringList& columns)
{
    new QTreeWidgetItem(m_item, columns);
}
