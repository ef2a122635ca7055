#include "app/DatabaseCommands.h"

#include "app/EditorApp.h"
#include "app/TextBytes.h"
#include "app/frmMain.h"
#include "database/DatabaseFiles.h"
#include "database/DatabaseRules.h"
#include "database/FileAccess.h"
#include "text/Windows1252.h"

#include <QAction>
#include <QFileInfo>
#include <QLineEdit>
#include <QStandardPaths>

#include <array>

namespace quorbix {
namespace {

const std::string kCrLf = "\r\n";
const std::string kConfirm = "Confirm";
const std::string kInformation = "Information";
const std::string kDatabaseFilter = "Palm Databases (*.pdb)|*.pdb|All Files (*.*)|*.*";
const std::string kTitlePrompt = "Please enter the name for this set of puzzles.  "
                                 "This name will be shown on the Palm's \"Info\" "
                                 "(or \"Memory\") display in the Applications program.  "
                                 "Names may be up to 31 characters in length.  Anything "
                                 "longer will be truncated.";
const std::string kTitleCaption = "Edit Database Title";

// The dialog opens where the open database lives, or among the user's documents while none is open.
FileDialogSetup databaseFileDialog(const PuzzleDatabase& database, std::string title, bool mayNameNewFile) {
    FileDialogSetup setup;
    setup.DialogTitle = std::move(title);
    setup.Filter = kDatabaseFilter;
    setup.FilterIndex = 1;
    setup.InitialFolder =
        (database.isOpen() ? QFileInfo(QString::fromStdString(database.DatabasePath)).absolutePath()
                           : QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
            .toStdString();
    setup.MayNameNewFile = mayNameNewFile;
    return setup;
}

void showTitleInCaption(frmMain& window) {
    window.setWindowTitle(QStringLiteral("Editing - ") +
                          textFromBytes(TrimSpaces(window.app().database().Header.name.view())));
}

// The title prompt; false, with the header untouched, when the answer is blank, the user cancelled or
// the answer holds a character that the database cannot hold (the user has then been told which).
bool askDatabaseTitle(UserDialogs& dialogs, DatabaseHeader& header) {
    const TypedTitle answer = typedTitle(
        dialogs.InputBox(kTitlePrompt, kTitleCaption, cp1252::BytesToUtf8(TrimSpaces(header.name.view()))));
    if (const auto* refused = std::get_if<TitleRefused>(&answer)) {
        dialogs.MsgBox(refused->message + "  The title was not changed.", MsgBoxStyle::Exclamation,
                       kTitleCaption);
        return false;
    }
    const auto* accepted = std::get_if<TitleAccepted>(&answer);
    if (accepted == nullptr) {
        return false;
    }
    // Leading spaces are kept as typed; every reader of the title trims them.
    header.name = accepted->bytes;
    return true;
}

void mnuFileNewClick(frmMain& window) {
    EditorApp& app = window.app();
    UserDialogs& dialogs = app.dialogs();
    const std::string path =
        dialogs.ShowOpen(databaseFileDialog(app.database(), "Create New Puzzle Database", true));
    if (path.empty()) {
        return;
    }
    const bool replacing = FileExists(path);
    if (replacing && dialogs.MsgBox("The file named \"" + path + "\" already exists." + kCrLf + kCrLf +
                                        "Do you wish to overwrite it?",
                                    MsgBoxStyle::QuestionDefaultNo, kConfirm) != MsgBoxAnswer::Yes) {
        return;
    }

    // Built beside the open database and adopted only once its file is written, so that a file that
    // cannot be created leaves the open database, the board and the caption as they were.
    PuzzleDatabase created = newDatabase(path);
    askDatabaseTitle(dialogs, created.Header);
    // Without the user's Yes, a file that appears under the name meanwhile is not replaced.
    if (SaveDatabase(created, dialogs, replacing ? SaveMode::Replace : SaveMode::CreateNew) !=
        SaveOutcome::Saved) {
        return;
    }

    app.database() = std::move(created);
    window.ShowPuzzle(1, true); // the board may still show a puzzle of the database open before
    showTitleInCaption(window);
    window.txtLetterBoard(0)->setFocus();
}

void mnuFileOpenClick(frmMain& window) {
    const std::string path = window.app().dialogs().ShowOpen(
        databaseFileDialog(window.app().database(), "Open Existing Puzzle Database", false));
    if (!path.empty()) {
        openDatabaseFile(window, path);
    }
}

void mnuFileSaveClick(frmMain& window) {
    UserDialogs& dialogs = window.app().dialogs();
    window.ShowPuzzle(window.CurrentPuzzle(), false);
    // A failure has been explained already and must not be followed by word of success.
    if (SaveDatabase(window.app().database(), dialogs) == SaveOutcome::Saved) {
        dialogs.MsgBox("Puzzle database saved.", MsgBoxStyle::Information, kInformation);
    }
}

void mnuEditTitleClick(frmMain& window) {
    if (askDatabaseTitle(window.app().dialogs(), window.app().database().Header)) {
        showTitleInCaption(window);
    }
}

void mnuEditAddClick(frmMain& window) {
    const auto added = addPuzzle(window.app().database());
    if (!added) {
        window.app().dialogs().MsgBox("You have already entered the maximum number of puzzles allowed.\n\n"
                                      "Please create another puzzle database.",
                                      MsgBoxStyle::Information, "Too Many Puzzles");
        return;
    }
    window.ShowPuzzle(*added, false);
}

void mnuEditDeleteClick(frmMain& window) {
    UserDialogs& dialogs = window.app().dialogs();
    PuzzleDatabase& database = window.app().database();
    if (!canDeletePuzzle(database)) {
        dialogs.MsgBox("You cannot delete the last puzzle.", MsgBoxStyle::Information, kInformation);
        return;
    }
    if (dialogs.MsgBox("Are you sure you want to delete the current puzzle?", MsgBoxStyle::Question,
                       kConfirm) != MsgBoxAnswer::Yes) {
        return;
    }
    deletePuzzle(database, window.CurrentPuzzle());
    if (window.CurrentPuzzle() > 1) {
        window.setCurrentPuzzle(static_cast<std::int16_t>(window.CurrentPuzzle() - 1));
    }
    window.ShowPuzzle(window.CurrentPuzzle(), true); // the board still shows the deleted puzzle
}

void mnuEditClearClick(frmMain& window) {
    // Memory is left alone: the blank board reaches the puzzle the next time the board is stored.
    UserDialogs& dialogs = window.app().dialogs();
    if (dialogs.MsgBox("Are you sure you wish to clear the current puzzle?", MsgBoxStyle::Question,
                       kConfirm) == MsgBoxAnswer::Yes) {
        window.editBoard(window.commandName("mnuEditClear"), [](Board& board) { board = Board::Blank(); });
    }
}

struct Command {
    const char* menuItem;
    void (*handler)(frmMain&);
};

constexpr std::array<Command, 7> kCommands = {{
    {"mnuFileNew", mnuFileNewClick},
    {"mnuFileOpen", mnuFileOpenClick},
    {"mnuFileSave", mnuFileSaveClick},
    {"mnuEditTitle", mnuEditTitleClick},
    {"mnuEditAdd", mnuEditAddClick},
    {"mnuEditDelete", mnuEditDeleteClick},
    {"mnuEditClear", mnuEditClearClick},
}};

} // namespace

void openDatabaseFile(frmMain& window, const std::string& path) {
    PuzzleDatabase& database = window.app().database();
    if (!saveBeforeLeaving(window, "Open the other puzzle database anyway?", kConfirm)) {
        return;
    }
    if (!LoadDatabase(database, path, window.app().dialogs())) {
        return;
    }
    showTitleInCaption(window);
    window.setCurrentPuzzle(0); // nothing of the board reaches the loaded database
    window.ShowPuzzle(1, false);
}

bool saveBeforeLeaving(frmMain& window, const std::string& goOnQuestion, const std::string& title) {
    UserDialogs& dialogs = window.app().dialogs();
    window.ShowPuzzle(window.CurrentPuzzle(), false);
    // The work is not thrown away without a second word.
    return SaveDatabase(window.app().database(), dialogs) != SaveOutcome::Failed ||
           dialogs.MsgBox("The puzzle database could not be saved.  " + goOnQuestion +
                              "  Your changes since the last save will be lost.",
                          MsgBoxStyle::QuestionDefaultNo, title) == MsgBoxAnswer::Yes;
}

void connectDatabaseCommands(frmMain& window) {
    for (const Command& command : kCommands) {
        QObject::connect(window.action(command.menuItem), &QAction::triggered, &window,
                         [&window, handler = command.handler] { handler(window); });
    }
}

} // namespace quorbix
