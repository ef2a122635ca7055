#include "app/DatabaseCommands.h"

#include "app/DatabaseFileDialogs.h"
#include "app/EditorApp.h"
#include "app/TextBytes.h"
#include "app/frmMain.h"
#include "database/DatabaseFiles.h"
#include "database/DatabaseRules.h"
#include "text/Windows1252.h"

#include <QAction>
#include <QLineEdit>

#include <array>
#include <variant>

namespace quorbix {
namespace {

const std::string kConfirm = "Confirm";
const std::string kInformation = "Information";
const std::string kTitlePrompt = "Please enter the name for this set of puzzles.  "
                                 "This name will be shown on the Palm's \"Info\" "
                                 "(or \"Memory\") display in the Applications program.  "
                                 "Names may be up to 31 characters in length.  Anything "
                                 "longer will be truncated.";
const std::string kTitleCaption = "Edit Database Title";

void showTitleInCaption(frmMain& window) {
    window.setWindowTitle(QStringLiteral("Editing - ") +
                          textFromBytes(trimSpaces(window.app().database().Header.name.view())));
}

// The title prompt, which comes back with the text as typed while that holds a character the database
// cannot hold (the user has been told which); false, with the header untouched, when the answer is
// blank or the user cancelled.
bool askDatabaseTitle(UserDialogs& dialogs, DatabaseHeader& header) {
    std::string offered = cp1252::bytesToUtf8(trimSpaces(header.name.view()));
    for (;;) {
        std::string typed = dialogs.InputBox(kTitlePrompt, kTitleCaption, offered);
        const TypedTitle answer = typedTitle(typed);
        if (const auto* refused = std::get_if<TitleRefused>(&answer)) {
            dialogs.MsgBox(refused->message + "  Please change it or leave it out.", MsgBoxStyle::Exclamation,
                           kTitleCaption);
            offered = std::move(typed);
            continue;
        }
        const auto* accepted = std::get_if<TitleAccepted>(&answer);
        if (accepted == nullptr) {
            return false;
        }
        // Leading spaces are kept as typed; every reader of the title trims them.
        header.name = accepted->bytes;
        return true;
    }
}

// The board stored, then the database written to a file the user chooses, which becomes its file.
// False, with the database still on its old file, when the user cancelled or the file could not be
// written (which has been explained).
bool saveDatabaseAs(frmMain& window) {
    EditorApp& app = window.app();
    const auto file = chooseFileToWrite(app.dialogs(), app.database(), "Save Puzzle Database As");
    if (!file) {
        return false;
    }
    window.ShowPuzzle(window.CurrentPuzzle(), false);
    PuzzleDatabase renamed = app.database();
    renamed.DatabasePath = file->path;
    if (SaveDatabase(renamed, app.dialogs(), file->mode) != SaveOutcome::Saved) {
        return false;
    }
    app.database().DatabasePath = file->path;
    showTitleInCaption(window);
    return true;
}

void mnuFileNewClick(frmMain& window) {
    EditorApp& app = window.app();
    UserDialogs& dialogs = app.dialogs();
    const auto file = chooseFileToWrite(dialogs, app.database(), "Create New Puzzle Database");
    if (!file) {
        return;
    }

    // Built beside the open database and adopted only once its file is written, so that a file that
    // cannot be created leaves the open database, the board and the caption as they were.
    PuzzleDatabase created = newDatabase(file->path);
    askDatabaseTitle(dialogs, created.Header);
    if (SaveDatabase(created, dialogs, file->mode) != SaveOutcome::Saved) {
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

void mnuFileSaveAsClick(frmMain& window) {
    if (saveDatabaseAs(window)) {
        window.app().dialogs().MsgBox("Puzzle database saved.", MsgBoxStyle::Information, kInformation);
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
        window.editBoard(window.commandName("mnuEditClear"), [](Board& board) { board = Board::blank(); });
    }
}

struct Command {
    const char* menuItem;
    void (*handler)(frmMain&);
};

constexpr std::array<Command, 8> kCommands = {{
    {"mnuFileNew", mnuFileNewClick},
    {"mnuFileOpen", mnuFileOpenClick},
    {"mnuFileSave", mnuFileSaveClick},
    {"mnuFileSaveAs", mnuFileSaveAsClick},
    {"mnuEditTitle", mnuEditTitleClick},
    {"mnuEditAdd", mnuEditAddClick},
    {"mnuEditDelete", mnuEditDeleteClick},
    {"mnuEditClear", mnuEditClearClick},
}};

} // namespace

void openDatabaseFile(frmMain& window, const std::string& path) {
    PuzzleDatabase& database = window.app().database();
    if (!saveBeforeLeaving(window, "open the other puzzle database", "&Open Anyway", kConfirm)) {
        return;
    }
    if (!LoadDatabase(database, path, window.app().dialogs())) {
        return;
    }
    showTitleInCaption(window);
    window.setCurrentPuzzle(0); // nothing of the board reaches the loaded database
    window.ShowPuzzle(1, false);
}

bool saveBeforeLeaving(frmMain& window, const std::string& leaving, const std::string& goOnAnswer,
                       const std::string& title) {
    UserDialogs& dialogs = window.app().dialogs();
    window.ShowPuzzle(window.CurrentPuzzle(), false);
    if (SaveDatabase(window.app().database(), dialogs) != SaveOutcome::Failed) {
        return true;
    }
    // The work is not thrown away without a second word, and it can go somewhere writable instead.
    // A Save As that is cancelled or fails too brings the question back.
    enum Answer : std::size_t { SaveAs, GoOn, Cancel };
    for (;;) {
        const std::size_t answer = dialogs.AskChoice(
            "The puzzle database could not be saved.  Save it under another name or in another folder, or " +
                leaving + " anyway?  Your changes since the last save would then be lost.",
            title, {"Save &As...", goOnAnswer, "Cancel"});
        if (answer != SaveAs) {
            return answer == GoOn;
        }
        if (saveDatabaseAs(window)) {
            return true;
        }
    }
}

void connectDatabaseCommands(frmMain& window) {
    for (const Command& command : kCommands) {
        QObject::connect(window.action(command.menuItem), &QAction::triggered, &window,
                         [&window, handler = command.handler] { handler(window); });
    }
}

} // namespace quorbix
