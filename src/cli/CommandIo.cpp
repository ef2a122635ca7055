/*
 * Opens a database the way the editor's Open does and turns a read failure into the tool's
 * message. Also decides whether an output name may be written, and prints errors to standard
 * error.
 */
#include "cli/CommandIo.h"

#include "cli/DatabaseWords.h"
#include "database/DatabaseFiles.h"
#include "interchange/PuzzleTexts.h"
#include "text/Windows1252.h"

#include <filesystem>
#include <ostream>

namespace quorbix::cli {

using interchange::inQuotes;

std::variant<PuzzleDatabase, std::string> openDatabase(const std::string& path) {
    const auto read = readDatabaseFile(path);
    if (const auto* failure = std::get_if<ReadFailure>(&read)) {
        // The failure becomes text here, so callers only print it; nothing is adopted in that
        // case.
        return readFailureText(path, *failure);
    }
    PuzzleDatabase database;
    adoptDatabase(database, std::get<DecodedDatabase>(read), path);
    return database;
}

bool mayWrite(const std::string& output, bool force, std::ostream& err) {
    std::error_code ignored;
    // The error-code form never throws; a name that cannot be examined gets a status that exists()
    // reports as false.
    const auto status = std::filesystem::status(output, ignored);
    if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) {
        // Said before any --force question: no answer would make a FIFO or a device an output.
        printError(err, inQuotes(output) + " could not be written: it is not a regular file.");
        return false;
    }
    // symlink_status looks at the name itself, so a dangling link counts as existing and is not
    // replaced without --force.
    if (!force && std::filesystem::exists(std::filesystem::symlink_status(output, ignored))) {
        printError(err, inQuotes(output) + " already exists; give --force to replace it.");
        return false;
    }
    return true;
}

void printError(std::ostream& err, std::string_view message) {
    err << "quorbix-pdb: " << cp1252::escapeControls(message) << '\n';
}

} // namespace quorbix::cli
