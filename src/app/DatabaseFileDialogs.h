#pragma once
// The file dialogs of the database commands: one filter for all, the folder they open in, and for a
// file about to be written, ".pdb" added to a bare name and the question before an existing file is
// overwritten.

#include "database/PuzzleDatabase.h"
#include "database/UserDialogs.h"

#include <string>

namespace quorbix {

// Opens where the open database lives; while none is open, the dialog chooses (the folder used last).
FileDialogSetup databaseFileDialog(const PuzzleDatabase& database, std::string title, bool mayNameNewFile);

// The save form of the dialog under `title`. The path to write, or "" when the user cancelled or
// would not have the existing file overwritten.
std::string chooseFileToWrite(UserDialogs& dialogs, const PuzzleDatabase& database, std::string title);

// The handheld's install tool takes only ".pdb" files, and the dialog's first filter shows no others.
std::string withDatabaseExtension(const std::string& path);

} // namespace quorbix
