/*
 * Sets up the database commands' file dialogs, and settles a file about to be written: its final
 * name and whether an existing one is replaced. chooseFileToWrite chains these steps: the dialog,
 * then withDatabaseExtension, then askWriteMode. A cancel at any step yields no file.
 */
#include "app/DatabaseFileDialogs.h"

#include "database/FileAccess.h"

#include <QFileInfo>

#include <filesystem>

namespace quorbix {

std::string databaseFolder(const PuzzleDatabase& database) {
    // With no database open the folder is empty, and the dialog picks its own start.
    return database.isOpen()
               ? QFileInfo(QString::fromStdString(database.DatabasePath)).absolutePath().toStdString()
               : std::string();
}

FileDialogSetup databaseFileDialog(const PuzzleDatabase& database, std::string title, bool mayNameNewFile) {
    FileDialogSetup setup;
    setup.DialogTitle = std::move(title);
    // Description and pattern pairs joined by "|"; FilterIndex 1 picks the first pair, the .pdb
    // files.
    setup.Filter = "Palm Databases (*.pdb)|*.pdb|All Files (*.*)|*.*";
    setup.FilterIndex = 1;
    setup.InitialFolder = databaseFolder(database);
    setup.MayNameNewFile = mayNameNewFile;
    return setup;
}

std::optional<SaveMode> askWriteMode(UserDialogs& dialogs, const std::string& path) {
    // A file that is not there needs no question and is created.
    if (!FileExists(path)) {
        return SaveMode::CreateNew;
    }
    // The question defaults to No, so Enter alone never overwrites; any answer but Yes cancels the
    // write.
    if (dialogs.MsgBox("The file named \"" + path +
                           "\" already exists.\r\n\r\n"
                           "Do you wish to overwrite it?",
                       MsgBoxStyle::QuestionDefaultNo, "Confirm") != MsgBoxAnswer::Yes) {
        return std::nullopt;
    }
    return SaveMode::Replace;
}

std::optional<FileToWrite> chooseFileToWrite(UserDialogs& dialogs, const PuzzleDatabase& database,
                                             std::string title) {
    const std::string chosen = dialogs.ShowOpen(databaseFileDialog(database, std::move(title), true));
    if (chosen.empty()) {
        return std::nullopt;
    }
    // The extension is added before the existence check, so a chosen "puzzles" is checked and
    // written as "puzzles.pdb".
    const std::string path = withDatabaseExtension(chosen);
    const auto mode = askWriteMode(dialogs, path);
    if (!mode) {
        return std::nullopt;
    }
    return FileToWrite{path, *mode};
}

std::string withDatabaseExtension(const std::string& path) {
    // Any extension is kept: "list.txt" stays as chosen, and only a bare name such as "list"
    // becomes "list.pdb".
    return std::filesystem::path(path).extension().empty() ? path + ".pdb" : path;
}

} // namespace quorbix
