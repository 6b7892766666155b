/*
 * Builds the project form shared by the add and edit dialogs: six text fields, two date fields,
 * and OK and close buttons. SetFields fills the form from a project, and Fields reads it back,
 * trimming texts and turning a blank date into an invalid QDate. OK checks that code and name are
 * filled and hands the fields to the subclass's Store. Only when Store succeeds does it show the
 * success text and accept.
 */
#include "app/UProFields.h"

#include "data/UnitData.h"
#include "data/forms/UiHelpers.h"

#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// A date edit at this value shows an empty field: a project stored without
// that date keeps it empty unless the user picks one.
const QDate kNoDate(1900, 1, 1);

QDate DateOf(const QDateEdit* edit)
{
    // The sentinel maps back to an invalid QDate, which is how TProject holds a missing date.
    return edit->date() == kNoDate ? QDate() : edit->date();
}

QLineEdit* AddText(QFormLayout* form, const char* name, const QString& label)
{
    auto* edit = new QLineEdit;
    edit->setObjectName(QString::fromLatin1(name));
    form->addRow(label, edit);
    return edit;
}

// A date changes only when it is typed or picked from the calendar. Stepping
// would let the arrow keys, the mouse wheel and a click on the field's lower
// edge (where a spin box keeps its down button) move it unnoticed.
class TDateField : public QDateEdit {
protected:
    StepEnabled stepEnabled() const override { return StepNone; }
};

QDateEdit* AddDate(QFormLayout* form, const char* name, const QString& label)
{
    auto* date = new TDateField;
    date->setObjectName(QString::fromLatin1(name));
    date->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    date->setCalendarPopup(true);
    // The minimum is kNoDate, and a QDateEdit shows its special value text, a single space, when
    // at its minimum, so kNoDate appears empty.
    date->setMinimumDate(kNoDate);
    date->setSpecialValueText(QStringLiteral(" "));
    form->addRow(label, date);
    return date;
}

} // namespace

TfrmProFields::TfrmProFields(const QString& caption, const QString& successText, QWidget* parent)
    : QDialog(parent), m_successText(successText)
{
    setWindowTitle(caption);

    auto* form = new QFormLayout;
    form->setHorizontalSpacing(12);
    form->setVerticalSpacing(10);
    txtProCode = AddText(form, "txtProCode", QStringLiteral("工程代码："));
    txtProName = AddText(form, "txtProName", QStringLiteral("工程名称："));
    txtCustName = AddText(form, "txtCustName", QStringLiteral("客户名称："));
    txtLXR = AddText(form, "txtLXR", QStringLiteral("联系人："));
    txtLXDH = AddText(form, "txtLXDH", QStringLiteral("联系电话："));
    txtKHDZ = AddText(form, "txtKHDZ", QStringLiteral("客户地址："));
    dt1 = AddDate(form, "dt1", QStringLiteral("开工日期："));
    dt2 = AddDate(form, "dt2", QStringLiteral("完工日期："));

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    btnOK = AddButton(buttons, "btnOK", QStringLiteral("确定"));
    btnClose = AddButton(buttons, "btnClose", QStringLiteral("关闭"));
    // As the dialog's default button, OK is pressed by Enter in any field.
    btnOK->setDefault(true);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addSpacing(8);
    layout->addLayout(buttons);
    setMinimumWidth(420);

    connect(btnOK, &QPushButton::clicked, this, &TfrmProFields::OkClicked);
    connect(btnClose, &QPushButton::clicked, this, &QDialog::reject);
}

TProject TfrmProFields::Fields() const
{
    TProject p;
    // Texts are trimmed, so a field holding only spaces is stored as empty.
    p.proCode = txtProCode->text().trimmed();
    p.proName = txtProName->text().trimmed();
    p.custName = txtCustName->text().trimmed();
    p.LXR = txtLXR->text().trimmed();
    p.LXDH = txtLXDH->text().trimmed();
    p.KHDZ = txtKHDZ->text().trimmed();
    p.begDt = DateOf(dt1);
    p.endDt = DateOf(dt2);
    return p;
}

void TfrmProFields::SetFields(const TProject& p)
{
    txtProCode->setText(p.proCode);
    txtProName->setText(p.proName);
    txtCustName->setText(p.custName);
    txtLXR->setText(p.LXR);
    txtLXDH->setText(p.LXDH);
    txtKHDZ->setText(p.KHDZ);
    // An invalid date is shown as kNoDate, that is, blank.
    dt1->setDate(p.begDt.isValid() ? p.begDt : kNoDate);
    dt2->setDate(p.endDt.isValid() ? p.endDt : kNoDate);
}

void TfrmProFields::OkClicked()
{
    // When CheckEmpty returns true, the handler ends here and nothing is stored.
    if (CheckEmpty(txtProCode, QStringLiteral("请输入工程代码！！")))
        return;
    if (CheckEmpty(txtProName, QStringLiteral("请输入工程名称！！")))
        return;
    // When Store fails, the dialog stays open and no success text is shown; for example,
    // TfrmProAdd fails when InsertProject returns an empty id.
    if (!Store(Fields()))
        return;
    ShowInfo(m_successText);
    accept();
}
