#include "library/common/RecordDialog.h"

#include "data/forms/UiHelpers.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

TRecordDialog::TRecordDialog(const QString& caption, const QVector<TRecordField>& fields, Store store,
                             const QString& page, QWidget* parent)
    : QDialog(parent), m_fields(fields), m_store(std::move(store))
{
    setWindowTitle(caption);

    auto* fieldsBox = new QWidget;
    auto* form = new QFormLayout(fieldsBox);
    form->setHorizontalSpacing(12);
    form->setVerticalSpacing(10);
    for (const TRecordField& f : m_fields) {
        auto* edit = new QLineEdit(f.initial);
        edit->setObjectName(QString::fromLatin1(f.name));
        form->addRow(f.label, edit);
        m_edits << edit;
    }

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    QPushButton* btnOK = AddButton(buttons, "btnOK", QStringLiteral("确定(&O)"));
    QPushButton* btnClose = AddButton(buttons, "btnClose", QStringLiteral("关闭(&C)"));
    btnOK->setDefault(true);

    auto* layout = new QVBoxLayout(this);
    if (page.isEmpty()) {
        layout->addWidget(fieldsBox);
    } else {
        auto* pages = new QTabWidget;
        pages->addTab(fieldsBox, page);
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
    TRecord values = m_kept;
    for (int i = 0; i < m_fields.size(); ++i)
        values.insert(m_fields[i].column, m_edits[i]->text().trimmed());
    return values;
}

void TRecordDialog::SetValues(const TRecord& record)
{
    for (int i = 0; i < m_fields.size(); ++i) {
        const auto found = record.constFind(m_fields[i].column);
        if (found != record.constEnd())
            m_edits[i]->setText(*found);
    }
}

void TRecordDialog::OkClicked()
{
    for (int i = 0; i < m_fields.size(); ++i)
        if (!m_fields[i].required.isEmpty() && CheckEmpty(m_edits[i], m_fields[i].required))
            return;
    if (!m_store(Values()))
        return;
    isOk = true;
    accept();
}

bool RunRecordDialog(TRecordDialog& dialog)
{
    ShowModal(dialog);
    return dialog.isOk;
}
