/*
 * Builds the file-dialog setups that the database commands use, and turns a path chosen for saving
 * into a path plus a write mode. databaseFileDialog and outputFileDialog both start in the folder
 * that databaseFolder gives. chooseFileToWrite runs the dialog, adds ".pdb" to a name that has no
 * extension, then lets askWriteMode ask before an existing file is overwritten. A cancel at either
 * step yields nothing.
 */
#include "app/files/DatabaseFileDialogs.h"

#include "database/FileAccess.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <filesystem>

namespace quorbix {
namespace {

struct Words {
    Q_DECLARE_TR_FUNCTIONS(DatabaseFileDialogs)
};

} // namespace

QString databaseFolder(const PuzzleDatabase& database) {
    // absolutePath is the folder that holds the file, e.g. "C:/Puzzles/set.pdb" gives
    // "C:/Puzzles"; the empty string leaves the choice to the dialog.
    return database.isOpen() ? QFileInfo(QString::fromStdString(database.DatabasePath)).absolutePath()
                             : QString();
}

FileDialogSetup databaseFileDialog(const PuzzleDatabase& database, const QString& title, bool mayNameNewFile) {
    FileDialogSetup setup;
    setup.DialogTitle = title;
    // Descriptions and patterns alternate, separated by "|", so FilterIndex 1 selects the .pdb
    // entry.
    setup.Filter = Words::tr("Palm Databases (*.pdb)|*.pdb|All Files (*.*)|*.*");
    setup.FilterIndex = 1;
    setup.InitialFolder = databaseFolder(database);
    setup.MayNameNewFile = mayNameNewFile;
    return setup;
}

FileDialogSetup outputFileDialog(const PuzzleDatabase& database, const QString& title, const QString& filter) {
    FileDialogSetup setup;
    setup.DialogTitle = title;
    setup.Filter = filter;
    setup.FilterIndex = 1;
    setup.InitialFolder = databaseFolder(database);
    setup.MayNameNewFile = true;
    setup.AddsFilterExtension = true;
    return setup;
}

std::optional<SaveMode> askWriteMode(UserDialogs& dialogs, const std::string& path) {
    // A path with no file there needs no question and gets CreateNew.
    if (!FileExists(path)) {
        return SaveMode::CreateNew;
    }
    // QuestionDefaultNo makes No the default, so Enter keeps the existing file; any answer but Yes
    // gives nothing.
    if (dialogs.MsgBox(Words::tr("The file named \"%1\" already exists.\r\n\r\nDo you wish to overwrite it?")
                           .arg(QString::fromStdString(path)),
                       MsgBoxStyle::QuestionDefaultNo, Words::tr("Confirm")) != MsgBoxAnswer::Yes) {
        return std::nullopt;
    }
    return SaveMode::Replace;
}

std::optional<FileToWrite> chooseFileToWrite(UserDialogs& dialogs, const PuzzleDatabase& database,
                                             const QString& title, StartName startName) {
    FileDialogSetup setup = databaseFileDialog(database, title, true);
    // The open database's file name is offered only when the caller asks for it and a database is
    // open.
    if (startName == StartName::DatabaseFile && database.isOpen()) {
        setup.InitialName = QFileInfo(QString::fromStdString(database.DatabasePath)).fileName();
    }
    const QString chosen = dialogs.ShowOpen(setup);
    if (chosen.isEmpty()) {
        return std::nullopt;
    }
    // The extension is added before the overwrite question, so the question names the file that is
    // really written: "set" becomes "set.pdb", and an existing "set.pdb" is asked about.
    const std::string path = withDatabaseExtension(chosen.toStdString());
    const auto mode = askWriteMode(dialogs, path);
    if (!mode) {
        return std::nullopt;
    }
    return FileToWrite{path, *mode};
}

std::string withDatabaseExtension(const std::string& path) {
    // extension() is empty for "set" or "dir/set", which get ".pdb"; "set.txt" and "set." have
    // non-empty extensions and are kept as typed.
    return std::filesystem::path(path).extension().empty() ? path + ".pdb" : path;
}

} // namespace quorbix
