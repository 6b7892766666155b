#pragma once
#include "library/common/RecordDialog.h"

#include <QDialog>

class TRecordGrid;

// The fields of the item dialogs.
QVector<TRecordField> HardwareItemFields();

// "五金配件": the list of hardware items with their prices.
class TfrmWuJin : public QDialog {
    Q_OBJECT
public:
    explicit TfrmWuJin(QWidget* parent = nullptr);

private:
    void Load(int current = 0);
    void AddItem();
    void EditItem();
    void DeleteItem();

    TRecordGrid* grdWuJin;
};
