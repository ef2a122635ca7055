/*
 * Carries out the Help menu's commands: web help goes through the WebPages question, and each
 * About box lives on the stack for one exec call, so it is built, shown modally and destroyed at
 * every choice.
 */
#include "app/help/HelpMenu.h"

#include "app/help/WebPages.h"
#include "app/help/frmAbout.h"
#include "app/help/frmAboutQuorbix.h"
#include "app/shell/EditorApp.h"

namespace quorbix {

void showHelp(EditorApp& app) {
    offerHelpPage(app.dialogs());
}

void showAboutEditor(QWidget& owner, EditorApp& app) {
    frmAbout box(owner, app);
    box.exec();
}

void showAboutQuorbix(QWidget& owner, EditorApp& app) {
    frmAboutQuorbix box(owner, app);
    box.exec();
}

} // namespace quorbix
