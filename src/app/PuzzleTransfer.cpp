/*
 * Moves puzzles between the open database and puzzle-list files, with the format taken from the
 * file name's extension. Import reads the whole file and refuses it on any parse error or when the
 * puzzles exceed the database's room. Otherwise it asks the user, adds all the puzzles and shows
 * the first one added. Export commits the board, renders every puzzle to text and only then asks
 * how to treat an existing file, writing it by replacing or by creating a new one. Each refusal
 * ends in a message box.
 */
#include "app/PuzzleTransfer.h"

#include "app/DatabaseFileDialogs.h"
#include "app/EditorApp.h"
#include "app/frmMain.h"
#include "board/PuzzleProblems.h"
#include "database/DatabaseRules.h"
#include "database/FileAccess.h"
#include "interchange/PuzzleInput.h"
#include "interchange/PuzzleOutput.h"
#include "interchange/PuzzleTexts.h"

#include <QAction>
#include <QFileInfo>

#include <variant>

namespace quorbix {
namespace {

const std::string kImportTitle = "Import Puzzles";
const std::string kExportTitle = "Export Puzzles";
const std::string kCrLf = "\r\n";
// Caps the listed errors: with 25 errors, the first 20 are written out and a last line says "...
// and 5 more errors".
constexpr std::size_t kErrorsShown = 20;

// Only the last path component, for short messages; the read and write failures quote the full
// path instead.
std::string fileName(const std::string& path) {
    return QFileInfo(QString::fromStdString(path)).fileName().toStdString();
}

// Every error the tool would print, the first twenty of them in full.
std::string errorList(const std::string& path, const std::vector<interchange::InputError>& errors) {
    std::string text = "The puzzles of " + interchange::inQuotes(fileName(path)) + " were not imported: " +
                       interchange::plural(static_cast<int>(errors.size()), "error", "errors") +
                       " in the file." + kCrLf;
    for (std::size_t i = 0; i < errors.size() && i < kErrorsShown; ++i) {
        text += kCrLf + interchange::errorText(errors[i]);
    }
    if (errors.size() > kErrorsShown) {
        text +=
            kCrLf + "... and " +
            interchange::plural(static_cast<int>(errors.size() - kErrorsShown), "more error", "more errors") +
            ".";
    }
    return text + kCrLf + kCrLf + "Nothing was imported; the database is as it was.";
}

// What the author is asked before the puzzles join the database.
std::string importQuestion(const std::string& path, const std::vector<PuzzleRecord>& puzzles) {
    // Problems are counted over the incoming puzzles only, not over the database they join.
    const ProblemCounts counts = findProblems(puzzles).counts;
    std::string text = "Import " +
                       interchange::plural(static_cast<int>(puzzles.size()), "puzzle", "puzzles") + " from " +
                       interchange::inQuotes(fileName(path)) + "?";
    // The sentence is added only when at least one count is non-zero; both counts are then given,
    // even a zero.
    if (counts.blank > 0 || counts.noCategory > 0) {
        text += kCrLf + kCrLf + "Of them, " + std::to_string(counts.blank) + " will be blank and " +
                std::to_string(counts.noCategory) + " will have no category.";
    }
    return text;
}

void mnuFileImportClick(frmMain& window) {
    FileDialogSetup setup;
    setup.DialogTitle = kImportTitle;
    setup.Filter = "Puzzle Lists (*.csv *.txt *.json)|*.csv;*.txt;*.json|All Files (*.*)|*.*";
    setup.FilterIndex = 1;
    // The dialog starts in the database's folder; ShowOpen falls back to the remembered folder
    // only when this is empty.
    setup.InitialFolder = databaseFolder(window.app().database());
    const std::string path = window.app().dialogs().ShowOpen(setup);
    if (!path.empty()) {
        importPuzzleFile(window, path);
    }
}

void mnuFileExportClick(frmMain& window) {
    UserDialogs& dialogs = window.app().dialogs();
    PuzzleDatabase& database = window.app().database();
    window.ShowPuzzle(window.CurrentPuzzle(), false); // the board is part of what is written

    FileDialogSetup setup;
    setup.DialogTitle = kExportTitle;
    setup.Filter = "CSV Files (*.csv)|*.csv|Text Files (*.txt)|*.txt|JSON Files (*.json)|*.json";
    setup.FilterIndex = 1;
    setup.InitialFolder = databaseFolder(database);
    // Turns the dialog into a save form where a new name can be typed, and adds the chosen
    // filter's extension to a bare name, so "list" with the JSON filter becomes "list.json".
    setup.MayNameNewFile = true;
    setup.AddsFilterExtension = true;
    const std::string path = dialogs.ShowOpen(setup);
    if (path.empty()) {
        return;
    }
    // Judged from the chosen name, not from the filter selected, so "a.txt" is written as text
    // even under the CSV filter.
    const auto format = interchange::formatOfName(path);
    if (!format) {
        dialogs.MsgBox("The puzzles were not exported: the name " + interchange::inQuotes(fileName(path)) +
                           " does not say a format.  Name the file with .csv, .txt or .json.",
                       MsgBoxStyle::Exclamation, kExportTitle);
        return;
    }
    // Some puzzles have no line in the text format; say so before asking to replace a file.
    const auto written = interchange::writePuzzles(database, *format);
    if (const auto* refused = std::get_if<interchange::OutputError>(&written)) {
        dialogs.MsgBox("The puzzles were not exported: " + refused->message + "." + kCrLf + kCrLf +
                           "No file was changed.  CSV and JSON hold every puzzle.",
                       MsgBoxStyle::Exclamation, kExportTitle);
        return;
    }
    const std::string& text = std::get<std::string>(written);
    // Asked only once the text exists; no mode means the user declined, and nothing is written.
    const auto mode = askWriteMode(dialogs, path);
    if (!mode) {
        return;
    }
    const std::span bytes(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
    // Without the user's Yes, a file that appears under the name meanwhile is not replaced.
    if (const auto failure =
            *mode == SaveMode::Replace ? replaceFile(path, bytes) : createNewFile(path, bytes)) {
        // Only Restored and Damaged mean the existing file was touched; any other outcome reports
        // that no file was changed.
        const bool writtenInPlace = failure->left == FileLeft::Restored || failure->left == FileLeft::Damaged;
        dialogs.MsgBox("The puzzles could not be exported to " + interchange::inQuotes(path) + ": " +
                           failure->reason + "." + kCrLf + kCrLf +
                           (writtenInPlace ? fileLeftSentence(*failure) : "No file was changed."),
                       MsgBoxStyle::Critical, kExportTitle);
        return;
    }
    dialogs.MsgBox("Exported " + interchange::plural(database.puzzleCount(), "puzzle", "puzzles") + " to " +
                       interchange::inQuotes(fileName(path)) + ".",
                   MsgBoxStyle::Information, kExportTitle);
}

} // namespace

// Judged by the extension alone; the file is not opened.
bool isPuzzleListName(const std::string& path) {
    return interchange::formatOfName(path).has_value();
}

// Checks run in order: an open database, a known extension, a readable file, an error-free parse,
// enough room and the user's Yes. Each refusal returns before the database is touched.
void importPuzzleFile(frmMain& window, const std::string& path) {
    UserDialogs& dialogs = window.app().dialogs();
    PuzzleDatabase& database = window.app().database();
    if (!database.isOpen()) {
        dialogs.MsgBox("Imported puzzles join the open puzzle database: open or create one first.",
                       MsgBoxStyle::Information, kImportTitle);
        return;
    }
    const auto format = interchange::formatOfName(path);
    if (!format) {
        dialogs.MsgBox(interchange::inQuotes(fileName(path)) +
                           " was not imported: only puzzle lists named .csv, .txt or .json "
                           "can be imported.",
                       MsgBoxStyle::Exclamation, kImportTitle);
        return;
    }
    const auto read = readFileBytes(path);
    if (const auto* reason = std::get_if<std::string>(&read)) {
        dialogs.MsgBox("The file " + interchange::inQuotes(path) + " could not be read: " + *reason + "." +
                           kCrLf + kCrLf + "Nothing was imported.",
                       MsgBoxStyle::Critical, kImportTitle);
        return;
    }
    const auto& bytes = std::get<std::vector<std::uint8_t>>(read);
    const interchange::PuzzleList list = interchange::readPuzzles(
        std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), *format);
    if (!list.errors.empty()) {
        dialogs.MsgBox(errorList(path, list.errors), MsgBoxStyle::Critical, kImportTitle);
        return;
    }
    // The whole file is refused rather than cut down: with room for 3, a file of 5 puzzles adds
    // none.
    const auto room = static_cast<std::size_t>(roomForPuzzles(database));
    if (list.puzzles.size() > room) {
        dialogs.MsgBox(interchange::inQuotes(fileName(path)) + " holds " +
                           interchange::plural(static_cast<int>(list.puzzles.size()), "puzzle", "puzzles") +
                           ", but this database has room for only " + std::to_string(room) + " more (" +
                           std::to_string(kMaxPuzzlesByAdd) + " in all)." + kCrLf + kCrLf +
                           "Nothing was imported; shorten the file, or import it into another database.",
                       MsgBoxStyle::Information, kImportTitle);
        return;
    }
    if (dialogs.MsgBox(importQuestion(path, list.puzzles), MsgBoxStyle::Question, kImportTitle) !=
        MsgBoxAnswer::Yes) {
        return;
    }
    window.ShowPuzzle(window.CurrentPuzzle(), false); // the board reaches its puzzle before more follow
    // addPuzzles yields the first new puzzle's number; with none, the board stays on the current
    // puzzle.
    if (const auto first = addPuzzles(database, list.puzzles)) {
        window.ShowPuzzle(*first, false);
    }
}

void connectPuzzleTransfer(frmMain& window) {
    QObject::connect(window.action("mnuFileImport"), &QAction::triggered, &window,
                     [&window] { mnuFileImportClick(window); });
    QObject::connect(window.action("mnuFileExport"), &QAction::triggered, &window,
                     [&window] { mnuFileExportClick(window); });
}

} // namespace quorbix
