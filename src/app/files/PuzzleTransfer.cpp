/*
 * Imports puzzle lists into the open database and exports the database as CSV, text or JSON,
 * showing every choice and failure in a dialog. The format comes from the file's name through
 * formatOfName, on both paths. Import reads the bytes, parses them, explains any errors and offers
 * to take only the good puzzles, checks the room left, asks once more for a clean list, and
 * inserts everything after the last puzzle as one step. Export builds its text in memory first, so
 * a puzzle the format cannot hold stops it before any file is asked about or touched.
 */
#include "app/files/PuzzleTransfer.h"

#include "app/files/DatabaseFileDialogs.h"
#include "app/files/DatabaseStorage.h"
#include "app/shell/EditorApp.h"
#include "board/PuzzleProblems.h"
#include "database/DatabaseRules.h"
#include "database/FileAccess.h"
#include "interchange/PuzzleInput.h"
#include "interchange/PuzzleOutput.h"
#include "interchange/PuzzleTexts.h"

#include <QFileInfo>

#include <variant>

namespace quorbix {
namespace {

// The most errors one message lists; the rest are counted in a closing line.
constexpr std::size_t kErrorsShown = 20;

QString fileName(const std::string& path) {
    return QFileInfo(QString::fromStdString(path)).fileName();
}

QString quoted(const QString& text) {
    return QString::fromStdString(interchange::inQuotes(text.toStdString()));
}

} // namespace

// With 25 errors the intro is followed by a blank line, the first 20 errors one to a line, and a
// line saying 5 more errors.
QString PuzzleTransfer::errorsText(const QString& intro, const std::vector<interchange::InputError>& errors) {
    QString text = intro + QStringLiteral("\r\n");
    for (std::size_t i = 0; i < errors.size() && i < kErrorsShown; ++i) {
        text += QStringLiteral("\r\n") + QString::fromStdString(interchange::errorText(errors[i]));
    }
    if (errors.size() > kErrorsShown) {
        text += tr("\r\n... and %1.")
                    .arg(QString::fromStdString(interchange::plural(static_cast<int>(errors.size() - kErrorsShown),
                                                                    "more error", "more errors")));
    }
    return text;
}

// Only the name decides; the file's contents are not looked at.
bool PuzzleTransfer::isPuzzleListName(const std::string& path) {
    return interchange::formatOfName(path).has_value();
}

void PuzzleTransfer::importPuzzles() {
    FileDialogSetup setup;
    setup.DialogTitle = tr("Import Puzzles");
    setup.Filter = tr("Puzzle Lists (*.csv *.txt *.json)|*.csv;*.txt;*.json|All Files (*.*)|*.*");
    setup.FilterIndex = 1;
    setup.InitialFolder = databaseFolder(m_app.database());
    const QString path = m_app.dialogs().ShowOpen(setup);
    // An empty path ends the import without a message.
    if (!path.isEmpty()) {
        importFile(path.toStdString());
    }
}

void PuzzleTransfer::exportPuzzles() {
    UserDialogs& dialogs = m_app.dialogs();
    PuzzleDocument& document = m_app.document();
    const QString title = tr("Export Puzzles");
    document.showPuzzle(document.currentPuzzle(), false); // the board is part of what is written

    const QString lists = tr("CSV Files (*.csv)|*.csv|Text Files (*.txt)|*.txt|JSON Files (*.json)|*.json");
    const std::string path = dialogs.ShowOpen(outputFileDialog(document.database(), title, lists)).toStdString();
    // An empty path returns without writing or telling anything.
    if (path.empty()) {
        return;
    }
    const auto format = interchange::formatOfName(path);
    if (!format) {
        dialogs.MsgBox(tr("The puzzles were not exported: the name %1 does not say a format.  Name the file with "
                          ".csv, .txt or .json.")
                           .arg(quoted(fileName(path))),
                       MsgBoxStyle::Exclamation, title);
        return;
    }
    // Some puzzles have no line in the text format; say so before asking to replace a file.
    const auto written = interchange::writePuzzles(document.database(), *format);
    // writePuzzles gives either the whole text or an OutputError, and on an error no file has been
    // touched, so the message can say nothing changed.
    if (const auto* refused = std::get_if<interchange::OutputError>(&written)) {
        dialogs.MsgBox(tr("The puzzles were not exported: %1.\r\n\r\nNo file was changed.  JSON holds every puzzle.")
                           .arg(QString::fromStdString(refused->message)),
                       MsgBoxStyle::Exclamation, title);
        return;
    }
    const std::string& text = std::get<std::string>(written);
    const auto mode = askWriteMode(dialogs, path);
    // No mode means the user backed out of writing the file.
    if (!mode) {
        return;
    }
    // The text is written as its raw bytes.
    const std::span bytes(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
    // Without the user's Yes, a file that appears under the name meanwhile is not replaced.
    if (const auto failure =
            *mode == SaveMode::Replace ? replaceFile(path, bytes) : createNewFile(path, bytes)) {
        // Restored or Damaged means the write reached the file in place, so fileLeftText tells
        // what is left of it; any other outcome keeps the message that no file was changed.
        const bool writtenInPlace = failure->left == FileLeft::Restored || failure->left == FileLeft::Damaged;
        dialogs.MsgBox(tr("The puzzles could not be exported to %1: %2.\r\n\r\n%3")
                           .arg(quoted(QString::fromStdString(path)), QString::fromStdString(failure->reason),
                                writtenInPlace ? fileLeftText(*failure) : tr("No file was changed.")),
                       MsgBoxStyle::Critical, title);
        return;
    }
    // The count is the whole database's, since the export writes every puzzle.
    dialogs.MsgBox(tr("Exported %1 to %2.")
                       .arg(QString::fromStdString(
                                interchange::plural(document.puzzleCount(), "puzzle", "puzzles")),
                            quoted(fileName(path))),
                   MsgBoxStyle::Information, title);
}

void PuzzleTransfer::importFile(const std::string& path) {
    UserDialogs& dialogs = m_app.dialogs();
    PuzzleDocument& document = m_app.document();
    const QString title = tr("Import Puzzles");
    // Import only adds to an open database; it never creates one.
    if (!document.isOpen()) {
        dialogs.MsgBox(tr("Imported puzzles join the open puzzle database: open or create one first."),
                       MsgBoxStyle::Information, title);
        return;
    }
    const auto format = interchange::formatOfName(path);
    if (!format) {
        dialogs.MsgBox(tr("%1 was not imported: only puzzle lists named .csv, .txt or .json can be imported.")
                           .arg(quoted(fileName(path))),
                       MsgBoxStyle::Exclamation, title);
        return;
    }
    // readFileBytes gives the bytes or a reason, and the reason is shown with the full path.
    const auto read = readFileBytes(path);
    if (const auto* reason = std::get_if<std::string>(&read)) {
        dialogs.MsgBox(tr("The file %1 could not be read: %2.\r\n\r\nNothing was imported.")
                           .arg(quoted(QString::fromStdString(path)), QString::fromStdString(*reason)),
                       MsgBoxStyle::Critical, title);
        return;
    }
    const auto& bytes = std::get<std::vector<std::uint8_t>>(read);
    // The bytes go to the parser unchanged, as a string_view over the vector.
    const interchange::PuzzleList list = interchange::readPuzzles(
        std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), *format);
    const QString count =
        QString::fromStdString(interchange::plural(static_cast<int>(list.puzzles.size()), "puzzle", "puzzles"));
    // A list with errors is explained; the puzzles it holds without any may still come in, but only
    // when the author chooses so: Cancel stays the default.
    const bool takesTheGoodOnes = !list.errors.empty();
    // Records that the user already chose to import, so the later Yes/No question is skipped.
    if (takesTheGoodOnes) {
        QString text = errorsText(tr("The puzzles of %1 were not imported: %2 in the file.")
                                      .arg(quoted(fileName(path)),
                                           QString::fromStdString(interchange::plural(
                                               static_cast<int>(list.errors.size()), "error", "errors"))),
                                  list.errors);
        // A list of nothing but errors ends with an error message and no choice.
        if (list.puzzles.empty()) {
            dialogs.MsgBox(text + tr("\r\n\r\nNothing was imported; the database is as it was."),
                           MsgBoxStyle::Critical, title);
            return;
        }
        const bool one = list.puzzles.size() == 1;
        const QString importGood =
            one ? tr("&Import the Good Puzzle") : tr("&Import the %1 Good Puzzles").arg(list.puzzles.size());
        text += one ? tr("\r\n\r\n1 puzzle of the file has no errors.  Import it, or nothing?")
                    : tr("\r\n\r\n%1 of the file have no errors.  Import them, or nothing?").arg(count);
        // The buttons are Import (0) and Cancel (1), with Cancel the default; any answer but 0
        // returns.
        if (dialogs.AskChoice(text, title, {importGood, tr("Cancel")}, 1) != 0) {
            return;
        }
    }
    // Room is checked after the choice and counts only the good puzzles: 30 of them against room
    // for 25 refuses all 30.
    const auto room = static_cast<std::size_t>(roomForPuzzles(document.database()));
    if (list.puzzles.size() > room) {
        dialogs.MsgBox(tr("%1 holds %2, but this database has room for only %3 more (%4 in all).\r\n\r\nNothing was "
                          "imported; shorten the file, or import it into another database.")
                           .arg(quoted(fileName(path)), count)
                           .arg(room)
                           .arg(kMaxPuzzlesByAdd),
                       MsgBoxStyle::Information, title);
        return;
    }
    if (!takesTheGoodOnes) {
        QString question = tr("Import %1 from %2?").arg(count, quoted(fileName(path)));
        // findProblems counts blank puzzles and puzzles without a category in the incoming list;
        // the question mentions them only when either count is above zero.
        const ProblemCounts counts = findProblems(list.puzzles).counts;
        if (counts.blank > 0 || counts.noCategory > 0) {
            question += tr("\r\n\r\nOf them, %1 will be blank and %2 will have no category.")
                            .arg(counts.blank)
                            .arg(counts.noCategory);
        }
        // Only Yes imports.
        if (dialogs.MsgBox(question, MsgBoxStyle::Question, title) != MsgBoxAnswer::Yes) {
            return;
        }
    }
    // puzzleCount() + 1 places the list after the last puzzle, all of it as one step named by the
    // title.
    document.insertPuzzles(title, static_cast<std::int16_t>(document.puzzleCount() + 1), list.puzzles);
}

} // namespace quorbix
