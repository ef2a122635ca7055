#pragma once
// The words of a puzzle's phrase as a spell checker sees them: runs of letters, with an apostrophe
// between two letters kept (IT'S, O'CLOCK). A word never runs from one row into the next: the rows
// are the lines the player reads, so the phrase's words are each row's words in turn.

#include "board/BoardModel.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quorbix::spelling {

// A letter of the code page: one with a case partner, or ß.
bool isWordLetter(char byte);

struct WordSpan {
    std::size_t begin;
    std::size_t length;
    bool operator==(const WordSpan&) const = default;
};
// The words of one line of Windows-1252 text.
std::vector<WordSpan> wordsOfLine(std::string_view line);

// A word on the board and the cells it covers, first to last, all in one row.
struct BoardWord {
    std::string text; // Windows-1252 bytes, as the cells hold them
    std::int16_t firstCell;
    std::int16_t lastCell;
    bool operator==(const BoardWord&) const = default;
};
// The words of the board's cells, row after row. A cell holding several characters (after a paste)
// gives them all to the word; an empty cell joins the characters on either side of it.
std::vector<BoardWord> boardWords(const Board& board);

// The words of the rows a record shows, row after row.
std::vector<std::string> recordWords(const PuzzleRecord& record);

} // namespace quorbix::spelling
