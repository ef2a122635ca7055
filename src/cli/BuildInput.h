#pragma once
// The puzzles an author gives the build command, read from JSON, CSV or tab-separated text and turned
// into the records the editor would hold.

#include "cli/Commands.h"
#include "database/PuzzleDatabase.h"

#include <string>
#include <string_view>
#include <vector>

namespace quorbix::cli {

struct InputError {
    std::string place; // "line 4", "puzzle 3", "header"; empty for the input as a whole
    std::string message;
};

struct BuildInput {
    DatabaseHeader
        header; // a new database's, with every field the input gives; numRecords counts the puzzles
    std::vector<PuzzleRecord> puzzles;
    std::vector<std::string> warnings;
    std::vector<InputError> errors; // any error: nothing may be written
};

// Text is UTF-8; every character must have a byte in the databases' code page.
BuildInput ReadBuildInput(std::string_view text, TextFormat format);

// The Change Database Title command's rule: a blank title changes nothing, a longer one keeps its
// first 31 characters. A title with a character the database cannot hold is an error.
void ApplyTitle(BuildInput& input, std::string_view utf8Title);

} // namespace quorbix::cli
