#pragma once
// What the commands read and show of a database: the file read with the editor's own checks, its header
// fields by name, and the texts of its puzzles as people see them (UTF-8).

#include "DatabaseFiles.h"
#include "PuzzleDatabase.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

namespace quorbix::cli {

// The file's database as the editor's Open would load it, or the message Open would show.
std::variant<PuzzleDatabase, ReadFailure> OpenDatabase(const std::string& path);

struct HeaderField {
    const char* name;
    std::uint32_t largest;
    std::uint32_t (*get)(const DatabaseHeader&); // the value held in memory, as unsigned
    void (*set)(DatabaseHeader&, std::uint32_t); // nullptr: follows from the puzzles, never set by hand
};
// Every numeric field of the header, in the order of the file.
extern const std::array<HeaderField, 11> kHeaderFields;

std::string TitleText(const DatabaseHeader& header);
std::string CategoryText(const PuzzleRecord& puzzle);
// The words on the puzzle's board, upper case, as the editor would show them.
std::string PhraseText(const PuzzleRecord& puzzle);

// The database room's texts keep their CR LF; a terminal and a pipe want plain line ends.
std::string PlainLineEnds(std::string_view text);

std::string Plural(int count, std::string_view one, std::string_view many);

} // namespace quorbix::cli
