#include "board/BoardLayout.h"

#include "board/BoardKeys.h"
#include "board/BoardText.h"
#include "text/Windows1252.h"

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

namespace quorbix {
namespace {

using boardtext::joinedText;
using boardtext::mid;

// `text` (no longer than n) set in n characters.
std::string alignedText(std::string_view text, std::size_t n, AlignMode alignMode) {
    const std::size_t spare = n - text.size();
    switch (alignMode) {
    case AlignMode::Left:
        return std::string(text) + std::string(spare, ' ');
    case AlignMode::Right:
        return std::string(spare, ' ') + std::string(text);
    case AlignMode::Center:
    default: {
        // The text first takes its share of spaces after it, then is filled up to n from the front,
        // which leaves the odd spare space after the text.
        std::string padded = std::string(text) + std::string(n / 2 - text.size() / 2, ' ');
        return std::string(n - padded.size(), ' ') + padded;
    }
    }
}

std::vector<std::string> wordsOf(std::string_view text) {
    std::vector<std::string> words;
    std::size_t start = 0;
    while ((start = text.find_first_not_of(' ', start)) != std::string_view::npos) {
        const std::size_t end = std::min(text.find(' ', start), text.size());
        words.emplace_back(text.substr(start, end - start));
        start = end;
    }
    return words;
}

std::string joinWords(const std::vector<std::string>& words, std::size_t first, std::size_t end) {
    std::string joined;
    for (std::size_t w = first; w < end; ++w) {
        if (w > first) {
            joined += ' ';
        }
        joined += words[w];
    }
    return joined;
}

// The words of one line, given every line's first word.
std::string lineText(const std::vector<std::string>& words, const std::vector<std::size_t>& starts,
                     std::size_t line) {
    const std::size_t end = line + 1 < starts.size() ? starts[line + 1] : words.size();
    return joinWords(words, starts[line], end);
}

// Rows a phrase of 1, 2, 3 or 4 lines may take, in order of preference.
const std::vector<std::vector<std::vector<std::size_t>>> kPhraseRowSets = {
    {{1}},
    {{1, 2}},
    {{0, 1, 2}, {1, 2, 3}},
    {{0, 1, 2, 3}},
};

constexpr std::size_t kWidestRow = kStoredRowWidth;

struct PhraseLines {
    std::vector<std::size_t> starts; // index of each line's first word
    std::size_t rowSet = 0;
    std::size_t longest = 0;
};

// Calls visit with every way to start `lineCount` lines among `wordCount` words, earliest breaks first.
template <typename Visit>
void forEachBreak(std::size_t wordCount, std::size_t lineCount, std::vector<std::size_t>& starts,
                  Visit&& visit) {
    if (starts.size() == lineCount) {
        visit(starts);
        return;
    }
    const std::size_t linesToStart = lineCount - starts.size();
    for (std::size_t s = starts.back() + 1; s + linesToStart <= wordCount; ++s) {
        starts.push_back(s);
        forEachBreak(wordCount, lineCount, starts, visit);
        starts.pop_back();
    }
}

// The fewest lines that fit; among them the shortest longest line, then the preferred rows, then
// the earliest breaks.
std::optional<PhraseLines> bestLines(const std::vector<std::string>& words) {
    // offsets[w]: where word w starts in the phrase with one space after every word.
    std::vector<std::size_t> offsets{0};
    for (const std::string& word : words) {
        offsets.push_back(offsets.back() + word.size() + 1);
    }
    for (std::size_t lineCount = 1; lineCount <= kPhraseRowSets.size(); ++lineCount) {
        std::optional<PhraseLines> best;
        std::vector<std::size_t> starts{0};
        forEachBreak(words.size(), lineCount, starts, [&](const std::vector<std::size_t>& lineStarts) {
            std::array<std::size_t, 4> lengths{};
            for (std::size_t line = 0; line < lineCount; ++line) {
                const std::size_t end = line + 1 < lineCount ? lineStarts[line + 1] : words.size();
                lengths[line] = offsets[end] - offsets[lineStarts[line]] - 1;
            }
            const auto& rowSets = kPhraseRowSets[lineCount - 1];
            for (std::size_t set = 0; set < rowSets.size(); ++set) {
                bool fits = true;
                for (std::size_t line = 0; line < lineCount; ++line) {
                    fits = fits && lengths[line] <=
                                       static_cast<std::size_t>(kBoardRows[rowSets[set][line]].cellCount);
                }
                if (!fits) {
                    continue;
                }
                const std::size_t longest = *std::max_element(lengths.begin(), lengths.begin() + lineCount);
                if (!best || longest < best->longest || (longest == best->longest && set < best->rowSet)) {
                    best = PhraseLines{lineStarts, set, longest};
                }
                break;
            }
        });
        if (best) {
            return best;
        }
    }
    return std::nullopt;
}

// A row's text as wide as a long row: a short row gains a space at each end.
std::string widened(std::string_view text, const BoardRowInfo& row) {
    const std::string ends(shownOffset(row), ' ');
    return ends + std::string(text) + ends;
}

// How an error names a character: quoted when it can be seen, by its code otherwise.
std::string nameOfCharacter(char c) {
    const auto byte = static_cast<unsigned char>(c);
    const char32_t code = cp1252::toUnicode(byte);
    const bool invisible = code <= 0x20 || (code >= 0x7F && code <= 0xA0) || code == 0xAD;
    if (invisible) {
        return "The character with code " + std::to_string(byte);
    }
    return "The character \"" + std::string(1, c) + "\"";
}

} // namespace

void AlignLines(Board& board, AlignMode alignMode, std::int16_t lineCell) {
    if (alignMode < AlignMode::Left || alignMode > AlignMode::Right) {
        return;
    }
    const std::string joined = joinedText(board);
    for (const BoardRowInfo& row : kBoardRows) {
        const bool selected =
            lineCell == -1 || (lineCell >= row.firstCell && lineCell < row.firstCell + row.cellCount);
        if (!selected) {
            continue;
        }
        const auto n = static_cast<std::size_t>(row.cellCount);
        const std::string text = alignedText(
            trimSpaces(mid(joined, static_cast<std::size_t>(row.firstCell) + 1, n)), n, alignMode);
        for (std::size_t k = 0; k < n; ++k) {
            board.cells[static_cast<std::size_t>(row.firstCell) + k] = text.substr(k, 1);
        }
    }
}

void ShiftPuzzle(Board& board, ShiftDirection direction) {
    // Each row's slice of the joined text, as wide as a long row.
    const std::string joined = joinedText(board);
    std::array<std::string, 4> slices;
    for (std::size_t r = 0; r < slices.size(); ++r) {
        const BoardRowInfo& row = kBoardRows[r];
        slices[r] = widened(mid(joined, static_cast<std::size_t>(row.firstCell) + 1,
                                static_cast<std::size_t>(row.cellCount)),
                            row);
    }
    // Every row takes the slice of the row below it (up) or above it (down), cut to its own cells.
    const std::size_t step = direction == ShiftDirection::Up ? 1 : slices.size() - 1;
    std::string shifted;
    for (std::size_t r = 0; r < slices.size(); ++r) {
        const BoardRowInfo& row = kBoardRows[r];
        shifted.append(mid(slices[(r + step) % slices.size()], shownOffset(row) + 1,
                           static_cast<std::size_t>(row.cellCount)));
    }
    for (std::size_t k = 0; k < board.cells.size(); ++k) {
        board.cells[k] = std::string(mid(shifted, k + 1, 1));
    }
}

std::string foldedPhrase(std::string_view text) {
    std::string folded;
    for (const char c : trimSpaces(text)) {
        if (c != ' ' || folded.back() != ' ') {
            folded += cp1252::toUpper(c);
        }
    }
    return folded;
}

std::string boardPhrase(const Board& board) {
    std::string rows;
    for (const BoardRowInfo& row : kBoardRows) {
        rows += joinedText(board, static_cast<std::size_t>(row.firstCell),
                           static_cast<std::size_t>(row.cellCount));
        rows += ' ';
    }
    return foldedPhrase(rows);
}

std::string recordPhrase(const PuzzleRecord& record) {
    const auto shown = shownRows(record);
    return foldedPhrase(shown[0] + ' ' + shown[1] + ' ' + shown[2] + ' ' + shown[3]);
}

std::variant<Board, PhraseLayoutError> layoutPhrase(std::string_view phrase) {
    for (std::size_t i = 0; i < phrase.size(); ++i) {
        if (!isBoardCharacter(cp1252::toUpper(phrase[i]))) {
            return PhraseLayoutError{nameOfCharacter(phrase[i]) + " at position " + std::to_string(i + 1) +
                                     " cannot be placed on the board."};
        }
    }
    const auto words = wordsOf(cp1252::toUpper(phrase));
    if (words.empty()) {
        return PhraseLayoutError{"The phrase is empty."};
    }
    for (const std::string& word : words) {
        if (word.size() > kWidestRow) {
            return PhraseLayoutError{"The word \"" + word + "\" is longer than the 14 cells of a row."};
        }
    }
    // Four lines hold at most the board's cells and three spaces between them; a longer phrase is
    // turned away before the search, which would grow with its words.
    const std::string folded = joinWords(words, 0, words.size());
    const auto lines =
        folded.size() <= static_cast<std::size_t>(kCellCount) + 3 ? bestLines(words) : std::nullopt;
    if (!lines) {
        return PhraseLayoutError{"The phrase does not fit on the board."};
    }

    Board board = Board::blank();
    const auto& rows = kPhraseRowSets[lines->starts.size() - 1][lines->rowSet];
    for (std::size_t line = 0; line < lines->starts.size(); ++line) {
        const std::string text = lineText(words, lines->starts, line);
        const auto firstCell = static_cast<std::size_t>(kBoardRows[rows[line]].firstCell);
        for (std::size_t k = 0; k < text.size(); ++k) {
            board.cells[firstCell + k] = text.substr(k, 1);
        }
    }
    AlignLines(board, AlignMode::Center, -1);
    return board;
}

} // namespace quorbix
