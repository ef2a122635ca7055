#pragma once
// Boards written as their four rows, one character a cell, so that a test reads like the board.

#include "board/BoardModel.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>

namespace quorbix::testing {

using Rows = std::array<std::string, 4>;

inline Board BoardOfRows(const Rows& rows, std::string category = {}) {
    Board board = Board::blank();
    board.category = std::move(category);
    for (std::size_t r = 0; r < rows.size(); ++r) {
        EXPECT_EQ(rows[r].size(), static_cast<std::size_t>(kBoardRows[r].cellCount)) << "row " << r + 1;
        for (std::size_t k = 0; k < rows[r].size() && k < static_cast<std::size_t>(kBoardRows[r].cellCount);
             ++k) {
            board.cells[static_cast<std::size_t>(kBoardRows[r].firstCell) + k] = rows[r].substr(k, 1);
        }
    }
    return board;
}

// Each row as its cells' texts in turn; cells holding other than one character are bracketed, so
// that "[]" is an empty cell and "[XY]" a cell of two.
inline Rows RowsOf(const Board& board) {
    Rows rows;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        for (std::int16_t k = 0; k < kBoardRows[r].cellCount; ++k) {
            const std::string& cell = board.cells[static_cast<std::size_t>(kBoardRows[r].firstCell + k)];
            rows[r] += cell.size() == 1 ? cell : "[" + cell + "]";
        }
    }
    return rows;
}

inline const Rows kBlankRows{std::string(12, ' '), std::string(14, ' '), std::string(14, ' '),
                             std::string(12, ' ')};

// 52 cells with no two alike in a row, to see where each one goes.
inline const Rows kDistinctRows{"ABCDEFGHIJKL", "MNOPQRSTUVWXYZ", "0123456789+-*/", "abcdefghijkl"};

} // namespace quorbix::testing
