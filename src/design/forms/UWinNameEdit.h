#pragma once
#include <QDialog>
#include <QString>

class QLineEdit;

// The small name prompt of the window library: renaming a stored window
// ("修改窗型名称") and naming a window stored from the editor ("窗型名称").
class TfrmCXNameEdit : public QDialog {
    Q_OBJECT
public:
    struct TTexts {
        QString caption;
        QString label;
        QString ok;
    };
    static TTexts Rename();
    static TTexts NewName();

    explicit TfrmCXNameEdit(const TTexts& texts = Rename(), QWidget* parent = nullptr);

    QString Name() const;
    void SetName(const QString& name);

    bool IsOK = false;

private:
    QLineEdit* txtTkName;
};

// Asks for a window name in the dialog `texts`; true with the trimmed name
// when the user confirmed. The name may be empty.
bool AskWindowName(const TfrmCXNameEdit::TTexts& texts, const QString& initial, QString* name);
