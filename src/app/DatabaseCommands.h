#pragma once
// The commands that act on the database as a whole or on whole puzzles: New, Open, Save and Save As
// in the File menu; Change Database Title, Add, Delete and Clear in the Edit menu.

#include <string>

namespace quorbix {

class frmMain;

// Connects the commands to their menu items (mnuFileNew, mnuFileOpen, mnuFileSave, mnuFileSaveAs,
// mnuEditTitle, mnuEditAdd, mnuEditDelete, mnuEditClear).
void connectDatabaseCommands(frmMain& window);

// Open's work once a file is chosen, for every way of naming one (the dialog, the command line, a
// drop): stores the board and saves the database open so far, then loads the file and shows its
// first puzzle. A file that is turned away has been explained, and the open database stays.
void openDatabaseFile(frmMain& window, const std::string& path);

// Stores the board and saves the open database before the user leaves it. A failed save has been
// explained; the user then chooses, under `title`, between Save As, going on anyway (`goOnAnswer`,
// the button that does `leaving`, e.g. "exit the puzzle editor"), losing the changes since the last
// save, and Cancel. True when the user may go on.
bool saveBeforeLeaving(frmMain& window, const std::string& leaving, const std::string& goOnAnswer,
                       const std::string& title);

} // namespace quorbix
