#pragma once
#include <QWidget>

class QLabel;
class QTreeWidget;
class QTreeWidgetItem;
struct TProjectCosting;

// The tree "工程统计" (tvStats): areas, weights and costs of the open project
// under "【面积】" and the fees with their total under "【费用总计】"; below it
// a summary footer "合计" that keeps the fee total in sight however the tree
// is scrolled or folded.
class TProjectStats : public QWidget {
    Q_OBJECT
public:
    explicit TProjectStats(QWidget* parent = nullptr);

    void Show(const TProjectCosting& costing);

private:
    QTreeWidgetItem* AddRow(QTreeWidgetItem* parent, const QString& label, const QString& value);
    QWidget* BuildFooter();

    QTreeWidget* m_tree;
    QTreeWidgetItem* m_area;
    QTreeWidgetItem* m_fees;
    QLabel* m_footerValue;
};
