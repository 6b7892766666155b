#pragma once
#include "design/forms/components/ComponentDialog.h"

class QRadioButton;

// The dialogs that choose the profile of one bar from a scheme of one row.

// The presets of the name dialog for mullion and coupling-bar schemes.
QStringList JointNamePresets();

// "添加梃": a straight mullion at the position in txtL.
class TfrmTingAdd : public TComponentDialog {
    Q_OBJECT
public:
    explicit TfrmTingAdd(QWidget* parent = nullptr);

    QLineEdit* txtL;
    TXC xc;
    bool isFt = false;

protected:
    bool Collect() override;

    TfrmTingAdd(TComponentTraits traits, QWidget* parent);

private:
    QRadioButton* RadioButton1;
};

// "添加梃" with a point (txtW, txtH) and an angle in degrees (txtL).
class TfrmTingAddX : public TfrmTingAdd {
    Q_OBJECT
public:
    explicit TfrmTingAddX(QWidget* parent = nullptr);

    QLineEdit* txtW;
    QLineEdit* txtH;
};

// "拼接料": the coupling bar joining two windows, with its size and width.
class TfrmPjl : public TComponentDialog {
    Q_OBJECT
public:
    explicit TfrmPjl(QWidget* parent = nullptr);

    QString ChjID;
    QLineEdit* txtSize;
    QLineEdit* txtW;
    TXC XC;
    double Size = 0;

protected:
    bool Collect() override;
};
