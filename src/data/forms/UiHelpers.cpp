/*
 * Qt-side implementations of the messenger's dialogs, plus small helpers that forms use to check
 * and fill their widgets. Every message box goes through ExecWithWholeTitle, which widens it so
 * the title stays whole. The free ShowModal and AskSave go through the current data module's
 * messenger when there is one, so a test messenger can stand in for the real dialogs. CheckEmpty
 * and CheckNumber report through the current data module's ShowInfo, so a data module must exist
 * before they are called.
 */
#include "data/forms/UiHelpers.h"

#include "data/UnitData.h"

#include <QComboBox>
#include <QDialog>
#include <QGridLayout>
#include <QLineEdit>
#include <QRegularExpression>
#include <QBoxLayout>
#include <QMessageBox>
#include <QPushButton>
#include <algorithm>
#include <cmath>

namespace {

// A message box is as narrow as its text, and a window manager elides a
// title wider than the window ("信…"): keep room for the title and the
// buttons of the title bar.
int ExecWithWholeTitle(QMessageBox& box)
{
    // The spacer is the wider of this and kMessageBoxMinWidth: a title 48 px wide asks for 208, so
    // the 280 minimum wins.
    const int titleRoom = box.fontMetrics().horizontalAdvance(box.windowTitle()) + 160;
    // The spacer goes in a new last row spanning every column of the box's grid; a box whose
    // layout is not a grid is shown without it.
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
        grid->addItem(new QSpacerItem(std::max(kMessageBoxMinWidth, titleRoom), 0, QSizePolicy::Minimum,
                                      QSizePolicy::Fixed),
                      grid->rowCount(), 0, 1, grid->columnCount());
    return box.exec();
}

} // namespace

void TQtMessenger::ShowInfo(const QString& message)
{
    QMessageBox box(QMessageBox::Information, kMessageTitle, message, QMessageBox::Ok, m_parent);
    ExecWithWholeTitle(box);
}

bool TQtMessenger::AskConfirm(const QString& message)
{
    // Only Ok gives true; Cancel, Escape and the close box all give false.
    QMessageBox box(QMessageBox::Information, kMessageTitle, message,
                    QMessageBox::Ok | QMessageBox::Cancel, m_parent);
    return ExecWithWholeTitle(box) == QMessageBox::Ok;
}

TSaveChoice TQtMessenger::AskSave(const QString& message)
{
    // NoButton leaves only the three buttons added below, and the escape button makes Escape and
    // the close box report the cancel button.
    QMessageBox box(QMessageBox::Question, kMessageTitle, message, QMessageBox::NoButton, m_parent);
    QPushButton* save = box.addButton(QStringLiteral("保存"), QMessageBox::AcceptRole);
    QPushButton* discard = box.addButton(QStringLiteral("不保存"), QMessageBox::DestructiveRole);
    box.setEscapeButton(box.addButton(QStringLiteral("取消"), QMessageBox::RejectRole));
    box.setDefaultButton(save);
    ExecWithWholeTitle(box);
    if (box.clickedButton() == save)
        return TSaveChoice::Save;
    return box.clickedButton() == discard ? TSaveChoice::Discard : TSaveChoice::Cancel;
}

int TQtMessenger::ShowModal(QDialog& dialog) { return dialog.exec(); }

int ShowModal(QDialog& dialog)
{
    // HasCurrent is checked first because SysData asserts when no data module exists.
    IMessenger* messenger = TsysData::HasCurrent() ? SysData().Messenger() : nullptr;
    return messenger ? messenger->ShowModal(dialog) : dialog.exec();
}

TSaveChoice AskSave(const QString& message)
{
    IMessenger* messenger = TsysData::HasCurrent() ? SysData().Messenger() : nullptr;
    // Without a messenger, a Qt box with no parent asks the question.
    return messenger ? messenger->AskSave(message) : TQtMessenger().AskSave(message);
}

bool CheckEmpty(QLineEdit* edit, const QString& message)
{
    // Text of only spaces counts as empty.
    if (!edit->text().trimmed().isEmpty())
        return false;
    ShowInfo(message);
    edit->setFocus();
    return true;
}

namespace {

// True for exactly the texts a numeric column stores as a finite number.
bool IsStoredNumber(const QString& text)
{
    // The decimal form the database turns into a number: no group
    // separators, no "nan" or "inf", a point for the decimals.
    static const QRegularExpression number(QStringLiteral(R"(^\s*[+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?\s*$)"));
    // The pattern alone lets through "1e400", which does not fit a double; the finite check below
    // rejects it.
    if (!number.match(text).hasMatch())
        return false;
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    return ok && std::isfinite(value);
}

} // namespace

bool CheckNumber(QLineEdit* edit)
{
    const QString text = edit->text().trimmed();
    if (text.isEmpty()) {
        // An empty field gets 0.00 but still returns false, with no message, unlike an invalid
        // number.
        edit->setText(QStringLiteral("0.00"));
        return false;
    }
    if (IsStoredNumber(text))
        return true;
    // The invalid text is cleared before the message shows, so the user starts the entry again.
    edit->clear();
    ShowInfo(QStringLiteral("数字非法！"));
    return false;
}

QPushButton* AddButton(QBoxLayout* row, const char* name, const QString& caption)
{
    auto* button = new QPushButton(caption);
    button->setObjectName(QString::fromLatin1(name));
    row->addWidget(button);
    return button;
}

void SelectComboText(QComboBox* combo, const QString& text)
{
    const int i = combo->findText(text, Qt::MatchExactly);
    if (i >= 0)
        combo->setCurrentIndex(i);
}

void FillComboPair(QComboBox* ids, QComboBox* names, const QStringList& idList, const QStringList& nameList)
{
    ids->clear();
    names->clear();
    ids->addItems(idList);
    names->addItems(nameList);
    // Setting index 0 on both keeps the id and the name at the same position; an empty list gets
    // -1, meaning no selection.
    ids->setCurrentIndex(idList.isEmpty() ? -1 : 0);
    names->setCurrentIndex(nameList.isEmpty() ? -1 : 0);
}
