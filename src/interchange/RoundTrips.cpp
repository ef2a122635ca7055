/*
 * Checks whether a stored puzzle's four rows would come back unchanged after being written in a
 * format and read again, and gives the first reason in words or nullopt. rowsNotCarried runs the
 * checks in a fixed order. First hiddenText looks for cells the board never shows. Then it
 * rebuilds the board from the shown rows, stores it into a copy of the record, and has firstChange
 * compare that copy cell by cell. For the text format it also lays out the phrase afresh and
 * compares again. controlCharacterIn is a separate check on bytes.
 */
#include "interchange/RoundTrips.h"

#include "board/BoardKeys.h"
#include "board/BoardLayout.h"
#include "board/BoardModel.h"
#include "interchange/PuzzleTexts.h"
#include "text/Windows1252.h"

#include <algorithm>
#include <array>

namespace quorbix::interchange {
namespace {

using Rows = std::array<std::string_view, 4>;

// The views point into the record's rows, so the record must outlive the returned array.
Rows rowsOf(const PuzzleRecord& puzzle) {
    return {puzzle.Row1.view(), puzzle.Row2.view(), puzzle.Row3.view(), puzzle.Row4.view()};
}

// Rows 1 and 4 (indexes 0 and 3) have end cells at characters 1 and 14. For example (0, 13) is one
// and (1, 13) is not.
bool isEndMarker(std::size_t row, std::size_t character) {
    return (row == 0 || row == 3) && (character == 0 || character == 13);
}

// Converts one Windows-1252 byte to UTF-8 and quotes it for a message.
std::string character(char byte) {
    return inQuotes(cp1252::bytesToUtf8({&byte, 1}));
}

// The first cell in which `again` differs from the puzzle, in words.
std::optional<std::string> firstChange(const PuzzleRecord& puzzle, const PuzzleRecord& again) {
    const Rows before = rowsOf(puzzle);
    const Rows after = rowsOf(again);
    for (std::size_t r = 0; r < before.size(); ++r) {
        for (std::size_t c = 0; c < before[r].size(); ++c) {
            // Bytes are compared raw in row-major order. A mismatch at r = 1, c = 4 reads "row 2,
            // character 5".
            if (before[r][c] != after[r][c]) {
                return "row " + std::to_string(r + 1) + ", character " + std::to_string(c + 1) + " is " +
                       character(before[r][c]) + ", which would come back as " + character(after[r][c]);
            }
        }
    }
    return std::nullopt;
}

} // namespace

std::optional<std::string> controlCharacterIn(std::string_view bytes) {
    // Printable ASCII holds no control character; check asks this of every category of many files.
    if (std::all_of(bytes.begin(), bytes.end(), [](char c) { return c >= ' ' && c <= '~'; })) {
        return std::nullopt;
    }
    // Reached when some byte is outside printable ASCII. Such a byte that cp1252::isControl
    // rejects, like a letter above 127, is not reported.
    const auto control = std::find_if(bytes.begin(), bytes.end(), cp1252::isControl);
    if (control == bytes.end()) {
        return std::nullopt;
    }
    // The control is escaped so the message shows it visibly, and its position counts from 1.
    return "the control character " + cp1252::escapeControls(cp1252::bytesToUtf8({&*control, 1})) +
           " (character " + std::to_string(control - bytes.begin() + 1) + ")";
}

std::optional<std::string> hiddenText(const PuzzleRecord& puzzle) {
    const Rows rows = rowsOf(puzzle);
    for (std::size_t r = 0; r < rows.size(); ++r) {
        // Only characters 1, 14 and 15 are examined. The 15th is hidden on every row, and 1 and 14
        // only where isEndMarker holds.
        for (const std::size_t c : {std::size_t{0}, std::size_t{13}, std::size_t{14}}) {
            // Reads up to index 14, so each row must hold at least 15 characters.
            const char held = rows[r][c];
            const bool hidden = c == 14 || isEndMarker(r, c);
            // A blank always passes, and "*" passes only in an end cell, never at character 15.
            // Row 1 holding "*" at character 14 passes, while "Q" there is reported.
            if (hidden && held != ' ' && (held != '*' || c == 14)) {
                return "row " + std::to_string(r + 1) + " holds " + character(held) + " at character " +
                       std::to_string(c + 1) + ", a cell the board does not show";
            }
        }
    }
    return std::nullopt;
}

std::optional<std::string> rowsNotCarried(const PuzzleRecord& puzzle, TextFormat format) {
    if (auto hidden = hiddenText(puzzle)) {
        return hidden;
    }
    // CSV gives the rows as the board shows them, which build stores as the board would.
    const auto board = boardFromShownRows(shownRows(puzzle));
    // A failed build gives a list of problems. Only the first is reported, converted from
    // Windows-1252.
    if (const auto* problems = std::get_if<std::vector<std::string>>(&board)) {
        return cp1252::bytesToUtf8(problems->front());
    }
    // A copy, so the original stays intact for comparison while storeBoard writes the board's rows
    // into it.
    PuzzleRecord stored = puzzle;
    storeBoard(std::get<Board>(board), stored);
    if (auto changed = firstChange(puzzle, stored)) {
        return changed;
    }
    // CSV carries the rows themselves, so passing through the board is enough; only Text goes on.
    if (format != TextFormat::Text) {
        return std::nullopt;
    }
    // Text gives the phrase alone, which build lays out afresh.
    const std::string phrase = recordPhrase(puzzle);
    const auto laid = layoutPhrase(phrase);
    if (const auto* error = std::get_if<PhraseLayoutError>(&laid)) {
        return cp1252::bytesToUtf8(error->message);
    }
    // Overwrites the copy, which at this point matched the puzzle.
    storeBoard(std::get<Board>(laid), stored);
    // Only the fact of a difference is reported, not the cell where it lies.
    if (firstChange(puzzle, stored)) {
        return "its board is not the one its phrase " + inQuotes(cp1252::bytesToUtf8(phrase)) +
               " lays out, and the text format holds only the phrase";
    }
    return std::nullopt;
}

} // namespace quorbix::interchange
