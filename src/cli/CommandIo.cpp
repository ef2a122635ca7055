#include "cli/CommandIo.h"

#include "database/DatabaseFiles.h"
#include "database/FileAccess.h"
#include "database/PdbCodec.h"
#include "interchange/PuzzleTexts.h"
#include "text/Windows1252.h"

#include <filesystem>
#include <ostream>

namespace quorbix::cli {

using interchange::inQuotes;

std::variant<PuzzleDatabase, std::string> openDatabase(const std::string& path) {
    const auto read = readFileBytes(path);
    if (const auto* reason = std::get_if<std::string>(&read)) {
        return inQuotes(path) + " could not be read: " + *reason + ".";
    }
    const auto decoded = decodeDatabase(std::get<std::vector<std::uint8_t>>(read));
    if (const auto* rejection = std::get_if<Rejection>(&decoded)) {
        // The rejection's words put the name they are given in quotes.
        return rejectionMessage(cp1252::escapeControls(path), *rejection);
    }
    PuzzleDatabase database;
    adoptDatabase(database, std::get<DecodedDatabase>(decoded), path);
    return database;
}

bool mayWrite(const std::string& output, bool force, std::ostream& err) {
    std::error_code ignored;
    const auto status = std::filesystem::status(output, ignored);
    if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) {
        // Said before any --force question: no answer would make a FIFO or a device an output.
        printError(err, inQuotes(output) + " could not be written: it is not a regular file.");
        return false;
    }
    if (!force && std::filesystem::exists(std::filesystem::symlink_status(output, ignored))) {
        printError(err, inQuotes(output) + " already exists; give --force to replace it.");
        return false;
    }
    return true;
}

std::string plainLineEnds(std::string_view text) {
    std::string plain;
    plain.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' || i + 1 == text.size() || text[i + 1] != '\n') {
            plain += text[i];
        }
    }
    return plain;
}

std::string shown(std::string_view utf8) {
    const std::string plain = plainLineEnds(utf8);
    std::string shown;
    std::size_t start = 0;
    for (std::size_t end; (end = plain.find('\n', start)) != std::string::npos; start = end + 1) {
        shown += cp1252::escapeControls(std::string_view(plain).substr(start, end - start)) + '\n';
    }
    return shown + cp1252::escapeControls(std::string_view(plain).substr(start));
}

void printError(std::ostream& err, std::string_view message) {
    err << "quorbix-pdb: " << cp1252::escapeControls(message) << '\n';
}

} // namespace quorbix::cli
