/*
 * Finds a puzzle's misspelled words, or those of every puzzle in a database, and words them as a
 * problem for the proof sheet. The checker can be a SpellChecker or any function that gives a
 * verdict on a word.
 */
#include "spelling/DatabaseSpelling.h"

#include "spelling/PhraseWords.h"

#include <algorithm>

namespace quorbix::spelling {

std::vector<std::string> misspelledWords(const PuzzleRecord& record, const SpellChecker& checker) {
    return misspelledWords(record, [&checker](std::string_view word) { return checker.accepts(word); });
}

std::vector<std::string> misspelledWords(const PuzzleRecord& record,
                                         const std::function<bool(std::string_view)>& accepts) {
    std::vector<std::string> misspelled;
    for (std::string& word : recordWords(record)) {
        // The linear search keeps the order in which words are first seen and drops repeats by
        // exact bytes: "QUIK QUIK" gives one "QUIK".
        if (!accepts(word) && std::find(misspelled.begin(), misspelled.end(), word) == misspelled.end()) {
            misspelled.push_back(std::move(word));
        }
    }
    return misspelled;
}

std::vector<PuzzleMisspellings> checkSpelling(const PuzzleDatabase& database, const SpellChecker& checker) {
    // The store's slots are one array: puzzles 1 to the count lie one after another.
    const auto count = static_cast<std::size_t>(std::max<std::int16_t>(database.puzzleCount(), 0));
    // With no puzzles, no span is taken from Puzzles(1).
    return checkSpelling(count == 0 ? std::span<const PuzzleRecord>{}
                                    : std::span<const PuzzleRecord>(&database.Puzzles(1), count),
                         checker);
}

std::vector<PuzzleMisspellings> checkSpelling(std::span<const PuzzleRecord> puzzles,
                                              const SpellChecker& checker) {
    std::vector<PuzzleMisspellings> found;
    for (std::size_t i = 0; i < puzzles.size(); ++i) {
        auto words = misspelledWords(puzzles[i], checker);
        if (!words.empty()) {
            // Numbered from 1: the third record is puzzle 3.
            found.push_back({static_cast<std::int16_t>(i + 1), std::move(words)});
        }
    }
    return found;
}

std::string spellingProblem(const std::vector<std::string>& words) {
    std::string text = "spelling:";
    for (std::size_t i = 0; i < words.size(); ++i) {
        // An empty list gives "spelling:" alone, which problemWordsWithSpelling avoids by adding
        // it only when there are words.
        text += (i == 0 ? " " : ", ") + words[i];
    }
    return text;
}

std::string problemWordsWithSpelling(const PuzzleProblems& problems,
                                     const std::vector<std::string>& misspelled) {
    std::string words = problemWords(problems);
    if (!misspelled.empty()) {
        // A comma only when problems come before it.
        words += (words.empty() ? "" : ", ") + spellingProblem(misspelled);
    }
    return words;
}

} // namespace quorbix::spelling
