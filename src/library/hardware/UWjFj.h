#pragma once
#include "library/common/RecordDialog.h"

#include <QDialog>

class QTabWidget;
class TRecordGrid;
class TSetLinesPage;

// The field of the set dialogs.
QVector<TRecordField> HardwareSetFields();

// "五金配套附件": the hardware sets on the left, the lines of the current
// set on the right; opens the item list.
class TfrmWjFj : public QDialog {
    Q_OBJECT
public:
    explicit TfrmWjFj(QWidget* parent = nullptr);

private:
    void LoadSets(int current = 0);
    void ShowLines();

    void AddSet();
    void EditSet();
    void DeleteSet();
    void EditItems();

    TRecordGrid* grdFj;
    QTabWidget* pcLines;
    TSetLinesPage* pgLines;
};
