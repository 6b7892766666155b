/*
 * A dialog that stores item quantities per component into one set. It lists components from
 * HardwareComponentTexts and items as "name / type / unit", with a hidden id list kept at the same
 * index. OK validates the input and calls StoreSetLine. On success it emits LineStored and stays
 * open for the next item.
 */
#include "library/hardware/UWjYladd.h"

#include "data/HardwareComponents.h"
#include "data/UnitData.h"
#include "data/forms/UiHelpers.h"
#include "library/hardware/HardwareStore.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TfrmWjYladd::TfrmWjYladd(const QString& fjID, QWidget* parent) : QDialog(parent), m_fjID(fjID)
{
    setWindowTitle(QStringLiteral("五金用量设置"));

    cbGj = new QComboBox;
    cbGj->setObjectName(QStringLiteral("cbGj"));
    // The component index plus one becomes winGjID in OkClicked. For example, the third entry is
    // stored as winGjID 3, so this list's order fixes the ids.
    cbGj->addItems(HardwareComponentTexts());
    cbGj->setCurrentIndex(0);

    cbWj = new QComboBox;
    cbWj->setObjectName(QStringLiteral("cbWj"));
    cbWj->setMinimumWidth(280);
    cbWjID = new QComboBox(this);
    cbWjID->setObjectName(QStringLiteral("cbWjID"));
    cbWjID->hide();
    QStringList ids;
    QStringList names;
    const TResultSet items = OpenHardwareItems();
    // Each row adds its id and its display text together, so index r means the same item in cbWjID
    // and in cbWj.
    for (int r = 0; r < items.RecordCount(); ++r) {
        ids << items.Value(r, QStringLiteral("pjID"));
        names << QStringList{items.Value(r, QStringLiteral("pjName")), items.Value(r, QStringLiteral("pjType")),
                             items.Value(r, QStringLiteral("danwei"))}
                     .join(QStringLiteral(" / "));
    }
    FillComboPair(cbWjID, cbWj, ids, names);

    // The quantity starts at "1".
    txtC = new QLineEdit(QStringLiteral("1"));
    txtC->setObjectName(QStringLiteral("txtC"));
    auto* note = new QLabel(QStringLiteral("注：此处为构件的单位用量"));
    note->setObjectName(QStringLiteral("lblNote"));
    note->setStyleSheet(QStringLiteral("color: red;"));

    auto* form = new QFormLayout;
    form->setVerticalSpacing(10);
    form->addRow(QStringLiteral("构件："), cbGj);
    form->addRow(QStringLiteral("五金："), cbWj);
    form->addRow(QStringLiteral("用量："), txtC);
    form->addRow(QString(), note);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    QPushButton* btnOK = AddButton(buttons, "btnOK", QStringLiteral("确定(&O)"));
    QPushButton* btnClose = AddButton(buttons, "btnClose", QStringLiteral("关闭(&C)"));
    btnOK->setDefault(true);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addSpacing(6);
    layout->addLayout(buttons);

    // Picking a visible item moves the hidden id list to the same index. The link does not run the
    // other way.
    connect(cbWj, &QComboBox::currentIndexChanged, cbWjID, &QComboBox::setCurrentIndex);
    connect(btnOK, &QPushButton::clicked, this, &TfrmWjYladd::OkClicked);
    connect(btnClose, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmWjYladd::OkClicked()
{
    const QString wjID = cbWjID->currentText();
    if (wjID.isEmpty()) {
        ShowInfo(QStringLiteral("请选择五金材料！"));
        return;
    }
    // Returns early when CheckEmpty reports the quantity box empty.
    if (CheckEmpty(txtC, QStringLiteral("请输入五金的使用量！")))
        return;
    // The quantity is passed on as trimmed text. The dialog is neither accepted nor closed here,
    // so more lines can follow.
    if (StoreSetLine(m_fjID, wjID, cbGj->currentIndex() + 1, txtC->text().trimmed()))
        emit LineStored();
}
