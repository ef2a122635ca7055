#pragma once
// The puzzles an author gives in JSON, CSV or tab-separated text, read into the records the editor
// would hold, with the place of every error: one reader per format, one set of puzzle checks.

#include "database/PuzzleDatabase.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorbix::interchange {

enum class TextFormat { Json, Csv, Text };

struct InputError {
    std::string place; // "line 4", "puzzle 3", "header"; empty for the input as a whole
    std::string message;
};

struct PuzzleList {
    DatabaseHeader
        header; // a new database's, with every field the input gives; numRecords counts the puzzles
    std::vector<PuzzleRecord> puzzles;
    bool titled = false; // the input gave a title, else the header keeps a new database's
    std::vector<std::string> warnings;
    std::vector<InputError> errors; // any error: nothing may be written
};

// Text is UTF-8 (a byte order mark is skipped); every character must have a byte in the databases'
// code page.
PuzzleList readJson(std::string_view text);
PuzzleList readCsv(std::string_view text);
PuzzleList readText(std::string_view text);
PuzzleList readPuzzles(std::string_view text, TextFormat format);

// The format a file's name gives by its extension (.json; .csv; .txt, .text or .tsv), if any.
std::optional<TextFormat> formatOfName(std::string_view path);
// An error as the tool and the editor word it: "line 4: message", or the message alone.
std::string errorText(const InputError& error);

// The Change Database Title command's rule: a blank title changes nothing, a longer one keeps its
// first 31 characters. A title with a character the database cannot hold is an error.
void applyTitle(PuzzleList& list, std::string_view utf8Title);

} // namespace quorbix::interchange
