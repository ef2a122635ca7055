#include "app/shell/EditorSpelling.h"

#include "app/shell/EditorSettings.h"
#include "spelling/DatabaseSpelling.h"
#include "spelling/PersonalWordList.h"
#include "text/Windows1252.h"

#include <QFile>
#include <QStandardPaths>

#include <algorithm>

namespace quorbix {
namespace {

// Every window of a run shares a dictionary once read.
std::shared_ptr<const spelling::SpellChecker> sharedChecker(const spelling::DictionaryFile& file) {
    static std::map<std::filesystem::path, std::shared_ptr<const spelling::SpellChecker>> loaded;
    auto& checker = loaded[file.affix];
    if (!checker) {
        auto read = spelling::SpellChecker::load(file);
        // A dictionary that cannot be read leaves spelling off rather than stopping the editor.
        checker = std::make_shared<const spelling::SpellChecker>(
            std::holds_alternative<spelling::SpellChecker>(read)
                ? std::get<spelling::SpellChecker>(std::move(read))
                : spelling::SpellChecker());
    }
    return checker;
}

} // namespace

SpellingPlaces SpellingPlaces::forUser() {
    return {spelling::systemDictionaryFolders(),
            std::filesystem::path(
                QFile::encodeName(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
                    .toStdString()) /
                spelling::kPersonalWordListName};
}

EditorSpelling::EditorSpelling(SpellingPlaces places, EditorSettings& settings, QObject* parent)
    : QObject(parent), m_settings(settings) {
    usePlaces(std::move(places));
}

EditorSpelling::~EditorSpelling() = default;

void EditorSpelling::usePlaces(SpellingPlaces places) {
    m_places = std::move(places);
    m_personal.clear();
    m_wordListProblem.clear();
    auto loaded = spelling::loadPersonalWords(m_places.personalWordList);
    if (const auto* words = std::get_if<std::vector<std::string>>(&loaded)) {
        for (const std::string& word : *words) {
            m_personal.insert(cp1252::toUpper(word));
        }
    } else if (const auto& refused = std::get<spelling::WordListRefused>(loaded); !refused.missing) {
        m_wordListProblem = QString::fromStdString(refused.message);
    }
    m_checker.reset();
    m_language.clear();
    const auto found = installed();
    if (!found.empty()) {
        const std::string remembered = m_settings.spellingLanguage();
        const auto chosen =
            std::find_if(found.begin(), found.end(),
                         [&](const spelling::DictionaryFile& file) { return file.language == remembered; });
        m_dictionary = chosen != found.end() ? *chosen : spelling::defaultDictionary(found);
        m_language = m_dictionary.language;
    }
    emit changed();
}

std::vector<spelling::DictionaryFile> EditorSpelling::installed() const {
    return spelling::findDictionaries(m_places.dictionaryFolders);
}

void EditorSpelling::chooseLanguage(const std::string& language) {
    const auto found = installed();
    const auto chosen = std::find_if(found.begin(), found.end(), [&](const spelling::DictionaryFile& file) {
        return file.language == language;
    });
    if (chosen == found.end()) {
        return;
    }
    m_settings.setSpellingLanguage(language);
    m_dictionary = *chosen;
    m_language = language;
    m_checker.reset();
    emit changed();
}

QString EditorSpelling::noDictionaryReason() const {
    return QString::fromStdString(spelling::noDictionaryReason(m_places.dictionaryFolders));
}

const spelling::SpellChecker& EditorSpelling::checker() const {
    if (!m_checker) {
        m_checker = m_language.empty() ? std::make_shared<const spelling::SpellChecker>()
                                       : sharedChecker(m_dictionary);
    }
    return *m_checker;
}

bool EditorSpelling::accepts(std::string_view word, const std::string& databasePath) const {
    const std::string upper = cp1252::toUpper(word);
    if (m_personal.contains(upper)) {
        return true;
    }
    if (const auto ignored = m_ignored.find(databasePath);
        ignored != m_ignored.end() && ignored->second.contains(upper)) {
        return true;
    }
    return checker().accepts(word);
}

std::vector<std::string> EditorSpelling::suggestions(std::string_view word) const {
    return checker().suggestions(word);
}

std::vector<std::string> EditorSpelling::misspelledWords(const PuzzleRecord& puzzle,
                                                         const std::string& databasePath) const {
    return spelling::misspelledWords(
        puzzle, [this, &databasePath](std::string_view word) { return accepts(word, databasePath); });
}

bool EditorSpelling::addToDictionary(std::string_view word, std::string& error) {
    if (!spelling::addPersonalWord(m_places.personalWordList, word, error)) {
        return false;
    }
    m_personal.insert(cp1252::toUpper(word));
    emit changed();
    return true;
}

std::vector<std::string> EditorSpelling::personalWords() const {
    auto loaded = spelling::loadPersonalWords(m_places.personalWordList);
    auto* words = std::get_if<std::vector<std::string>>(&loaded);
    return words != nullptr ? std::move(*words) : std::vector<std::string>{};
}

bool EditorSpelling::removeFromDictionary(std::string_view word, std::string& error) {
    if (!spelling::removePersonalWord(m_places.personalWordList, word, error)) {
        return false;
    }
    m_personal.erase(cp1252::toUpper(word));
    emit changed();
    return true;
}

void EditorSpelling::ignoreInDatabase(std::string_view word, const std::string& databasePath) {
    m_ignored[databasePath].insert(cp1252::toUpper(word));
    emit changed();
}

} // namespace quorbix
