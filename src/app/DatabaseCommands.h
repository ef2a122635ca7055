#pragma once
// The commands that act on the database as a whole or on whole puzzles: New, Open and Save in the
// File menu; Change Database Title, Add, Delete and Clear in the Edit menu.

namespace quorbix {

class frmMain;

// Connects the seven commands to their menu items (mnuFileNew, mnuFileOpen, mnuFileSave, mnuEditTitle,
// mnuEditAdd, mnuEditDelete, mnuEditClear).
void connectDatabaseCommands(frmMain& window);

} // namespace quorbix
