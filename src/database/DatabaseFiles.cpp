#include "database/DatabaseFiles.h"

#include "database/FileAccess.h"
#include "database/PdbCodec.h"

namespace quorbix {
namespace {

const std::string kNotice = "Notice";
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

bool LoadDatabase(PuzzleDatabase& database, const std::string& path, UserDialogs& dialogs) {
    const auto read = readDatabaseFile(path);
    if (const auto* failure = std::get_if<ReadFailure>(&read)) {
        dialogs.MsgBox(failure->message, MsgBoxStyle::Critical, kNotice);
        return false;
    }
    adoptDatabase(database, std::get<DecodedDatabase>(read), path);
    return true;
}

SaveOutcome SaveDatabase(const PuzzleDatabase& database, UserDialogs& dialogs, SaveMode mode) {
    if (!database.isOpen()) {
        return SaveOutcome::NothingOpen;
    }
    const DatabaseProblems problems = countProblems(database);
    if (needsProblemReport(problems, database.puzzleCount())) {
        dialogs.MsgBox(problemReport(database.DatabasePath, problems), MsgBoxStyle::Exclamation, "Warning");
    }

    const auto bytes = encodeDatabase(database.Header, database.Puzzles);
    const auto failure = mode == SaveMode::CreateNew ? createNewFile(database.DatabasePath, bytes)
                                                     : replaceFile(database.DatabasePath, bytes);
    if (failure) {
        dialogs.MsgBox("The puzzle database could not be saved to \"" + database.DatabasePath +
                           "\": " + failure->reason + "." + kCrLf + kCrLf + fileLeftSentence(*failure) +
                           "  The puzzles are still open in the editor.",
                       MsgBoxStyle::Critical, kNotice);
        return SaveOutcome::Failed;
    }
    return SaveOutcome::Saved;
}

bool isBlankPuzzle(const PuzzleRecord& puzzle) {
    static const PuzzleRecord blank = blankPuzzleRecord();
    const auto same14 = [](const FixedText<15>& a, const FixedText<15>& b) {
        return a.view().substr(0, 14) == b.view().substr(0, 14);
    };
    return same14(puzzle.Row1, blank.Row1) && same14(puzzle.Row2, blank.Row2) &&
           same14(puzzle.Row3, blank.Row3) && same14(puzzle.Row4, blank.Row4);
}

DatabaseProblems countProblems(const PuzzleDatabase& database) {
    DatabaseProblems problems;
    for (std::int16_t i = 1; i <= database.puzzleCount(); ++i) {
        const PuzzleRecord& puzzle = database.Puzzles(i);
        problems.blank += isBlankPuzzle(puzzle) ? 1 : 0;
        problems.missingCategory += trimSpaces(puzzle.Category.view()).empty() ? 1 : 0;
    }
    return problems;
}

bool needsProblemReport(const DatabaseProblems& problems, std::int16_t puzzleCount) {
    const bool freshDatabase = problems.blank == 1 && problems.missingCategory == 1 && puzzleCount == 1;
    return (problems.blank > 0 || problems.missingCategory > 0) && !freshDatabase;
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
