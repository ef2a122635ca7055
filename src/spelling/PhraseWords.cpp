/*
 * Splits Windows-1252 text into words for spell checking. wordsOfLine scans one line for runs of
 * letters, and boardWords and recordWords run it on each row separately. boardWords joins a row's
 * cell texts into one line and keeps an index from each byte to its cell, so every word can be
 * traced back to the cells it covers.
 */
#include "spelling/PhraseWords.h"

#include "text/Windows1252.h"

namespace quorbix::spelling {
namespace {

constexpr char kSharpS = '\xDF';
constexpr char kRightQuote = '\x92'; // the typographic apostrophe

bool isApostrophe(char byte) {
    return byte == '\'' || byte == kRightQuote;
}

} // namespace

bool isWordLetter(char byte) {
    // A letter is a byte whose upper and lower forms differ; the sharp s is tested on its own
    // because cp1252::toUpper and toLower both leave it unchanged.
    return cp1252::toUpper(byte) != cp1252::toLower(byte) || byte == kSharpS;
}

std::vector<WordSpan> wordsOfLine(std::string_view line) {
    std::vector<WordSpan> words;
    std::size_t i = 0;
    while (i < line.size()) {
        if (!isWordLetter(line[i])) {
            ++i;
            continue;
        }
        const std::size_t begin = i;
        while (i < line.size()) {
            if (isWordLetter(line[i])) {
                ++i;
            } else if (isApostrophe(line[i]) && i + 1 < line.size() && isWordLetter(line[i + 1])) {
                // An apostrophe is taken only together with the letter after it, so IT'S is one
                // span of 4, while a trailing one, as in "DOGS' ", ends the word before it.
                i += 2;
            } else {
                break;
            }
        }
        words.push_back({begin, i - begin});
    }
    return words;
}

std::vector<BoardWord> boardWords(const Board& board) {
    std::vector<BoardWord> words;
    for (const BoardRowInfo& row : kBoardRows) {
        std::string line;
        std::vector<std::int16_t> cellOfByte;
        for (std::int16_t k = 0; k < row.cellCount; ++k) {
            const std::int16_t cell = static_cast<std::int16_t>(row.firstCell + k);
            const std::string& text = board.cells[static_cast<std::size_t>(cell)];
            line += text;
            // One entry per byte: a cell holding "XY" adds two entries and an empty cell adds
            // none, which is how the letters on either side of an empty cell join into one word.
            cellOfByte.insert(cellOfByte.end(), text.size(), cell);
        }
        for (const WordSpan& span : wordsOfLine(line)) {
            words.push_back({line.substr(span.begin, span.length), cellOfByte[span.begin],
                             cellOfByte[span.begin + span.length - 1]});
        }
    }
    return words;
}

std::vector<std::string> recordWords(const PuzzleRecord& record) {
    std::vector<std::string> words;
    for (const std::string& line : shownRows(record)) {
        for (const WordSpan& span : wordsOfLine(line)) {
            words.push_back(line.substr(span.begin, span.length));
        }
    }
    return words;
}

} // namespace quorbix::spelling
