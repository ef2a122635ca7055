#include "board/PhraseIndex.h"
#include "board/PuzzleProblems.h"
#include "cli/CommandIo.h"
#include "cli/Commands.h"
#include "cli/DatabaseWords.h"
#include "cli/InOrder.h"
#include "cli/SpellingReport.h"
#include "database/DatabaseFiles.h"
#include "interchange/PuzzleTexts.h"
#include "interchange/RoundTrips.h"
#include "text/Windows1252.h"

#include <algorithm>
#include <optional>
#include <ostream>

namespace quorbix::cli {

using interchange::phraseText;
using interchange::plural;

namespace {

// What a file holds that the editor's board never shows and no format gives back: a title with a
// control character, and text in a hidden cell of a row. One line each. (A category's control
// character is one the keys cannot type, named with the puzzle's other problems.)
std::vector<std::string> hiddenProblems(const DecodedDatabase& database) {
    std::vector<std::string> lines;
    if (const auto control = interchange::controlCharacterIn(trimSpaces(database.header.name.view()))) {
        lines.push_back("The title holds " + *control + ".");
    }
    for (std::size_t i = 0; i < database.puzzles.size(); ++i) {
        const PuzzleRecord& puzzle = database.puzzles[i];
        if (const auto hidden = interchange::hiddenText(puzzle)) {
            lines.push_back("Puzzle " + std::to_string(i + 1) + ": " + *hidden + ".");
        }
    }
    return lines;
}

// What check finds in one file by itself, on whichever thread reads it.
struct CheckedFile {
    std::optional<std::string> refused; // why the file is no database the editor opens
    FileStamp stamp;
    DecodedDatabase database;
    FoundProblems found;
    std::vector<PhraseKey> keys; // keys[0] for puzzle 1
    std::vector<std::string> hidden;
};

CheckedFile checkFile(const std::string& path, std::vector<std::uint8_t>& buffer) {
    CheckedFile checked;
    auto read = readDatabaseFile(path, buffer, &checked.stamp);
    if (const auto* failure = std::get_if<ReadFailure>(&read)) {
        checked.refused = readFailureText(path, *failure);
        return checked;
    }
    checked.database = std::get<DecodedDatabase>(std::move(read));
    checked.found = findProblems(checked.database.puzzles, checked.keys);
    checked.hidden = hiddenProblems(checked.database);
    return checked;
}

// The files checked so far, for the puzzles whose phrase a file given earlier has.
class EarlierFiles {
public:
    // Room for the phrases of `files` full databases, made at once rather than grown.
    explicit EarlierFiles(std::size_t files) { m_phrases.reserve(files * kMaxPuzzlesByAdd); }

