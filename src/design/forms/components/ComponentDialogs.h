#pragma once
#include "design/forms/components/ComponentDialog.h"

class QComboBox;
class QRadioButton;

// The ten component dialogs: each adds its own controls to the family base.

// "固定扇": one bead row per line of the region, the region's preview.
class TfrmShGud : public TComponentDialog {
    Q_OBJECT
public:
    explicit TfrmShGud(QWidget* parent = nullptr);

protected:
    void Prepare() override;
};

// "平开扇": a casement sash opening as chosen in cbOpen.
class TfrmShanPk : public TComponentDialog {
    Q_OBJECT
public:
    explicit TfrmShanPk(QWidget* parent = nullptr);
    QString pkShanType;

protected:
    bool ReadArrangement(TShuX& shuX) override;

private:
    QComboBox* cbOpen;
};

// "带梃平开扇": a left- or right-hand sash with a sash mullion at H1.
class TfrmShPkT : public TComponentDialog {
    Q_OBJECT
public:
    explicit TfrmShPkT(QWidget* parent = nullptr);
    QString PkType;

protected:
    bool ReadArrangement(TShuX& shuX) override;

private:
    QRadioButton* optLeft;
    QRadioButton* optRight;
    QLineEdit* txtBL;
};

// "带梃双平开扇": two sashes with a sash mullion at H1.
class TfrmShPk2T : public TComponentDialog {
    Q_OBJECT
public:
    explicit TfrmShPk2T(QWidget* parent = nullptr);

protected:
    bool ReadArrangement(TShuX& shuX) override;

private:
    QLineEdit* txtBL;
};

// "平开扇": a pair of casement sashes.
class TfrmShPkLR : public TComponentDialog {
    Q_OBJECT
public:
    explicit TfrmShPkLR(QWidget* parent = nullptr);
};

// "双推拉(固定+单推拉)": the shares of the two panels in 左(%) and 右(%).
class TfrmShTL2 : public TComponentDialog {
    Q_OBJECT
public:
    explicit TfrmShTL2(QWidget* parent = nullptr);

protected:
    bool ReadArrangement(TShuX& shuX) override;

private:
    QLineEdit* txtL;
    QLineEdit* txtR;
};

// "三推拉": three panels, unequal or equal.
class TfrmShTl3 : public TComponentDialog {
    Q_OBJECT
public:
    explicit TfrmShTl3(QWidget* parent = nullptr);
    QString sType;

protected:
    bool ReadArrangement(TShuX& shuX) override;

private:
    QRadioButton* optDf4;
};

// "四推拉".
class TfrmShanTL4 : public TComponentDialog {
    Q_OBJECT
public:
    explicit TfrmShanTL4(QWidget* parent = nullptr);
};

// "上下推拉扇".
class TfrmShTLTb : public TComponentDialog {
    Q_OBJECT
public:
    explicit TfrmShTLTb(QWidget* parent = nullptr);
};

// "百页": horizontal or vertical blades of the scheme's blade profile.
class TfrmBaiYe : public TComponentDialog {
    Q_OBJECT
public:
    explicit TfrmBaiYe(QWidget* parent = nullptr);

protected:
    bool ReadArrangement(TShuX& shuX) override;

private:
    QRadioButton* optH;
};
