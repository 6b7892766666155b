#include <QApplication>
#include <QFont>
#include <gtest/gtest.h>

// Every test binary runs with a real QApplication on the offscreen platform so
// that forms can be driven through their widgets and text can be measured.
int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setFont(QFont(QStringLiteral("WenQuanYi Micro Hei"), 9));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
