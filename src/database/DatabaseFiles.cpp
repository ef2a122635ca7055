#include "database/DatabaseFiles.h"

namespace quorbix {

std::variant<DecodedDatabase, ReadFailure> readDatabaseFile(const std::string& path) {
    std::vector<std::uint8_t> buffer;
    return readDatabaseFile(path, buffer);
}

std::variant<DecodedDatabase, ReadFailure>
readDatabaseFile(const std::string& path, std::vector<std::uint8_t>& buffer, FileIdentity* identity) {
    auto read = readFileBytes(path, buffer, identity);
    if (const auto* reason = std::get_if<std::string>(&read)) {
        return ReadFailure{*reason, std::nullopt};
    }
    auto decoded = decodeDatabase(std::get<std::span<const std::uint8_t>>(read));
    if (const auto* rejection = std::get_if<Rejection>(&decoded)) {
        return ReadFailure{{}, *rejection};
    }
    return std::get<DecodedDatabase>(std::move(decoded));
}

void adoptDatabase(PuzzleDatabase& database, const DecodedDatabase& decoded, const std::string& path) {
    database.Header = decoded.header;
    for (std::size_t i = 0; i < decoded.puzzles.size(); ++i) {
        database.Puzzles(static_cast<std::int16_t>(i + 1)) = decoded.puzzles[i];
    }
    database.DatabasePath = path;
}

std::optional<WriteFailure> writeDatabaseFile(const PuzzleDatabase& database, SaveMode mode) {
    const auto bytes = encodeDatabase(database.Header, database.Puzzles);
    return mode == SaveMode::CreateNew ? createNewFile(database.DatabasePath, bytes)
                                       : replaceFile(database.DatabasePath, bytes);
}

} // namespace quorbix
