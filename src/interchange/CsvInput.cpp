// CSV, with a first line naming the columns.
#include "interchange/Csv.h"
#include "interchange/PuzzleChecks.h"
#include "interchange/PuzzleTexts.h"
#include "text/Windows1252.h"

#include <algorithm>
#include <map>

namespace quorbix::interchange {
namespace {

// The names a first line may use after trimming and lowercasing. The number column is accepted but
// never looked up below.
constexpr std::array<std::string_view, 7> kCsvColumns{"number", "category", "phrase", "row1",
                                                      "row2",   "row3",     "row4"};
constexpr std::array<std::string_view, 4> kBoardColumns{"row1", "row2", "row3", "row4"};

void readCsvInto(PuzzleChecks& reader, std::string_view text) {
    auto parsed = parseCsv(text);
    if (const auto* error = std::get_if<CsvError>(&parsed)) {
        reader.fail("line " + std::to_string(error->line), error->message);
        return;
    }
    const auto& records = std::get<std::vector<CsvRow>>(parsed);
    if (records.empty()) {
        reader.fail("",
                    "the CSV is empty; its first line must name the columns, at least category and phrase");
        return;
    }

    const CsvRow& names = records.front();
    const std::string place = "line " + std::to_string(names.line);
    std::map<std::string, std::size_t, std::less<>> columns; // the "number" column is left to the reader
    for (std::size_t i = 0; i < names.fields.size(); ++i) {
        // Names match after trimming spaces and lowercasing, so " Phrase" counts as phrase, and
        // naming both Phrase and phrase counts as naming it twice. Unknown names are quoted as
        // written, duplicates in their lowered form.
        const std::string name = cp1252::toLower(trimSpaces(names.fields[i]));
        if (std::find(kCsvColumns.begin(), kCsvColumns.end(), name) == kCsvColumns.end()) {
            reader.fail(place, "unknown column " + inQuotes(names.fields[i]) +
                                   "; the columns are number, category, phrase, row1, row2, row3 and row4");
        } else if (!columns.emplace(name, i).second) {
            reader.fail(place, "the column " + inQuotes(name) + " is named twice");
        }
    }
    if (!columns.contains("category") || !columns.contains("phrase")) {
        reader.fail(place, "the first line must name the columns, at least category and phrase");
    }
    const auto boardColumns = std::count_if(kBoardColumns.begin(), kBoardColumns.end(),
                                            [&](std::string_view name) { return columns.contains(name); });
    // Board rows are all or nothing: three of the four row columns is an error, and with none the
    // puzzles carry no board.
    if (boardColumns != 0 && boardColumns != 4) {
        reader.fail(place, "give all four board rows, row1 to row4, or none of them");
    }
    // Every first-line check runs before this return, so all column problems are reported
    // together. The unchecked find in field() below relies on category and phrase being present
    // here.
    if (reader.errorCount() != 0) {
        return;
    }

    for (std::size_t r = 1; r < records.size(); ++r) {
        const CsvRow& record = records[r];
        // The place is the line the record starts on, which can run ahead of its index when blank
        // lines are skipped or quoted fields span lines.
        GivenPuzzle given{"line " + std::to_string(record.line), {}, {}, {}, {}};
        // A record with a different field count, say 3 under 4 names, is refused whole, and none
        // of its fields is read.
        if (record.fields.size() != names.fields.size()) {
            reader.fail(given.place, plural(static_cast<int>(record.fields.size()), "field", "fields") +
                                         " where the first line names " +
                                         plural(static_cast<int>(names.fields.size()), "column", "columns"));
            reader.counted(given.place);
            continue;
        }
        const auto field = [&](std::string_view name) { return record.fields[columns.find(name)->second]; };
        given.category = field("category");
        given.phrase = field("phrase");
        if (boardColumns == 4) {
            given.board = FourTexts{field("row1"), field("row2"), field("row3"), field("row4")};
        }
        reader.puzzle(given);
    }
    // CSV carries no header numbers, so finish gets no record count.
    reader.finish(std::nullopt);
}

} // namespace

PuzzleList readCsv(std::string_view text) {
    return readInput(text, readCsvInto);
}

} // namespace quorbix::interchange
