#pragma once
#include <QDialog>

class TRecordGrid;

// "厂家信息": the suppliers, with add, edit and delete.
class TfrmChangJia : public QDialog {
    Q_OBJECT
public:
    explicit TfrmChangJia(QWidget* parent = nullptr);

    // A supplier was added, renamed or deleted.
    bool changed = false;

private:
    void LoadGrid();
    // Id and name of the current row; empty when there is none.
    QString CurrentId() const;
    QString CurrentName() const;
    void AddSupplier();
    void EditSupplier();
    void DelSupplier();
    void Changed();

    TRecordGrid* grdSup;
};
