#pragma once
// Puzzles as text on the clipboard: what a paste takes in, in any form an author may have copied.

#include "interchange/PuzzleInput.h"

#include <string_view>

namespace quorbix::interchange {

// JSON, CSV or the text format's lines, or a block of cells copied from a spreadsheet: tab-separated,
// its first row naming the columns as CSV's first line does (category, phrase, ...).
PuzzleList readPastedPuzzles(std::string_view text);

} // namespace quorbix::interchange
