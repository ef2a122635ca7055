#pragma once
// Text helpers shared by the board's routines, which cut rows out of texts at fixed positions.

#include "board/BoardModel.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace quorbix::boardtext {

// Up to `length` characters from the 1-based `position`; empty past the end, shorter near it.
inline std::string_view mid(std::string_view text, std::size_t position, std::size_t length) {
    if (position == 0 || position > text.size()) {
        return {};
    }
    return text.substr(position - 1, length);
}

// The cells' texts one after the other, whatever their lengths.
inline std::string joinedText(const Board& board, std::size_t firstCell = 0,
                              std::size_t cellCount = kCellCount) {
    std::string joined;
    for (std::size_t k = firstCell; k < firstCell + cellCount; ++k) {
        joined += board.cells[k];
    }
    return joined;
}

} // namespace quorbix::boardtext
