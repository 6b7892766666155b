#pragma once
#include <QTreeWidget>

// The division parameters: "序号", "参数", "值"; only the value can be edited
// and it shows one decimal.
class TPrmTree : public QTreeWidget {
    Q_OBJECT
public:
    enum { colNo, colName, colValue };

    explicit TPrmTree(QWidget* parent = nullptr);

    // Rows as (name, value text).
    void SetRows(const QVector<QPair<QString, QString>>& rows);
    // Commits a value being typed and makes the first row current.
    void EndEdit();
};
