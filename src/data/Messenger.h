#pragma once
#include <QString>

class QDialog;

// The answer to "save the changes?" when a form with unsaved work is closed.
enum class TSaveChoice { Save, Discard, Cancel };

// Everything modal goes through here: the two standard message boxes
// ("信息提示") and the modal forms. The application installs a widget
// implementation; tests install a recorder with scripted answers that drives
// forms through their widgets without a nested event loop.
class IMessenger {
public:
    virtual ~IMessenger() = default;
    virtual void ShowInfo(const QString& message) = 0;
    // True when the user chose OK.
    virtual bool AskConfirm(const QString& message) = 0;
    // Save, discard or stay. A messenger that cannot offer three answers
    // saves on OK and stays on Cancel, so no work is thrown away.
    virtual TSaveChoice AskSave(const QString& message)
    {
        return AskConfirm(message) ? TSaveChoice::Save : TSaveChoice::Cancel;
    }
    // Shows `dialog` modally; returns its result code.
    virtual int ShowModal(QDialog& dialog) = 0;
};

inline const QString kMessageTitle = QStringLiteral("信息提示");
