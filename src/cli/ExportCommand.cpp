/*
 * Runs the export command. It checks that the output may be written, opens the database, renders
 * its puzzles in the chosen format, and sends the text to standard output or a file. Each failure
 * is printed once and mapped to an exit code: Rejected for a database that cannot be opened,
 * Failed for a problem with the output or the format.
 */
#include "cli/CommandIo.h"
#include "cli/Commands.h"
#include "cli/OutputFile.h"
#include "interchange/PuzzleOutput.h"
#include "interchange/PuzzleTexts.h"

#include <filesystem>
#include <ostream>

namespace quorbix::cli {

using interchange::inQuotes;

int runExport(const ExportOptions& options, std::ostream& out, std::ostream& err) {
    const bool toStandardOutput = options.output.empty() || namesStandardOutput(options.output);
    const std::string outputName = toStandardOutput ? "standard output" : inQuotes(options.output);
    // The output is vetted before the database is read.
    if (!mayWriteOutput("export", "the database being exported", options.file, options.output, options.force,
                        err)) {
        return ExitCode::Failed;
    }
    const auto opened = openDatabase(options.file);
    if (const auto* failure = std::get_if<std::string>(&opened)) {
        printError(err, *failure);
        return ExitCode::Rejected;
    }
    const auto written = interchange::writePuzzles(std::get<PuzzleDatabase>(opened), options.format);
    if (const auto* error = std::get_if<interchange::OutputError>(&written)) {
        // The text is complete before anything is sent, so on a format error nothing has reached
        // standard output either. The message names the output only when it is a file.
        printError(err, error->message + "; " +
                            (toStandardOutput ? "nothing was written" : outputName + " was not written") +
                            ". JSON holds every puzzle.");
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
