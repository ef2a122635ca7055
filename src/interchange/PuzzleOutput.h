#pragma once
// A database's puzzles written as JSON, CSV or text (UTF-8), in the forms the readers take back.

#include "database/PuzzleDatabase.h"
#include "interchange/PuzzleInput.h"

#include <string>
#include <string_view>

namespace quorbix::interchange {

// Title, header and every puzzle's rows, board, phrase and category: reads back to the same file.
std::string writeJson(const PuzzleDatabase& database);
// A first line naming the columns, then number, category, phrase and the four board rows.
std::string writeCsv(const PuzzleDatabase& database);
// The title on a first line that starts with this (otherwise a comment), then a category, a tab and
// the phrase on each line.
inline constexpr std::string_view kTextTitleLine = "# title: ";
std::string writeText(const PuzzleDatabase& database);
std::string writePuzzles(const PuzzleDatabase& database, TextFormat format);

} // namespace quorbix::interchange
