#pragma once
#include "app/ProjectStore.h"

#include <QDialog>

class QDateEdit;
class QLineEdit;
class QPushButton;

// The project fields dialog shared by "新建工程" and "工程编辑": eight
// fields, "确定" and "关闭". "确定" checks the two required fields and then
// lets the subclass store the project; a stored project shows the success
// text and closes the dialog, a failed write keeps it open silently.
class TfrmProFields : public QDialog {
    Q_OBJECT
public:
    // The fields as entered, texts trimmed.
    TProject Fields() const;
    void SetFields(const TProject& project);

protected:
    TfrmProFields(const QString& caption, const QString& successText, QWidget* parent);
    // Writes the project; true when it was stored.
    virtual bool Store(const TProject& project) = 0;

    QDateEdit* dt1;
    QDateEdit* dt2;

private:
    void OkClicked();

    QString m_successText;
    QLineEdit* txtProCode;
    QLineEdit* txtProName;
    QLineEdit* txtCustName;
    QLineEdit* txtLXR;
    QLineEdit* txtLXDH;
    QLineEdit* txtKHDZ;
    QPushButton* btnOK;
    QPushButton* btnClose;
};
