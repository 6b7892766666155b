#pragma once
#include <QString>

class QDialog;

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
    // Shows `dialog` modally; returns its result code.
    virtual int ShowModal(QDialog& dialog) = 0;
};

inline const QString kMessageTitle = QStringLiteral("信息提示");
