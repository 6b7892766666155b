#pragma once
#include <QTreeWidget>

class QLabel;
struct TProjectCosting;

// The tree "工程统计": areas, weights and costs of the open project under
// "【面积】" and the fees with their total under "【费用总计】", and a
// summary footer "合计" below the rows that keeps the fee total in sight
// however the tree is scrolled or folded.
class TProjectStats : public QTreeWidget {
    Q_OBJECT
public:
    explicit TProjectStats(QWidget* parent = nullptr);

    void Show(const TProjectCosting& costing);

protected:
    void updateGeometries() override;

private:
    QTreeWidgetItem* AddRow(QTreeWidgetItem* parent, const QString& label, const QString& value);
    QWidget* BuildFooter();

    QTreeWidgetItem* m_area;
    QTreeWidgetItem* m_fees;
    QWidget* m_footer = nullptr;
    QLabel* m_footerValue;
};
