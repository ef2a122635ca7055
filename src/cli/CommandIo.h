#pragma once
// What the commands read and print: the database file read with the editor's own checks, and texts
// made fit for a terminal or a pipe.

#include "database/DatabaseFiles.h"
#include "database/PuzzleDatabase.h"

#include <string>
#include <string_view>
#include <variant>

namespace quorbix::cli {

// The file's database as the editor's Open would load it, or the message Open would show.
std::variant<PuzzleDatabase, ReadFailure> OpenDatabase(const std::string& path);

// The database room's texts keep their CR LF; a terminal and a pipe want plain line ends.
std::string PlainLineEnds(std::string_view text);

} // namespace quorbix::cli
