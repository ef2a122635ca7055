#include "cli/CommandIo.h"
#include "cli/Commands.h"
#include "interchange/PuzzleTexts.h"

#include <nlohmann/json.hpp>

#include <ostream>

namespace quorbix::cli {

using interchange::TitleText;

int RunInfo(const InfoOptions& options, std::ostream& out, std::ostream& err) {
    int status = ExitCode::Ok;
    for (const std::string& path : options.files) {
        const auto opened = OpenDatabase(path);
        if (const auto* failure = std::get_if<ReadFailure>(&opened)) {
            err << "quorbix-pdb: " << Shown(failure->message) << '\n';
            status = ExitCode::Rejected;
            continue;
        }
        const auto& database = std::get<PuzzleDatabase>(opened);
        const DatabaseProblems problems = CountProblems(database);
        if (options.json) {
            const nlohmann::ordered_json line{{"path", path},
                                              {"title", TitleText(database.Header)},
                                              {"puzzles", database.puzzleCount()},
                                              {"blank", problems.blank},
                                              {"missingCategory", problems.missingCategory}};
            out << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
        } else {
            out << Shown(path) << '\n'
                << "  title: " << Shown(TitleText(database.Header)) << '\n'
                << "  puzzles: " << database.puzzleCount() << '\n'
                << "  blank puzzles: " << problems.blank << '\n'
                << "  puzzles missing a category: " << problems.missingCategory << '\n';
        }
    }
    return status;
}

} // namespace quorbix::cli
