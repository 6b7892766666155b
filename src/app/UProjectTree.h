#pragma once
#include <QTreeWidget>

// The project header on the page "工程信息": the name as root, under it the
// code, customer, start and completion date.
class TProjectTree : public QTreeWidget {
    Q_OBJECT
public:
    explicit TProjectTree(QWidget* parent = nullptr);

    // Reads the header of `proID`; when the project no longer exists the
    // previous content stays. The tree is expanded in every case.
    void ShowProjectHeader(const QString& proID, const QString& proName);
};
