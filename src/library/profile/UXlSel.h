#pragma once
#include "library/common/RecordDialog.h"

class QComboBox;

// "选择要生成材料的系列": the other series of a supplier.
class TfrmXlSel : public TRecordDialog {
    Q_OBJECT
public:
    TfrmXlSel(const QString& supplierId, const QString& currentSeriesId, QWidget* parent = nullptr);
    // The chosen series; empty while none is.
    QString SeriesId() const;

private:
    QComboBox* cbID = nullptr;
};
