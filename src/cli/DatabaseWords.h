#pragma once
// What the database room's outcomes are in the tool's words: a file that is no database, the
// warning that saving gives, and what became of a file that could not be written. They say what the
// editor says, line by line, with names quoted and escaped as every message of the tool names them.

#include "database/DatabaseFiles.h"
#include "database/FileAccess.h"

#include <string>
#include <vector>

namespace quorbix::cli {

std::string readFailureText(const std::string& path, const ReadFailure& failure);
// The warning's lines, blank lines included, as the editor's message box shows them.
std::vector<std::string> problemReportLines(const std::string& path, const DatabaseProblems& problems);
// One sentence on the state of the file after `failure`.
std::string fileLeftText(const WriteFailure& failure);

} // namespace quorbix::cli
