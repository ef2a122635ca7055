/*
 * Rules shared by the editor and the command-line tool: a new database, the blank and category
 * checks that saving warns about, inserting, restoring, removing and reordering puzzles, and
 * turning a typed title into header bytes. Every change to the puzzles first checks its arguments
 * and returns false with nothing touched when they fail. Slots run from 1 to puzzleCount(), and
 * each insert or removal moves numRecords by exactly the number of puzzles it adds or takes out.
 */
#include "database/DatabaseRules.h"

#include "text/Windows1252.h"

#include <algorithm>
#include <vector>

namespace quorbix {

PuzzleDatabase newDatabase(std::string path) {
    PuzzleDatabase database;
    ResetHeader(database.Header);
    // Two records here make a database of the one puzzle blanked below.
    database.Header.numRecords = 2;
    BlankPuzzle(database.Puzzles, 1);
    database.DatabasePath = std::move(path);
    return database;
}

bool isBlankPuzzle(const PuzzleRecord& puzzle) {
    // Built once on first use and compared against ever after.
    static const PuzzleRecord blank = blankPuzzleRecord();
    const auto same = [](const FixedText<15>& a, const FixedText<15>& b) {
        return a.view().substr(0, kStoredRowWidth) == b.view().substr(0, kStoredRowWidth);
    };
    return same(puzzle.Row1, blank.Row1) && same(puzzle.Row2, blank.Row2) && same(puzzle.Row3, blank.Row3) &&
           same(puzzle.Row4, blank.Row4);
}

bool lacksCategory(const PuzzleRecord& puzzle) {
    return trimSpaces(puzzle.Category.view()).empty();
}

DatabaseProblems countProblems(const PuzzleDatabase& database) {
    DatabaseProblems problems;
    for (std::int16_t i = 1; i <= database.puzzleCount(); ++i) {
        const PuzzleRecord& puzzle = database.Puzzles(i);
        // One puzzle can count in both tallies.
        problems.blank += isBlankPuzzle(puzzle) ? 1 : 0;
        problems.missingCategory += lacksCategory(puzzle) ? 1 : 0;
    }
    return problems;
}

bool needsProblemReport(const DatabaseProblems& problems, std::int16_t puzzleCount) {
    // A new database gives blank 1, missing 1 and one puzzle, so false. Two puzzles with one of
    // them blank and without category give true.
    const bool freshDatabase = problems.blank == 1 && problems.missingCategory == 1 && puzzleCount == 1;
    return (problems.blank > 0 || problems.missingCategory > 0) && !freshDatabase;
}

std::int16_t roomForPuzzles(const PuzzleDatabase& database) {
    // Floored at 0 for a database read from a file with more puzzles than Add allows.
    return static_cast<std::int16_t>(std::max(0, kMaxPuzzlesByAdd - database.puzzleCount()));
}

bool canInsertPuzzles(const PuzzleDatabase& database, std::int16_t at, std::size_t count) {
    // `at` runs from 1 to one past the last puzzle, where the puzzles are appended.
    return count > 0 && count <= static_cast<std::size_t>(roomForPuzzles(database)) && at >= 1 &&
           at <= database.puzzleCount() + 1;
}

namespace {

// Puts the puzzles in, the later ones moving up, where the caller has made sure they fit.
void putPuzzlesIn(PuzzleDatabase& database, std::int16_t at, std::span<const PuzzleRecord> puzzles) {
    const std::int16_t count = database.puzzleCount();
    const auto added = static_cast<std::int16_t>(puzzles.size());
    // Copies from the top down so that no puzzle is overwritten before it moves. Example: 3
    // puzzles, at 2, 2 added: slot 3 goes to 5 and 2 goes to 4, then the new ones fill 2 and 3.
    for (std::int16_t i = count; i >= at; --i) {
        database.Puzzles(static_cast<std::int16_t>(i + added)) = database.Puzzles(i);
    }
    for (std::int16_t i = 0; i < added; ++i) {
        database.Puzzles(static_cast<std::int16_t>(at + i)) = puzzles[static_cast<std::size_t>(i)];
    }
    database.Header.numRecords = static_cast<std::int16_t>(database.Header.numRecords + added);
}

} // namespace

bool insertPuzzles(PuzzleDatabase& database, std::int16_t at, std::span<const PuzzleRecord> puzzles) {
    if (!canInsertPuzzles(database, at, puzzles.size())) {
        return false;
    }
    putPuzzlesIn(database, at, puzzles);
    return true;
}

bool restorePuzzles(PuzzleDatabase& database, std::int16_t at, std::span<const PuzzleRecord> puzzles) {
    const std::int16_t count = database.puzzleCount();
    // Bounded by the store's slots rather than by roomForPuzzles.
    if (puzzles.empty() || count + puzzles.size() > static_cast<std::size_t>(kStoreSlots) || at < 1 ||
        at > count + 1) {
        return false;
    }
    putPuzzlesIn(database, at, puzzles);
    return true;
}

bool removePuzzles(PuzzleDatabase& database, std::int16_t first, std::int16_t count) {
    const std::int16_t puzzles = database.puzzleCount();
    // A count equal to the total is refused, so one puzzle always remains. Example: 5 puzzles,
    // first 2, count 2: slot 2 takes 4 and slot 3 takes 5. Slots above the new count keep stale
    // copies.
    if (count < 1 || count >= puzzles || first < 1 || first + count - 1 > puzzles) {
        return false;
    }
    for (std::int16_t i = first; i + count <= puzzles; ++i) {
        database.Puzzles(i) = database.Puzzles(static_cast<std::int16_t>(i + count));
    }
    database.Header.numRecords = static_cast<std::int16_t>(database.Header.numRecords - count);
    return true;
}

bool isPuzzleOrder(const PuzzleDatabase& database, std::span<const std::int16_t> order) {
    const std::int16_t count = database.puzzleCount();
    // A negative count is taken as 0 here.
    if (order.size() != static_cast<std::size_t>(std::max<std::int16_t>(count, 0))) {
        return false;
    }
    // Indexed by puzzle number, with slot 0 unused; a repeated number fails.
    std::vector<bool> named(static_cast<std::size_t>(count) + 1, false);
    for (const std::int16_t number : order) {
        if (number < 1 || number > count || named[static_cast<std::size_t>(number)]) {
            return false;
        }
        named[static_cast<std::size_t>(number)] = true;
    }
    return true;
}

bool reorderPuzzles(PuzzleDatabase& database, std::span<const std::int16_t> order) {
    if (!isPuzzleOrder(database, order)) {
        return false;
    }
    // Copies are taken first because an order such as {2, 1} reads a slot after it has been
    // written.
    std::vector<PuzzleRecord> puzzles;
    puzzles.reserve(order.size());
    for (const std::int16_t number : order) {
        puzzles.push_back(database.Puzzles(number));
    }
    for (std::size_t i = 0; i < puzzles.size(); ++i) {
        database.Puzzles(static_cast<std::int16_t>(i + 1)) = puzzles[i];
    }
    return true;
}

bool canDeletePuzzle(const PuzzleDatabase& database) {
    return database.puzzleCount() > 1;
}

TypedTitle typedTitle(std::string_view utf8) {
    // The conversion must be exact: a character with no byte in the code page is refused, never
    // replaced.
    auto converted = cp1252::utf8ToBytesExactly(utf8);
    if (const auto* bad = std::get_if<cp1252::UnmappedCharacter>(&converted)) {
        const std::string where = "character " + std::to_string(bad->position) + " of the title";
        if (bad->utf8.empty()) {
            return TitleRefused{"The title is not valid text: " + where + " is not valid UTF-8."};
        }
        return TitleRefused{"The title cannot hold \"" + bad->utf8 + "\" (" + where +
                            "): a puzzle database keeps only the characters of the Windows-1252 "
                            "code page."};
    }
    std::string& bytes = std::get<std::string>(converted);
    // The position is 1-based and counted in bytes, which are characters in this code page.
    if (const auto nul = bytes.find('\0'); nul != std::string::npos) {
        return TitleRefused{"The title cannot hold a NUL character (character " + std::to_string(nul + 1) +
                            " of the title): it would end the title in the file."};
    }
    // Spaces are trimmed only for this test; the stored bytes keep their leading spaces.
    if (trimSpaces(bytes).empty()) {
        return TitleBlank{};
    }
    const std::size_t typed = bytes.size(); // one byte per character in the code page
    // Example: 40 typed characters keep 31 bytes, with typedCharacters 40, so the caller can say
    // the title was cut.
    bytes.resize(std::min(typed, kTypedTitleCharacters));
    return TitleAccepted{std::move(bytes), typed};
}

} // namespace quorbix
