#pragma once
// Checks words against one of the system's Hunspell dictionaries, through Nuspell, and against the
// words the author has accepted. Words are Windows-1252 bytes in any case.

#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace quorbix::spelling {

struct DictionaryFile {
    std::string language;        // the file's name without extension, e.g. en_US
    std::filesystem::path affix; // the .aff file; its .dic file lies beside it
    bool operator==(const DictionaryFile&) const = default;
};

// The folders where the system keeps dictionaries, as Nuspell searches them ($DICPATH first).
std::vector<std::filesystem::path> systemDictionaryFolders();
// The dictionaries in those folders, by language; where two folders hold one language, the first wins.
std::vector<DictionaryFile> findDictionaries(const std::vector<std::filesystem::path>& folders);
// The dictionary used until the author chooses one: en_US where it is installed, else the first.
// `installed` is not empty.
DictionaryFile defaultDictionary(const std::vector<DictionaryFile>& installed);
// Says why there is nothing to choose from, naming the folders searched.
std::string noDictionaryReason(const std::vector<std::filesystem::path>& folders);

class SpellChecker {
public:
    // A checker without a dictionary: it accepts every word and suggests nothing.
    SpellChecker();
    ~SpellChecker();
    SpellChecker(SpellChecker&&) noexcept;
    SpellChecker& operator=(SpellChecker&&) noexcept;

    // The checker of one dictionary, or the reason it cannot be read.
    static std::variant<SpellChecker, std::string> load(const DictionaryFile& file);

    bool hasDictionary() const { return m_dictionary != nullptr; }
    const std::string& language() const { return m_language; }

    // True when the dictionary takes the word's lower-case or capitalised form, or the author accepted it.
    bool accepts(std::string_view word) const;
    // The dictionary's proposals, in upper case, leaving out any the board cannot show.
    std::vector<std::string> suggestions(std::string_view word) const;

    // Words taken as correct whatever the dictionary says, in any case.
    void acceptWords(const std::vector<std::string>& words);
    void acceptWord(std::string_view word);

private:
    struct NuspellDictionary;
    std::unique_ptr<NuspellDictionary> m_dictionary;
    std::string m_language;
    std::set<std::string, std::less<>> m_accepted; // upper case
};

} // namespace quorbix::spelling
