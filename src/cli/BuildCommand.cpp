/*
 * Turns a JSON, CSV or text list of puzzles into a puzzle database file. runBuild settles the
 * input format, checks that the output may be written, reads the whole input from a file or
 * standard input, and parses it. Warnings and errors go to the error stream, and any error stops
 * the build before the file is written. After writing, it prints the problem report the editor
 * would give on save, then a one-line summary on the output stream.
 */
#include "cli/CommandIo.h"
#include "cli/Commands.h"
#include "cli/DatabaseWords.h"
#include "cli/OutputFile.h"
#include "cli/StandardStreams.h"
#include "database/DatabaseFiles.h"
#include "database/FileAccess.h"
#include "database/PdbCodec.h"
#include "interchange/PuzzleInput.h"
#include "interchange/PuzzleTexts.h"
#include "text/Windows1252.h"

#include <filesystem>
#include <istream>
#include <iterator>
#include <ostream>

namespace quorbix::cli {
namespace {

using interchange::inQuotes;

// The format named by --format, else by the input's extension; standard input is JSON unless told.
std::optional<TextFormat> inputFormat(const BuildOptions& options) {
    // An explicit --format wins over any extension, and it is the only way to read CSV or text
    // from standard input.
    if (options.format) {
        return options.format;
    }
    if (options.input == "-") {
        return TextFormat::Json;
    }
    // A name this cannot place gives nothing, which runBuild reports as Rejected.
    return interchange::formatOfName(options.input);
}

// The input's text, or nothing after saying why it cannot be read.
std::optional<std::string> readBuildInput(const BuildOptions& options, std::istream& in, std::ostream& err) {
    if (options.input == "-") {
        // The cap of files, so that an endless stream is refused instead of filling memory.
        std::string text;
        char buffer[65536];
        // read() is false on the last, short chunk, so gcount() is also tested to keep those
        // bytes; the size is checked after each chunk, so the text can pass the cap by at most one
        // chunk before the read is refused.
        while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
            text.append(buffer, static_cast<std::size_t>(in.gcount()));
            if (text.size() > kLargestReadableFile) {
                printError(err, "standard input could not be read: it is more than " +
                                    std::to_string(kLargestReadableFile) +
                                    " bytes long, far more than any puzzle database.");
                return std::nullopt;
            }
        }
        // Reached only when the loop ends without passing the cap; whatever readFailure reports
        // about the stream ends the read, even though some text was gathered.
        if (const auto failure = readFailure(in)) {
            printError(err, "standard input could not be read: " + *failure + ".");
            return std::nullopt;
        }
        return text;
    }
    const auto read = readFileBytes(options.input);
    if (const auto* reason = std::get_if<std::string>(&read)) {
        printError(err, inQuotes(options.input) + " could not be read: " + *reason + ".");
        return std::nullopt;
    }
    const auto& bytes = std::get<std::vector<std::uint8_t>>(read);
    // The bytes are copied unchanged into a string for the parser.
    return std::string(bytes.begin(), bytes.end());
}

} // namespace

int runBuild(const BuildOptions& options, std::istream& in, std::ostream& out, std::ostream& err) {
    const std::string inputName = options.input == "-" ? "standard input" : options.input;
    const auto format = inputFormat(options);
    if (!format) {
        printError(err, "the format of " + inQuotes(options.input) +
                            " is not known by its name; give --format json, csv or text.");
        return ExitCode::Rejected;
    }
    // Checked before reading, so a refused output is reported without first reading a possibly
    // large input; a failure here is Failed, not Rejected.
    if (!mayWrite(options.output, options.force, err)) {
        return ExitCode::Failed;
    }
    const auto text = readBuildInput(options, in, err);
    if (!text) {
        return ExitCode::Failed;
    }

    interchange::PuzzleList input = interchange::readPuzzles(*text, *format);
    if (options.title) {
        interchange::applyTitle(input, *options.title);
    }
    for (const std::string& warning : input.warnings) {
        printError(err, inputName + ": warning: " + warning);
    }
    for (const interchange::InputError& error : input.errors) {
        printError(err, inputName + ": " + interchange::errorText(error));
    }
    // Every error is printed before the build gives up, so one run shows all of them; nothing has
    // been written at this point.
    if (!input.errors.empty()) {
        printError(err, interchange::plural(static_cast<int>(input.errors.size()), "error", "errors") + "; " +
                            inQuotes(options.output) + " was not written.");
        return ExitCode::Failed;
    }

    // Only a notice: the build goes on with the header's title as it stands.
    if (!input.titled) {
        printError(err, inputName + " gives no title and no --title is given, so the database is titled " +
                            inQuotes(interchange::titleText(input.header)) + ".");
    }

    PuzzleDatabase database;
    adoptDatabase(database, DecodedDatabase{input.header, input.puzzles}, options.output);
    // CreateNew is asked for without --force and Replace with it.
    if (!writeOutputFile(options.output, encodeDatabase(database.Header, database.Puzzles),
                         options.force ? OutputMode::Replace : OutputMode::CreateNew, err)) {
        return ExitCode::Failed;
    }
    // What the editor would warn about when it saves the same database.
    const DatabaseProblems problems = countProblems(database);
    // The report goes to the error stream and does not change the exit code; the database is
    // already written.
    if (needsProblemReport(problems, database.puzzleCount())) {
        for (const std::string& line : problemReportLines(options.output, problems)) {
            err << cp1252::escapeControls(line) << '\n';
        }
    }
    out << "Wrote " << inQuotes(options.output) << ": "
        << interchange::plural(database.puzzleCount(), "puzzle", "puzzles") << ", titled "
        << inQuotes(interchange::titleText(database.Header)) << ".\n";
    return ExitCode::Ok;
}

} // namespace quorbix::cli