    // The earlier place of each puzzle's phrase (none for a phrase new to the files, and for a repeat
    // within its file, which that file's first use of it stands for); then the file's phrases join
    // the others. A file given again, under any name, is compared with the others once.
    std::vector<std::optional<PhrasePlace>> add(std::int32_t file, const CheckedFile& checked) {
        std::vector<std::optional<PhrasePlace>> earlier(checked.keys.size());
        if (std::find(m_files.begin(), m_files.end(), checked.stamp.identity()) != m_files.end()) {
            return earlier;
        }
        m_files.push_back(checked.stamp.identity());
        constexpr std::size_t kAhead = 16; // keys whose slots are on their way meanwhile
        for (std::size_t i = 0; i < checked.keys.size(); ++i) {
            if (i + kAhead < checked.keys.size()) {
                m_phrases.prefetch(checked.keys[i + kAhead]);
            }
            if (checked.found.puzzles[i].sameAs == 0) {
                earlier[i] = m_phrases.add(checked.keys[i], {file, static_cast<std::int16_t>(i + 1)});
            }
        }
        return earlier;
    }

private:
    std::vector<FileIdentity> m_files;
    PhraseIndex m_phrases;
};

} // namespace

int runCheck(const CheckOptions& options, std::ostream& out, std::ostream& err) {
    // Without a dictionary every word passes: a check that asked for spelling must not look clean.
    auto checker =
        options.spelling ? loadSpellChecker(options) : std::variant<spelling::SpellChecker, std::string>{};
    if (const auto* reason = std::get_if<std::string>(&checker)) {
        printError(err, *reason);
        return ExitCode::Rejected;
    }
    SpellingReport spellingReport(std::get<spelling::SpellChecker>(checker));
    EarlierFiles earlierFiles(options.files.size());
    int status = ExitCode::Ok;
    // The files are read and checked on every core; what depends on the files before, and the
    // output, follow the order of the arguments.
    const unsigned threads = options.jobs > 0 ? options.jobs : availableCores();
    inOrder<std::vector<std::uint8_t>>(
        options.files.size(), threads,
        [&](std::size_t i, std::vector<std::uint8_t>& buffer) { return checkFile(options.files[i], buffer); },
        [&](std::size_t i, CheckedFile checked) {
            if (checked.refused) {
                out << cp1252::escapeControls(*checked.refused) << "\n\n";
                status = ExitCode::Rejected;
                return;
            }
            const std::vector<PuzzleRecord>& puzzles = checked.database.puzzles;
            const FoundProblems& found = checked.found;
            const auto earlier = earlierFiles.add(static_cast<std::int32_t>(i), checked);
            // Check fails a database for what the save warning counts, for repeated phrases, for what
            // no format gives back, and for characters that the editor's keys cannot put there, as the
            // puzzle list flags them: build refuses such a phrase, and the editor cannot type it again
            // once changed.
            const DatabaseProblems problems{found.counts.blank, found.counts.noCategory};
            const auto count = static_cast<std::int16_t>(puzzles.size());
            const bool reported = needsProblemReport(problems, count);
            const bool repeatsOtherFile = std::any_of(earlier.begin(), earlier.end(),
                                                      [](const auto& place) { return place.has_value(); });
            const auto misspelled =
                options.spelling ? spelling::checkSpelling(puzzles, std::get<spelling::SpellChecker>(checker))
                                 : std::vector<spelling::PuzzleMisspellings>{};
            const std::string& path = options.files[i];
            const std::string name = cp1252::escapeControls(path);
            const std::string puzzleCount = plural(count, "puzzle", "puzzles");
            if (!reported && found.counts.repeats == 0 && !repeatsOtherFile && found.counts.untypeable == 0 &&
                checked.hidden.empty() && misspelled.empty()) {
                out << name << ": OK, " << puzzleCount << '\n';
                return;
            }
            out << name << ": " << puzzleCount << ", problems found\n";
            if (reported) {
                for (const std::string& line : problemReportLines(path, problems)) {
                    out << cp1252::escapeControls(line) << '\n';
                }
            }
            for (std::size_t p = 0; p < puzzles.size(); ++p) {
                const PuzzleProblems& puzzle = found.puzzles[p];
                if (puzzle.sameAs != 0 || earlier[p]) {
                    out << "Puzzle " << p + 1 << " repeats the phrase of puzzle ";
                    if (puzzle.sameAs != 0) {
                        out << puzzle.sameAs;
                    } else {
                        out << earlier[p]->puzzle << " of "
                            << cp1252::escapeControls(options.files[static_cast<std::size_t>(earlier[p]->pack)]);
                    }
                    out << ": " << interchange::inQuotes(phraseText(puzzles[p])) << ".\n";
                }
                if (!puzzle.untypeable.empty()) {
                    out << "Puzzle " << p + 1 << " has "
                        << cp1252::escapeControls(cp1252::bytesToUtf8(untypeableWords(puzzle.untypeable)))
                        << ".\n";
                }
            }
            for (const std::string& line : checked.hidden) {
                out << cp1252::escapeControls(line) << '\n';
            }
            spellingReport.write(misspelled, out);
            out << '\n';
            // A file that was refused keeps the status it gave, whatever files come after it.
            status = std::max(status, ExitCode::Failed);
        });
    return status;
}

} // namespace quorbix::cli
