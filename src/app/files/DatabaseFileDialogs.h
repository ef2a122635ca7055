#pragma once
// The file dialogs of the database commands: one filter for all, the folder they open in, and for a
// file about to be written, ".pdb" added to a bare name and the question before an existing file is
// overwritten.

#include "app/dialogs/UserDialogs.h"
#include "database/DatabaseFiles.h"

#include <optional>
#include <string>

namespace quorbix {

// The folder the file dialogs open in: where the open database lives; while none is open, "" lets the
// dialog choose (the folder used last).
QString databaseFolder(const PuzzleDatabase& database);

// Opens in the database's folder.
FileDialogSetup databaseFileDialog(const PuzzleDatabase& database, const QString& title, bool mayNameNewFile);
// The save form for a file made from the database (a list, a proof sheet): in the database's folder,
// `filter`'s first entry chosen and its extension added to a bare name.
FileDialogSetup outputFileDialog(const PuzzleDatabase& database, const QString& title, const QString& filter);

struct FileToWrite {
    std::string path;
    // Replace only when the user agreed to overwrite the file there; a file that appears under the
    // name meanwhile is left alone.
    SaveMode mode = SaveMode::CreateNew;
};

// How a chosen file is to be written: Replace once the user agreed to overwrite the file there,
// CreateNew while there is none; nothing when the user would not have it overwritten.
std::optional<SaveMode> askWriteMode(UserDialogs& dialogs, const std::string& path);

// What the save form's name starts as: nothing, or the open database's file name (Save As).
enum class StartName { Empty, DatabaseFile };

// The save form of the dialog under `title`; nothing when the user cancelled or would not have the
// existing file overwritten.
std::optional<FileToWrite> chooseFileToWrite(UserDialogs& dialogs, const PuzzleDatabase& database,
                                             const QString& title, StartName startName = StartName::Empty);

// The handheld's install tool takes only ".pdb" files, and the dialog's first filter shows no others.
std::string withDatabaseExtension(const std::string& path);

} // namespace quorbix
