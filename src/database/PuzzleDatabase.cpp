/*
 * Helpers for the in-memory database: it counts as open when its path holds more than spaces, a
 * reset header describes a new empty database, and a blank puzzle has only rows one and four
 * starred at both ends.
 */
#include "database/PuzzleDatabase.h"

namespace quorbix {

bool PuzzleDatabase::isOpen() const {
    return !trimSpaces(DatabasePath).empty();
}

void ResetHeader(DatabaseHeader& header) {
    header = DatabaseHeader{};
    header.name = "Unnamed Puzzle Database";
    header.creationDate = kFileKindMarker;
    header.modificationDate = kFileKindMarker;
    header.type = "Qxpd";
    header.creator = "Qxpd";
    header.numRecords = 1;
}

PuzzleRecord blankPuzzleRecord() {
    PuzzleRecord record;
    record.Row1 = "*            *";
    record.Row4 = "*            *";
    return record;
}

void BlankPuzzle(PuzzleStore& puzzles, std::int16_t number) {
    puzzles(number) = blankPuzzleRecord();
}

std::string_view trimSpaces(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        return {};
    }
    // For " ab ": first is 1, last is 2, length 2.
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

} // namespace quorbix
