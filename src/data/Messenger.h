#pragma once
#include <QString>

// The two standard message boxes ("信息提示"). The application installs a
// widget implementation; tests install a recorder with scripted answers.
class IMessenger {
public:
    virtual ~IMessenger() = default;
    virtual void ShowInfo(const QString& message) = 0;
    // True when the user chose OK.
    virtual bool AskConfirm(const QString& message) = 0;
};

inline const QString kMessageTitle = QStringLiteral("信息提示");
