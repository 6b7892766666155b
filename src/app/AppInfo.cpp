#include "app/AppInfo.h"

#include <QApplication>
#include <QFont>

const QString kAppTitle = QStringLiteral("[青禾智算]门窗设计软件");

void SetupApplication()
{
    QApplication::setApplicationName(kAppTitle);
    QApplication::setFont(QFont(QStringLiteral("WenQuanYi Micro Hei"), 9));
}
