#pragma once
#include "data/BLL.h"

class QTreeWidgetItem;

// A tree widget row seen as a lookup's tree node.
class TTreeItemNode : public ITreeNode {
public:
    explicit TTreeItemNode(QTreeWidgetItem* item) : m_item(item) {}
    void DeleteChildren() override;
    void AddChild(const QStringList& columns) override;

private:
    QTreeWidgetItem* m_item;
};
