#pragma once
#include "settings/UCopyData.h"

// "数据备份": copies the database file to a backup named by the current
// minute, at first beside the database, elsewhere after "浏览(&V)".
class TfrmBackData : public TfrmCopyData {
    Q_OBJECT
public:
    explicit TfrmBackData(QWidget* parent = nullptr);

protected:
    void Browse() override;
    void Run() override;
};
