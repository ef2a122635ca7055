/*
 * Writes and reads CSV records. csvRecord joins fields with commas, quoting only where needed, and
 * ends each record with CR LF. parseCsv walks the text once with one index, splitting records into
 * fields and noting the line each record starts on. It stops at the first malformed field with an
 * error naming its line.
 */
#include "interchange/Csv.h"

namespace quorbix::interchange {

std::string csvRecord(const std::vector<std::string>& fields) {
    std::string record;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const std::string& field = fields[i];
        if (i > 0) {
            record += ',';
        }
        // A leading or trailing space also forces quotes so that the space survives. Inside quotes
        // each double quote is doubled, so a"b is written as "a""b".
        const bool quoted = field.find_first_of(",\"\r\n") != std::string::npos ||
                            (!field.empty() && (field.front() == ' ' || field.back() == ' '));
        if (!quoted) {
            record += field;
            continue;
        }
        record += '"';
        for (const char c : field) {
            record += c;
            if (c == '"') {
                record += '"';
            }
        }
        record += '"';
    }
    // An empty field list still yields a record of just CR LF.
    return record + "\r\n";
}

std::variant<std::vector<CsvRow>, CsvError> parseCsv(std::string_view text) {
    std::vector<CsvRow> rows;
    std::size_t line = 1;
    std::size_t i = 0;
    // A lone CR inside a line is not a line end and stays in the field. Only LF, CR LF, a CR as
    // the last byte, or the end of the text end a line.
    const auto atLineEnd = [&](std::size_t at) {
        return at == text.size() || text[at] == '\n' ||
               (text[at] == '\r' && at + 1 < text.size() && text[at + 1] == '\n') ||
               (text[at] == '\r' && at + 1 == text.size());
    };
    const auto skipLineEnd = [&] {
        if (i < text.size() && text[i] == '\r') {
            ++i;
        }
        if (i < text.size() && text[i] == '\n') {
            ++i;
        }
        ++line;
    };

    while (i < text.size()) {
        if (atLineEnd(i)) {
            skipLineEnd();
            continue;
        }
        CsvRow row{line, {}};
        for (;;) {
            std::string field;
            if (i < text.size() && text[i] == '"') {
                const std::size_t openedOn = line;
                ++i;
                for (;;) {
                    if (i == text.size()) {
                        return CsvError{openedOn, "a quoted field is not closed"};
                    }
                    if (text[i] == '"') {
                        if (i + 1 < text.size() && text[i + 1] == '"') {
                            field += '"';
                            i += 2;
                            continue;
                        }
                        ++i;
                        break;
                    }
                    // Line breaks inside quotes still advance the count, so later records report
                    // their true start line.
                    line += text[i] == '\n' ? 1 : 0;
                    field += text[i++];
                }
                if (i < text.size() && text[i] != ',' && !atLineEnd(i)) {
                    return CsvError{line, "a quoted field is followed by more than a comma"};
                }
            } else {
                while (i < text.size() && text[i] != ',' && !atLineEnd(i)) {
                    if (text[i] == '"') {
                        return CsvError{line, "a field that is not quoted holds a double quote"};
                    }
                    field += text[i++];
                }
            }
            row.fields.push_back(std::move(field));
            // A trailing comma yields one more, empty, field: "a," gives two fields.
            if (i < text.size() && text[i] == ',') {
                ++i;
                continue;
            }
            break;
        }
        rows.push_back(std::move(row));
        if (i < text.size()) {
            skipLineEnd();
        }
    }
    return rows;
}

} // namespace quorbix::interchange
