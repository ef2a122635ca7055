#include "board/BoardModel.h"

#include "board/BoardText.h"
#include "text/Windows1252.h"

namespace quorbix {

std::int16_t rowOfCell(std::int16_t cell) {
    std::int16_t row = 0;
    while (row < 3 && cell >= kBoardRows[row + 1].firstCell) {
        ++row;
    }
    return row;
}

std::int16_t lastCellOfRow(std::int16_t cell) {
    const BoardRowInfo& row = kBoardRows[rowOfCell(cell)];
    return static_cast<std::int16_t>(row.firstCell + row.cellCount - 1);
}

Board Board::blank() {
    Board board;
    board.cells.fill(" ");
    return board;
}

void storeBoard(const Board& board, PuzzleRecord& record) {
    std::string marked = "*";
    for (std::int16_t cell = 0; cell < kCellCount; ++cell) {
        if (cell == kBoardRows[1].firstCell || cell == kBoardRows[3].firstCell) {
            marked += '*';
        }
        marked += board.cells[cell];
    }
    marked += '*';

    using boardtext::mid;
    const std::string_view text = marked;
    const std::string_view lastRow = text.substr(text.size() > 14 ? text.size() - 14 : 0);
    record.Category = trimSpaces(board.category);
    record.Row1 = cp1252::toLower(mid(text, 1, 14));
    record.Row2 = cp1252::toLower(mid(text, 15, 14));
    record.Row3 = cp1252::toLower(mid(text, 29, 14));
    record.Row4 = cp1252::toLower(lastRow);
}

std::array<std::string, 4> shownRows(const PuzzleRecord& record) {
    // The short rows' end markers (characters 1 and 14) and every row's 15th character stay hidden.
    return {
        cp1252::toUpper(record.Row1.view().substr(1, 12)),
        cp1252::toUpper(record.Row2.view().substr(0, 14)),
        cp1252::toUpper(record.Row3.view().substr(0, 14)),
        cp1252::toUpper(record.Row4.view().substr(1, 12)),
    };
}

Board boardFromRecord(const PuzzleRecord& record) {
    Board board;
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
