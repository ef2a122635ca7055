#pragma once
// The letter board as data: 52 cells in four rows of 12, 14, 14 and 12, and the category, mirroring
// the window's text boxes; and the one mapping between the board and a puzzle record.

#include "database/PuzzleDatabase.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace quorbix {

inline constexpr std::int16_t kCellCount = 52;

struct BoardRowInfo {
    std::int16_t firstCell;
    std::int16_t cellCount;
};
inline constexpr std::array<BoardRowInfo, 4> kBoardRows{{{0, 12}, {12, 14}, {26, 14}, {40, 12}}};

// Where a row's cells start among its 14 stored characters: 1 for the short rows, whose cells stand
// between "*" end markers, and 0 for the long ones.
constexpr std::size_t shownOffset(const BoardRowInfo& row) {
    return (kStoredRowWidth - static_cast<std::size_t>(row.cellCount)) / 2;
}

// 0..3; a cell outside 0..51 counts to the nearest row.
std::int16_t rowOfCell(std::int16_t cell);
// 0, 12, 26 or 40.
std::int16_t firstCellOfRow(std::int16_t cell);
// 11, 25, 39 or 51.
std::int16_t lastCellOfRow(std::int16_t cell);

struct Board {
    // Windows-1252 bytes; normally one character each, " " when blank. Pasting can leave a cell with
    // no character or several, and every routine here copes with that.
    std::array<std::string, kCellCount> cells;
    std::string category;

    // Every cell " ", the category "".
    static Board blank();
    bool operator==(const Board&) const = default;
};

// The characters of `before`'s cells that `after`'s no longer hold, spaces aside, in board order: what
// an edit that moves text about has pushed off the board.
std::string lostCharacters(const Board& before, const Board& after);

// Writes the board into the record: the short rows framed by "*", letters in lower case, the
// category trimmed and cut at 15. The rows are cut from the marked text at fixed positions, so a cell
// with no character or several moves the characters after it.
void storeBoard(const Board& board, PuzzleRecord& record);
// The board that shows the record: the category trimmed, one upper-case character in every cell.
Board boardFromRecord(const PuzzleRecord& record);
// The characters of the four rows that the board shows, as the record holds them (any case): the one
// place that cuts a stored row down to its cells. Inline, so that the cuts are fixed offsets where
// every puzzle of many files is read.
inline std::array<std::string_view, 4> shownRowTexts(const PuzzleRecord& record) {
    const std::array<const FixedText<15>*, 4> stored{&record.Row1, &record.Row2, &record.Row3, &record.Row4};
    std::array<std::string_view, 4> rows;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        rows[r] = stored[r]->view().substr(shownOffset(kBoardRows[r]),
                                           static_cast<std::size_t>(kBoardRows[r].cellCount));
    }
    return rows;
}
// The four rows as the board shows them (12, 14, 14 and 12 characters, upper case), for export.
std::array<std::string, 4> shownRows(const PuzzleRecord& record);

} // namespace quorbix
