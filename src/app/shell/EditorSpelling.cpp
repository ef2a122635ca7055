/*
 * Puts spelling together for the editor. It picks a dictionary lazily from those installed and the
 * remembered language, and reads the personal word list on first use. It takes the dictionary's
 * checker from a process-wide cache keyed by affix file; when the checker is not ready, one
 * std::async reading starts and posts its result back through a queued call. m_generation lets a
 * reading for a dictionary chosen earlier be thrown away. A word passes when it is in the personal
 * list, ignored in its database, accepted by the checker, or while there is no checker yet.
 */
#include "app/shell/EditorSpelling.h"

#include "app/shell/EditorSettings.h"
#include "spelling/DatabaseSpelling.h"
#include "spelling/PersonalWordList.h"
#include "text/Windows1252.h"

#include <QFile>
#include <QStandardPaths>

#include <algorithm>
#include <chrono>
#include <mutex>
#include <system_error>

namespace quorbix {
namespace {

using CheckerPointer = std::shared_ptr<const spelling::SpellChecker>;

// Every window of a run shares a dictionary once read, and it is read once, by whichever thread asks
// first; the others wait for that reading.
class SharedCheckers {
public:
    // A function-local static, built once on first use even when threads race for it.
    static SharedCheckers& instance() {
        static SharedCheckers checkers;
        return checkers;
    }

    // The dictionary's checker if it has been read, without waiting; else null.
    CheckerPointer ifRead(const spelling::DictionaryFile& file) {
        const std::lock_guard lock(m_mutex);
        // Keyed by the affix file alone: two DictionaryFile values with the same affix share one
        // checker.
        const auto found = m_checkers.find(file.affix);
        // A zero wait tests readiness without blocking, so a reading still under way gives null.
        return found != m_checkers.end() &&
                       found->second.wait_for(std::chrono::seconds(0)) == std::future_status::ready
                   ? found->second.get()
                   : nullptr;
    }

