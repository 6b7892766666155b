#pragma once
#include "data/ResultSet.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QTableWidget;

// "打开工程": finds projects by name or customer, opens, edits and deletes them.
class TfrmProjects : public QDialog {
    Q_OBJECT
public:
    explicit TfrmProjects(QWidget* parent = nullptr);

    // The chosen project; empty when the dialog was closed without choosing.
    QString proID;
    QString proName;

private:
    void ShowRows(const TResultSet& rows);
    // Lists the projects matching the key field.
    void Search();
    // Grid row of the current project, -1 when there is none.
    int CurrentRow() const;

    void OpenClicked();
    void EditClicked();
    void DeleteClicked();

    QLineEdit* txtKey;
    QTableWidget* grdProjects;
    QLabel* lblCount;
    TResultSet m_rows;
};
