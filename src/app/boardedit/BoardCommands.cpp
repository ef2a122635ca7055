/*
 * Runs the Edit menu's board commands as single undoable steps on the document. Align and shift
 * copy the board, apply the board-layout function inside editBoard, then compare the before and
 * after boards to tell the user what was pushed off. Lay Out Phrase prompts with the board's
 * current phrase and converts the typed text to single-byte bytes. It lays that out and replaces
 * the board while keeping the category, showing the prompt again with the typed text after any
 * failure.
 */
#include "app/boardedit/BoardCommands.h"

#include "app/boardedit/BoardEdits.h"
#include "app/shell/EditorApp.h"
#include "text/Windows1252.h"

#include <QCoreApplication>

#include <string>
#include <variant>

namespace quorbix {
namespace {

// Passed in place of a cell index to align every row.
constexpr std::int16_t kAllRows = -1;

// A translation context, so the strings here are translated under "BoardCommands".
struct Words {
    Q_DECLARE_TR_FUNCTIONS(BoardCommands)
};

// The laid-out board, or the reason for the user why the phrase cannot be laid out. A character
// without a byte is named as typed, rather than reaching the board as "?".
std::variant<Board, QString> layoutTyped(const QString& typed) {
    // Yields the bytes, or the first character the code page has no byte for, with its position.
    const auto bytes = cp1252::utf8ToBytesExactly(typed.toStdString());
    if (const auto* unmapped = std::get_if<cp1252::UnmappedCharacter>(&bytes)) {
        // With no UTF-8 text for the character, the message reads "The character at position 5 …"
        // with no quoted name.
        const QString quoted =
            unmapped->utf8.empty() ? QString() : QStringLiteral(" \"%1\"").arg(QString::fromStdString(unmapped->utf8));
        return Words::tr("The character%1 at position %2 cannot be placed on the board.")
            .arg(quoted)
            .arg(unmapped->position);
    }
    auto laid = layoutPhrase(std::get<std::string>(bytes));
    if (const auto* error = std::get_if<PhraseLayoutError>(&laid)) {
        return QString::fromStdString(cp1252::bytesToUtf8(error->message));
    }
    return std::get<Board>(std::move(laid));
}

} // namespace

void alignLines(EditorApp& app, const QString& stepName, AlignMode mode, AlignRows rows) {
    PuzzleDocument& document = app.document();
    const Board before = document.board();
    // Only the row of the current cell, or kAllRows for every row.
    const std::int16_t lineCell = rows == AlignRows::Current ? document.currentCell() : kAllRows;
    document.editBoard(stepName, [mode, lineCell](Board& board) { AlignLines(board, mode, lineCell); });
    // The board copied before the edit is compared with the edited one to find characters that no
    // longer appear.
    tellLostCharacters(app, stepName, lostCharacters(before, document.board()));
}

void shiftPuzzle(EditorApp& app, const QString& stepName, ShiftDirection direction) {
    PuzzleDocument& document = app.document();
    const Board before = document.board();
    document.editBoard(stepName, [direction](Board& board) { ShiftPuzzle(board, direction); });
    tellLostCharacters(app, stepName, lostCharacters(before, document.board()));
}

void layOutPhrase(EditorApp& app, const QString& stepName) {
    UserDialogs& dialogs = app.dialogs();
    const QString title = Words::tr("Lay Out Phrase");
    QString offered = QString::fromStdString(cp1252::bytesToUtf8(boardPhrase(app.document().board())));
    for (;;) {
        QString answer = dialogs.InputBox(
            Words::tr("Type the puzzle's phrase. It will be wrapped and centred on the board."), title, offered);
        // An empty answer, from Cancel or from a cleared field, ends the command without a step.
        if (answer.isEmpty()) {
            return;
        }
        const auto laid = layoutTyped(answer);
        if (const auto* reason = std::get_if<QString>(&laid)) {
            dialogs.MsgBox(*reason, MsgBoxStyle::Exclamation, title);
            // The failed text is offered again so the user can correct it rather than retype it.
            offered = std::move(answer);
            continue;
        }
        // Replaces the whole board with the laid-out one but keeps the category.
        app.document().editBoard(stepName, [&laid](Board& board) {
            std::string category = std::move(board.category);
            board = std::get<Board>(laid);
            board.category = std::move(category);
        });
        return;
    }
}

} // namespace quorbix