    CheckerPointer read(const spelling::DictionaryFile& file) {
        std::promise<CheckerPointer> reading;
        std::shared_future<CheckerPointer> checker;
        {
            const std::lock_guard lock(m_mutex);
            // The first caller for a dictionary finds no entry, puts its promise's future there
            // and does the reading; later callers take that future and block on it.
            auto [place, isNew] = m_checkers.try_emplace(file.affix);
            if (!isNew) {
                checker = place->second;
            } else {
                place->second = reading.get_future().share();
            }
        }
        if (checker.valid()) {
            return checker.get();
        }
        // Read outside the lock, so lookups of other dictionaries do not wait for it.
        auto loaded = spelling::SpellChecker::load(file);
        // A dictionary that cannot be read leaves spelling off rather than stopping the editor.
        reading.set_value(std::make_shared<const spelling::SpellChecker>(
            std::holds_alternative<spelling::SpellChecker>(loaded)
                ? std::get<spelling::SpellChecker>(std::move(loaded))
                : spelling::SpellChecker()));
        return ifRead(file);
    }

private:
    std::mutex m_mutex;
    std::map<std::filesystem::path, std::shared_future<CheckerPointer>> m_checkers;
};

} // namespace

SpellingPlaces SpellingPlaces::forUser() {
    return {spelling::systemDictionaryFolders(),
            std::filesystem::path(
                QFile::encodeName(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
                    .toStdString()) /
                spelling::kPersonalWordListName};
}

EditorSpelling::EditorSpelling(SpellingPlaces places, EditorSettings& settings, QObject* parent)
    : QObject(parent), m_places(std::move(places)), m_settings(settings) {}

EditorSpelling::~EditorSpelling() {
    if (m_reading.valid()) {
        m_reading.wait(); // its thread posts to this object
    }
}

void EditorSpelling::usePlaces(SpellingPlaces places) {
    m_places = std::move(places);
    m_personalRead = false;
    startAfresh();
    emit changed();
}

void EditorSpelling::startAfresh() {
    m_chosen = false;
    m_language.clear();
    m_checker.reset();
    // A reading still under way carries the old generation and so drops its result when it comes
    // back.
    ++m_generation;
}

void EditorSpelling::readPersonalWords() const {
    if (m_personalRead) {
        return;
    }
    // Marked read before reading, so a list that is refused is not tried again on each word.
    m_personalRead = true;
    m_personal.clear();
    m_wordListProblem.clear();
    auto loaded = spelling::loadPersonalWords(m_places.personalWordList);
    if (const auto* words = std::get_if<std::vector<std::string>>(&loaded)) {
        for (const std::string& word : *words) {
            // Kept in upper case so case never matters: Paris in the file lets PARIS pass.
            m_personal.insert(cp1252::toUpper(word));
        }
    } else if (const auto& refused = std::get<spelling::WordListRefused>(loaded); !refused.missing) {
        m_wordListProblem = QString::fromStdString(refused.message);
    }
}

void EditorSpelling::choose() const {
    if (m_chosen) {
        return;
    }
    m_chosen = true;
    const auto found = installed();
    if (!found.empty()) {
        const std::string remembered = m_settings.spellingLanguage();
        const auto chosen =
            std::find_if(found.begin(), found.end(),
                         [&](const spelling::DictionaryFile& file) { return file.language == remembered; });
        // The remembered language wins while it is still installed; otherwise defaultDictionary
        // picks one of those found.
        m_dictionary = chosen != found.end() ? *chosen : spelling::defaultDictionary(found);
        m_language = m_dictionary.language;
    }
}

const std::string& EditorSpelling::language() const {
    choose();
    return m_language;
}

const QString& EditorSpelling::wordListProblem() const {
    readPersonalWords();
    return m_wordListProblem;
}

std::vector<spelling::DictionaryFile> EditorSpelling::installed() const {
    return spelling::findDictionaries(m_places.dictionaryFolders);
}

void EditorSpelling::chooseLanguage(const std::string& language) {
    const auto found = installed();
    const auto chosen = std::find_if(found.begin(), found.end(), [&](const spelling::DictionaryFile& file) {
        return file.language == language;
    });
    // A language not installed now changes nothing, the remembered choice included.
    if (chosen == found.end()) {
        return;
    }
    m_settings.setSpellingLanguage(language);
    startAfresh();
    // Set after startAfresh, which clears it, so choose() does not overwrite this choice.
    m_chosen = true;
    m_dictionary = *chosen;
    m_language = language;
    emit changed();
}

QString EditorSpelling::noDictionaryReason() const {
    return QString::fromStdString(spelling::noDictionaryReason(m_places.dictionaryFolders));
}

const spelling::SpellChecker* EditorSpelling::checker() const {
    if (m_checker) {
        return m_checker.get();
    }
    choose();
    if (m_language.empty()) {
        // With no dictionary, a default checker stands in, so verdicts are there at once and no
        // reading starts.
        m_checker = std::make_shared<const spelling::SpellChecker>();
    } else {
        m_checker = SharedCheckers::instance().ifRead(m_dictionary);
    }
    // One reading at a time: while it runs, calls return null and start nothing.
    if (!m_checker && !m_reading.valid()) {
        startReading();
    }
    return m_checker.get();
}

void EditorSpelling::startReading() const {
    // The queued call sets members and emits changed() on this object, which needs it non-const.
    auto* self = const_cast<EditorSpelling*>(this);
    try {
        // The file and the generation are copied in, so a later choice changes neither what this
        // reading reads nor whose it is.
        m_reading = std::async(std::launch::async, [self, file = m_dictionary, generation = m_generation] {
            CheckerPointer read = SharedCheckers::instance().read(file);
            QMetaObject::invokeMethod(
                self,
                [self, read = std::move(read), generation] {
                    // Waits for the task to return, then clears the future so that checker() may
                    // start another reading.
                    self->m_reading.wait();
                    self->m_reading = {};
                    // A reading for a dictionary chosen before is of no use, but the one chosen since
                    // waits for this to end.
                    if (generation == self->m_generation) {
                        self->m_checker = read;
                    }
                    // Emitted even for an old reading: views check again, and checker() then
                    // starts reading the dictionary chosen since.
                    emit self->changed();
                },
                Qt::QueuedConnection);
        });
    } catch (const std::system_error&) {
        m_checker = SharedCheckers::instance().read(m_dictionary); // no thread to be had: read it here
    }
}

bool EditorSpelling::hasVerdicts() const {
    return checker() != nullptr;
}

void EditorSpelling::waitForVerdicts() const {
    if (checker() == nullptr) {
        // The reading under way is shared: this waits for it rather than reading the dictionary again.
        m_checker = SharedCheckers::instance().read(m_dictionary);
    }
}

bool EditorSpelling::accepts(std::string_view word, const std::string& databasePath) const {
    readPersonalWords();
    const std::string upper = cp1252::toUpper(word);
    // The personal list and the ignored words are both compared in upper case.
    if (m_personal.contains(upper)) {
        return true;
    }
    if (const auto ignored = m_ignored.find(databasePath);
        ignored != m_ignored.end() && ignored->second.contains(upper)) {
        return true;
    }
    const spelling::SpellChecker* verdicts = checker();
    return verdicts == nullptr || verdicts->accepts(word);
}

std::vector<std::string> EditorSpelling::suggestions(std::string_view word) const {
    const spelling::SpellChecker* verdicts = checker();
    return verdicts != nullptr ? verdicts->suggestions(word) : std::vector<std::string>{};
}

std::vector<std::string> EditorSpelling::misspelledWords(const PuzzleRecord& puzzle,
                                                         const std::string& databasePath) const {
    return spelling::misspelledWords(
        puzzle, [this, &databasePath](std::string_view word) { return accepts(word, databasePath); });
}

bool EditorSpelling::addToDictionary(std::string_view word, std::string& error) {
    readPersonalWords();
    // The file is written first; only once that worked does the set take the word.
    if (!spelling::addPersonalWord(m_places.personalWordList, word, error)) {
        return false;
    }
    m_personal.insert(cp1252::toUpper(word));
    emit changed();
    return true;
}

std::vector<std::string> EditorSpelling::personalWords() const {
    // Read from the file each time rather than from the upper-case set, so the file's own spelling
    // and order come back; a missing or refused list gives none.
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
    // The set for a database is made on its first ignored word; paths are compared as plain
    // strings.
    m_ignored[databasePath].insert(cp1252::toUpper(word));
    emit changed();
}

} // namespace quorbix
