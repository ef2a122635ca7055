/*
 * Builds new puzzle orders as lists of puzzle numbers, one per place from 1 on, without touching
 * the database. The moving functions work only from the count and the selected numbers. The
 * sorting ones compute one text key per puzzle through sortedBy, then stable-sort the current
 * order, so ties keep their present order.
 */
#include "board/PuzzleOrder.h"

#include "board/BoardLayout.h"
#include "text/Windows1252.h"

#include <algorithm>
#include <numeric>
#include <string>

namespace quorbix {
namespace {

// A linear search per call, so the moving functions cost about the selection size times the count.
bool isSelected(std::span<const std::int16_t> selected, std::int16_t number) {
    return std::find(selected.begin(), selected.end(), number) != selected.end();
}

template <typename Key> PuzzleOrder sortedBy(const PuzzleDatabase& database, Key key) {
    const std::int16_t count = database.puzzleCount();
    // Slot 0 stays empty so that a puzzle number indexes its key directly.
    std::vector<std::string> keys(static_cast<std::size_t>(count) + 1);
    for (std::int16_t number = 1; number <= count; ++number) {
        keys[static_cast<std::size_t>(number)] = key(database.Puzzles(number));
    }
    PuzzleOrder order = currentOrder(count);
    std::stable_sort(order.begin(), order.end(), [&keys](std::int16_t a, std::int16_t b) {
        return keys[static_cast<std::size_t>(a)] < keys[static_cast<std::size_t>(b)];
    });
    return order;
}

} // namespace

PuzzleOrder currentOrder(std::int16_t count) {
    // A zero or negative count gives an empty order.
    PuzzleOrder order(static_cast<std::size_t>(std::max<std::int16_t>(count, 0)));
    std::iota(order.begin(), order.end(), std::int16_t{1});
    return order;
}

PuzzleOrder orderMovingTo(std::int16_t count, std::span<const std::int16_t> selected, std::int16_t before) {
    PuzzleOrder moved;
    PuzzleOrder others;
    std::int16_t othersBefore = 0; // the unselected puzzles that stay in front of the moved block
    for (std::int16_t number = 1; number <= count; ++number) {
        if (isSelected(selected, number)) {
            moved.push_back(number);
        } else {
            others.push_back(number);
            // For example, with count 5, selected {2, 4} and before 4, others is 1, 3, 5 with
            // othersBefore 2. Inserting at index 2 gives 1, 3, 2, 4, 5.
            othersBefore = static_cast<std::int16_t>(othersBefore + (number < before ? 1 : 0));
        }
    }
    others.insert(others.begin() + othersBefore, moved.begin(), moved.end());
    return others;
}

PuzzleOrder orderMovingBy(std::int16_t count, std::span<const std::int16_t> selected, int step) {
    PuzzleOrder order = currentOrder(count);
    if (step < 0) {
        // Each selected puzzle trades places with an unselected one just before it.
        for (std::size_t i = 1; i < order.size(); ++i) {
            if (isSelected(selected, order[i]) && !isSelected(selected, order[i - 1])) {
                std::swap(order[i], order[i - 1]);
            }
        }
    } else if (step > 0) {
        // Walking back from the end mirrors the earlier pass, so a selected block slides one place
        // later. A block already at the end finds no unselected neighbour and stays.
        for (std::size_t i = order.size(); i-- > 1;) {
            if (isSelected(selected, order[i - 1]) && !isSelected(selected, order[i])) {
                std::swap(order[i], order[i - 1]);
            }
        }
    }
    return order;
}

PuzzleOrder orderByCategory(const PuzzleDatabase& database) {
    return sortedBy(database, [](const PuzzleRecord& puzzle) {
        return cp1252::toUpper(trimSpaces(puzzle.Category.view()));
    });
}

PuzzleOrder orderByPhrase(const PuzzleDatabase& database) {
    return sortedBy(database, [](const PuzzleRecord& puzzle) { return recordPhrase(puzzle); });
}

} // namespace quorbix
