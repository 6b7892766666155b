#pragma once
#include "data/Messenger.h"

#include <QString>
#include <QStringList>

class QBoxLayout;
class QComboBox;
class QDialog;
class QPushButton;
class QLineEdit;
class QWidget;

// Message boxes titled "信息提示" with the information icon.
// The least width of the message boxes, so that short messages keep their title whole.
inline constexpr int kMessageBoxMinWidth = 280;

class TQtMessenger : public IMessenger {
public:
    explicit TQtMessenger(QWidget* parent = nullptr) : m_parent(parent) {}
    void ShowInfo(const QString& message) override;
    bool AskConfirm(const QString& message) override;
    // "保存", "不保存" and "取消"; the close box of the box cancels.
    TSaveChoice AskSave(const QString& message) override;
    int ShowModal(QDialog& dialog) override;

private:
    QWidget* m_parent;
};

// Shows `dialog` modally through the data module's messenger, so tests can
// drive it; without a messenger the dialog runs its own loop.
int ShowModal(QDialog& dialog);
// Asks through the data module's messenger whether to save unsaved work.
TSaveChoice AskSave(const QString& message);
// True (after showing `message` and focusing the field) when the trimmed text is empty.
bool CheckEmpty(QLineEdit* edit, const QString& message);
// True when the trimmed text is a number the database stores. An empty text
// becomes "0.00" silently; anything else is cleared with "数字非法！".
bool CheckNumber(QLineEdit* edit);
// Selects the first item whose text equals `text`; leaves the selection otherwise.
void SelectComboText(QComboBox* combo, const QString& text);
// A push button with an object name (tests find widgets by it), added to `row`.
QPushButton* AddButton(QBoxLayout* row, const char* name, const QString& caption);
// Fills a visible name list and its hidden id twin, aligned by position,
// and selects entry 0 in both.
void FillComboPair(QComboBox* ids, QComboBox* names, const QStringList& idList, const QStringList& nameList);
