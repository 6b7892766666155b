#pragma once
#include "app/UProFields.h"

// "工程编辑": the caller sets proID and the fields, then shows the dialog.
class TfrmProEdit : public TfrmProFields {
    Q_OBJECT
public:
    explicit TfrmProEdit(QWidget* parent = nullptr);

    // The project being edited (set by the caller).
    QString proID;
    // True once the change was stored.
    bool isOk = false;

protected:
    bool Store(const TProject& project) override;
};
