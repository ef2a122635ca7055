/*
 * Checks layoutPhrase, which turns free text into a board or into a PhraseLayoutError saying why
 * it cannot. Successful cases fix how words are upper-cased, split into the fewest balanced lines,
 * given rows and centred. Failing cases fix each message, including the 1-based position of a
 * character that cannot be placed, counted in the raw phrase.
 */
#include "board/BoardLayout.h"
#include "BoardRows.h"

#include <gtest/gtest.h>

#include <vector>

using namespace quorbix;
using namespace quorbix::testing;

TEST(layoutPhrase, LaysThePhraseOutInTheFewestBalancedLines) {
    const std::string blank12(12, ' ');
    const std::string blank14(14, ' ');
    struct Case {
        const char* name;
        std::string phrase;
        Rows expected;
    };
    // One line goes to row 2, and two lines go to rows 2 and 3. Three lines go to rows 1 to 3,
    // unless the first exceeds 12 cells, and four fill every row. "A bird in the hand" splits 9
    // and 8 rather than 13 and 4, and HELLO in 14 cells has 4 spaces before and 5 after.
    const std::vector<Case> cases = {
        {"one word goes to row 2", "hello", {blank12, "    HELLO     ", blank14, blank12}},
        {"lower case, folded spaces", "  hello    there  ", {blank12, " HELLO THERE  ", blank14, blank12}},
        {"a word of 14 fills row 2", "constellations", {blank12, "CONSTELLATIONS", blank14, blank12}},
        {"two lines balanced, not filled greedily",
         "A bird in the hand",
         {blank12, "  A BIRD IN   ", "   THE HAND   ", blank12}},
        {"punctuation", "What's up, doc?", {blank12, "    WHAT'S    ", "   UP, DOC?   ", blank12}},
        {"three lines to rows 1 to 3",
         "A stitch in time saves nine",
         {"  A STITCH  ", "   IN TIME    ", "  SAVES NINE  ", blank12}},
        {"three lines to rows 2 to 4 when the first is too long for row 1",
         "International space station crew",
         {blank12, "INTERNATIONAL ", "    SPACE     ", "STATION CREW"}},
        {"four lines",
         "The quick brown fox jumps over the lazy dog",
         {" THE QUICK  ", "  BROWN FOX   ", "  JUMPS OVER  ", "THE LAZY DOG"}},
    };
    for (const Case& c : cases) {
        const auto result = layoutPhrase(c.phrase);
        // The message is built only when the assertion fails, so std::get of the error runs only
        // when the result really holds one.
        ASSERT_TRUE(std::holds_alternative<Board>(result))
            << c.name << ": " << std::get<PhraseLayoutError>(result).message;
        const Board& board = std::get<Board>(result);
        EXPECT_EQ(RowsOf(board), c.expected) << c.name;
        EXPECT_EQ(board.category, "") << c.name;
    }
}

TEST(layoutPhrase, ExplainsWhatCannotBePlaced) {
    std::string manyWords = "a";
    for (int i = 0; i < 5000; ++i) {
        manyWords += " a";
    }
    struct Case {
        std::string phrase;
        std::string message;
    };
    // Characters are checked before word length: "extraordinarily 5" reports the 5, not the
    // 15-letter word. A tab is reported by its code. Three 13-letter words cannot fit, because the
    // first is too long for row 1 and the third too long for row 4.
    const std::vector<Case> cases = {
        {"Take 5 now", "The character \"5\" at position 6 cannot be placed on the board."},
        {"   hi 2u", "The character \"2\" at position 7 cannot be placed on the board."},
        {"caf\xE9", "The character \"\xE9\" at position 4 cannot be placed on the board."},
        {"A\tB", "The character with code 9 at position 2 cannot be placed on the board."},
        {"extraordinarily 5", "The character \"5\" at position 17 cannot be placed on the board."},
        {"", "The phrase is empty."},
        {"    ", "The phrase is empty."},
        {"an extraordinarily long word",
         "The word \"EXTRAORDINARILY\" is longer than the 14 cells of a row."},
        {"international international international", "The phrase does not fit on the board."},
        {"international international international international", "The phrase does not fit on the board."},
        {"The quick brown fox jumps over the lazy dog and the cat", "The phrase does not fit on the board."},
        {manyWords, "The phrase does not fit on the board."},
    };
    for (const Case& c : cases) {
        const auto result = layoutPhrase(c.phrase);
        ASSERT_TRUE(std::holds_alternative<PhraseLayoutError>(result)) << c.phrase;
        EXPECT_EQ(std::get<PhraseLayoutError>(result).message, c.message) << c.phrase;
    }
}
