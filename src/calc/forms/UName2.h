#pragma once
#include <QDialog>

class QComboBox;

// The one-field name dialogs "名称": an editable drop-down cbName with
// preset texts and "确定". An empty name is refused with "请输入名称！".
class TNameDialog : public QDialog {
    Q_OBJECT
public:
    explicit TNameDialog(const QStringList& presets, QWidget* parent = nullptr);

    bool IsOk = false;
    QString Name;

private:
    void OkClicked();

    QComboBox* cbName;
};

// The presets of scheme names: the joints of the two ends, "1.框<--->框 ----
// 框<--->框" … "9.梃<--->梃 ---- 梃<--->梃".
QStringList SchemeNamePresets();
