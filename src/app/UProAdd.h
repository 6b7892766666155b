#pragma once
#include "app/UProFields.h"

// "新建工程": stores a new project under a fresh time id.
class TfrmProAdd : public TfrmProFields {
    Q_OBJECT
public:
    explicit TfrmProAdd(QWidget* parent = nullptr);

    // Id of the stored project; empty while nothing was stored.
    QString proID;

protected:
    bool Store(const TProject& project) override;
};
