#pragma once
// Moving a database between its file and memory. What happened comes back as values for the editor
// and the command-line tool to tell in their own ways.

#include "database/DatabaseRules.h"
#include "database/FileAccess.h"
#include "database/PdbCodec.h"
#include "database/PuzzleDatabase.h"

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace quorbix {

// Why a file is no database the editor opens: it could not be read, or its bytes were turned away.
struct ReadFailure {
    std::string unreadable;             // the system's reason; empty when the file was read
    std::optional<Rejection> rejection; // the check that the bytes failed
};

// What a file held when it was read: its bytes, and its stamp from the same open.
struct FileRead {
    std::vector<std::uint8_t> bytes;
    FileStamp stamp;
};

// Reads and checks a file; nothing is decoded into a live database until every check has passed.
// `read`, when given, receives what was read, whatever the checks found.
std::variant<DecodedDatabase, ReadFailure> readDatabaseFile(const std::string& path,
                                                            FileRead* read = nullptr);
// The same, reading into a buffer kept from file to file (see readRegularFile) and telling, when
// `stamp` is given, which file the name led to.
std::variant<DecodedDatabase, ReadFailure> readDatabaseFile(const std::string& path,
                                                            std::vector<std::uint8_t>& buffer,
                                                            FileStamp* stamp = nullptr);

// Makes an accepted file the open database: its header, its puzzles (higher slots keep what they held)
// and its path.
void adoptDatabase(PuzzleDatabase& database, const DecodedDatabase& decoded, const std::string& path);

enum class SaveMode {
    Replace,   // the file, if there is one, is replaced
    CreateNew, // the file must not exist yet; one that appears in the meantime is left alone
};

// Writes the database to its path as the game reads it; nothing when it worked, else what went wrong
// and what became of the file. Memory is left as it was.
std::optional<WriteFailure> writeDatabaseFile(const PuzzleDatabase& database, SaveMode mode,
                                              const BeforeWritingInPlace& beforeWritingInPlace = {});

} // namespace quorbix
