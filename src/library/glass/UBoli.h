#pragma once
#include "library/common/RecordDialog.h"

#include <QDialog>

class QPushButton;
class QTabWidget;
class TRecordGrid;

// The fields of the kind and of the sheet dialogs.
QVector<TRecordField> GlassKindFields();
QVector<TRecordField> GlassSheetFields();

// "玻璃管理": the glass kinds on the left, the stock sheets of the current
// kind on the right. Every change is stored at once and the lists reloaded.
class TfrmBoli : public QDialog {
    Q_OBJECT
public:
    explicit TfrmBoli(QWidget* parent = nullptr);

private:
    void LoadKinds(int current = 0);
    void LoadSheets(int current = 0);

    void AddKind();
    void EditKind();
    void DeleteKind();
    void AddSheet();
    void EditSheet();
    void DeleteSheet();

    TRecordGrid* grdCate;
    TRecordGrid* grdBoli;
    QTabWidget* pcBoli;
};
