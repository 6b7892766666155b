/*
 * Builds a one-field size dialog and checks its entry when 确定 is clicked. An empty or unparseable
 * text shows a message and puts focus back in the field, so the dialog stays open and Size keeps
 * its old value. Only a number that parses is stored in Size, and the dialog is then accepted.
 */
#include "design/forms/components/USizeEdit.h"

#include "data/UnitData.h"
#include "data/forms/UiHelpers.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TfrmSizeEdit::TfrmSizeEdit(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("尺寸"));
    txtSize = new QLineEdit;
    txtSize->setObjectName(QStringLiteral("txtSize"));
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("尺寸："), txtSize);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    QPushButton* btnOK = AddButton(buttons, "btnOK", QStringLiteral("确定"));
    btnOK->setDefault(true);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);
    connect(btnOK, &QPushButton::clicked, this, &TfrmSizeEdit::OkClicked);
}

void TfrmSizeEdit::OkClicked()
{
    // Spaces are trimmed first, so a field holding only spaces counts as empty and gets the first
    // message.
    const QString text = txtSize->text().trimmed();
    if (text.isEmpty()) {
        ShowInfo(QStringLiteral("请输入尺寸！"));
        txtSize->setFocus();
        return;
    }
    bool ok = false;
    const double size = text.toDouble(&ok);
    if (!ok) {
        ShowInfo(QStringLiteral("请输入数字！"));
        txtSize->setFocus();
        return;
    }
    Size = size;
    accept();
}
