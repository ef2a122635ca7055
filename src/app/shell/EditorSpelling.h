#pragma once
// The editor's spelling: the dictionary chosen under Edit > Spelling Language (remembered between
// runs), the author's personal word list shared with quorbix-pdb, and the words ignored in each
// database for this run. With no dictionary installed every word passes.
//
// Nothing is looked for or read while the editor starts: the dictionaries are found and the word list
// read when a word is first checked, and the dictionary, which takes a tenth of a second, is read on a
// thread of its own. Until it is, every word passes; changed() tells when the verdicts come.

#include "database/PuzzleDatabase.h"
#include "spelling/SpellChecker.h"

#include <QObject>
#include <QString>

#include <cstdint>
#include <filesystem>
#include <future>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace quorbix {

class EditorSettings;

// Where spelling finds what it reads and writes; tests point these at folders of their own.
struct SpellingPlaces {
    std::vector<std::filesystem::path> dictionaryFolders;
    std::filesystem::path personalWordList;

    // The system's dictionary folders and the user's data.
    static SpellingPlaces forUser();
};

class EditorSpelling : public QObject {
    Q_OBJECT

public:
    // The chosen language is remembered in `settings`.
    EditorSpelling(SpellingPlaces places, EditorSettings& settings, QObject* parent = nullptr);
    ~EditorSpelling() override;

    // Starts over with other places: the dictionaries found there, the remembered choice, their word list.
    void usePlaces(SpellingPlaces places);

    // The dictionaries installed now; looks again each time, so one installed meanwhile shows up.
    std::vector<spelling::DictionaryFile> installed() const;
    // The language in use, empty while none is installed.
    const std::string& language() const;
    // Uses and remembers the language, if it is installed.
    void chooseLanguage(const std::string& language);
    // Why nothing can be chosen: no dictionary in the folders searched.
    QString noDictionaryReason() const;
    // Why the personal word list was not read, if it was there and was refused; spelling goes on
    // without it.
    const QString& wordListProblem() const;

    // Whether the dictionary gives its verdicts yet (or there is none to read); it starts being read
    // when a word is first checked.
    bool hasVerdicts() const;
    // Waits until it does, for output that must name every misspelled word, such as a proof sheet.
    void waitForVerdicts() const;

    // Whether the word passes in the database at `databasePath`; true while the dictionary is read.
    bool accepts(std::string_view word, const std::string& databasePath) const;
    std::vector<std::string> suggestions(std::string_view word) const;
    // The puzzle's words that do not pass in that database, in phrase order, each once.
    std::vector<std::string> misspelledWords(const PuzzleRecord& puzzle,
                                             const std::string& databasePath) const;

    // Adds the word to the personal word list; false with the reason when the file cannot be written.
    bool addToDictionary(std::string_view word, std::string& error);
    // The personal word list as its file holds it now (Windows-1252 bytes, in the file's order).
    std::vector<std::string> personalWords() const;
    // Takes the word out of the personal word list, whatever its case; false with the reason when
    // the file cannot be written, the list then unchanged.
    bool removeFromDictionary(std::string_view word, std::string& error);
    // Lets the word pass in that database until the program ends.
    void ignoreInDatabase(std::string_view word, const std::string& databasePath);

signals:
    // The verdict on some word may have changed.
    void changed();

private:
    // The dictionaries installed and the one in use, found when first needed.
    void choose() const;
    void readPersonalWords() const;
    // The dictionary's checker, or null while it is read: the reading starts on another thread, and
    // changed() follows when it is done.
    const spelling::SpellChecker* checker() const;
    void startReading() const;
    // Forgets the dictionary in use: a reading started before is not used.
    void startAfresh();

    SpellingPlaces m_places;
    EditorSettings& m_settings;
    mutable bool m_chosen = false;
    mutable std::string m_language;
    mutable spelling::DictionaryFile m_dictionary;
    mutable std::shared_ptr<const spelling::SpellChecker> m_checker;
    mutable std::future<void> m_reading; // the dictionary being read; waited for before the end
    std::uint64_t m_generation = 0;      // which choice of dictionary a reading belongs to
    mutable bool m_personalRead = false;
    mutable std::set<std::string, std::less<>> m_personal; // upper case
    mutable QString m_wordListProblem;
    std::map<std::string, std::set<std::string, std::less<>>> m_ignored; // by database path, upper case
};

} // namespace quorbix
