#include "cli/CommandIo.h"
#include "cli/Commands.h"
#include "database/FileAccess.h"
#include "interchange/PuzzleOutput.h"

#include <ostream>

namespace quorbix::cli {

int RunExport(const ExportOptions& options, std::ostream& out, std::ostream& err) {
    const auto opened = OpenDatabase(options.file);
    if (const auto* failure = std::get_if<ReadFailure>(&opened)) {
        err << "quorbix-pdb: " << PlainLineEnds(failure->message) << '\n';
        return ExitCode::Rejected;
    }
    const std::string text = interchange::writePuzzles(std::get<PuzzleDatabase>(opened), options.format);
    if (options.output.empty()) {
        out << text;
        return ExitCode::Ok;
    }
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    if (const auto reason = ReplaceFileAtomically(options.output, {bytes, text.size()})) {
        err << "quorbix-pdb: \"" << options.output << "\" could not be written: " << *reason << ".\n";
        return ExitCode::Failed;
    }
    return ExitCode::Ok;
}

} // namespace quorbix::cli
