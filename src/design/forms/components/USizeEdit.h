#pragma once
#include <QDialog>

class QLineEdit;

// "尺寸": asks for one dimension. Size stays 0 unless "确定" accepted a number.
class TfrmSizeEdit : public QDialog {
    Q_OBJECT
public:
    explicit TfrmSizeEdit(QWidget* parent = nullptr);

    QLineEdit* txtSize;
    double Size = 0;

private:
    void OkClicked();
};
