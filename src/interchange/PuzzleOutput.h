#pragma once
// A database's puzzles written as JSON, CSV or text (UTF-8), in the forms the readers take back.

#include "database/PuzzleDatabase.h"
#include "interchange/PuzzleInput.h"

#include <string>
#include <string_view>
#include <variant>

namespace quorbix::interchange {

struct OutputError {
    std::string message;
};

// Title, header and every puzzle's rows, board, phrase and category: holds every puzzle as stored.
std::string writeJson(const PuzzleDatabase& database);
// A first line naming the columns, then number, category, phrase and the four board rows. A puzzle
// that would not read back as stored (a category with a control character, or rows that are not
// the board they show) leaves nothing written and the reason naming the puzzle.
std::variant<std::string, OutputError> writeCsv(const PuzzleDatabase& database);
// The title on a first line that starts with this (otherwise a comment), then a category, a tab and
// the phrase on each line.
// A category that starts with "#" is written after a space, which reading trims, so that it is no
// comment. A blank phrase or a control character, which no line holds, or a board that its phrase
// does not lay out, leaves nothing written and the reason naming the puzzle.
inline constexpr std::string_view kTextTitleLine = "# title: ";
std::variant<std::string, OutputError> writeText(const PuzzleDatabase& database);
// The same lines for people and spreadsheets, which take them as two columns: nothing is refused, and
// a puzzle with no phrase has a line with its category alone.
std::string textLines(const PuzzleDatabase& database);
std::variant<std::string, OutputError> writePuzzles(const PuzzleDatabase& database, TextFormat format);

} // namespace quorbix::interchange
