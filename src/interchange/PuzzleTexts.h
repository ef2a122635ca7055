#pragma once
// A database's header fields by name and the texts of its puzzles as people see them (UTF-8), as the
// interchange formats and the commands show them.

#include "database/PuzzleDatabase.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

namespace quorbix::interchange {

struct HeaderField {
    const char* name;
    // numRecords, the only signed field, follows from the puzzles and is never set by hand.
    std::variant<std::uint16_t DatabaseHeader::*, std::uint32_t DatabaseHeader::*,
                 std::int16_t DatabaseHeader::*>
        member;

    bool followsFromPuzzles() const { return std::holds_alternative<std::int16_t DatabaseHeader::*>(member); }
    std::uint32_t largest() const;
    // The value held in memory, as unsigned.
    std::uint32_t get(const DatabaseHeader& header) const;
    void set(DatabaseHeader& header, std::uint32_t value) const;
};
extern const std::array<HeaderField, 11> kHeaderFields;

std::string titleText(const DatabaseHeader& header);
std::string categoryText(const PuzzleRecord& puzzle);
// The words on the puzzle's board, upper case, as the editor would show them.
std::string phraseText(const PuzzleRecord& puzzle);

std::string plural(int count, std::string_view one, std::string_view many);
// A name or a text of the input (UTF-8) as every message quotes it: in double quotes, its control
// characters escaped, so that it can neither steer a terminal nor break the message's line.
std::string inQuotes(std::string_view text);

} // namespace quorbix::interchange
