/*
 * Reads a file's bytes and runs them through decodeDatabase, folding both kinds of failure into a
 * ReadFailure. An unreadable file gives the system's reason and no rejection; refused bytes give
 * the rejection and an empty reason. adoptDatabase copies an accepted decode into the live
 * database. writeDatabaseFile encodes the header and puzzles, then hands the bytes to
 * createNewFile or replaceFile by mode.
 */
#include "database/DatabaseFiles.h"

namespace quorbix {

namespace {

std::variant<DecodedDatabase, ReadFailure> checked(std::span<const std::uint8_t> bytes) {
    auto decoded = decodeDatabase(bytes);
    if (const auto* rejection = std::get_if<Rejection>(&decoded)) {
        return ReadFailure{{}, *rejection};
    }
    // The decoded database is moved out rather than copied.
    return std::get<DecodedDatabase>(std::move(decoded));
}

} // namespace

std::variant<DecodedDatabase, ReadFailure> readDatabaseFile(const std::string& path, FileRead* read) {
    FileStamp stamp;
    auto got = readFileBytes(path, &stamp);
    if (const auto* reason = std::get_if<std::string>(&got)) {
        return ReadFailure{*reason, std::nullopt};
    }
    auto& bytes = std::get<std::vector<std::uint8_t>>(got);
    // The bytes are checked before they are moved into `*read`; moving them first would leave the
    // decode nothing to read.
    auto result = checked(bytes);
    if (read != nullptr) {
        *read = FileRead{std::move(bytes), stamp};
    }
    return result;
}

std::variant<DecodedDatabase, ReadFailure>
readDatabaseFile(const std::string& path, std::vector<std::uint8_t>& buffer, FileStamp* stamp) {
    auto got = readFileBytes(path, buffer, stamp);
    if (const auto* reason = std::get_if<std::string>(&got)) {
        return ReadFailure{*reason, std::nullopt};
    }
    // The span views `buffer` and is decoded before the call returns, so the buffer can be reused
    // for the next file.
    return checked(std::get<std::span<const std::uint8_t>>(got));
}

void adoptDatabase(PuzzleDatabase& database, const DecodedDatabase& decoded, const std::string& path) {
    database.Header = decoded.header;
    for (std::size_t i = 0; i < decoded.puzzles.size(); ++i) {
        // Slots are numbered from 1: decoded puzzle i goes to slot i + 1. The header comes over
        // whole, count included.
        database.Puzzles(static_cast<std::int16_t>(i + 1)) = decoded.puzzles[i];
    }
    database.DatabasePath = path;
}

std::optional<WriteFailure> writeDatabaseFile(const PuzzleDatabase& database, SaveMode mode,
                                              const BeforeWritingInPlace& beforeWritingInPlace) {
    const auto bytes = encodeDatabase(database.Header, database.Puzzles);
    return mode == SaveMode::CreateNew ? createNewFile(database.DatabasePath, bytes)
                                       : replaceFile(database.DatabasePath, bytes, beforeWritingInPlace);
}

} // namespace quorbix
