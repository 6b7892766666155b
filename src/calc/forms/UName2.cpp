/*
 * Name dialog: an editable drop-down of presets that starts with nothing chosen, and a default
 * "确定" that accepts only a non-blank trimmed name, storing it in Name and setting IsOk.
 * SchemeNamePresets builds the nine preset scheme names.
 */
#include "calc/forms/UName2.h"

#include "data/UnitData.h"
#include "data/forms/UiHelpers.h"

#include <QComboBox>
#include <QCompleter>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

TNameDialog::TNameDialog(const QStringList& presets, QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("名称"));
    cbName = new QComboBox;
    cbName->setObjectName(QStringLiteral("cbName"));
    cbName->setEditable(true);
    // Typed text is neither completed to a preset nor added to the list.
    cbName->setCompleter(nullptr);
    cbName->setInsertPolicy(QComboBox::NoInsert);
    cbName->addItems(presets);
    // No preset is preselected; the field starts empty.
    cbName->setCurrentIndex(-1);
    cbName->setMinimumWidth(260);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    QPushButton* btnOK = AddButton(buttons, "btnOK", QStringLiteral("确定"));
    btnOK->setDefault(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(cbName);
    layout->addLayout(buttons);
    connect(btnOK, &QPushButton::clicked, this, &TNameDialog::OkClicked);
}

void TNameDialog::OkClicked()
{
    const QString name = cbName->currentText().trimmed();
    // Whitespace alone counts as empty; the dialog stays open.
    if (name.isEmpty()) {
        ShowInfo(QStringLiteral("请输入名称！"));
        cbName->setFocus();
        return;
    }
    IsOk = true;
    Name = name;
    accept();
}

QStringList SchemeNamePresets()
{
    const QStringList joints = {QStringLiteral("框<--->框"), QStringLiteral("框<--->梃"), QStringLiteral("梃<--->梃")};
    QStringList presets;
    // Three joints against three give 3 × 3 = 9 entries, numbered by the list size before each
    // append, e.g. the second is "2.框<--->框 ---- 框<--->梃".
    for (const QString& first : joints)
        for (const QString& second : joints)
            presets << QStringLiteral("%1.%2 ---- %3").arg(presets.size() + 1).arg(first, second);
    return presets;
}
