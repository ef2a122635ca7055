#include "database/DatabaseFiles.h"


namespace quorbix {
namespace {

const std::string kCrLf = "\r\n";

} // namespace

std::variant<DecodedDatabase, ReadFailure> readDatabaseFile(const std::string& path) {
    auto read = readFileBytes(path);
    if (const auto* reason = std::get_if<std::string>(&read)) {
        return ReadFailure{"\"" + path + "\" could not be read: " + *reason + "."};
    }
    auto decoded = decodeDatabase(std::get<std::vector<std::uint8_t>>(read));
    if (const auto* rejection = std::get_if<Rejection>(&decoded)) {
        return ReadFailure{rejectionMessage(path, *rejection)};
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

std::string problemReport(const std::string& path, const DatabaseProblems& problems) {
    std::string text = "WARNING!  The following problems were found with the puzzle database \"" + path +
                       "\":" + kCrLf + kCrLf;
    if (problems.blank > 0) {
        text += std::to_string(problems.blank) +
                (problems.blank == 1 ? " puzzle is blank." : " puzzles are blank.") + kCrLf;
    }
    if (problems.missingCategory > 0) {
        text += std::to_string(problems.missingCategory) +
                (problems.missingCategory == 1 ? " puzzle is missing a category."
                                               : " puzzles are missing categories.") +
                kCrLf;
    }
    text += kCrLf + "These problems need to be fixed before the puzzle database is used with Quorbix.";
    return text;
}

} // namespace quorbix
