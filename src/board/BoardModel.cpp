/*
 * Finds the row of a cell and converts a board to and from a PuzzleRecord's four stored rows and
 * category. Row lookups walk kBoardRows in cell order. storeBoard writes the cells lower-cased
 * into fixed windows of a marked string, and boardFromRecord reads them back through shownRows,
 * which upper-cases shownRowTexts.
 */
#include "board/BoardModel.h"

#include "board/BoardText.h"
#include "text/Windows1252.h"

namespace quorbix {

std::int16_t rowOfCell(std::int16_t cell) {
    std::int16_t row = 0;
    // Stops once the next row starts after the cell: cell 26 gives row 2, cell 25 row 1; a
    // negative cell gives row 0 and one past 51 gives row 3.
    while (row < 3 && cell >= kBoardRows[row + 1].firstCell) {
        ++row;
    }
    return row;
}

std::int16_t firstCellOfRow(std::int16_t cell) {
    return kBoardRows[rowOfCell(cell)].firstCell;
}

std::int16_t lastCellOfRow(std::int16_t cell) {
    const BoardRowInfo& row = kBoardRows[rowOfCell(cell)];
    return static_cast<std::int16_t>(row.firstCell + row.cellCount - 1);
}

std::string lostCharacters(const Board& before, const Board& after) {
    std::array<int, 256> held{};
    for (const char c : boardtext::joinedText(after)) {
        ++held[static_cast<unsigned char>(c)];
    }
    std::string lost;
    for (const char c : boardtext::joinedText(before)) {
        // A multiset difference: each non-space byte of before uses up one matching byte of after,
        // so before "AAB" and after "AB" lose "A".
        if (c != ' ' && held[static_cast<unsigned char>(c)]-- <= 0) {
            lost += c;
        }
    }
    return lost;
}

Board Board::blank() {
    Board board;
    board.cells.fill(" ");
    return board;
}

namespace {

constexpr std::array<FixedText<15> PuzzleRecord::*, 4> kStoredRows{&PuzzleRecord::Row1, &PuzzleRecord::Row2,
                                                                   &PuzzleRecord::Row3, &PuzzleRecord::Row4};

} // namespace

void storeBoard(const Board& board, PuzzleRecord& record) {
    // The cells joined, each short row framed by its end markers: "*", cells 0-11, "*", cells 12-39,
    // "*", cells 40-51, "*" when every cell holds one character.
    std::string marked;
    for (const BoardRowInfo& row : kBoardRows) {
        const std::string markers(shownOffset(row), '*');
        marked += markers;
        marked += boardtext::joinedText(board, static_cast<std::size_t>(row.firstCell),
                                        static_cast<std::size_t>(row.cellCount));
        marked += markers;
    }
    // Cut at fixed places, so a cell with no character or several moves the characters after it; the
    // last row is cut from the end.
    const std::string_view text = marked;
    // Row 4 is taken from the end, so it keeps the board's last characters even when earlier cells
    // shifted the text.
    for (std::size_t r = 0; r < kStoredRows.size(); ++r) {
        const std::string_view stored =
            r + 1 < kStoredRows.size()
                ? boardtext::mid(text, 1 + r * kStoredRowWidth, kStoredRowWidth)
                : text.substr(text.size() > kStoredRowWidth ? text.size() - kStoredRowWidth : 0);
        record.*kStoredRows[r] = cp1252::toLower(stored);
    }
    record.Category = trimSpaces(board.category);
}

std::array<std::string, 4> shownRows(const PuzzleRecord& record) {
    const auto texts = shownRowTexts(record);
    return {cp1252::toUpper(texts[0]), cp1252::toUpper(texts[1]), cp1252::toUpper(texts[2]),
            cp1252::toUpper(texts[3])};
}

Board boardFromRecord(const PuzzleRecord& record) {
    Board board;
    // The category is trimmed in both directions, and each byte of a shown row fills one cell from
    // the row's first cell.
    board.category = trimSpaces(record.Category.view());
    const auto rows = shownRows(record);
    for (std::size_t r = 0; r < rows.size(); ++r) {
        for (std::size_t k = 0; k < rows[r].size(); ++k) {
            board.cells[static_cast<std::size_t>(kBoardRows[r].firstCell) + k] = rows[r].substr(k, 1);
        }
    }
    return board;
}

} // namespace quorbix
