// Main: the monitor list and an empty database path (EditorApp), then the main window, modeless and
// without owner, and the database file named on the command line, if any; from then on everything
// happens in event handlers until EndProgram.

#include "app/AppLook.h"
#include "app/CommandLine.h"
#include "app/EditorApp.h"
#include "app/QtUserDialogs.h"
#include "app/QuitWhenShown.h"
#include "app/frmMain.h"

#include "QuorbixVersion.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    // Only the exit question ends the program, never the last window closing on its own.
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setApplicationName(QStringLiteral("Quorbix Puzzle Editor"));
    // Lets the desktop match the window with its menu entry (and icon) under Wayland as under X11.
    QApplication::setDesktopFileName(QStringLiteral("quorbix-editor"));
    QApplication::setApplicationVersion(QLatin1String(quorbix::kVersion));
    const QString databaseFile = quorbix::databaseFileArgument(QApplication::arguments());
    QApplication::setWindowIcon(quorbix::appIcon());
    quorbix::installFontSubstitutes();

    quorbix::QtUserDialogs dialogs;
    quorbix::EditorApp app(dialogs);
    quorbix::frmMain window(app);
    quorbix::quitWhenShownIfAsked(window);
    window.show();
    quorbix::openWhenShown(window, databaseFile);
    return QApplication::exec();
}
