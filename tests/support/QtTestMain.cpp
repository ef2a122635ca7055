// Runs the tests inside a QApplication. QUORBIX_QPA_PLATFORM, when the program is built with it,
// chooses the platform whatever the environment says, because those tests depend on its screens;
// otherwise the offscreen platform is the default. Qt's test mode keeps the user's own settings and
// data (the spelling language, the personal word list) out of reach of every test.

#include <QApplication>
#include <QStandardPaths>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
#ifdef QUORBIX_QPA_PLATFORM
    qputenv("QT_QPA_PLATFORM", QUORBIX_QPA_PLATFORM);
#else
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
#endif
    QApplication application(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
