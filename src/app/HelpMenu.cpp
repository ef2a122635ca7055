/*
 * Wires the three Help menu items: Help hands the app's dialogs to offerHelpPage, and each About
 * item builds its box on the stack and runs it modally.
 */
#include "app/HelpMenu.h"

#include "app/EditorApp.h"
#include "app/WebPages.h"
#include "app/frmAbout.h"
#include "app/frmAboutQuorbix.h"
#include "app/frmMain.h"

#include <QAction>

namespace quorbix {
namespace {

// Made afresh, so its load handler runs at every showing; gone once closed.
template <typename Box> void showAboutBox(frmMain& window) {
    Box box(window);
    box.exec();
}

} // namespace

// Each connection passes the window as context, so Qt drops it when the window is destroyed and
// the captured reference is never used after that.
void connectHelpMenu(frmMain& window) {
    QObject::connect(window.action("mnuHelpHelp"), &QAction::triggered, &window,
                     [&window] { offerHelpPage(window.app().dialogs()); });
    QObject::connect(window.action("mnuHelpAboutEditor"), &QAction::triggered, &window,
                     [&window] { showAboutBox<frmAbout>(window); });
    QObject::connect(window.action("mnuHelpAboutQuorbix"), &QAction::triggered, &window,
                     [&window] { showAboutBox<frmAboutQuorbix>(window); });
}

} // namespace quorbix
