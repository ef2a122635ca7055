#pragma once
// The editor's spelling: the dictionary chosen under Edit > Spelling Language (remembered between
// runs), the author's personal word list shared with quorbix-pdb, and the words ignored in each
// database for this run. With no dictionary installed every word passes.

#include "database/PuzzleDatabase.h"
#include "spelling/SpellChecker.h"

#include <QObject>
#include <QString>

#include <filesystem>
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
    const std::string& language() const { return m_language; }
    // Uses and remembers the language, if it is installed.
    void chooseLanguage(const std::string& language);
    // Why nothing can be chosen: no dictionary in the folders searched.
    QString noDictionaryReason() const;
    // Why the personal word list was not read, if it was there and was refused; spelling goes on
    // without it.
    const QString& wordListProblem() const { return m_wordListProblem; }

    // Whether the word passes in the database at `databasePath`.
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
    const spelling::SpellChecker& checker() const;

    SpellingPlaces m_places;
    EditorSettings& m_settings;
    std::string m_language;
    spelling::DictionaryFile m_dictionary;
    // Read when a word is first checked: reading a dictionary takes a tenth of a second.
    mutable std::shared_ptr<const spelling::SpellChecker> m_checker;
    std::set<std::string, std::less<>> m_personal;                       // upper case
    QString m_wordListProblem;
    std::map<std::string, std::set<std::string, std::less<>>> m_ignored; // by database path, upper case
};

} // namespace quorbix
