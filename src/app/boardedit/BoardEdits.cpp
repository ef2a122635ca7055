#include "app/boardedit/BoardEdits.h"

#include "app/shell/PuzzleDocument.h"
#include "app/shell/TextBytes.h"
#include "board/BoardKeys.h"
#include "text/Windows1252.h"

#include <QCoreApplication>

namespace quorbix {
namespace {

// The steps' names, as the Edit menu shows them ("Undo Typing").
struct Words {
    Q_DECLARE_TR_FUNCTIONS(BoardEdits)
};

} // namespace

void typeIntoCell(PuzzleDocument& document, std::int16_t cell, const QString& text, const QString& stepName) {
    Board typed = document.board();
    const std::int16_t next = typeIntoBoard(typed, cell, text.toStdString());
    // The focus moves on at once, so the next key of a fast typist already lands in the next cell.
    document.editBoard(stepName, [&typed](Board& board) { board = typed; }, next);
}

void insertInRow(PuzzleDocument& document, std::int16_t cell) {
    document.editBoard(Words::tr("Insert"), [cell](Board& board) { insertInRow(board, cell); });
}

void deleteInRow(PuzzleDocument& document, std::int16_t cell) {
    document.editBoard(Words::tr("Delete"), [cell](Board& board) { deleteInRow(board, cell); });
}

void blankCell(PuzzleDocument& document, std::int16_t cell, const QString& stepName) {
    document.editBoard(stepName,
                       [cell](Board& board) { board.cells[static_cast<std::size_t>(cell)].assign(1, ' '); });
}

void replaceCategory(PuzzleDocument& document, const QString& category, const QString& stepName) {
    document.editBoard(stepName, [&category](Board& board) { board.category = bytesFromText(category); });
}

QString categoryHeldText(const QString& text) {
    QString kept;
    for (const char32_t character : text.toStdU32String()) {
        if (const auto byte = cp1252::fromUnicode(character);
            byte && isCategoryCharacter(static_cast<char>(*byte))) {
            kept += QString::fromStdU32String(std::u32string(1, character));
        }
    }
    return kept;
}

void cellEdited(PuzzleDocument& document, std::int16_t cell, const QString& text) {
    // Every character that reaches a cell comes through the board's typing rules, so what a cell's
    // own editing leaves there can only be a removal: the cell keeps a space. Anything else the box
    // may have let in is taken out again.
    if (text.isEmpty()) {
        blankCell(document, cell, Words::tr("Delete"));
        return;
    }
    document.showBoardAgain();
}

void categoryEdited(PuzzleDocument& document, const QString& text) {
    // The box has taken the edit already, so the step's first redo finds it in place.
    document.editBoard(
        Words::tr("Typing"), [&text](Board& board) { board.category = bytesFromText(text); }, std::nullopt,
        StepMerge::CategoryTyping);
}

} // namespace quorbix
