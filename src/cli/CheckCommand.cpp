#include "board/PuzzleProblems.h"
#include "cli/CommandIo.h"
#include "cli/Commands.h"
#include "cli/DatabaseWords.h"
#include "cli/SpellingReport.h"
#include "database/DatabaseFiles.h"
#include "interchange/PuzzleTexts.h"
#include "interchange/RoundTrips.h"
#include "text/Windows1252.h"

#include <algorithm>
#include <ostream>

namespace quorbix::cli {

using interchange::phraseText;
using interchange::plural;

namespace {

// What a file holds that the editor's board never shows and no format gives back: a title with a
// control character, and text in a hidden cell of a row. One line each. (A category's control
// character is one the keys cannot type, named with the puzzle's other problems.)
std::vector<std::string> hiddenProblems(const PuzzleDatabase& database) {
    std::vector<std::string> lines;
    if (const auto control = interchange::controlCharacterIn(trimSpaces(database.Header.name.view()))) {
        lines.push_back("The title holds " + *control + ".");
    }
    for (std::int16_t i = 1; i <= database.puzzleCount(); ++i) {
        const PuzzleRecord& puzzle = database.Puzzles(i);
        const std::string number = "Puzzle " + std::to_string(i);
        if (const auto hidden = interchange::hiddenText(puzzle)) {
            lines.push_back(number + ": " + *hidden + ".");
        }
    }
    return lines;
}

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
    int status = ExitCode::Ok;
    for (const std::string& path : options.files) {
        const auto opened = openDatabase(path);
        if (const auto* failure = std::get_if<std::string>(&opened)) {
            out << cp1252::escapeControls(*failure) << "\n\n";
            status = ExitCode::Rejected;
            continue;
        }
        const auto& database = std::get<PuzzleDatabase>(opened);
        const FoundProblems found = findProblems(database);
        // Check fails a database for what the save warning counts, for repeated phrases, for what no
        // format gives back, and for characters that the editor's keys cannot put there, as the puzzle
        // list flags them: build refuses such a phrase, and the editor cannot type it again once changed.
        const DatabaseProblems problems{found.counts.blank, found.counts.noCategory};
        const bool reported = needsProblemReport(problems, database.puzzleCount());
        const std::vector<std::string> hidden = hiddenProblems(database);
        const auto misspelled =
            options.spelling ? spelling::checkSpelling(database, std::get<spelling::SpellChecker>(checker))
                             : std::vector<spelling::PuzzleMisspellings>{};
        const std::string name = cp1252::escapeControls(path);
        const std::string count = plural(database.puzzleCount(), "puzzle", "puzzles");
        if (!reported && found.counts.repeats == 0 && found.counts.untypeable == 0 && hidden.empty() &&
            misspelled.empty()) {
            out << name << ": OK, " << count << '\n';
            continue;
        }
        out << name << ": " << count << ", problems found\n";
        if (reported) {
            for (const std::string& line : problemReportLines(path, problems)) {
                out << cp1252::escapeControls(line) << '\n';
            }
        }
        for (std::int16_t i = 1; i <= database.puzzleCount(); ++i) {
            const PuzzleProblems& puzzle = found.puzzles[static_cast<std::size_t>(i - 1)];
            if (puzzle.sameAs != 0) {
                out << "Puzzle " << i << " repeats the phrase of puzzle " << puzzle.sameAs << ": "
                    << interchange::inQuotes(phraseText(database.Puzzles(i))) << ".\n";
            }
            if (!puzzle.untypeable.empty()) {
                out << "Puzzle " << i << " has "
                    << cp1252::escapeControls(cp1252::bytesToUtf8(untypeableWords(puzzle.untypeable)))
                    << ".\n";
            }
        }
        for (const std::string& line : hidden) {
            out << cp1252::escapeControls(line) << '\n';
        }
        spellingReport.write(misspelled, out);
        out << '\n';
        // A file that was refused keeps the status it gave, whatever files come after it.
        status = std::max(status, ExitCode::Failed);
    }
    return status;
}

} // namespace quorbix::cli
