#pragma once
// The spelling of a whole database: the words of each puzzle that the checker does not accept.

#include "board/PuzzleProblems.h"
#include "database/PuzzleDatabase.h"
#include "spelling/SpellChecker.h"

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quorbix::spelling {

// The puzzle's misspelled words in the order of its phrase, each once.
std::vector<std::string> misspelledWords(const PuzzleRecord& record, const SpellChecker& checker);
// The same with a verdict of the caller's, such as one that knows words ignored for a while.
std::vector<std::string> misspelledWords(const PuzzleRecord& record,
                                         const std::function<bool(std::string_view)>& accepts);

struct PuzzleMisspellings {
    std::int16_t puzzle;
    std::vector<std::string> words;
};
// Only the puzzles with a misspelled word, by number.
std::vector<PuzzleMisspellings> checkSpelling(const PuzzleDatabase& database, const SpellChecker& checker);
// The same for puzzles in order, the first being puzzle 1.
std::vector<PuzzleMisspellings> checkSpelling(std::span<const PuzzleRecord> puzzles,
                                              const SpellChecker& checker);

// "spelling: QUIK, BROWNN", as a puzzle's problem is named.
std::string spellingProblem(const std::vector<std::string>& words);
// All of a puzzle's problems in words, its misspelled words last: "no category, spelling: QUIK";
// "" when there are none.
std::string problemWordsWithSpelling(const PuzzleProblems& problems,
                                     const std::vector<std::string>& misspelled);

} // namespace quorbix::spelling
