#pragma once
// The American English dictionary that scripts/install-deps.sh installs (hunspell-en-us): the tests
// of spelling need a real one, and say how to get it rather than pass without it. And words on the
// board as failures show them.

#include "spelling/PhraseWords.h"
#include "spelling/SpellChecker.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <ostream>

namespace quorbix::testing {

inline std::optional<spelling::DictionaryFile> EnglishDictionary() {
    const auto found = spelling::findDictionaries(spelling::systemDictionaryFolders());
    const auto english = std::find_if(found.begin(), found.end(), [](const spelling::DictionaryFile& file) {
        return file.language == "en_US";
    });
    if (english == found.end()) {
        ADD_FAILURE() << "No en_US dictionary: install hunspell-en-us (scripts/install-deps.sh does).";
        return std::nullopt;
    }
    return *english;
}

inline spelling::SpellChecker EnglishChecker() {
    const auto file = EnglishDictionary();
    if (!file) {
        return {};
    }
    auto loaded = spelling::SpellChecker::load(*file);
    if (auto* error = std::get_if<std::string>(&loaded)) {
        ADD_FAILURE() << *error;
        return {};
    }
    return std::get<spelling::SpellChecker>(std::move(loaded));
}

} // namespace quorbix::testing

namespace quorbix::spelling {
// Failures name the word and its cells rather than dumping bytes.
inline void PrintTo(const BoardWord& word, std::ostream* os) {
    *os << word.text << " in cells " << word.firstCell << " to " << word.lastCell;
}
} // namespace quorbix::spelling
