#pragma once
#include "library/LibraryEditDialog.h"

class QComboBox;

// "选择要生成材料的系列": the other series of a supplier.
class TfrmXlSel : public TLibraryEditDialog {
    Q_OBJECT
public:
    TfrmXlSel(const QString& supplierId, const QString& currentSeriesId, QWidget* parent = nullptr);
    // The chosen series; empty while none is.
    QString SeriesId() const;

protected:
    void Save() override;

private:
    QComboBox* cbName;
    QComboBox* cbID;
};
