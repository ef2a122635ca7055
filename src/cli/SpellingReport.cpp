/*
 * Chooses a dictionary from --dictionary, loads a SpellChecker from it, and adds a personal word
 * list; SpellingReport then writes one line per misspelled word. Suggestions are asked of the
 * checker only once for each distinct word, and cached in the report.
 */
#include "cli/SpellingReport.h"

#include "cli/CommandIo.h"
#include "spelling/PersonalWordList.h"
#include "text/Windows1252.h"

#include <algorithm>
#include <ostream>

namespace quorbix::cli {
namespace {

std::variant<spelling::DictionaryFile, std::string> chosenDictionary(const std::string& wanted) {
    const auto folders = spelling::systemDictionaryFolders();
    // A value containing '/' is taken as a file path, with no search: either the .aff or the .dic
    // file may be named, and its stem becomes the language, so "dicts/fr_FR.dic" gives
    // "dicts/fr_FR.aff" with language "fr_FR".
    if (wanted.find('/') != std::string::npos) {
        std::filesystem::path affix(wanted);
        affix.replace_extension(".aff");
        return spelling::DictionaryFile{affix.stem().string(), affix};
    }
    const auto installed = spelling::findDictionaries(folders);
    if (installed.empty()) {
        return spelling::noDictionaryReason(folders);
    }
    // No --dictionary: the default among the installed dictionaries.
    if (wanted.empty()) {
        return spelling::defaultDictionary(installed);
    }
    const auto found =
        std::find_if(installed.begin(), installed.end(),
                     [&](const spelling::DictionaryFile& file) { return file.language == wanted; });
    if (found == installed.end()) {
        // The installed languages are listed, comma-separated, in the order they were found.
        std::string languages;
        for (const auto& file : installed) {
            languages += (languages.empty() ? "" : ", ") + file.language;
        }
        return "There is no " + wanted + " dictionary; the installed ones are " + languages + ".";
    }
    return *found;
}

} // namespace

std::variant<spelling::SpellChecker, std::string> loadSpellChecker(const CheckOptions& options) {
    const auto dictionary = chosenDictionary(options.dictionary);
    if (const auto* reason = std::get_if<std::string>(&dictionary)) {
        return *reason;
    }
    auto loaded = spelling::SpellChecker::load(std::get<spelling::DictionaryFile>(dictionary));
    auto* checker = std::get_if<spelling::SpellChecker>(&loaded);
    // A load that failed is returned as it is, passing its reason on.
    if (checker == nullptr) {
        return loaded;
    }
    const bool given = !options.words.empty();
    auto words = spelling::loadPersonalWords(given ? std::filesystem::path(options.words)
                                                   : spelling::personalWordListPath());
    if (const auto* refused = std::get_if<spelling::WordListRefused>(&words)) {
        // The editor's list is missing until its first word is added; a list that was named must be there.
        if (given || !refused->missing) {
            return refused->message;
        }
        return loaded;
    }
    // The words go into the checker held inside loaded, which is then returned.
    checker->acceptWords(std::get<std::vector<std::string>>(words));
    return loaded;
}

void SpellingReport::write(const std::vector<spelling::PuzzleMisspellings>& found, std::ostream& out) {
    for (const auto& puzzle : found) {
        for (const std::string& word : puzzle.words) {
            // The map is keyed by the word's bytes; an empty suggestion text is kept too, so a
            // word without suggestions is not asked about again.
            auto [place, isNew] = m_suggestionsOf.try_emplace(word);
            if (isNew) {
                for (const std::string& suggestion : m_checker.suggestions(word)) {
                    // Suggestions are converted to UTF-8 and joined with ", ".
                    place->second += (place->second.empty() ? "" : ", ") + cp1252::bytesToUtf8(suggestion);
                }
            }
            out << "Puzzle " << puzzle.puzzle << ": " << cp1252::escapeControls(cp1252::bytesToUtf8(word))
                << " is misspelled ("
                << (place->second.empty() ? "no suggestions" : "suggestions: " + cp1252::escapeControls(place->second))
                << ").\n";
        }
    }
}

} // namespace quorbix::cli
