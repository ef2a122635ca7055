// Text: a category, a tab and the phrase on each line, and the title on a first line of its own.
#include "interchange/PuzzleChecks.h"
#include "interchange/PuzzleOutput.h"

namespace quorbix::interchange {
namespace {

// Splits on "\n" and drops one trailing "\r", so CRLF files read the same. Blank and comment lines
// still advance lineNumber, so each place names its line in the file.
void readTextInto(PuzzleChecks& reader, std::string_view text) {
    std::size_t lineNumber = 0;
    while (!text.empty()) {
        ++lineNumber;
        const auto end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        // The title prefix counts only on the first line. Elsewhere such a line is read as a
        // puzzle.
        if (lineNumber == 1 && line.starts_with(kTextTitleLine)) {
            reader.title("line 1", line.substr(kTextTitleLine.size()), true);
            continue;
        }
        // An empty line already passes the first test, so front() is never reached on it.
        if (line.find_first_not_of(" \t") == std::string_view::npos || line.front() == '#') {
            continue;
        }
        GivenPuzzle given{"line " + std::to_string(lineNumber), {}, {}, {}, {}};
        const auto tab = line.find('\t');
        if (tab == std::string_view::npos) {
            reader.fail(given.place, "has no tab between the category and the phrase");
            // A line without a tab is still counted after it fails.
            reader.counted(given.place);
            continue;
        }
        given.category = line.substr(0, tab);
        // Only the first tab splits the line, and any later tabs stay in the phrase.
        given.phrase = std::string(line.substr(tab + 1));
        reader.puzzle(given);
    }
    // Called once after every line, with no further value.
    reader.finish(std::nullopt);
}

} // namespace

PuzzleList readText(std::string_view text) {
    return readInput(text, readTextInto);
}

} // namespace quorbix::interchange
