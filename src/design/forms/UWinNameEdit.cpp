/*
 * Builds the small name prompt from a TTexts triple of caption, label and OK text. AskWindowName
 * runs it modally and hands back the confirmed, trimmed name. The outcome is kept in IsOK, which
 * only the two buttons set.
 */
#include "design/forms/UWinNameEdit.h"

#include "data/forms/UiHelpers.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TfrmCXNameEdit::TTexts TfrmCXNameEdit::Rename()
{
    return {QStringLiteral("修改窗型名称"), QStringLiteral("名称："), QStringLiteral("确定")};
}

TfrmCXNameEdit::TTexts TfrmCXNameEdit::NewName()
{
    // Differs from Rename only in its texts; the OK button here carries an Alt+O mnemonic.
    return {QStringLiteral("窗型名称"), QStringLiteral("名称：  "), QStringLiteral("确定(&O)")};
}

TfrmCXNameEdit::TfrmCXNameEdit(const TTexts& texts, QWidget* parent) : QDialog(parent)
{
    setWindowTitle(texts.caption);
    txtTkName = new QLineEdit;
    txtTkName->setObjectName(QStringLiteral("txtTkName"));
    txtTkName->setMinimumWidth(240);

    auto* field = new QHBoxLayout;
    field->addWidget(new QLabel(texts.label));
    field->addWidget(txtTkName, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    QPushButton* btnOK = AddButton(buttons, "btnOK", texts.ok);
    QPushButton* btnCancel = AddButton(buttons, "btnCancel", QStringLiteral("取消"));
    btnOK->setDefault(true);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(field);
    layout->addLayout(buttons);

    // Closing with the title-bar box leaves IsOK false, so that counts as a cancel.
    connect(btnOK, &QPushButton::clicked, this, [this] {
        IsOK = true;
        accept();
    });
    connect(btnCancel, &QPushButton::clicked, this, [this] {
        IsOK = false;
        reject();
    });
}

// Surrounding spaces are dropped, so a name of only spaces comes back empty.
QString TfrmCXNameEdit::Name() const { return txtTkName->text().trimmed(); }

void TfrmCXNameEdit::SetName(const QString& name) { txtTkName->setText(name); }

bool AskWindowName(const TfrmCXNameEdit::TTexts& texts, const QString& initial, QString* name)
{
    TfrmCXNameEdit dlg(texts);
    dlg.SetName(initial);
    ShowModal(dlg);
    // The outcome is read from IsOK, not from the dialog's result code.
    if (!dlg.IsOK)
        return false;
    *name = dlg.Name();
    return true;
}
