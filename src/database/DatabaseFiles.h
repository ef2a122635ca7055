#pragma once
// Moving the open database between its file and memory, talking to the user as it goes.

#include "database/PdbCodec.h"
#include "database/PuzzleDatabase.h"
#include "database/UserDialogs.h"

#include <string>
#include <variant>

namespace quorbix {

struct ReadFailure {
    std::string message; // the words LoadDatabase shows in its "Notice" box
};

// Reads and checks a file without talking to anyone, for callers that are not the editor's window.
std::variant<DecodedDatabase, ReadFailure> readDatabaseFile(const std::string& path);

// Makes an accepted file the open database: its header, its puzzles (higher slots keep what they held)
// and its path.
void adoptDatabase(PuzzleDatabase& database, const DecodedDatabase& decoded, const std::string& path);

// Replaces the database in memory with the file's only when every check passes; otherwise tells the
// user why and returns false with memory unchanged.
bool LoadDatabase(PuzzleDatabase& database, const std::string& path, UserDialogs& dialogs);

enum class SaveOutcome {
    NothingOpen, // no database is open: nothing was shown or written
    Saved,
    Failed, // the user has been told why, and what became of the file
};

enum class SaveMode {
    Replace,   // the file, if there is one, is replaced
    CreateNew, // the file must not exist yet; one that appears in the meantime is left alone
};

// Writes the open database to its path after warning about blank puzzles and missing categories.
// Memory is left as it was, whatever happens.
SaveOutcome SaveDatabase(const PuzzleDatabase& database, UserDialogs& dialogs,
                         SaveMode mode = SaveMode::Replace);

struct DatabaseProblems {
    int blank = 0;
    int missingCategory = 0;
};

DatabaseProblems countProblems(const PuzzleDatabase& database);
bool isBlankPuzzle(const PuzzleRecord& puzzle);
// False for nothing to report, and for the one blank puzzle of a freshly created database.
bool needsProblemReport(const DatabaseProblems& problems, std::int16_t puzzleCount);
std::string problemReport(const std::string& path, const DatabaseProblems& problems);

} // namespace quorbix
