/*
 * Picks a reader for pasted text by looking only at its first non-blank line. A leading brace or
 * bracket means JSON. A line whose every tab-separated field names a column means spreadsheet
 * cells, which are rewritten as CSV. A comma-separated header means CSV. Anything else, blank text
 * included, goes to the text reader. The chosen reader gets the text as pasted, except for the
 * tab-to-CSV rewrite.
 */
#include "interchange/PastedPuzzles.h"

#include "interchange/Csv.h"
#include "text/Windows1252.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace quorbix::interchange {
namespace {

constexpr std::array<std::string_view, 7> kColumnNames{"number", "category", "phrase", "row1",
                                                       "row2",   "row3",     "row4"};

// Splits at every separator and keeps empty fields: "a,,b" gives three fields, "" gives one empty
// field, and a trailing separator gives an empty last field.
std::vector<std::string_view> split(std::string_view line, char separator) {
    std::vector<std::string_view> fields;
    for (;;) {
        const auto end = line.find(separator);
        fields.push_back(line.substr(0, end));
        if (end == std::string_view::npos) {
            return fields;
        }
        line.remove_prefix(end + 1);
    }
}

// Whether every field names a column, as a header row does.
bool namesColumns(std::string_view line, char separator) {
    if (!line.empty() && line.back() == '\r') {
        line.remove_suffix(1);
    }
    const auto fields = split(line, separator);
    // A single field is never a header, so a pasted one-word line such as "phrase" goes to the
    // text reader.
    if (fields.size() < 2) {
        return false;
    }
    for (const std::string_view field : fields) {
        const std::string name = cp1252::toLower(trimSpaces(field));
        if (std::find(kColumnNames.begin(), kColumnNames.end(), name) == kColumnNames.end()) {
            return false;
        }
    }
    return true;
}

// Tab-separated cells as CSV records, each field quoted as it needs, so that CSV's column rules hold.
std::string tabsAsCsv(std::string_view text) {
    std::string csv;
    while (!text.empty()) {
        const auto end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // A final newline ends the loop without an extra record, while a blank line inside the
        // text becomes a record of one empty field.
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        std::vector<std::string> fields;
        for (const std::string_view field : split(line, '\t')) {
            fields.emplace_back(field);
        }
        csv += csvRecord(fields);
    }
    return csv;
}

} // namespace

PuzzleList readPastedPuzzles(std::string_view text) {
    const auto start = text.find_first_not_of(" \t\r\n");
    if (start == std::string_view::npos) {
        return readText(text); // says that no puzzles are given
    }
    // Without a newline, the length runs past the end and substr keeps the rest of the text. The
    // line starts at a non-blank character, so front() always has one.
    const std::string_view first = text.substr(start, text.find('\n', start) - start);
    if (first.front() == '{' || first.front() == '[') {
        return readJson(text);
    }
    if (namesColumns(first, '\t')) {
        return readCsv(tabsAsCsv(text));
    }
    if (namesColumns(first, ',')) {
        return readCsv(text);
    }
    return readText(text);
}

} // namespace quorbix::interchange
