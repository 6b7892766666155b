/*
 * Builds a record dialog from field descriptions, one widget per field. m_widgets holds them at
 * the same index as m_fields, which Values, SetValues and Refused all rely on. The anonymous
 * helpers hide whether a widget is a combo box or a line edit. OkClicked checks every field,
 * builds the record from the widgets plus the kept values, and passes it to the store.
 * RunRecordDialog then reads isOk.
 */
#include "library/common/RecordDialog.h"

#include "data/UnitData.h"
#include "data/forms/UiHelpers.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

QWidget* MakeWidget(const TRecordField& f)
{
    // Combo and Choice both become combo boxes; Text and Shown both become line edits.
    if (f.kind == TFieldKind::Combo || f.kind == TFieldKind::Choice) {
        auto* combo = new QComboBox;
        combo->setEditable(f.kind == TFieldKind::Combo);
        if (combo->isEditable())
            combo->setInsertPolicy(QComboBox::NoInsert);
        combo->addItems(f.items);
        // Only an editable combo takes `initial`. A Choice starts at its first item, because
        // adding items to an empty combo selects index 0.
        if (combo->isEditable())
            combo->setEditText(f.initial);
        return combo;
    }
    auto* edit = new QLineEdit(f.initial);
    // A Shown field can still be filled by SetValues, but Values leaves it out.
    edit->setReadOnly(f.kind == TFieldKind::Shown);
    return edit;
}

QString TextOf(const QWidget* widget)
{
    if (const auto* combo = qobject_cast<const QComboBox*>(widget))
        return combo->currentText();
    // Every non-combo is a QLineEdit, because MakeWidget creates only these two kinds.
    return static_cast<const QLineEdit*>(widget)->text();
}

void SetText(QWidget* widget, const QString& text)
{
    if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        if (combo->isEditable())
            combo->setEditText(text);
        else
            SelectComboText(combo, text);
    } else {
        static_cast<QLineEdit*>(widget)->setText(text);
    }
}

// The line edit that takes the text of a field, for the field checks.
QLineEdit* TextEdit(QWidget* widget)
{
    // A non-editable Choice combo has no line edit and yields null, so Refused skips its checks.
    if (auto* combo = qobject_cast<QComboBox*>(widget))
        return combo->lineEdit();
    return static_cast<QLineEdit*>(widget);
}

} // namespace

TRecordDialog::TRecordDialog(const QString& caption, const QVector<TRecordField>& fields, Store store,
                             const TRecordDialogOptions& options, QWidget* parent)
    : QDialog(parent), m_fields(fields), m_store(std::move(store)), m_options(options)
{
    setWindowTitle(caption);

    auto* fieldsBox = new QWidget;
    auto* form = new QFormLayout(fieldsBox);
    form->setHorizontalSpacing(12);
    form->setVerticalSpacing(10);
    // Rows and m_widgets are appended in field order, keeping the index pairing.
    for (const TRecordField& f : m_fields) {
        QWidget* widget = MakeWidget(f);
        // The object name is what Edit() and Combo() look up.
        widget->setObjectName(QString::fromLatin1(f.name));
        if (f.suffix.isEmpty()) {
            form->addRow(f.label, widget);
        } else {
            auto* row = new QHBoxLayout;
            row->addWidget(widget, 1);
            row->addWidget(new QLabel(f.suffix));
            form->addRow(f.label, row);
        }
        m_widgets << widget;
    }

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    QPushButton* btnOK = AddButton(buttons, "btnOK", m_options.okCaption);
    QPushButton* btnClose = AddButton(buttons, "btnClose", m_options.closeCaption);
    btnOK->setDefault(true);

    auto* layout = new QVBoxLayout(this);
    // A non-empty page caption wraps the fields in a tab widget with a single tab.
    if (m_options.page.isEmpty()) {
        layout->addWidget(fieldsBox);
    } else {
        auto* pages = new QTabWidget;
        pages->addTab(fieldsBox, m_options.page);
        layout->addWidget(pages);
    }
    layout->addSpacing(6);
    layout->addLayout(buttons);
    setMinimumWidth(340);

    connect(btnOK, &QPushButton::clicked, this, &TRecordDialog::OkClicked);
    connect(btnClose, &QPushButton::clicked, this, &QDialog::reject);
}

TRecord TRecordDialog::Values() const
{
    // Kept values go in first, so a field with the same column overwrites them. Trimming turns "
    // 12 " into "12".
    TRecord values = m_kept;
    for (int i = 0; i < m_fields.size(); ++i)
        if (m_fields[i].kind != TFieldKind::Shown)
            values.insert(m_fields[i].column, TextOf(m_widgets[i]).trimmed());
    return values;
}

void TRecordDialog::SetValues(const TRecord& record)
{
    for (int i = 0; i < m_fields.size(); ++i) {
        // Columns missing from `record` leave their fields as they are, so a one-column record
        // changes one field only.
        const auto found = record.constFind(m_fields[i].column);
        if (found != record.constEnd())
            SetText(m_widgets[i], *found);
    }
}

QLineEdit* TRecordDialog::Edit(const char* name) const
{
    // Returns null when no QLineEdit has that name; a combo's name never matches here.
    return findChild<QLineEdit*>(QString::fromLatin1(name));
}

QComboBox* TRecordDialog::Combo(const char* name) const
{
    return findChild<QComboBox*>(QString::fromLatin1(name));
}

bool TRecordDialog::Refused(int field) const
{
    const TRecordField& f = m_fields[field];
    QLineEdit* edit = TextEdit(m_widgets[field]);
    if (!edit)
        return false;
    // The required check comes before the numeric one, and the first failure refuses the field.
    if (!f.required.isEmpty() && CheckEmpty(edit, f.required))
        return true;
    // Uses the same rule as NumbersOk: refused only if the check fails and leaves the edit empty.
    return f.numeric && !CheckNumber(edit) && edit->text().isEmpty();
}

void TRecordDialog::OkClicked()
{
    // Fields are checked in order, and the first refused one stops the save.
    for (int i = 0; i < m_fields.size(); ++i)
        if (Refused(i))
            return;
    // A failed store leaves the dialog open with every entry intact.
    if (!m_store(Values()))
        return;
    // isOk stays true even if a later store in a dialog that stays open fails.
    isOk = true;
    if (!m_options.successText.isEmpty())
        ShowInfo(m_options.successText);
    // Saved() is emitted before accept(), so listeners reload while the dialog still exists.
    emit Saved();
    if (!m_options.stayOpen)
        accept();
}

bool RunRecordDialog(TRecordDialog& dialog)
{
    // ShowModal's result is ignored. A dialog that stored a record and was then closed with the
    // close button still returns true.
    ShowModal(dialog);
    return dialog.isOk;
}
