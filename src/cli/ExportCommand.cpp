#include "cli/CommandIo.h"
#include "cli/Commands.h"
#include "cli/OutputFile.h"
#include "database/FileAccess.h"
#include "interchange/PuzzleOutput.h"

#include <filesystem>
#include <ostream>

namespace quorbix::cli {

int runExport(const ExportOptions& options, std::ostream& out, std::ostream& err) {
    const bool toStandardOutput = options.output.empty() || namesStandardOutput(options.output);
    std::error_code ignored;
    if (!toStandardOutput && std::filesystem::equivalent(options.file, options.output, ignored)) {
        err << "quorbix-pdb: " << shown("\"" + options.output + "\" is the database being exported")
            << "; export never writes over its input.\n";
        return ExitCode::Failed;
    }
    if (!toStandardOutput && !mayWrite(options.output, options.force, err)) {
        return ExitCode::Failed;
    }
    const auto opened = openDatabase(options.file);
    if (const auto* failure = std::get_if<ReadFailure>(&opened)) {
        err << "quorbix-pdb: " << shown(failure->message) << '\n';
        return ExitCode::Rejected;
    }
    const auto written = interchange::writePuzzles(std::get<PuzzleDatabase>(opened), options.format);
    if (const auto* error = std::get_if<interchange::OutputError>(&written)) {
        err << "quorbix-pdb: " << error->message << "; "
            << (toStandardOutput ? "nothing was written"
                                 : shown("\"" + options.output + "\" was not written"))
            << ". JSON and CSV hold every puzzle.\n";
        return ExitCode::Failed;
    }
    const std::string& text = std::get<std::string>(written);
    if (toStandardOutput) {
        out << text;
        return ExitCode::Ok;
    }
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    // Without --force, a file that appears under the name meanwhile is not replaced either.
    const OutputMode mode = options.force ? OutputMode::Replace : OutputMode::CreateNew;
    return writeOutputFile(options.output, {bytes, text.size()}, mode, err) ? ExitCode::Ok : ExitCode::Failed;
}

} // namespace quorbix::cli
