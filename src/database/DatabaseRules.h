#pragma once
// The database's own rules, the same for the editor's commands and the command-line tool: what New
// makes, what Add and Delete do to the puzzles, and what a typed title becomes.

#include "database/PuzzleDatabase.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace quorbix {

inline constexpr std::size_t kTypedTitleCharacters = 31; // a title read from a file may fill all 32

// A database of one blank puzzle with the default title, belonging to `path`.
PuzzleDatabase newDatabase(std::string path);


// How many more puzzles Add and Import may still put in.
std::int16_t roomForPuzzles(const PuzzleDatabase& database);
// Whether `count` puzzles (one at least) fit in as puzzles `at` onwards.
bool canInsertPuzzles(const PuzzleDatabase& database, std::int16_t at, std::size_t count);
// Puts `puzzles` in as puzzles `at` onwards, the puzzles from `at` on moving up behind them (`at` one
// past the last appends); false, with the database unchanged, when there are none, they do not all
// fit or `at` is no place in the database.
bool insertPuzzles(PuzzleDatabase& database, std::int16_t at, std::span<const PuzzleRecord> puzzles);
// Puts back puzzles that were taken out, as puzzles `at` onwards: as insertPuzzles, but up to the
// store's 255 slots, since a database read from a file may hold more puzzles than Add allows.
bool restorePuzzles(PuzzleDatabase& database, std::int16_t at, std::span<const PuzzleRecord> puzzles);
// Takes out `count` puzzles from puzzle `first` on, the later puzzles moving down; false, with the
// database unchanged, when that would leave no puzzle or the puzzles are not all in the database.
bool removePuzzles(PuzzleDatabase& database, std::int16_t first, std::int16_t count);

// A blank puzzle, as BlankPuzzle makes it: the first 14 characters of its rows are those of a blank
// puzzle (the 15th does not matter).
bool isBlankPuzzle(const PuzzleRecord& puzzle);
// A category of nothing but spaces is none.
bool lacksCategory(const PuzzleRecord& puzzle);

// What saving warns about.
struct DatabaseProblems {
    int blank = 0;
    int missingCategory = 0;

    bool operator==(const DatabaseProblems&) const = default;
};
DatabaseProblems countProblems(const PuzzleDatabase& database);
// False for nothing to report, and for the one blank puzzle without category of a freshly created
// database.
bool needsProblemReport(const DatabaseProblems& problems, std::int16_t puzzleCount);

// Whether `order` names every puzzle of the database exactly once.
bool isPuzzleOrder(const PuzzleDatabase& database, std::span<const std::int16_t> order);
// Puts the puzzles in a new order: `order[i]` is the number of the puzzle that becomes puzzle i + 1.
// False, with the database unchanged, unless it is an order of its puzzles.
bool reorderPuzzles(PuzzleDatabase& database, std::span<const std::int16_t> order);

// A database keeps at least one puzzle.
bool canDeletePuzzle(const PuzzleDatabase& database);

struct TitleAccepted {
    std::string bytes;             // what the header keeps: at most 31 characters, leading spaces too
    std::size_t typedCharacters{}; // how many were typed, so a caller can say that some were cut
};
struct TitleBlank {}; // nothing but spaces: the title stays as it was
struct TitleRefused {
    std::string message; // names the character the database cannot hold
};
using TypedTitle = std::variant<TitleAccepted, TitleBlank, TitleRefused>;

// The rule for a title typed by a person (UTF-8): a blank one changes nothing, a longer one keeps its
// first 31 characters, and a character without a byte in the databases' code page is refused rather
// than turned into something else.
TypedTitle typedTitle(std::string_view utf8);

} // namespace quorbix
