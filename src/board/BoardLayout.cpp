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
std::string AlignedText(std::string_view text, std::size_t n, std::int16_t alignMode) {
    const std::size_t spare = n - text.size();
    switch (alignMode) {
    case AlignMode::Left:
        return std::string(text) + std::string(spare, ' ');
    case AlignMode::Right:
        return std::string(spare, ' ') + std::string(text);
    default: {
        // The text first takes its share of spaces after it, then is filled up to n from the front,
        // which leaves the odd spare space after the text.
        std::string padded = std::string(text) + std::string(n / 2 - text.size() / 2, ' ');
        return std::string(n - padded.size(), ' ') + padded;
    }
    }
}

std::vector<std::string> Words(std::string_view text) {
    std::vector<std::string> words;
    std::size_t start = 0;
    while ((start = text.find_first_not_of(' ', start)) != std::string_view::npos) {
        const std::size_t end = std::min(text.find(' ', start), text.size());
        words.emplace_back(text.substr(start, end - start));
        start = end;
    }
    return words;
}

std::string JoinWords(const std::vector<std::string>& words, std::size_t first, std::size_t end) {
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
std::string LineText(const std::vector<std::string>& words, const std::vector<std::size_t>& starts,
                     std::size_t line) {
    const std::size_t end = line + 1 < starts.size() ? starts[line + 1] : words.size();
    return JoinWords(words, starts[line], end);
}

// Rows a phrase of 1, 2, 3 or 4 lines may take, in order of preference.
const std::vector<std::vector<std::vector<std::size_t>>> kPhraseRowSets = {
    {{1}},
    {{1, 2}},
    {{0, 1, 2}, {1, 2, 3}},
    {{0, 1, 2, 3}},
};

constexpr std::size_t kWidestRow = 14;

struct PhraseLines {
    std::vector<std::size_t> starts; // index of each line's first word
    std::size_t rowSet = 0;
    std::size_t longest = 0;
};

// Calls visit with every way to start `lineCount` lines among `wordCount` words, earliest breaks first.
template <typename Visit>
void ForEachBreak(std::size_t wordCount, std::size_t lineCount, std::vector<std::size_t>& starts,
                  Visit&& visit) {
    if (starts.size() == lineCount) {
        visit(starts);
        return;
    }
    const std::size_t linesToStart = lineCount - starts.size();
    for (std::size_t s = starts.back() + 1; s + linesToStart <= wordCount; ++s) {
        starts.push_back(s);
        ForEachBreak(wordCount, lineCount, starts, visit);
        starts.pop_back();
    }
}

// The fewest lines that fit; among them the shortest longest line, then the preferred rows, then
// the earliest breaks.
std::optional<PhraseLines> BestLines(const std::vector<std::string>& words) {
    // offsets[w]: where word w starts in the phrase with one space after every word.
    std::vector<std::size_t> offsets{0};
    for (const std::string& word : words) {
        offsets.push_back(offsets.back() + word.size() + 1);
    }
    for (std::size_t lineCount = 1; lineCount <= kPhraseRowSets.size(); ++lineCount) {
        std::optional<PhraseLines> best;
        std::vector<std::size_t> starts{0};
        ForEachBreak(words.size(), lineCount, starts, [&](const std::vector<std::size_t>& lineStarts) {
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

// A short row's text with a space at each end, to trade places with a long row.
std::string Widened(std::string_view shortRow) {
    std::string widened(1, ' ');
    widened.append(shortRow).push_back(' ');
    return widened;
}

// How an error names a character: quoted when it can be seen, by its code otherwise.
std::string NameOfCharacter(char c) {
    const auto byte = static_cast<unsigned char>(c);
    const char32_t code = cp1252::toUnicode(byte);
    const bool invisible = code <= 0x20 || (code >= 0x7F && code <= 0xA0) || code == 0xAD;
    if (invisible) {
        return "The character with code " + std::to_string(byte);
    }
    return "The character \"" + std::string(1, c) + "\"";
}

} // namespace

void AlignLines(Board& board, std::int16_t alignMode, std::int16_t lineCell) {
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
        const std::string text = AlignedText(
            trimSpaces(mid(joined, static_cast<std::size_t>(row.firstCell) + 1, n)), n, alignMode);
        for (std::size_t k = 0; k < n; ++k) {
            board.cells[static_cast<std::size_t>(row.firstCell) + k] = text.substr(k, 1);
        }
    }
}

void ShiftPuzzle(Board& board, std::int16_t direction) {
    const std::string joined = joinedText(board);
    const std::string s1 = Widened(mid(joined, 1, 12));
    const std::string_view s2 = mid(joined, 13, 14);
    const std::string_view s3 = mid(joined, 27, 14);
    const std::string s4 = Widened(mid(joined, 41, 12));

    std::string shifted;
    if (direction == 1) {
        shifted.append(mid(s2, 2, 12)).append(s3).append(s4).append(mid(s1, 2, 12));
    } else {
        shifted.append(mid(s4, 2, 12)).append(s1).append(s2).append(mid(s3, 2, 12));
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
            return PhraseLayoutError{NameOfCharacter(phrase[i]) + " at position " + std::to_string(i + 1) +
                                     " cannot be placed on the board."};
        }
    }
    const auto words = Words(cp1252::toUpper(phrase));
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
    const std::string folded = JoinWords(words, 0, words.size());
    const auto lines =
        folded.size() <= static_cast<std::size_t>(kCellCount) + 3 ? BestLines(words) : std::nullopt;
    if (!lines) {
        return PhraseLayoutError{"The phrase does not fit on the board."};
    }

    Board board = Board::blank();
    const auto& rows = kPhraseRowSets[lines->starts.size() - 1][lines->rowSet];
    for (std::size_t line = 0; line < lines->starts.size(); ++line) {
        const std::string text = LineText(words, lines->starts, line);
        const auto firstCell = static_cast<std::size_t>(kBoardRows[rows[line]].firstCell);
        for (std::size_t k = 0; k < text.size(); ++k) {
            board.cells[firstCell + k] = text.substr(k, 1);
        }
    }
    AlignLines(board, AlignMode::Center, -1);
    return board;
}

} // namespace quorbix
