/*
 * Wraps a Nuspell dictionary behind a pointer to an incomplete type, so the header needs no
 * Nuspell include, and adds a set of words the author has accepted. Words arrive as Windows-1252
 * bytes in any case. Each is lower-cased and converted to UTF-8 before it reaches Nuspell.
 * Suggestions come back through the exact conversion, are upper-cased, and are filtered to what
 * the board can show. The free functions find the installed dictionaries and pick a default to
 * pass to load.
 */
#include "spelling/SpellChecker.h"

#include "board/BoardKeys.h"
#include "text/Windows1252.h"

#include <nuspell/dictionary.hxx>
#include <nuspell/finder.hxx>

#include <algorithm>
#include <map>

namespace quorbix::spelling {

struct SpellChecker::NuspellDictionary {
    nuspell::Dictionary dictionary;
};

namespace {

// The dictionary reads UTF-8, and its apostrophe is the plain one.
std::string dictionaryForm(std::string_view word) {
    std::string bytes(word);
    std::replace(bytes.begin(), bytes.end(), '\x92', '\'');
    return cp1252::bytesToUtf8(bytes);
}

std::string capitalised(std::string_view lower) {
    std::string word(lower);
    if (!word.empty()) {
        word[0] = cp1252::toUpper(word[0]);
    }
    return word;
}

bool showsOnBoard(const std::string& word) {
    return !word.empty() && std::all_of(word.begin(), word.end(), isBoardCharacter);
}

} // namespace

std::vector<std::filesystem::path> systemDictionaryFolders() {
    std::vector<std::filesystem::path> folders;
    nuspell::append_default_dir_paths(folders);
    return folders;
}

std::vector<DictionaryFile> findDictionaries(const std::vector<std::filesystem::path>& folders) {
    std::vector<std::filesystem::path> found;
    nuspell::search_dirs_for_dicts(folders, found);
    std::map<std::string, std::filesystem::path> byLanguage;
    for (const auto& affix : found) {
        // std::map::emplace keeps the first entry for a key, so the file found earliest wins a
        // language; the map also sorts the result by language name.
        byLanguage.emplace(affix.stem().string(), affix);
    }
    std::vector<DictionaryFile> dictionaries;
    for (const auto& [language, affix] : byLanguage) {
        dictionaries.push_back({language, affix});
    }
    return dictionaries;
}

DictionaryFile defaultDictionary(const std::vector<DictionaryFile>& installed) {
    const auto english = std::find_if(installed.begin(), installed.end(),
                                      [](const DictionaryFile& file) { return file.language == "en_US"; });
    // front() needs a non-empty list. With no en_US, the first entry is used, which is the lowest
    // language name when the list comes from findDictionaries.
    return english != installed.end() ? *english : installed.front();
}

std::string noDictionaryReason(const std::vector<std::filesystem::path>& folders) {
    std::string places;
    for (const auto& folder : folders) {
        places += (places.empty() ? "" : ", ") + folder.string();
    }
    return "No spelling dictionary is installed (looked in " + (places.empty() ? "no folder" : places) +
           "); spelling is not checked.";
}

// The special members are defaulted here, where NuspellDictionary is complete, because
// std::unique_ptr's destructor and move assignment need the full type.
SpellChecker::SpellChecker() = default;
SpellChecker::~SpellChecker() = default;
SpellChecker::SpellChecker(SpellChecker&&) noexcept = default;
SpellChecker& SpellChecker::operator=(SpellChecker&&) noexcept = default;

std::variant<SpellChecker, std::string> SpellChecker::load(const DictionaryFile& file) {
    auto loaded = std::make_unique<NuspellDictionary>();
    try {
        loaded->dictionary.load_aff_dic(file.affix);
    } catch (const std::exception& error) {
        return "The dictionary " + file.language + " (" + file.affix.string() +
               ") cannot be read: " + error.what();
    }
    // The checker is built only after load_aff_dic succeeds, so a returned checker always has its
    // dictionary.
    SpellChecker checker;
    checker.m_dictionary = std::move(loaded);
    checker.m_language = file.language;
    return checker;
}

bool SpellChecker::accepts(std::string_view word) const {
    // m_accepted holds upper case, so the word is upper-cased to match however it was typed or
    // accepted.
    if (!m_dictionary || m_accepted.contains(cp1252::toUpper(word))) {
        return true;
    }
    const std::string lower = cp1252::toLower(word);
    const nuspell::Dictionary& dictionary = m_dictionary->dictionary;
    // Lower case is tried first, then capitalised, so PARIS passes against a dictionary that lists
    // only Paris; other mixed-case forms are not tried.
    return dictionary.spell(dictionaryForm(lower)) || dictionary.spell(dictionaryForm(capitalised(lower)));
}

std::vector<std::string> SpellChecker::suggestions(std::string_view word) const {
    std::vector<std::string> offered;
    if (!m_dictionary) {
        return offered;
    }
    std::vector<std::string> proposed;
    m_dictionary->dictionary.suggest(dictionaryForm(cp1252::toLower(word)), proposed);
    for (const std::string& utf8 : proposed) {
        const auto bytes = cp1252::utf8ToBytesExactly(utf8);
        if (const auto* text = std::get_if<std::string>(&bytes)) {
            std::string shown = cp1252::toUpper(*text);
            // Distinct proposals such as paris and Paris collapse to one after upper-casing, so
            // duplicates are dropped in Nuspell's order. A proposal with a character outside the
            // code page, or one the board lacks, is dropped too.
            if (showsOnBoard(shown) && std::find(offered.begin(), offered.end(), shown) == offered.end()) {
                offered.push_back(std::move(shown));
            }
        }
    }
    return offered;
}

void SpellChecker::acceptWords(const std::vector<std::string>& words) {
    for (const std::string& word : words) {
        acceptWord(word);
    }
}

void SpellChecker::acceptWord(std::string_view word) {
    m_accepted.insert(cp1252::toUpper(word));
}

} // namespace quorbix::spelling
