#pragma once
#include <QDialog>

class QComboBox;
class QLineEdit;

// "五金用量设置": stores quantities of items per component into one set.
// It stays open for the next item; each stored line is announced through
// LineStored, so the form that opened it keeps its list current.
class TfrmWjYladd : public QDialog {
    Q_OBJECT
public:
    explicit TfrmWjYladd(const QString& fjID, QWidget* parent = nullptr);

signals:
    void LineStored();

private:
    void OkClicked();

    QString m_fjID;
    QComboBox* cbGj;
    QComboBox* cbWj;
    QComboBox* cbWjID;
    QLineEdit* txtC;
};
