#pragma once
// Small databases with each kind of problem and what is wrong with each of their puzzles: the board
// room's tests find the problems in memory, the CLI's tests check the same databases as files, so that
// the editor's list and quorbix-pdb check are held to one table.

#include "PdbFixture.h"
#include "board/PuzzleProblems.h"

#include <ostream>
#include <string>
#include <vector>

namespace quorbix::testing {

struct ProblemCase {
    const char* name;
    std::vector<FixturePuzzle> puzzles; // rows as stored, then the category
    std::vector<PuzzleProblems> problems;
    std::string summary;
};

inline void PrintTo(const ProblemCase& c, std::ostream* os) {
    *os << c.name;
}

inline const FixturePuzzle kBlankFixture{};

// clang-format off
inline const std::vector<ProblemCase> kProblemCases = {
    // Words that meet at the end of a row stay apart: GOOD BYE is not GOODBYE.
    {"Clean",
     {{"*hello world *", "              ", "              ", "*            *", "Greeting"},
      {"*            *", "   so long    ", "              ", "*            *", "Farewell"},
      {"*            *", "          good", "bye           ", "*            *", "Farewell"},
      {"*            *", "       goodbye", "              ", "*            *", "Farewell"}},
     {{}, {}, {}, {}},
     "4 puzzles: no problems"},
    // A puzzle counts as blank exactly as the save warning counts it: the short rows' end markers
    // included, whatever stands in a row's hidden 15th character.
    {"BlankAndNoCategory",
     {kBlankFixture,
      {"*            *", "  nameless    ", "              ", "*            *", "   "},
      {"*            *X", "              X", "              ", "*            *", "Blank"},
      {"#            *", "              ", "              ", "*            *", "Marker"}},
     {{true, true, 0, ""}, {false, true, 0, ""}, {true, false, 0, ""}, {}},
     "4 puzzles: 2 blank, 2 without a category"},
    // The phrase is the shown words: rows joined, spaces folded, case ignored, hidden characters left out.
    {"PhraseUsedTwiceHoweverLaidOut",
     {{"*            *", "    hello     ", "    WORLD     ", "*            *", "One"},
      {"*   so long  *", "              ", "              ", "*            *", "Two"},
      {"Xhello world X", "              ", "              ", "*            *", "Three"},
      {"*            *", "              ", "so            ", "*    long    *", "Four"}},
     {{}, {}, {false, false, 1, ""}, {false, false, 2, ""}},
     "4 puzzles: 2 phrases used twice"},
    // Every later use names the first puzzle; blank puzzles are never each other's repeats.
    {"PhraseUsedThrice",
     {{"*   the end  *", "              ", "              ", "*            *", "A"},
      kBlankFixture,
      {"*            *", "  the end     ", "              ", "*            *", "B"},
      kBlankFixture,
      {"*            *", "              ", "              ", "*the     end *", "C"}},
     {{}, {true, true, 0, ""}, {false, false, 1, ""}, {true, true, 0, ""}, {false, false, 1, ""}},
     "5 puzzles: 2 blank, 2 without a category, 1 phrase used more than once"},
    // Rows as the board shows them (upper case), each character once: a cell holds only what its keys
    // type. A category holds what its box takes, accented letters, digits and the euro sign pasted in
    // included; only its control characters are out of reach.
    {"CharactersTheKeysCannotType",
     {{"*puzzle 12   *", "  caf\xe9 2      ", "              ", "*            *", "Caf\xe9 \xe9t\xe9"},
      {"*#@!$%^&*()-+*", "=/:;\"',.<>?   ", "abcdefghijklmn", "*opqrstuvwxyz*", "lower & UPPER?"},
      {"*\t           *", "              ", "              ", "*            *", "Tab"},
      {"*            *", "   d\xe9j\xe0 vu    ", "              ", "*            *", "D\xe9j\xe0 Vu"},
      {"*  party     *", "              ", "              ", "*            *", "F\xeate"},
      {"*  soup      *", "              ", "              ", "*            *", "Caf\xe9 Food 2\x80"},
      {"*  bell      *", "              ", "              ", "*            *", "Tab\there\x7f"}},
     {{false, false, 0, "12\xc9"}, {}, {false, false, 0, "\t"}, {false, false, 0, "\xc9\xc0"}, {}, {},
      {false, false, 0, "\t\x7f"}},
     "7 puzzles: 4 with characters the keys cannot type"},
};
// clang-format on

inline PuzzleRecord RecordOf(const FixturePuzzle& puzzle) {
    PuzzleRecord record;
    record.Row1 = puzzle.row1;
    record.Row2 = puzzle.row2;
    record.Row3 = puzzle.row3;
    record.Row4 = puzzle.row4;
    record.Category = puzzle.category;
    return record;
}

} // namespace quorbix::testing
