#pragma once
#include <QDialog>

class QListWidget;
class QListWidgetItem;
class QTabWidget;

// "选择外框": the stored frame templates by shape group, each as a 32 × 32
// picture of its whole outline; "设计外框" draws a new one, "删除外框" removes
// one the user drew (the built-in ones stay).
class TfrmFramSel : public QDialog {
    Q_OBJECT
public:
    explicit TfrmFramSel(QWidget* parent = nullptr);

    bool isOk = false;
    QString GjID;

    // Fills the four pages from the store.
    void LoadGroups();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Choose(QListWidgetItem* item);
    void NextClicked();
    void DesignClicked();
    void DeleteClicked();
    QListWidgetItem* SelectedItem() const;

    QTabWidget* pgGroups;
    QListWidget* lvGroups[4];
};
