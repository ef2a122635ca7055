#pragma once
// Typing and moving on the board: the characters a cell accepts, where the arrow keys lead, and
// Insert and Delete inside a row.

#include "board/BoardModel.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace quorbix {

// The 50-character board alphabet: A-Z, space, ! @ # $ % ^ & * ( ) - + = / : ; " ' , . < > ?
// Callers pass the typed character already upper-cased, so a lower-case letter counts as its capital.
// A cell holds only these: what the board shows in upper case and no key types is a problem.
bool isBoardCharacter(char upperCased);
// Whether the category box holds the byte: its keys type the alphabet, and a paste brings in any
// character of the code page (an accented letter, say) but the control characters, which no box
// shows. The one rule for "no key puts it there" in a category, for the box, the puzzle list and
// quorbix-pdb check.
bool isCategoryCharacter(char byte);
// The board character a typed character stands for: its capital, when that is in the alphabet.
std::optional<char> boardCharacterOf(char32_t typed);

// Types UTF-8 text into the board from `cell` as keys typed one after another would: a character of
// the alphabet (a lower-case letter as its capital) fills the cell and moves on to the next, from
// cell 51 to cell 0; any other character is refused and moves nothing. Returns the cell that typing
// goes on in; a cell outside 0..51 takes nothing.
std::int16_t typeIntoBoard(Board& board, std::int16_t cell, std::string_view utf8);

// What a paste or a drop of UTF-8 text puts on the board from `cell`: the text as if typed, but with
// the characters no key types left out, the tabs and line ends at its ends dropped, each run of white
// space inside it one space, and no wrap: it stops at the board's last cell.
struct BoardPaste {
    std::int16_t next = 0;         // the cell after the last one filled (52 past the end)
    std::size_t leftOver = 0;      // characters that did not fit before the board's end
    std::u32string unkeyed;        // each character that no key types, once, in the order met
};
BoardPaste pasteIntoBoard(Board& board, std::int16_t cell, std::string_view utf8);

// The category box holds this many characters: typing stops there, and a paste is cut to it.
inline constexpr std::size_t kCategoryTypingLimit = 15;
// What typing UTF-8 text into the category box, which already holds `length` characters, puts into
// it: the characters of the alphabet as typed (the box keeps lower case) while it holds fewer than 15.
std::string categoryTyped(std::size_t length, std::string_view utf8);
// What the category box takes of pasted UTF-8 text: tabs and line ends become spaces, and other
// control characters and characters the database's code page cannot hold are left out.
std::string categoryPasted(std::string_view utf8);

enum class ArrowKey { Left, Up, Right, Down };
// The cell an arrow key moves to from `cell`, wrapping at the board's edges; a cell outside 0..51
// goes nowhere (the result is the cell itself).
std::int16_t arrowTarget(std::int16_t cell, ArrowKey key);

// Delete: the rest of the row closes up to the left over `cell`, and the row's last cell becomes " ".
void deleteInRow(Board& board, std::int16_t cell);
// Insert: the rest of the row moves right from `cell`, the last cell's text is lost, `cell` becomes " ".
// Both leave the other rows alone and do nothing for a cell outside 0..51.
void insertInRow(Board& board, std::int16_t cell);

// The board that shows four rows as given (bytes in any case, each no longer than its row, a row
// shorter than its row leaving the rest blank), or a message per row that does not fit (bytes). A row
// reports its first character that no cell accepts.
std::variant<Board, std::vector<std::string>> boardFromShownRows(const std::array<std::string, 4>& rows);

} // namespace quorbix
