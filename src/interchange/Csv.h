#pragma once
// Comma-separated values as RFC 4180 has them: fields with a comma, a double quote, a line break or
// an outer space are quoted, quotes doubled; records end with CR LF.

#include <cstddef>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace quorbix::interchange {

std::string csvRecord(const std::vector<std::string>& fields);

struct CsvRow {
    std::size_t line; // where the record starts, 1-based
    std::vector<std::string> fields;
};
struct CsvError {
    std::size_t line;
    std::string message;
};

// Every record of the text; empty lines are skipped. Accepts CR LF and LF line ends.
std::variant<std::vector<CsvRow>, CsvError> parseCsv(std::string_view text);

} // namespace quorbix::interchange
