#include "board/PuzzleProblems.h"
#include "cli/CommandIo.h"
#include "cli/Commands.h"
#include "interchange/PuzzleTexts.h"

#include <algorithm>
#include <ostream>

namespace quorbix::cli {

using interchange::PhraseText;
using interchange::Plural;

int RunCheck(const CheckOptions& options, std::ostream& out, std::ostream&) {
    int status = ExitCode::Ok;
    for (const std::string& path : options.files) {
        const auto opened = OpenDatabase(path);
        if (const auto* failure = std::get_if<ReadFailure>(&opened)) {
            out << Shown(failure->message) << "\n\n";
            status = ExitCode::Rejected;
            continue;
        }
        const auto& database = std::get<PuzzleDatabase>(opened);
        const FoundProblems found = FindProblems(database);
        // Check fails a database for what the save warning counts and for repeated phrases, not for
        // characters the keys cannot type, such as the digits that databases made by other tools hold.
        const DatabaseProblems problems{found.counts.blank, found.counts.noCategory};
        const bool reported = NeedsProblemReport(problems, database.puzzleCount());
        const std::string count = Plural(database.puzzleCount(), "puzzle", "puzzles");
        if (!reported && found.counts.repeats == 0) {
            out << Shown(path) << ": OK, " << count << '\n';
            continue;
        }
        out << Shown(path) << ": " << count << ", problems found\n";
        if (reported) {
            out << Shown(ProblemReport(path, problems)) << '\n';
        }
        for (std::int16_t i = 1; i <= database.puzzleCount(); ++i) {
            if (const std::int16_t earlier = found.puzzles[static_cast<std::size_t>(i - 1)].sameAs) {
                out << "Puzzle " << i << " repeats the phrase of puzzle " << earlier << ": \""
                    << Shown(PhraseText(database.Puzzles(i))) << "\".\n";
            }
        }
        out << '\n';
        status = std::max(status, ExitCode::Failed);
    }
    return status;
}

} // namespace quorbix::cli
