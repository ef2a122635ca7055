/*
 * Turns keys, pastes and arrows into changes on the board's 52 cells and its category text. Every
 * code point passes through the Windows-1252 code page: boardCharacterOf maps it to a byte,
 * upper-cases it and keeps it only if isBoardCharacter accepts it, which board typing, board
 * pasting and category typing all rely on, while category pasting only drops control characters.
 * Arrow moves are a table lookup, and Insert and Delete shift cells only inside the row that holds
 * the cell.
 */
#include "board/BoardKeys.h"

#include "text/Windows1252.h"

#include <algorithm>
#include <string_view>

namespace quorbix {
namespace {

// Together with A-Z and the space, these 23 marks make up the 50-character alphabet.
constexpr std::string_view kPunctuation = "!@#$%^&*()-+=/:;\"',.<>?";

// The arrow map: for each key, the first rule whose range holds the cell gives the target, either
// a fixed cell or the cell moved by an offset.
struct ArrowRule {
    // Rules for one key never overlap, so the first match is the only one: Up from cell 30 meets
    // the 26..39 rule and lands on 16, and Up from cell 12 goes to the fixed cell 0.
    ArrowKey key;
    std::int16_t first;
    std::int16_t last;
    std::int16_t fixedTarget; // -1: the target is the cell plus `offset`
    std::int16_t offset;
};

// clang-format off
constexpr ArrowRule kArrowMap[] = {
    {ArrowKey::Left, 0, 0, 51, 0},     // wrap to the last cell
    {ArrowKey::Left, 1, 51, -1, -1},
    {ArrowKey::Right, 51, 51, 0, 0},   // wrap to the first cell
    {ArrowKey::Right, 0, 50, -1, 1},
    {ArrowKey::Up, 0, 11, -1, 40},     // wrap to row 4
    {ArrowKey::Up, 12, 12, 0, 0},      // diagonal from the long row's end
    {ArrowKey::Up, 25, 25, 11, 0},     // diagonal from the long row's end
    {ArrowKey::Up, 13, 24, -1, -13},
    {ArrowKey::Up, 26, 39, -1, -14},
    {ArrowKey::Up, 40, 51, -1, -13},
    {ArrowKey::Down, 0, 11, -1, 13},
    {ArrowKey::Down, 12, 25, -1, 14},
    {ArrowKey::Down, 26, 26, 40, 0},   // diagonal from the long row's end
    {ArrowKey::Down, 39, 39, 51, 0},   // diagonal from the long row's end
    {ArrowKey::Down, 27, 38, -1, 13},
    {ArrowKey::Down, 40, 51, -1, -40}, // wrap to row 1
};
// clang-format on

bool isCell(std::int16_t cell) {
    return cell >= 0 && cell < kCellCount;
}

} // namespace

bool isBoardCharacter(char upperCased) {
    return (upperCased >= 'A' && upperCased <= 'Z') || upperCased == ' ' ||
           kPunctuation.find(upperCased) != std::string_view::npos;
}

bool isCategoryCharacter(char byte) {
    return !cp1252::isControl(byte);
}

std::optional<char> boardCharacterOf(char32_t typed) {
    const std::optional<unsigned char> byte = cp1252::fromUnicode(typed);
    if (!byte) {
        return std::nullopt;
    }
    const char upper = cp1252::toUpper(static_cast<char>(*byte));
    return isBoardCharacter(upper) ? std::optional<char>(upper) : std::nullopt;
}

std::int16_t typeIntoBoard(Board& board, std::int16_t cell, std::string_view utf8) {
    if (!isCell(cell)) {
        return cell;
    }
    for (const char32_t typed : cp1252::utf8ToCodePoints(utf8)) {
        if (const std::optional<char> character = boardCharacterOf(typed)) {
            board.cells[static_cast<std::size_t>(cell)].assign(1, *character);
            // Only accepted characters advance, and the modulo wraps: typing "a~b" from cell 51
            // puts A in 51, refuses the tilde, puts B in cell 0 and returns 1.
            cell = static_cast<std::int16_t>((cell + 1) % kCellCount);
        }
    }
    return cell;
}

BoardPaste pasteIntoBoard(Board& board, std::int16_t cell, std::string_view utf8) {
    const auto isLineEnd = [](char32_t c) { return c == U'\t' || c == U'\n' || c == U'\r'; };
    const auto isSpace = [&](char32_t c) { return c == U' ' || isLineEnd(c); };
    std::u32string text = cp1252::utf8ToCodePoints(utf8);
    // Only tabs and line ends are trimmed, at both ends, so a leading or trailing space still
    // counts; "\r\nhi  there\n" becomes "hi  there" and fills HI THERE into eight cells.
    while (!text.empty() && isLineEnd(text.back())) {
        text.pop_back();
    }
    const std::size_t start = std::find_if_not(text.begin(), text.end(), isLineEnd) - text.begin();

    BoardPaste paste{cell, 0, {}};
    // Folds a run of white space into one space, written only before the next accepted character
    // or at the end; a refused character inside the run does not end it.
    bool spaceDue = false;
    const auto put = [&](char character) {
        if (paste.next < kCellCount) {
            board.cells[static_cast<std::size_t>(paste.next++)].assign(1, character);
        } else {
            ++paste.leftOver;
        }
    };
    for (std::size_t i = start; i < text.size(); ++i) {
        const char32_t typed = text[i];
        if (isSpace(typed)) {
            spaceDue = true;
            continue;
        }
        const std::optional<char> character = boardCharacterOf(typed);
        if (!character) {
            if (paste.unkeyed.find(typed) == std::u32string::npos) {
                paste.unkeyed += typed;
            }
            continue;
        }
        if (spaceDue) {
            put(' ');
            spaceDue = false;
        }
        put(*character);
    }
    if (spaceDue) {
        put(' '); // spaces at the end, as typed
    }
    return paste;
}

std::string categoryTyped(std::size_t length, std::string_view utf8) {
    std::string accepted;
    for (const char32_t typed : cp1252::utf8ToCodePoints(utf8)) {
        // The limit counts what the box holds plus what this call accepted, so with 13 held, "abc"
        // yields "ab"; the upper-casing is only for the test.
        if (length + accepted.size() < kCategoryTypingLimit && boardCharacterOf(typed)) {
            accepted += static_cast<char>(typed); // the alphabet and its lower case are ASCII
        }
    }
    return accepted;
}

std::string categoryPasted(std::string_view utf8) {
    std::string kept; // Windows-1252 bytes
    for (const char32_t pasted : cp1252::utf8ToCodePoints(utf8)) {
        // Each tab or line-end code point becomes its own space, so CR LF gives two spaces.
        if (pasted == U'\t' || pasted == U'\n' || pasted == U'\r') {
            kept += ' ';
        } else if (const auto byte = cp1252::fromUnicode(pasted);
                   byte && isCategoryCharacter(static_cast<char>(*byte))) {
            kept += static_cast<char>(*byte);
        }
    }
    return cp1252::bytesToUtf8(kept);
}

std::int16_t arrowTarget(std::int16_t cell, ArrowKey key) {
    for (const ArrowRule& rule : kArrowMap) {
        if (rule.key == key && cell >= rule.first && cell <= rule.last) {
            return rule.fixedTarget >= 0 ? rule.fixedTarget : static_cast<std::int16_t>(cell + rule.offset);
        }
    }
    return cell;
}

void deleteInRow(Board& board, std::int16_t cell) {
    if (!isCell(cell)) {
        return;
    }
    const auto first = board.cells.begin() + cell;
    const auto last = board.cells.begin() + lastCellOfRow(cell);
    // Deleting at cell 9 of the first row (cells 0-11) moves cells 10 and 11 to 9 and 10 and
    // blanks 11; at a row's last cell the move is empty and only that cell is blanked.
    std::move(first + 1, last + 1, first);
    last->assign(1, ' ');
}

void insertInRow(Board& board, std::int16_t cell) {
    if (!isCell(cell)) {
        return;
    }
    const auto first = board.cells.begin() + cell;
    const auto last = board.cells.begin() + lastCellOfRow(cell);
    // Moves cell..last-1 one place right, so inserting at a row's last cell only blanks it.
    std::move_backward(first, last, last + 1);
    first->assign(1, ' ');
}

std::variant<Board, std::vector<std::string>> boardFromShownRows(const std::array<std::string, 4>& rows) {
    Board board = Board::blank();
    std::vector<std::string> problems;
    for (std::size_t k = 0; k < 4; ++k) {
        const std::string name = "board row " + std::to_string(k + 1);
        const std::string shown = cp1252::toUpper(rows[k]);
        const auto [firstCell, cellCount] = kBoardRows[k];
        if (shown.size() > static_cast<std::size_t>(cellCount)) {
            problems.push_back(name + " is " + std::to_string(shown.size()) +
                               " characters long; the row has " + std::to_string(cellCount) + " cells");
            // A row too long is skipped whole; within a row only the first refused character is
            // reported, and any problem discards the board built so far.
            continue;
        }
        for (std::size_t c = 0; c < shown.size(); ++c) {
            if (!isBoardCharacter(shown[c])) {
                problems.push_back("\"" + rows[k].substr(c, 1) + "\" (" + name + ", cell " +
                                   std::to_string(c + 1) + ") is not a character of the board");
                break;
            }
            board.cells[static_cast<std::size_t>(firstCell) + c] = std::string(1, shown[c]);
        }
    }
    if (!problems.empty()) {
        return problems;
    }
    return board;
}

} // namespace quorbix
