// Widgets need a QApplication before the first test; the windows stay off any real display.

#include "AppLook.h"

#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char* argv[])
{
    ::testing::InitGoogleTest(&argc, argv);
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    quorbix::installFontSubstitutes();
    return RUN_ALL_TESTS();
}
