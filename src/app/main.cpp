// Main: the program's shared state and an empty database path (EditorApp), then the main window,
// modeless and without owner, the database file named on the command line, if any, and the unsaved
// changes left by editors that crashed; from then on everything happens in event handlers until
// EndProgram.

#include "app/files/RecoveryOffers.h"
#include "app/shell/AppLook.h"
#include "app/shell/CommandLine.h"
#include "app/shell/EditorApp.h"
#include "app/shell/QuitWhenShown.h"
#include "app/window/frmMain.h"

#include "QuorbixVersion.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    // Only the exit question ends the program, never the last window closing on its own.
    QApplication::setQuitOnLastWindowClosed(false);
    // The data folder, where quorbix-pdb finds the personal word list too, is named after it.
    QApplication::setApplicationName(QString::fromUtf8(quorbix::kProgramName));
    // Lets the desktop match the window with its menu entry (and icon) under Wayland as under X11.
    QApplication::setDesktopFileName(QStringLiteral("quorbix-editor"));
    QApplication::setApplicationVersion(QLatin1String(quorbix::kVersion));
    const QString databaseFile = quorbix::databaseFileArgument(QApplication::arguments());
    QApplication::setWindowIcon(quorbix::appIcon());
    quorbix::installFontSubstitutes();

    quorbix::EditorApp app;
    quorbix::frmMain window(app);
    quorbix::quitWhenShownIfAsked(window);
    window.show();
    window.databaseCommands().openWhenShown(databaseFile);
    // Unsaved changes that a crash or a kill left behind, after the file named here has been opened.
    quorbix::RecoveryOffers::offerWhenShown(app, window.databaseCommands());
    return QApplication::exec();
}
