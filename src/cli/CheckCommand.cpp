#include "board/PuzzleProblems.h"
#include "cli/CommandIo.h"
#include "cli/Commands.h"
#include "cli/SpellingReport.h"
#include "interchange/PuzzleTexts.h"
#include "text/Windows1252.h"

#include <algorithm>
#include <ostream>

namespace quorbix::cli {

using interchange::phraseText;
using interchange::plural;

int runCheck(const CheckOptions& options, std::ostream& out, std::ostream& err) {
    // Without a dictionary every word passes: a check that asked for spelling must not look clean.
    auto checker =
        options.spelling ? loadSpellChecker(options) : std::variant<spelling::SpellChecker, std::string>{};
    if (const auto* reason = std::get_if<std::string>(&checker)) {
        err << "quorbix-pdb: " << shown(*reason) << '\n';
        return ExitCode::Rejected;
    }
    SpellingReport spellingReport(std::get<spelling::SpellChecker>(checker));
    int status = ExitCode::Ok;
    for (const std::string& path : options.files) {
        const auto opened = openDatabase(path);
        if (const auto* failure = std::get_if<ReadFailure>(&opened)) {
            out << shown(failure->message) << "\n\n";
            status = ExitCode::Rejected;
            continue;
        }
        const auto& database = std::get<PuzzleDatabase>(opened);
        const FoundProblems found = findProblems(database);
        // Check fails a database for what the save warning counts, for repeated phrases and for
        // characters that the editor's keys cannot put there, as the puzzle list flags them: build
        // refuses such a phrase, and the editor cannot type it again once it is changed.
        const DatabaseProblems problems{found.counts.blank, found.counts.noCategory};
        const bool reported = needsProblemReport(problems, database.puzzleCount());
        const auto misspelled =
            options.spelling ? spelling::checkSpelling(database, std::get<spelling::SpellChecker>(checker))
                             : std::vector<spelling::PuzzleMisspellings>{};
        const std::string count = plural(database.puzzleCount(), "puzzle", "puzzles");
        if (!reported && found.counts.repeats == 0 && found.counts.untypeable == 0 && misspelled.empty()) {
            out << shown(path) << ": OK, " << count << '\n';
            continue;
        }
        out << shown(path) << ": " << count << ", problems found\n";
        if (reported) {
            out << shown(problemReport(path, problems)) << '\n';
        }
        for (std::int16_t i = 1; i <= database.puzzleCount(); ++i) {
            const PuzzleProblems& puzzle = found.puzzles[static_cast<std::size_t>(i - 1)];
            if (puzzle.sameAs != 0) {
                out << "Puzzle " << i << " repeats the phrase of puzzle " << puzzle.sameAs << ": \""
                    << shown(phraseText(database.Puzzles(i))) << "\".\n";
            }
            if (!puzzle.untypeable.empty()) {
                out << "Puzzle " << i << " has "
                    << shown(cp1252::bytesToUtf8(untypeableWords(puzzle.untypeable))) << ".\n";
            }
        }
        spellingReport.write(misspelled, out);
        out << '\n';
        status = std::max(status, ExitCode::Failed);
    }
    return status;
}

} // namespace quorbix::cli
