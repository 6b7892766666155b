#pragma once
#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;
class QTabWidget;

// "系统设置": the settings row on the page "系统参数" and the fee rates on
// the page "费用设置", each page with its own "确定(&O)" and "关闭(&C)".
// Both are loaded each time the form is shown. Storing the settings keeps
// the form open; storing the fee rates closes it.
class TfrmSettings : public QDialog {
    Q_OBJECT
public:
    explicit TfrmSettings(QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;

private:
    QWidget* BuildSysSetPage();
    QWidget* BuildFeiYongPage();
    void LoadFeiYong();
    void LoadSysSet();
    void SaveSysSet();
    void SaveFeiYong();

    QTabWidget* pcSettings;
    QLineEdit* txtCmpName;
    QLineEdit* txtLXFS;
    QLineEdit* txtBlade;
    QComboBox* cbJQD;
    QComboBox* cbBLJQD;
    QComboBox* cbOpt1;
    QComboBox* cbOpt2;
    QComboBox* cbBlColor;
    QPushButton* btnSysOK;
    QPushButton* btnFeiOK;
    // txtJGF, txtAZF, txtJXF, txtSDF, txtYSF, txtGLF, txtQTF in column order.
    QList<QLineEdit*> m_fees;
};
