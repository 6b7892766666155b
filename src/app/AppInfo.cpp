#include "app/AppInfo.h"

#include <QApplication>
#include <QFont>

const QString kAppTitle = QStringLiteral("[青禾智算]门窗设计软件");

QLocale UiLocale() { return QLocale(QLocale::Chinese, QLocale::China); }

void SetupApplication()
{
    QApplication::setApplicationName(kAppTitle);
    QLocale::setDefault(UiLocale());
    QApplication::setFont(QFont(QStringLiteral("WenQuanYi Micro Hei"), 9));
}
