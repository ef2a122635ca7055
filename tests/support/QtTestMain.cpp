// Runs the tests inside a QApplication. QUORBIX_QPA_PLATFORM, when the program is built with it,
// chooses the platform whatever the environment says, because those tests depend on its screens;
// otherwise the offscreen platform is the default. Settings and other files of the user stay out of
// reach: Qt's test mode points their folders elsewhere, and settings and recovery copies go to folders
// of the run's own.

#include <QApplication>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
#ifdef QUORBIX_QPA_PLATFORM
    qputenv("QT_QPA_PLATFORM", QUORBIX_QPA_PLATFORM);
#else
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
#endif
    QStandardPaths::setTestModeEnabled(true);
    QApplication application(argc, argv);
    // What the windows remember goes to a folder of the run's own, never to the user's settings.
    const QTemporaryDir settings;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    const QTemporaryDir state;
    qputenv("XDG_STATE_HOME", QFile::encodeName(state.path()));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
