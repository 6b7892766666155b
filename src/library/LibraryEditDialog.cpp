/*
 * Provides a base dialog whose constructor builds an empty form plus OK and close buttons.
 * Subclasses then add rows with AddEdit and AddCombo in display order. OK calls the virtual
 * Save(), which alone decides whether to accept(); close always rejects. TfrmOneField is the
 * one-row case: it checks its field, hands the trimmed text to a store callback and closes only
 * when the callback succeeds. ShowLibraryModal runs any of these dialogs.
 */
#include "library/LibraryEditDialog.h"

#include "data/UnitData.h"
#include "data/forms/UiHelpers.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

int ShowLibraryModal(QDialog& dialog)
{
    // SysData() is only consulted when current data exists; otherwise the dialog falls back to
    // exec().
    IMessenger* messenger = TsysData::HasCurrent() ? SysData().Messenger() : nullptr;
    return messenger ? messenger->ShowModal(dialog) : dialog.exec();
}

TLibraryEditDialog::TLibraryEditDialog(const QString& caption, QWidget* parent, const QString& okCaption,
                                       const QString& closeCaption)
    : QDialog(parent)
{
    setWindowTitle(caption);
    // The form is already inside the dialog's layout when the constructor ends, so rows added
    // later by subclasses appear in it.
    form = new QFormLayout;
    form->setHorizontalSpacing(10);
    form->setVerticalSpacing(8);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    btnOK = AddButton(buttons, "btnOK", okCaption);
    btnClose = AddButton(buttons, "btnClose", closeCaption);
    btnOK->setDefault(true);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addSpacing(6);
    layout->addLayout(buttons);
    setMinimumWidth(320);

    // OK never accepts by itself; the override of Save() decides whether to store and close.
    connect(btnOK, &QPushButton::clicked, this, [this] { Save(); });
    connect(btnClose, &QPushButton::clicked, this, &QDialog::reject);
}

QLineEdit* TLibraryEditDialog::AddEdit(const char* name, const QString& label, const QString& text,
                                       const QString& suffix)
{
    auto* edit = new QLineEdit(text);
    edit->setObjectName(QString::fromLatin1(name));
    // Without a suffix the edit fills the field column. With one, the edit gets stretch 1, so the
    // unit label keeps its natural width at the right.
    if (suffix.isEmpty()) {
        form->addRow(label, edit);
        return edit;
    }
    auto* row = new QHBoxLayout;
    row->addWidget(edit, 1);
    row->addWidget(new QLabel(suffix));
    form->addRow(label, row);
    return edit;
}

QComboBox* TLibraryEditDialog::AddCombo(const char* name, const QString& label, bool editable)
{
    auto* combo = new QComboBox;
    combo->setObjectName(QString::fromLatin1(name));
    combo->setEditable(editable);
    // NoInsert keeps typed text out of the item list; currentText() still returns what was typed.
    if (editable)
        combo->setInsertPolicy(QComboBox::NoInsert);
    form->addRow(label, combo);
    return combo;
}

bool TLibraryEditDialog::NumbersOk(std::initializer_list<QLineEdit*> edits)
{
    // A field is refused only when CheckNumber returns false and the edit is then empty. The loop
    // stops at the first such field, leaving later ones unchecked.
    for (QLineEdit* edit : edits)
        if (!CheckNumber(edit) && edit->text().isEmpty())
            return false;
    return true;
}

TfrmOneField::TfrmOneField(const TOneField& field, std::function<bool(const QString&)> store, QWidget* parent)
    : TLibraryEditDialog(field.caption, parent, field.okCaption, field.closeCaption),
      m_field(field),
      m_store(std::move(store))
{
    // The base constructor has already made the form, so the single row can be added here.
    m_edit = AddEdit(field.name, field.label, field.text, field.suffix);
}

void TfrmOneField::Save()
{
    // The emptiness check runs only when a message is set; a true result from CheckEmpty stops the
    // save.
    if (!m_field.requiredMessage.isEmpty() && CheckEmpty(m_edit, m_field.requiredMessage))
        return;
    if (m_field.numeric && !NumbersOk({m_edit}))
        return;
    // When the store fails, the dialog stays open with the text as typed, and no message comes
    // from here.
    if (!m_store(m_edit->text().trimmed()))
        return;
    if (!m_field.successText.isEmpty())
        ShowInfo(m_field.successText);
    // accept() is reached only after a successful store.
    accept();
}
