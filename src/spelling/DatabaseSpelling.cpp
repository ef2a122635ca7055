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
        if (!accepts(word) && std::find(misspelled.begin(), misspelled.end(), word) == misspelled.end()) {
            misspelled.push_back(std::move(word));
        }
    }
    return misspelled;
}

std::vector<PuzzleMisspellings> checkSpelling(const PuzzleDatabase& database, const SpellChecker& checker) {
    std::vector<PuzzleMisspellings> found;
    for (std::int16_t i = 1; i <= database.puzzleCount(); ++i) {
        auto words = misspelledWords(database.Puzzles(i), checker);
        if (!words.empty()) {
            found.push_back({i, std::move(words)});
        }
    }
    return found;
}

std::string spellingProblem(const std::vector<std::string>& words) {
    std::string text = "spelling:";
    for (std::size_t i = 0; i < words.size(); ++i) {
        text += (i == 0 ? " " : ", ") + words[i];
    }
    return text;
}

std::string problemWordsWithSpelling(const PuzzleProblems& problems,
                                     const std::vector<std::string>& misspelled) {
    std::string words = problemWords(problems);
    if (!misspelled.empty()) {
        words += (words.empty() ? "" : ", ") + spellingProblem(misspelled);
    }
    return words;
}

} // namespace quorbix::spelling
