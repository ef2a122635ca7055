#pragma once
// A database's puzzles written as JSON, CSV or text (UTF-8), in the forms the readers take back.

#include "database/PuzzleDatabase.h"
#include "interchange/PuzzleInput.h"

#include <string>
#include <string_view>
#include <variant>

namespace quorbix::interchange {

// Title, header and every puzzle's rows, board, phrase and category: reads back to the same file.
std::string writeJson(const PuzzleDatabase& database);
// A first line naming the columns, then number, category, phrase and the four board rows.
std::string writeCsv(const PuzzleDatabase& database);
// The title on a first line that starts with this (otherwise a comment), then a category, a tab and
// the phrase on each line.
// A category that starts with "#" is written after a space, which reading trims, so that it is no
// comment; a blank phrase or a control character, which no line holds, leaves nothing written and the
// reason naming the puzzle.
inline constexpr std::string_view kTextTitleLine = "# title: ";
struct OutputError {
    std::string message;
};
std::variant<std::string, OutputError> writeText(const PuzzleDatabase& database);
std::variant<std::string, OutputError> writePuzzles(const PuzzleDatabase& database, TextFormat format);

} // namespace quorbix::interchange
