#include "app/AppInfo.h"

#include <QDialogButtonBox>
#include <QMessageBox>
#include <QPushButton>
#include <gtest/gtest.h>

// Qt's standard buttons and dialogs must speak the interface's language; the
// catalogue comes from the system's Qt translations package.
TEST(QtTranslationTest, StandardButtonsReadChinese)
{
    ASSERT_TRUE(InstallQtTranslation());
    QMessageBox box(QMessageBox::Information, QStringLiteral("信息提示"), QStringLiteral("x"),
                    QMessageBox::Ok | QMessageBox::Cancel);
    EXPECT_EQ(box.button(QMessageBox::Ok)->text(), QStringLiteral("确定"));
    EXPECT_EQ(box.button(QMessageBox::Cancel)->text(), QStringLiteral("取消"));
    QDialogButtonBox buttons(QDialogButtonBox::Save | QDialogButtonBox::Discard);
    EXPECT_EQ(buttons.button(QDialogButtonBox::Save)->text(), QStringLiteral("保存"));
}
