/*
 * Prints, for each file named, its title, its puzzle count, and how many puzzles are blank or lack
 * a category. The output is either one JSON object per line or an indented block of text.
 */
#include "cli/CommandIo.h"
#include "cli/Commands.h"
#include "database/DatabaseFiles.h"
#include "interchange/PuzzleTexts.h"
#include "text/Windows1252.h"

#include <nlohmann/json.hpp>

#include <ostream>

namespace quorbix::cli {

using interchange::titleText;

int runInfo(const InfoOptions& options, std::ostream& out, std::ostream& err) {
    int status = ExitCode::Ok;
    for (const std::string& path : options.files) {
        const auto opened = openDatabase(path);
        if (const auto* failure = std::get_if<std::string>(&opened)) {
            printError(err, *failure);
            // A file that cannot be opened is reported and skipped; later files are still shown,
            // and the exit status stays Rejected.
            status = ExitCode::Rejected;
            continue;
        }
        const auto& database = std::get<PuzzleDatabase>(opened);
        const DatabaseProblems problems = countProblems(database);
        if (options.json) {
            // ordered_json keeps the keys in the order written here, not sorted.
            const nlohmann::ordered_json line{{"path", path},
                                              {"title", titleText(database.Header)},
                                              {"puzzles", database.puzzleCount()},
                                              {"blank", problems.blank},
                                              {"missingCategory", problems.missingCategory}};
            // dump(-1) puts each object on one line without escaping non-ASCII text. The replace
            // handler writes U+FFFD for invalid UTF-8, such as a path's raw bytes, instead of
            // throwing.
            out << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
        } else {
            out << cp1252::escapeControls(path) << '\n'
                << "  title: " << cp1252::escapeControls(titleText(database.Header)) << '\n'
                << "  puzzles: " << database.puzzleCount() << '\n'
                << "  blank puzzles: " << problems.blank << '\n'
                << "  puzzles missing a category: " << problems.missingCategory << '\n';
        }
    }
    return status;
}

} // namespace quorbix::cli
