#include "app/DatabaseFileDialogs.h"

#include "database/FileAccess.h"

#include <QFileInfo>

#include <filesystem>

namespace quorbix {

FileDialogSetup databaseFileDialog(const PuzzleDatabase& database, std::string title, bool mayNameNewFile) {
    FileDialogSetup setup;
    setup.DialogTitle = std::move(title);
    setup.Filter = "Palm Databases (*.pdb)|*.pdb|All Files (*.*)|*.*";
    setup.FilterIndex = 1;
    if (database.isOpen()) {
        setup.InitialFolder =
            QFileInfo(QString::fromStdString(database.DatabasePath)).absolutePath().toStdString();
    }
    setup.MayNameNewFile = mayNameNewFile;
    return setup;
}

std::optional<FileToWrite> chooseFileToWrite(UserDialogs& dialogs, const PuzzleDatabase& database,
                                             std::string title) {
    const std::string chosen = dialogs.ShowOpen(databaseFileDialog(database, std::move(title), true));
    if (chosen.empty()) {
        return std::nullopt;
    }
    FileToWrite file{withDatabaseExtension(chosen), SaveMode::CreateNew};
    if (FileExists(file.path)) {
        if (dialogs.MsgBox("The file named \"" + file.path +
                               "\" already exists.\r\n\r\n"
                               "Do you wish to overwrite it?",
                           MsgBoxStyle::QuestionDefaultNo, "Confirm") != MsgBoxAnswer::Yes) {
            return std::nullopt;
        }
        file.mode = SaveMode::Replace;
    }
    return file;
}

std::string withDatabaseExtension(const std::string& path) {
    return std::filesystem::path(path).extension().empty() ? path + ".pdb" : path;
}

} // namespace quorbix
