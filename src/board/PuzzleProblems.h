#pragma once
// What is wrong with the puzzles of a database, found in one place for the editor's puzzle list and for
// quorbix-pdb check: blank puzzles and missing categories (as the save warning counts them), phrases that
// an earlier puzzle already has, and characters that the editor's keys cannot put there (BoardKeys.h
// has the rule for a cell and for the category).
//
// A new kind of problem is one more member of PuzzleProblems, its words in problemWords and its count in
// ProblemCounts and summaryLine.

#include "board/PhraseIndex.h"
#include "database/PuzzleDatabase.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quorbix {

struct PuzzleProblems {
    bool blank = false;
    bool noCategory = false;
    std::int16_t sameAs = 0; // the first earlier puzzle with the same phrase; 0 for none
    // Each character of the board that no key types, or of the category that the category box does
    // not hold, once, in the order met, as Windows-1252 bytes: a row's as the board shows it (upper
    // case), the category's as it stands.
    std::string untypeable;

    bool operator==(const PuzzleProblems&) const = default;
};

struct ProblemCounts {
    int puzzles = 0;
    int blank = 0;
    int noCategory = 0;
    int repeatedPhrases = 0; // phrases that more than one puzzle has
    int repeats = 0;         // puzzles whose phrase an earlier puzzle has
    int untypeable = 0;      // puzzles holding a character the keys cannot type

    bool operator==(const ProblemCounts&) const = default;
};

struct FoundProblems {
    std::vector<PuzzleProblems> puzzles; // puzzles[0] is puzzle 1
    ProblemCounts counts;
};

// Puzzles 1 to the puzzle count of the database.
FoundProblems findProblems(const PuzzleDatabase& database);
// The puzzles in order, the first being puzzle 1.
FoundProblems findProblems(std::span<const PuzzleRecord> puzzles);
// The same, leaving each puzzle's phrase key in `keys` (keys[0] for puzzle 1) for a PhraseIndex of
// several databases, so that the keys are made once.
FoundProblems findProblems(std::span<const PuzzleRecord> puzzles, std::vector<PhraseKey>& keys);

// The problems in words, for example "no category, the same phrase as puzzle 3"; "" when there are none.
std::string problemWords(const PuzzleProblems& problems);
// The characters of PuzzleProblems::untypeable in words (bytes): "characters the keys cannot type: 1 0".
std::string untypeableWords(std::string_view untypeable);
// For example "254 puzzles: 3 blank, 2 without a category, 1 phrase used twice", then `moreParts`,
// the counts of problems found beyond the database ("4 misspelled").
std::string summaryLine(const ProblemCounts& counts, const std::vector<std::string>& moreParts = {});

} // namespace quorbix
