#include "app/AppInfo.h"
#include "data/forms/UiHelpers.h"

#include <QApplication>
#include <functional>
#include <QDialogButtonBox>
#include <QTimer>
#include <QMessageBox>
#include <QPushButton>
#include <gtest/gtest.h>

// Qt's standard buttons and dialogs must speak the interface's language; the
// catalogue comes from the system's Qt translations package.
TEST(StandardDialogs, ButtonsReadChinese)
{
    ASSERT_TRUE(InstallQtTranslation());
    QMessageBox box(QMessageBox::Information, QStringLiteral("信息提示"), QStringLiteral("x"),
                    QMessageBox::Ok | QMessageBox::Cancel);
    EXPECT_EQ(box.button(QMessageBox::Ok)->text(), QStringLiteral("确定"));
    EXPECT_EQ(box.button(QMessageBox::Cancel)->text(), QStringLiteral("取消"));
    QDialogButtonBox buttons(QDialogButtonBox::Save | QDialogButtonBox::Discard);
    EXPECT_EQ(buttons.button(QDialogButtonBox::Save)->text(), QStringLiteral("保存"));
}

// Every kind of message box is wide enough for its title: a short message
// must not leave the title bar to elide "信息提示".
TEST(StandardDialogs, MessageBoxesKeepTheirTitleWhole)
{
    TQtMessenger messenger;
    const std::function<void()> asks[] = {
        [&] { messenger.ShowInfo(QStringLiteral("好")); },
        [&] { messenger.AskConfirm(QStringLiteral("好？")); },
        [&] { messenger.AskSave(QStringLiteral("存？")); },
    };
    for (const auto& ask : asks) {
        int width = 0;
        int needed = 0;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            width = box->width();
            needed = box->fontMetrics().horizontalAdvance(box->windowTitle()) + 160;
            box->reject();
        });
        ask();
        EXPECT_GE(width, std::max(kMessageBoxMinWidth, needed));
    }
}
