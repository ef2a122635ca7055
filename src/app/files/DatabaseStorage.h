#pragma once
// Loading and saving as the user sees them: a file that Open turns away is explained in a "Notice"
// box, and a save warns first about blank puzzles and missing categories and says what became of
// the file when it fails. The database room does the reading and writing.

#include "app/recovery/FileVersion.h"
#include "database/DatabaseFiles.h"

#include <QString>

#include <optional>
#include <string>

namespace quorbix {

class UserDialogs;

// The file's database when it passes every check; otherwise the user has been told why, and nothing.
// `version`, when given, receives what the file held as it was read.
std::optional<DecodedDatabase> LoadDatabase(UserDialogs& dialogs, const std::string& path,
                                            FileVersion* version = nullptr);

enum class SaveOutcome {
    NothingOpen, // no database is open: nothing was shown or written
    Saved,
    Failed, // the user has been told why, and what became of the file
};

// Writes the database to its path after warning about blank puzzles and missing categories. Memory is
// left as it was, whatever happens. `beforeWritingInPlace` runs before the file is written over in place.
SaveOutcome SaveDatabase(UserDialogs& dialogs, const PuzzleDatabase& database,
                         SaveMode mode = SaveMode::Replace,
                         const BeforeWritingInPlace& beforeWritingInPlace = {});

// Why Open turns a file away, as its "Notice" box says it.
QString readFailureText(const std::string& path, const ReadFailure& failure);
// The save warning's text, its lines joined by CR LF.
QString problemReport(const std::string& path, const DatabaseProblems& problems);
// One sentence on the state of the file after a failed write.
QString fileLeftText(const WriteFailure& failure);

} // namespace quorbix
