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

// Appends a blank puzzle and returns its number; nothing, with the database unchanged, once it holds
// the most puzzles that Add allows.
std::optional<std::int16_t> addPuzzle(PuzzleDatabase& database);

// How many more puzzles Add and Import may still put in.
std::int16_t roomForPuzzles(const PuzzleDatabase& database);
// Appends `puzzles` after the last puzzle and returns the number of the first of them; nothing, with
// the database unchanged, when there are none or they do not all fit.
std::optional<std::int16_t> addPuzzles(PuzzleDatabase& database, std::span<const PuzzleRecord> puzzles);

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

// A database keeps at least one puzzle.
bool canDeletePuzzle(const PuzzleDatabase& database);
// Removes puzzle `number`, the later puzzles moving down one place; false, with the database
// unchanged, when it is the last puzzle left or no puzzle of the database.
bool deletePuzzle(PuzzleDatabase& database, std::int16_t number);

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
