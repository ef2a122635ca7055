#pragma once
// What a stored puzzle holds that a format cannot carry back: the rules that export refuses by,
// build checks its rows against and check reports.

#include "database/PuzzleDatabase.h"
#include "interchange/PuzzleInput.h"

#include <optional>
#include <string>
#include <string_view>

namespace quorbix::interchange {

// "the control character \x09 (character 4)": the first control character of the bytes, if any.
std::optional<std::string> controlCharacterIn(std::string_view bytes);

// Text in a cell the board never shows and no save keeps whole: a short row's end marker that is
// neither "*" nor blank, or a row's 15th character that is not blank. "row 1 holds "Q" at character
// 14, a cell the board does not show".
std::optional<std::string> hiddenText(const PuzzleRecord& puzzle);

// Why the puzzle's rows, written in CSV (as the board shows them) or text (as a phrase), would be read
// back as other rows, if they would: hidden text, a character the board does not hold, a capital
// letter the board stores in lower case, or, for text, a board that is not its phrase laid out.
std::optional<std::string> rowsNotCarried(const PuzzleRecord& puzzle, TextFormat format);

} // namespace quorbix::interchange
