#include "cli/CommandIo.h"
#include "cli/Commands.h"
#include "interchange/PuzzleTexts.h"

#include <algorithm>
#include <ostream>
#include <unordered_map>

namespace quorbix::cli {

using interchange::PhraseText;
using interchange::Plural;

namespace {

struct RepeatedPhrase {
    std::int16_t puzzle;
    std::int16_t earlier;
    std::string phrase;
};

std::vector<RepeatedPhrase> RepeatedPhrases(const PuzzleDatabase& database) {
    std::vector<RepeatedPhrase> repeats;
    std::unordered_map<std::string, std::int16_t> firstWith;
    for (std::int16_t i = 1; i <= database.puzzleCount(); ++i) {
        std::string phrase = PhraseText(database.Puzzles(i));
        if (phrase.empty()) {
            continue; // blank puzzles are reported as such
        }
        const auto [first, isNew] = firstWith.emplace(phrase, i);
        if (!isNew) {
            repeats.push_back({i, first->second, std::move(phrase)});
        }
    }
    return repeats;
}

} // namespace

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
        const DatabaseProblems problems = CountProblems(database);
        const bool reported = NeedsProblemReport(problems, database.puzzleCount());
        const auto repeats = RepeatedPhrases(database);
        const std::string count = Plural(database.puzzleCount(), "puzzle", "puzzles");
        if (!reported && repeats.empty()) {
            out << Shown(path) << ": OK, " << count << '\n';
            continue;
        }
        out << Shown(path) << ": " << count << ", problems found\n";
        if (reported) {
            out << Shown(ProblemReport(path, problems)) << '\n';
        }
        for (const auto& repeat : repeats) {
            out << "Puzzle " << repeat.puzzle << " repeats the phrase of puzzle " << repeat.earlier << ": \""
                << Shown(repeat.phrase) << "\".\n";
        }
        out << '\n';
        status = std::max(status, ExitCode::Failed);
    }
    return status;
}

} // namespace quorbix::cli
