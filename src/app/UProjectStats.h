#pragma once
#include <QTreeWidget>

struct TProjectCosting;

// The tree "工程统计": areas, weights and costs of the open project under
// "【面积】" and the fees with their total under "【费用总计】".
class TProjectStats : public QTreeWidget {
    Q_OBJECT
public:
    explicit TProjectStats(QWidget* parent = nullptr);

    void Show(const TProjectCosting& costing);

private:
    QTreeWidgetItem* AddRow(QTreeWidgetItem* parent, const QString& label, const QString& value);

    QTreeWidgetItem* m_area;
    QTreeWidgetItem* m_fees;
};
