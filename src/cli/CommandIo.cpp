#include "cli/CommandIo.h"

#include "text/Windows1252.h"

#include <filesystem>
#include <ostream>
#include <utility>

namespace quorbix::cli {

std::variant<PuzzleDatabase, ReadFailure> openDatabase(const std::string& path) {
    auto read = readDatabaseFile(path);
    if (auto* failure = std::get_if<ReadFailure>(&read)) {
        return std::move(*failure);
    }
    PuzzleDatabase database;
    adoptDatabase(database, std::get<DecodedDatabase>(read), path);
    return database;
}

bool mayWrite(const std::string& output, bool force, std::ostream& err) {
    std::error_code ignored;
    const auto status = std::filesystem::status(output, ignored);
    if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) {
        // Said before any --force question: no answer would make a FIFO or a device an output.
        err << "quorbix-pdb: " << shown("\"" + output + "\" could not be written: it is not a regular file.")
            << '\n';
        return false;
    }
    if (!force && std::filesystem::exists(std::filesystem::symlink_status(output, ignored))) {
        err << "quorbix-pdb: " << shown("\"" + output + "\" already exists; give --force to replace it.")
            << '\n';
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

} // namespace quorbix::cli
