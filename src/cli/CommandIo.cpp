#include "cli/CommandIo.h"

#include <utility>

namespace quorbix::cli {

std::variant<PuzzleDatabase, ReadFailure> OpenDatabase(const std::string& path) {
    auto read = ReadDatabaseFile(path);
    if (auto* failure = std::get_if<ReadFailure>(&read)) {
        return std::move(*failure);
    }
    PuzzleDatabase database;
    AdoptDatabase(database, std::get<DecodedDatabase>(read), path);
    return database;
}

std::string PlainLineEnds(std::string_view text) {
    std::string plain;
    plain.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' || i + 1 == text.size() || text[i + 1] != '\n') {
            plain += text[i];
        }
    }
    return plain;
}

} // namespace quorbix::cli
