#pragma once
// The Help menu: web help and the About boxes of the editor and of the game.

namespace quorbix {

class frmMain;

// Connects mnuHelpHelp, mnuHelpAboutEditor and mnuHelpAboutQuorbix of the window.
void connectHelpMenu(frmMain& window);

} // namespace quorbix
