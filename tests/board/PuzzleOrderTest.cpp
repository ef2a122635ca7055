/*
 * Tests the functions that compute a new order of puzzle numbers. Each returned PuzzleOrder lists
 * the 1-based old numbers in their new sequence. The functions move a selection before a place,
 * step a selection one place, or sort a database stably by category or by phrase. Named builds a
 * small database for the sorting checks: it fills slots 1 to n and sets numRecords to n+1.
 */
#include "board/PuzzleOrder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace quorbix;

namespace {

// Slot i+1 holds pair i, because puzzles are numbered from 1. numRecords is one more than the
// puzzle count, so the count includes one record beyond the puzzles. Each slot is first reset to a
// blank record, so only the category and row 2 carry text.
PuzzleDatabase Named(const std::vector<std::pair<std::string, std::string>>& puzzles) {
    PuzzleDatabase database;
    database.Header.numRecords = static_cast<std::int16_t>(puzzles.size() + 1);
    for (std::size_t i = 0; i < puzzles.size(); ++i) {
        PuzzleRecord& record = database.Puzzles(static_cast<std::int16_t>(i + 1));
        record = blankPuzzleRecord();
        record.Category = puzzles[i].first;
        record.Row2 = puzzles[i].second;
    }
    return database;
}

} // namespace

// before is a 1-based place in the old order, and 6, one past the last of 5, means the end. The
// selection lands in ascending number order, not the order it was given: {4, 2} before 1 gives 2,
// 4, 1, 3, 5. For {1, 5} before 4, the others keep 2, 3, 4, and 1, 5 go in before 4, giving 2, 3,
// 1, 5, 4.
TEST(PuzzleOrder, MovingSelectedPuzzlesToAPlace) {
    struct Case {
        const char* name;
        std::vector<std::int16_t> selected;
        std::int16_t before;
        PuzzleOrder expected;
    };
    const std::vector<Case> cases = {
        {"first to last", {1}, 6, {2, 3, 4, 5, 1}},
        {"last to first", {5}, 1, {5, 1, 2, 3, 4}},
        {"several, kept in their order", {4, 2}, 1, {2, 4, 1, 3, 5}},
        {"several into the middle", {1, 5}, 4, {2, 3, 1, 5, 4}},
        {"before one of themselves", {2, 3}, 3, {1, 2, 3, 4, 5}},
        {"nothing selected", {}, 2, {1, 2, 3, 4, 5}},
    };
    // Every case works on five puzzles.
    for (const Case& c : cases) {
        EXPECT_EQ(orderMovingTo(5, c.selected, c.before), c.expected) << c.name;
    }
}

// A selection moves as one block. A member already at the edge it moves toward stays put while the
// rest still move. For {1, 3} with step -1, puzzle 1 cannot go earlier, and 3 swaps with 2, giving
// 1, 3, 2, 4.
TEST(PuzzleOrder, MovingOnePlaceEarlierOrLater) {
    struct Case {
        const char* name;
        std::vector<std::int16_t> selected;
        int step;
        PuzzleOrder expected;
    };
    const std::vector<Case> cases = {
        {"one earlier", {3}, -1, {1, 3, 2, 4}},
        {"one later", {3}, +1, {1, 2, 4, 3}},
        {"the first stays first", {1}, -1, {1, 2, 3, 4}},
        {"the last stays last", {4}, +1, {1, 2, 3, 4}},
        {"a block earlier", {2, 3}, -1, {2, 3, 1, 4}},
        {"a block later", {2, 3}, +1, {1, 4, 2, 3}},
        {"apart, the one at the edge stays", {1, 3}, -1, {1, 3, 2, 4}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(orderMovingBy(4, c.selected, c.step), c.expected) << c.name;
    }
}

// The category sort treats "animals" (2) and "Animals" (3) as a tie and keeps them in puzzle
// order. " Food" (4) follows them, then "Places" (1), giving 2, 3, 4, 1.
TEST(PuzzleOrder, SortingByCategoryOrPhraseKeepsTiesInTheirOrder) {
    const PuzzleDatabase database =
        Named({{"Places", "zebra crossing"}, {"animals", "apple"}, {"Animals", "mango"}, {" Food", "banana"}});
    // Case and the spaces around a category do not count.
    EXPECT_EQ(orderByCategory(database), (PuzzleOrder{2, 3, 4, 1}));
    // The phrases sort as apple (2), banana (4), mango (3), zebra crossing (1). currentOrder(n) is
    // the unchanged order 1 to n.
    EXPECT_EQ(orderByPhrase(database), (PuzzleOrder{2, 4, 3, 1}));
    EXPECT_EQ(currentOrder(3), (PuzzleOrder{1, 2, 3}));
}
