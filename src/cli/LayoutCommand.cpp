/*
 * Converts the phrase from UTF-8 to Windows-1252 bytes, lays it out with layoutPhrase, and prints
 * each board row between bars, converted back to UTF-8. A phrase that cannot be converted or laid
 * out prints one error and returns Failed.
 */
#include "board/BoardLayout.h"
#include "board/BoardModel.h"
#include "cli/CommandIo.h"
#include "cli/Commands.h"
#include "interchange/PuzzleTexts.h"
#include "text/Windows1252.h"

#include <ostream>

namespace quorbix::cli {

int runLayout(const LayoutOptions& options, std::ostream& out, std::ostream& err) {
    const auto phrase = cp1252::utf8ToBytesExactly(options.phrase);
    // An empty utf8 field marks bytes that are not UTF-8 at that position; otherwise it holds the
    // character that has no Windows-1252 byte.
    if (const auto* bad = std::get_if<cp1252::UnmappedCharacter>(&phrase)) {
        printError(err, "character " + std::to_string(bad->position) + " of the phrase" +
                            (bad->utf8.empty() ? " is not valid UTF-8"
                                               : " (" + interchange::inQuotes(bad->utf8) +
                                                     ") is not a character of the board") +
                            ".");
        return ExitCode::Failed;
    }
    // Layout works on bytes, so its error message is bytes too and is converted back at the next
    // print.
    const auto laid = layoutPhrase(std::get<std::string>(phrase));
    if (const auto* error = std::get_if<PhraseLayoutError>(&laid)) {
        printError(err, cp1252::bytesToUtf8(error->message));
        return ExitCode::Failed;
    }
    const Board& board = std::get<Board>(laid);
    // Each row prints cells firstCell to firstCell + cellCount - 1; a row shorter than the second
    // row gets a leading space.
    for (const auto& [firstCell, cellCount] : kBoardRows) {
        // The short rows stand one cell in, over the second cell of the long rows.
        std::string row = cellCount < kBoardRows[1].cellCount ? " |" : "|";
        for (std::int16_t cell = firstCell; cell < firstCell + cellCount; ++cell) {
            row += board.cells[static_cast<std::size_t>(cell)];
        }
        out << cp1252::bytesToUtf8(row) << "|\n";
    }
    return ExitCode::Ok;
}

} // namespace quorbix::cli
