#include "spelling/PhraseWords.h"

#include "../board/BoardRows.h"
#include "SpellingSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quorbix::spelling {
namespace {

using quorbix::testing::BoardOfRows;

std::vector<std::string> Words(std::string_view line) {
    std::vector<std::string> words;
    for (const WordSpan& span : wordsOfLine(line)) {
        words.emplace_back(line.substr(span.begin, span.length));
    }
    return words;
}

TEST(PhraseWords, LinesSplitIntoRunsOfLettersKeepingInnerApostrophes) {
    struct Case {
        std::string line;
        std::vector<std::string> words;
    };
    const std::vector<Case> cases = {
        {"THE QUIK BROWN", {"THE", "QUIK", "BROWN"}},
        {"  IT'S O'CLOCK ", {"IT'S", "O'CLOCK"}},
        {"ROCK'N'ROLL", {"ROCK'N'ROLL"}},
        {"'TIS THE DOGS' DAY", {"TIS", "THE", "DOGS", "DAY"}},
        {"CAN''T", {"CAN", "T"}},
        {"IT\x92S", {"IT\x92S"}},
        {"HELLO,WORLD!", {"HELLO", "WORLD"}},
        {"WELL-KNOWN", {"WELL", "KNOWN"}},
        {"R2D2 & C3PO", {"R", "D", "C", "PO"}},
        {"CAF\xC9 STRA\xDF"
         "E",
         {"CAF\xC9", "STRA\xDF"
                     "E"}},
        {"lower Case", {"lower", "Case"}},
        {"", {}},
        {"!?' - '", {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Words(c.line), c.words) << c.line;
    }
}

TEST(PhraseWords, BoardWordsStopAtTheEndOfARowAndRunOnInTheNext) {
    // QUI at the end of row 1 and CK at the start of row 2 are two words, not QUICK.
    const Board board = BoardOfRows({"  THE    QUI", "CK BROWN FOX  ", "              ", " IT'S A DOG "});
    const std::vector<BoardWord> expected = {
        {"THE", 2, 4},   {"QUI", 9, 11},   {"CK", 12, 13}, {"BROWN", 15, 19},
        {"FOX", 21, 23}, {"IT'S", 41, 44}, {"A", 46, 46},  {"DOG", 48, 50},
    };
    EXPECT_EQ(boardWords(board), expected);
}

TEST(PhraseWords, BoardWordsFollowCellsHoldingNoneOrSeveralCharacters) {
    Board board = BoardOfRows({"QUIK        ", "              ", "              ", "            "});
    board.cells[1] = "";      // Q, nothing, I, K: one word QIK over cells 0 to 3
    board.cells[5] = "BROWN"; // a paste: the whole word in one cell
    board.cells[26] = "O'";   // the apostrophe ends the cell and the word: no letter follows it
    board.cells[27] = "";
    const std::vector<BoardWord> expected = {{"QIK", 0, 3}, {"BROWN", 5, 5}, {"O", 26, 26}};
    EXPECT_EQ(boardWords(board), expected);
}

TEST(PhraseWords, RecordWordsAreTheShownRowsWordsInTurn) {
    PuzzleRecord record;
    record.Row1 = "*the quick  b*";
    record.Row2 = "rown fox's    ";
    record.Row3 = "              ";
    record.Row4 = "X  lazy dog  X"; // the end markers are not shown, whatever they hold
    EXPECT_EQ(recordWords(record),
              (std::vector<std::string>{"THE", "QUICK", "B", "ROWN", "FOX'S", "LAZY", "DOG"}));
}

} // namespace
} // namespace quorbix::spelling
