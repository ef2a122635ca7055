#pragma once
// Rearranging the text on the board: aligning rows, rotating the four rows, and laying a phrase out.

#include "board/BoardModel.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

namespace quorbix {

enum class AlignMode : std::int16_t { Left = 1, Center = 2, Right = 3 };
enum class ShiftDirection : std::int16_t { Up = 1, Down = 2 };

// Sets the row holding `lineCell` (or every row when it is -1) flush left, centred or flush right.
// The rows are cut from the cells' joined text at fixed positions, so after aligning every rewritten
// cell holds exactly one character. Centring puts the odd spare space after the text. A mode other
// than the three leaves the board as it is.
void AlignLines(Board& board, AlignMode alignMode, std::int16_t lineCell);

// Rotates the four rows up, or down for any other direction. A long row moving into a short one loses
// its end cells; a short row moving into a long one gains a space at each end.
void ShiftPuzzle(Board& board, ShiftDirection direction);

// The words of a text: runs of spaces folded into one, trimmed, in upper case as the board shows them.
std::string foldedPhrase(std::string_view text);

// The words on the board: each row's cells joined, rows separated by a space, then folded.
std::string boardPhrase(const Board& board);
// boardPhrase(boardFromRecord(record)), without building the board's 52 cells.
std::string recordPhrase(const PuzzleRecord& record);

// A sentence for the puzzle author saying why a phrase cannot be laid out; it quotes the offending
// character or word as Windows-1252 bytes, like the phrase.
struct PhraseLayoutError {
    std::string message;
};

// Lays a phrase (Windows-1252 bytes) out on a blank board: upper case, spaces folded, words never
// split, the fewest lines, then the shortest longest line, each line centred in its row. The
// category of the board is "".
std::variant<Board, PhraseLayoutError> layoutPhrase(std::string_view phrase);

} // namespace quorbix
