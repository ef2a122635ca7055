#pragma once
// check --spelling: the checker the options ask for, and the lines that name each misspelled word.

#include "cli/Commands.h"
#include "database/PuzzleDatabase.h"
#include "spelling/DatabaseSpelling.h"

#include <iosfwd>
#include <map>
#include <string>
#include <variant>
#include <vector>

namespace quorbix::cli {

// The dictionary --dictionary names (a language of the system's, or the path of a .aff or .dic file),
// else the default one, with the personal word list (--words, else the editor's) accepted; or why
// spelling cannot be checked.
std::variant<spelling::SpellChecker, std::string> loadSpellChecker(const CheckOptions& options);

// Writes "Puzzle N: WORD (suggestions: A, B)" for each misspelled word; suggestions asked once a word.
class SpellingReport {
public:
    explicit SpellingReport(const spelling::SpellChecker& checker) : m_checker(checker) {}
    void write(const std::vector<spelling::PuzzleMisspellings>& found, std::ostream& out);

private:
    const spelling::SpellChecker& m_checker;
    std::map<std::string, std::string> m_suggestionsOf;
};

} // namespace quorbix::cli
