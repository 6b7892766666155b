#include "app/AppInfo.h"

#include <QApplication>
#include <QFont>
#include <QLibraryInfo>
#include <QTranslator>

const QString kAppTitle = QStringLiteral("[青禾智算]门窗设计软件");

QLocale UiLocale() { return QLocale(QLocale::Chinese, QLocale::China); }

void SetupApplication()
{
    QApplication::setApplicationName(kAppTitle);
    QLocale::setDefault(UiLocale());
    QApplication::setFont(QFont(QStringLiteral("WenQuanYi Micro Hei"), 9));
    InstallQtTranslation();
}

bool InstallQtTranslation()
{
    // Qt's own texts (message-box buttons, file, print and page dialogs) come
    // from its translation catalogue; without one they stay in English.
    auto* translator = new QTranslator(qApp);
    const QStringList folders{QCoreApplication::applicationDirPath() + QStringLiteral("/translations"),
                              QLibraryInfo::path(QLibraryInfo::TranslationsPath)};
    for (const QString& folder : folders) {
        if (translator->load(UiLocale(), QStringLiteral("qtbase"), QStringLiteral("_"), folder)) {
            QCoreApplication::installTranslator(translator);
            return true;
        }
    }
    delete translator;
    return false;
}
