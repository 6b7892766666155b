#pragma once
#include <QDialog>

class QCheckBox;
class QComboBox;

// "选择玻璃（门花）": picks a glass kind for a component dialog.
class TfrmBoliSel : public QDialog {
    Q_OBJECT
public:
    explicit TfrmBoliSel(QWidget* parent = nullptr);

    // The chosen kind; empty while the lists are empty.
    QString CateID() const;
    QString CateName() const;
    // "有玻璃材料", ticked at start.
    bool HasYt() const;

    bool IsOk = false;

private:
    void OkClicked();

    QComboBox* cbName;
    QComboBox* cbID;
    QCheckBox* chkHasYt;
};
