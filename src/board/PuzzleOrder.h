#pragma once
// New orders of a database's puzzles, for the author who groups a pack by category, moves the hard
// ones to the end or moves a few to another place. An order lists, for each place from 1 on, the
// number of the puzzle that goes there.

#include "database/PuzzleDatabase.h"

#include <cstdint>
#include <span>
#include <vector>

namespace quorbix {

using PuzzleOrder = std::vector<std::int16_t>;

// The puzzles as they stand: 1, 2, ... count.
PuzzleOrder currentOrder(std::int16_t count);

// The selected puzzles (numbers, any order) moved together, in their order, to stand before puzzle
// `before` of the current order (count + 1: at the end); the others keep theirs.
PuzzleOrder orderMovingTo(std::int16_t count, std::span<const std::int16_t> selected, std::int16_t before);
// The selected puzzles moved one place earlier (-1) or later (+1) each, as a block would move past its
// neighbour; a block at the edge stays.
PuzzleOrder orderMovingBy(std::int16_t count, std::span<const std::int16_t> selected, int step);

// Sorted by category or by phrase (as the board shows them, upper case), ties in their present order.
PuzzleOrder orderByCategory(const PuzzleDatabase& database);
PuzzleOrder orderByPhrase(const PuzzleDatabase& database);

} // namespace quorbix
