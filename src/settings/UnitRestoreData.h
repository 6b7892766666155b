#pragma once
#include "settings/UCopyData.h"

// "数据还原": puts a chosen backup in place of the database file.
class TfrmRestoreData : public TfrmCopyData {
    Q_OBJECT
public:
    explicit TfrmRestoreData(QWidget* parent = nullptr);

    // True once a backup has replaced the database: whatever was read
    // before comes from the old file.
    bool Restored = false;

protected:
    void Browse() override;
    void Run() override;
};
