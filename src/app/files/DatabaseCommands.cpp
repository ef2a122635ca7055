#include "app/files/DatabaseCommands.h"

#include "app/files/DatabaseFileDialogs.h"
#include "app/files/DatabaseStorage.h"
#include "app/files/DiskChanges.h"
#include "app/files/RecoveryOffers.h"
#include "app/shell/EditorApp.h"
#include "board/PuzzleOrder.h"
#include "database/DatabaseRules.h"
#include "text/Windows1252.h"

#include <QTimer>

#include <variant>

namespace quorbix {

void DatabaseCommands::newDatabase() {
    UserDialogs& dialogs = m_app.dialogs();
    const auto file = chooseFileToWrite(dialogs, m_app.database(), tr("Create New Puzzle Database"));
    if (!file || !saveBeforeLeaving(tr("create the new puzzle database"), tr("C&reate Anyway"), tr("Confirm"))) {
        return;
    }
    // Built beside the open database and adopted only once its file is written, so that a file that
    // cannot be created leaves the open database, the board and the caption as they were.
    PuzzleDatabase created = quorbix::newDatabase(file->path);
    std::string title = created.Header.name.str();
    if (askDatabaseTitle(title)) {
        created.Header.name = title;
    }
    if (SaveDatabase(dialogs, created, file->mode) != SaveOutcome::Saved) {
        return;
    }
    m_app.document().create(std::move(created));
    markWritten();
    m_app.document().requestFocus(BoardFocus{0, false});
}

void DatabaseCommands::open() {
    const QString path = m_app.dialogs().ShowOpen(
        databaseFileDialog(m_app.database(), tr("Open Existing Puzzle Database"), false));
    if (!path.isEmpty()) {
        openFile(path.toStdString());
    }
}

void DatabaseCommands::save() {
    // A failure has been explained already and must not be followed by word of success; the work can
    // go somewhere writable instead.
    const SaveResult result = saveToItsFile();
    if (result == SaveResult::Saved ||
        (result == SaveResult::Failed &&
         m_app.dialogs().AskChoice(tr("The puzzle database could not be saved.  Save it under another name or "
                                      "in another folder?"),
                                   tr("Save Puzzle Database"), {tr("Save &As..."), tr("Cancel")}) == 0 &&
         saveDatabaseAs())) {
        m_app.dialogs().MsgBox(tr("Puzzle database saved."), MsgBoxStyle::Information, tr("Information"));
    }
}

DatabaseCommands::SaveResult DatabaseCommands::saveToItsFile() {
    PuzzleDocument& document = m_app.document();
    document.showPuzzle(document.currentPuzzle(), false);
    switch (askBeforeWritingOver(m_app)) {
    case WriteOver::SaveAs:
        return saveDatabaseAs() ? SaveResult::Saved : SaveResult::Cancelled;
    case WriteOver::Cancel:
        return SaveResult::Cancelled;
    case WriteOver::Write:
        break;
    }
    if (!writeDatabase(document.database(), SaveMode::Replace)) {
        return SaveResult::Failed;
    }
    markWritten();
    return SaveResult::Saved;
}

bool DatabaseCommands::writeDatabase(const PuzzleDatabase& database, SaveMode mode) {
    // Changes of the last second may not be in the copy yet: a kill during the save would lose them.
    m_app.recovery().keepPending();
    return SaveDatabase(m_app.dialogs(), database, mode, [this, &database] {
               m_app.recovery().keepBeforeWritingInPlace(database);
           }) == SaveOutcome::Saved;
}

void DatabaseCommands::markWritten() {
    PuzzleDocument& document = m_app.document();
    document.setDiskVersion(FileVersion::written(document.path(), document.bytesAsSaved()));
    document.markSaved();
}

void DatabaseCommands::saveAs() {
    if (saveDatabaseAs()) {
        m_app.dialogs().MsgBox(tr("Puzzle database saved."), MsgBoxStyle::Information, tr("Information"));
    }
}

void DatabaseCommands::changeTitle(const QString& stepName) {
    std::string title = m_app.database().Header.name.str();
    if (askDatabaseTitle(title)) {
        m_app.document().setTitle(stepName, title);
    }
}

void DatabaseCommands::addPuzzle(const QString& stepName) {
    if (!m_app.document().addPuzzle(stepName)) {
        tooManyPuzzles();
    }
}

void DatabaseCommands::tooManyPuzzles() {
    m_app.dialogs().MsgBox(tr("You have already entered the maximum number of puzzles allowed.\n\n"
                              "Please create another puzzle database."),
                           MsgBoxStyle::Information, tr("Too Many Puzzles"));
}

void DatabaseCommands::deletePuzzle(const QString& stepName) {
    UserDialogs& dialogs = m_app.dialogs();
    if (!canDeletePuzzle(m_app.database())) {
        dialogs.MsgBox(tr("You cannot delete the last puzzle."), MsgBoxStyle::Information, tr("Information"));
        return;
    }
    if (dialogs.MsgBox(tr("Are you sure you want to delete the current puzzle?"), MsgBoxStyle::Question,
                       tr("Confirm")) != MsgBoxAnswer::Yes) {
        return;
    }
    m_app.document().deleteCurrentPuzzle(stepName);
}

void DatabaseCommands::duplicatePuzzle(const QString& stepName) {
    PuzzleDocument& document = m_app.document();
    const std::int16_t shown = document.currentPuzzle();
    if (!document.insertPuzzles(stepName, static_cast<std::int16_t>(shown + 1), {document.storedPuzzle(shown)})) {
        tooManyPuzzles();
    }
}

void DatabaseCommands::movePuzzle(const QString& stepName, int step) {
    PuzzleDocument& document = m_app.document();
    const std::int16_t shown = document.currentPuzzle();
    document.reorderPuzzles(stepName, orderMovingBy(document.puzzleCount(), std::span(&shown, 1), step));
}

void DatabaseCommands::clearPuzzle(const QString& stepName) {
    // Memory is left alone: the blank board reaches the puzzle the next time the board is stored.
    if (m_app.dialogs().MsgBox(tr("Are you sure you wish to clear the current puzzle?"), MsgBoxStyle::Question,
                               tr("Confirm")) == MsgBoxAnswer::Yes) {
        m_app.document().editBoard(stepName, [](Board& board) { board = Board::blank(); });
    }
}

void DatabaseCommands::openFile(const std::string& path) {
    if (!saveBeforeLeaving(tr("open the other puzzle database"), tr("&Open Anyway"), tr("Confirm"))) {
        return;
    }
    FileVersion version;
    if (const auto loaded = LoadDatabase(m_app.dialogs(), path, &version)) {
        m_app.document().open(*loaded, path);
        m_app.document().setDiskVersion(version);
        RecoveryOffers(m_app, *this).offerFor(path);
    }
}

void DatabaseCommands::openWhenShown(const QString& path) {
    if (path.isEmpty()) {
        return;
    }
    QTimer::singleShot(0, &m_app.document(), [this, file = path.toStdString()] { openFile(file); });
}

bool DatabaseCommands::saveBeforeLeaving(const QString& leaving, const QString& goOnAnswer,
                                         const QString& title) {
    UserDialogs& dialogs = m_app.dialogs();
    PuzzleDocument& document = m_app.document();
    // Nothing is written that did not change: a file rewritten meanwhile by another program stays.
    if (!document.isOpen() || !document.isModified()) {
        return true;
    }
    switch (saveToItsFile()) {
    case SaveResult::Saved:
        return true;
    case SaveResult::Cancelled:
        return false;
    case SaveResult::Failed:
        break;
    }
    // The work is not thrown away without a second word, and it can go somewhere writable instead.
    // A Save As that is cancelled or fails too brings the question back.
    enum Answer { SaveAs, GoOn, Cancel };
    for (;;) {
        const int answer = dialogs.AskChoice(
            tr("The puzzle database could not be saved.  Save it under another name or in another folder, or "
               "%1 anyway?  Your changes since the last save would then be lost.")
                .arg(leaving),
            title, {tr("Save &As..."), goOnAnswer, tr("Cancel")});
        if (answer != SaveAs) {
            return answer == GoOn;
        }
        if (saveDatabaseAs()) {
            return true;
        }
    }
}

// The title prompt, which comes back with the text as typed while that holds a character the database
// cannot hold (the user has been told which); false, with `title` untouched, when the answer is blank
// or the user cancelled.
bool DatabaseCommands::askDatabaseTitle(std::string& title) {
    UserDialogs& dialogs = m_app.dialogs();
    const QString caption = tr("Edit Database Title");
    QString offered = QString::fromStdString(cp1252::bytesToUtf8(trimSpaces(title)));
    for (;;) {
        QString typed = dialogs.InputBox(tr("Please enter the name for this set of puzzles.  "
                                            "This name will be shown on the Palm's \"Info\" "
                                            "(or \"Memory\") display in the Applications program.  "
                                            "Names may be up to 31 characters in length.  Anything "
                                            "longer will be truncated."),
                                         caption, offered);
        const TypedTitle answer = typedTitle(typed.toStdString());
        if (const auto* refused = std::get_if<TitleRefused>(&answer)) {
            dialogs.MsgBox(tr("%1  Please change it or leave it out.").arg(QString::fromStdString(refused->message)),
                           MsgBoxStyle::Exclamation, caption);
            offered = std::move(typed);
            continue;
        }
        const auto* accepted = std::get_if<TitleAccepted>(&answer);
        if (accepted == nullptr) {
            return false;
        }
        // Leading spaces are kept as typed; every reader of the title trims them.
        title = accepted->bytes;
        return true;
    }
}

// The board stored, then the database written to a file the user chooses, which becomes its file.
// False, with the database still on its old file, when the user cancelled or the file could not be
// written (which has been explained).
bool DatabaseCommands::saveDatabaseAs() {
    PuzzleDocument& document = m_app.document();
    const auto file = chooseFileToWrite(m_app.dialogs(), document.database(), tr("Save Puzzle Database As"),
                                        StartName::DatabaseFile);
    if (!file) {
        return false;
    }
    document.showPuzzle(document.currentPuzzle(), false);
    if (isSameFile(file->path, document.path())) {
        switch (askBeforeWritingOver(m_app)) {
        case WriteOver::SaveAs:
            return saveDatabaseAs();
        case WriteOver::Cancel:
            return false;
        case WriteOver::Write:
            break;
        }
    }
    PuzzleDatabase renamed = document.database();
    renamed.DatabasePath = file->path;
    if (!writeDatabase(renamed, file->mode)) {
        return false;
    }
    document.setPath(file->path);
    markWritten();
    return true;
}

} // namespace quorbix
