#pragma once
// What the commands read and print: the database file read with the editor's own checks, and texts
// made fit for a terminal or a pipe.

#include "database/PuzzleDatabase.h"

#include <iosfwd>
#include <string>
#include <string_view>
#include <variant>

namespace quorbix::cli {

// The file's database as the editor's Open would load it, or why not in the words of Open's message,
// the file named as every message of the tool names it.
std::variant<PuzzleDatabase, std::string> openDatabase(const std::string& path);

// False after saying why not: the output exists and --force is not given.
bool mayWrite(const std::string& output, bool force, std::ostream& err);

// One line of standard error: the tool's name, then the message with every control character escaped,
// line ends included, so that no name or input can steer the terminal or pass for a line of its own.
void printError(std::ostream& err, std::string_view message);

} // namespace quorbix::cli
