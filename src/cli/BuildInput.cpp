/*
 * Reads a puzzle list given as JSON, CSV or tab-separated text into a BuildInput: the header, the
 * puzzle records, and the warnings and errors found. ReadBuildInput skips a UTF-8 byte order mark
 * and hands the text to readJson, readCsv or readText. Each turns its entries into GivenPuzzle
 * values for one InputReader, which converts UTF-8 to Windows-1252, lays out the board, checks
 * that the ways a puzzle is given agree, and appends records or errors to the shared BuildInput. A
 * reader that gets through its puzzles calls finish, which checks the count and sets numRecords.
 * ApplyTitle reuses the reader's typed-title rule for --title.
 */
#include "cli/BuildInput.h"

#include "board/BoardKeys.h"
#include "board/BoardLayout.h"
#include "board/BoardModel.h"
#include "cli/Csv.h"
#include "cli/DatabaseViews.h"
#include "database/DatabaseRules.h"
#include "text/Windows1252.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <string_view>

namespace quorbix::cli {
namespace {

constexpr std::size_t kTitleField = 32; // what a file's title may fill
// Byte capacities of a record's row and category fields, checked after conversion to Windows-1252,
// where each character is one byte: "é" is two bytes in UTF-8 but one here.
constexpr std::size_t kRowField = 15;
constexpr std::size_t kCategoryField = 15;

using FourTexts = std::array<std::string, 4>;

// One puzzle as a line or a JSON object gives it, still UTF-8. The first of rows, board and phrase
// makes the puzzle; any other that is given must agree with it.
struct GivenPuzzle {
    std::string place;
    std::optional<FourTexts> rows;  // the record's fields as held
    std::optional<FourTexts> board; // the rows as the editor shows them
    std::optional<std::string> phrase;
    // Left empty when the input gives no category; it is trimmed of spaces before it is stored.
    std::string category;
};

// Wraps the text in double quotes without escaping any quotes inside it: ab becomes "ab".
std::string inQuotes(std::string_view text) {
    std::string quoted(1, '"');
    quoted.append(text).push_back('"');
    return quoted;
}

// Gathers everything into the caller's BuildInput, which it refers to and must not outlive. Steps
// signal failure only by adding errors, so callers compare errorCount() before and after a step to
// tell whether it failed. A puzzle with any error is counted but not stored.
class InputReader {
public:
    explicit InputReader(BuildInput& input) : m_input(input) {}

    void fail(std::string place, std::string message) {
        m_input.errors.push_back({std::move(place), std::move(message)});
    }
    void warn(std::string message) { m_input.warnings.push_back(std::move(message)); }
    std::size_t errorCount() const { return m_input.errors.size(); }
    DatabaseHeader& header() { return m_input.header; }

    // The database's bytes for a text of the input, or nothing after an error naming the character.
    std::optional<std::string> bytes(const std::string& place, const std::string& what,
                                     std::string_view utf8) {
        // The conversion yields either bytes or the first character it cannot map; an empty utf8
        // in that result means the input was not valid UTF-8, rather than holding a character
        // outside the code page.
        auto converted = cp1252::Utf8ToBytesExactly(utf8);
        if (const auto* bad = std::get_if<cp1252::UnmappedCharacter>(&converted)) {
            const std::string where = "character " + std::to_string(bad->position) + " of " + what;
            fail(place, bad->utf8.empty() ? where + " is not valid UTF-8"
                                          : inQuotes(bad->utf8) + " (" + where +
                                                ") is not in the Windows-1252 code page of puzzle databases");
            return std::nullopt;
        }
        auto& text = std::get<std::string>(converted);
        // Done after conversion, so it covers every text the input gives: title, rows, board rows,
        // phrase and category.
        if (text.find('\0') != std::string::npos) {
            fail(place, what + " holds a NUL character, which would end it in the file");
            return std::nullopt;
        }
        return std::move(text);
    }

    // A file's title that converts and fits its 32-byte field is stored whole. One too long to fit
    // goes through typedTitle, as a --title does, and may be cut with a warning. A title that
    // fails conversion stops here with its error.
    void title(const std::string& place, std::string_view utf8, bool fromFile) {
        // A title read from a file may fill its whole field; one typed is cut as the editor cuts it.
        if (fromFile) {
            const auto text = bytes(place, "the title", utf8);
            if (!text) {
                return;
            }
            if (text->size() <= kTitleField) {
                header().name = *text;
                return;
            }
        }
        const TypedTitle typed = typedTitle(utf8);
        // typedTitle has three outcomes: refused, which is an error; accepted, whose bytes are
        // stored; and any other, which leaves the header's title as it is and only warns.
        if (const auto* refused = std::get_if<TitleRefused>(&typed)) {
            fail(place, refused->message);
        } else if (const auto* accepted = std::get_if<TitleAccepted>(&typed)) {
            if (accepted->typedCharacters > kTypedTitleCharacters) {
                warn("the title is " + std::to_string(accepted->typedCharacters) +
                     " characters long; it keeps its first " + std::to_string(kTypedTitleCharacters) +
                     ", as in the editor");
            }
            header().name = accepted->bytes;
        } else {
            warn("the title given is blank, so the title stays " + inQuotes(TitleText(header())));
        }
    }

    // A puzzle too broken to make still counts toward the limit.
    void counted(const std::string& place) { m_places.push_back(place); }

    // Counted before the record is made, so a puzzle that fails still takes its place in the count
    // used by finish.
    void puzzle(const GivenPuzzle& given) {
        counted(given.place);
        if (auto record = makeRecord(given)) {
            m_input.puzzles.push_back(*record);
        }
    }

    // Runs after the last puzzle. The count includes puzzles dropped for errors, so the too-many
    // error names the place of the first puzzle past kStoreSlots, m_places[kStoreSlots], whether
    // or not that puzzle was kept. numRecords is set only when the count is in range, as the count
    // plus one for the information record: 254 puzzles give 255. A numRecords from the JSON header
    // is only compared and warned about, never kept.
    void finish(std::optional<std::uint32_t> givenNumRecords) {
        const std::size_t count = m_places.size();
        if (count == 0) {
            fail("", "no puzzles are given; a database holds at least one");
        } else if (count > static_cast<std::size_t>(kStoreSlots)) {
            fail(m_places[kStoreSlots], "puzzle " + std::to_string(kStoreSlots + 1) +
                                            " is one too many: a database holds at most 255 puzzles (" +
                                            std::to_string(count) + " are given)");
        } else {
            if (count > static_cast<std::size_t>(kMaxPuzzlesByAdd)) {
                warn(std::to_string(count) +
                     " puzzles: the editor's Add stops at 254, so the editor cannot add a "
                     "puzzle to this database");
            }
            header().numRecords = static_cast<std::int16_t>(count + 1);
            if (givenNumRecords && *givenNumRecords != count + 1) {
                warn("the header's numRecords " + std::to_string(*givenNumRecords) + " is replaced by " +
                     std::to_string(count + 1) + ", the information record and the puzzles given");
            }
        }
    }

private:
    // Converts all four texts even after one fails, so each bad text gets its own error; there is
    // a result only when all four converted.
    std::optional<FourTexts> fourBytes(const GivenPuzzle& given, const FourTexts& texts,
                                       const std::string& what) {
        FourTexts result;
        bool whole = true;
        for (std::size_t k = 0; k < 4; ++k) {
            const auto text = bytes(given.place, what + " " + std::to_string(k + 1), texts[k]);
            whole = whole && text.has_value();
            result[k] = text.value_or("");
        }
        return whole ? std::optional(result) : std::nullopt;
    }

    // Rows are stored as given, with no upper-casing and no board check. An overlong row is still
    // assigned, but the error it records makes makeRecord drop the record.
    void rowsInto(const GivenPuzzle& given, const FourTexts& rows, PuzzleRecord& record) {
        FixedText<kRowField>* fields[] = {&record.Row1, &record.Row2, &record.Row3, &record.Row4};
        for (std::size_t k = 0; k < 4; ++k) {
            if (rows[k].size() > kRowField) {
                fail(given.place, "row " + std::to_string(k + 1) + " is " + std::to_string(rows[k].size()) +
                                      " characters long; a row holds 15");
            }
            *fields[k] = rows[k];
        }
    }

    // Builds the board from rows as the editor shows them. Each row is upper-cased, must fit the
    // cells of its row in kBoardRows, and fills them from the row's first cell, so a shorter row
    // leaves its last cells blank: "ab" puts A and B in the row's first two cells. An overlong row
    // is skipped whole, and a character off the board stops its row. StoreBoard still runs, but
    // any error makes makeRecord drop the result.
    void boardInto(const GivenPuzzle& given, const FourTexts& rows, PuzzleRecord& record) {
        Board board = Board::Blank();
        for (std::size_t k = 0; k < 4; ++k) {
            const std::string name = "board row " + std::to_string(k + 1);
            const std::string shown = cp1252::ToUpper(rows[k]);
            const auto [firstCell, cellCount] = kBoardRows[k];
            if (shown.size() > static_cast<std::size_t>(cellCount)) {
                fail(given.place, name + " is " + std::to_string(shown.size()) +
                                      " characters long; the row has " + std::to_string(cellCount) +
                                      " cells");
                continue;
            }
            for (std::size_t c = 0; c < shown.size(); ++c) {
                if (!IsBoardCharacter(shown[c])) {
                    // The character is quoted as given, before upper-casing, and turned back into
                    // UTF-8.
                    fail(given.place, inQuotes(cp1252::BytesToUtf8(rows[k].substr(c, 1))) + " (" + name +
                                          ", cell " + std::to_string(c + 1) +
                                          ") is not a character of the board");
                    break;
                }
                board.cells[static_cast<std::size_t>(firstCell) + c] = std::string(1, shown[c]);
            }
        }
        StoreBoard(board, record);
    }

    void phraseInto(const GivenPuzzle& given, const std::string& phrase, PuzzleRecord& record) {
        // LayoutPhrase gives either a board or an error whose message is in Windows-1252 bytes,
        // which is why the message is converted back to UTF-8.
        auto laid = LayoutPhrase(phrase);
        if (const auto* error = std::get_if<PhraseLayoutError>(&laid)) {
            fail(given.place, cp1252::BytesToUtf8(error->message));
            return;
        }
        StoreBoard(std::get<Board>(laid), record);
    }

    // What a puzzle that is given in more than one way must agree on.
    void checkAgreement(const GivenPuzzle& given, const std::optional<FourTexts>& board,
                        const std::optional<std::string>& phrase, const PuzzleRecord& record) {
        if (given.rows && board) {
            const auto shown = ShownRows(record);
            for (std::size_t k = 0; k < 4; ++k) {
                std::string row = cp1252::ToUpper(board->at(k));
                row.resize(std::max(row.size(), shown[k].size()), ' ');
                if (row != shown[k]) {
                    fail(given.place,
                         "board row " + std::to_string(k + 1) + " " + inQuotes(given.board->at(k)) +
                             " does not match the rows, which show " +
                             inQuotes(cp1252::BytesToUtf8(shown[k])) + "; give only one of them");
                    return;
                }
            }
        }
        // The phrase can disagree only when rows or a board made the record; a phrase that folds
        // to nothing is not compared.
        if ((given.rows || given.board) && phrase) {
            const std::string wanted = FoldedPhrase(*phrase);
            const std::string made = RecordPhrase(record);
            if (!wanted.empty() && wanted != made) {
                fail(given.place, "the phrase " + inQuotes(*given.phrase) +
                                      " does not match the board, which reads " +
                                      inQuotes(cp1252::BytesToUtf8(made)) + "; give only one of them");
            }
        }
    }

    // Converts every text first and gives up if any fails, so all of a puzzle's conversion errors
    // are reported together. Rows take precedence over a board, and a board over a phrase;
    // whatever else is given is only checked against the record.
    std::optional<PuzzleRecord> makeRecord(const GivenPuzzle& given) {
        const std::size_t errorsBefore = errorCount();
        const auto category = bytes(given.place, "the category", given.category);
        // The length counted is that of the category trimmed of spaces, so "  Food  " counts as 4.
        if (category && TrimSpaces(*category).size() > kCategoryField) {
            fail(given.place, "the category " + inQuotes(given.category) + " is " +
                                  std::to_string(TrimSpaces(*category).size()) +
                                  " characters long; a category holds at most 15");
        }
        const auto rows = given.rows ? fourBytes(given, *given.rows, "row") : std::nullopt;
        const auto board = given.board ? fourBytes(given, *given.board, "board row") : std::nullopt;
        const auto phrase = given.phrase ? bytes(given.place, "the phrase", *given.phrase) : std::nullopt;
        if (errorCount() != errorsBefore) {
            return std::nullopt;
        }

        PuzzleRecord record;
        if (rows) {
            rowsInto(given, *rows, record);
        } else if (board) {
            boardInto(given, *board, record);
        } else if (phrase) {
            phraseInto(given, *phrase, record);
        } else {
            fail(given.place, "gives no rows, board or phrase");
        }
        if (errorCount() == errorsBefore) {
            checkAgreement(given, board, phrase, record);
        }
        if (errorCount() != errorsBefore) {
            return std::nullopt;
        }
        // category holds a value here, since a failed conversion returned above.
        record.Category = TrimSpaces(*category);
        return record;
    }

    BuildInput& m_input;
    std::vector<std::string> m_places; // of every puzzle given, kept or not
};

// --- JSON, as the export command writes it ---------------------------------------------------------

std::string withoutExceptionName(const char* what) {
    const std::string_view text(what);
    const auto end = text.find("] ");
    return std::string(end == std::string_view::npos ? text : text.substr(end + 2));
}

// Anything but exactly four strings is a single error and leaves the field unset.
std::optional<FourTexts> fourStrings(InputReader& reader, const std::string& place, const std::string& key,
                                     const nlohmann::json& value) {
    const bool fits = value.is_array() && value.size() == 4 &&
                      std::all_of(value.begin(), value.end(), [](const auto& v) { return v.is_string(); });
    if (!fits) {
        reader.fail(place, inQuotes(key) + " must be a list of four texts");
        return std::nullopt;
    }
    FourTexts texts;
    for (std::size_t k = 0; k < 4; ++k) {
        texts[k] = value[k].get<std::string>();
    }
    return texts;
}

std::optional<std::string> oneString(InputReader& reader, const std::string& place, const std::string& key,
                                     const nlohmann::json& value) {
    if (!value.is_string()) {
        reader.fail(place, inQuotes(key) + " must be a text");
        return std::nullopt;
    }
    return value.get<std::string>();
}

// Every key is looked at, so each unknown or mistyped field is reported; a puzzle with any such
// error is counted but never built.
void readJsonPuzzle(InputReader& reader, const std::string& place, const nlohmann::json& value) {
    if (!value.is_object()) {
        reader.fail(place, "is not an object with \"rows\", \"board\" or \"phrase\", and \"category\"");
        return;
    }
    const std::size_t errorsBefore = reader.errorCount();
    GivenPuzzle given{place, {}, {}, {}, {}};
    for (const auto& [key, field] : value.items()) {
        if (key == "rows") {
            given.rows = fourStrings(reader, place, key, field);
        } else if (key == "board") {
            given.board = fourStrings(reader, place, key, field);
        } else if (key == "phrase") {
            given.phrase = oneString(reader, place, key, field);
        } else if (key == "category") {
            // A category that is not a string is already an error, so its empty fallback is never
            // stored.
            given.category = oneString(reader, place, key, field).value_or("");
        } else {
            reader.fail(place,
                        "unknown field " + inQuotes(key) + "; a puzzle has rows, board, phrase and category");
        }
    }
    if (reader.errorCount() == errorsBefore) {
        reader.puzzle(given);
    } else {
        reader.counted(place);
    }
}

// Returns numRecords when the header gives it.
std::optional<std::uint32_t> readJsonHeader(InputReader& reader, const nlohmann::json& value) {
    const std::string place = "header";
    if (!value.is_object()) {
        reader.fail(place, "must be an object of numbers");
        return std::nullopt;
    }
    std::optional<std::uint32_t> numRecords;
    for (const auto& item : value.items()) {
        const std::string& name = item.key();
        const auto& number = item.value();
        const auto field = std::find_if(kHeaderFields.begin(), kHeaderFields.end(),
                                        [&](const HeaderField& f) { return name == f.name; });
        if (field == kHeaderFields.end()) {
            reader.fail(place, "unknown field " + inQuotes(name));
        } else if (!number.is_number_unsigned() || number.get<std::uint64_t>() > field->largest()) {
            reader.fail(place, inQuotes(name) + " must be a whole number from 0 to " +
                                   std::to_string(field->largest()));
        } else if (field->followsFromPuzzles()) {
            numRecords = number.get<std::uint32_t>();
        } else {
            field->set(reader.header(), number.get<std::uint32_t>());
        }
    }
    // The editor would refuse to open the file.
    if (reader.header().version != 0) {
        reader.fail(place, "\"version\" is " + std::to_string(reader.header().version) +
                               "; the editor opens only databases of version 0");
    }
    if (reader.header().creationDate != kFileKindMarker) {
        reader.fail(place, "\"creationDate\" is " + std::to_string(reader.header().creationDate) +
                               "; the editor opens only databases whose creationDate is " +
                               std::to_string(kFileKindMarker));
    }
    return numRecords;
}

// A parse failure is a single error with no place. title and header are handled as they are met,
// but puzzles is read after the loop, so it may come anywhere in the object. finish runs only when
// puzzles is a list.
void readJson(InputReader& reader, std::string_view text) {
    nlohmann::json document;
    try {
        document = nlohmann::json::parse(text.begin(), text.end());
    } catch (const nlohmann::json::parse_error& error) {
        reader.fail("", withoutExceptionName(error.what()));
        return;
    }
    if (!document.is_object()) {
        reader.fail("", "the JSON is not an object with \"title\", \"header\" and \"puzzles\"");
        return;
    }
    std::optional<std::uint32_t> numRecords;
    for (const auto& [key, value] : document.items()) {
        if (key == "title") {
            if (const auto title = oneString(reader, key, key, value)) {
                reader.title(key, *title, true);
            }
        } else if (key == "header") {
            numRecords = readJsonHeader(reader, value);
        } else if (key != "puzzles") {
            reader.fail("", "unknown field " + inQuotes(key) + "; the JSON has title, header and puzzles");
        }
    }
    const auto puzzles = document.find("puzzles");
    if (puzzles == document.end() || !puzzles->is_array()) {
        reader.fail("", "\"puzzles\" must be a list of puzzles");
        return;
    }
    for (std::size_t i = 0; i < puzzles->size(); ++i) {
        readJsonPuzzle(reader, "puzzle " + std::to_string(i + 1), (*puzzles)[i]);
    }
    reader.finish(numRecords);
}

// --- CSV, with a first line naming the columns -----------------------------------------------------

constexpr std::array<std::string_view, 7> kCsvColumns{"number", "category", "phrase", "row1",
                                                      "row2",   "row3",     "row4"};
constexpr std::array<std::string_view, 4> kBoardColumns{"row1", "row2", "row3", "row4"};

// The first row names the columns, ignoring case and surrounding spaces. category and phrase are
// required, and row1 to row4 come all together or not at all. Any error in that row stops reading
// before any puzzle. When all four board columns are present, a row gives both a board and a
// phrase, so the board makes the record and the phrase is checked against it.
void readCsv(InputReader& reader, std::string_view text) {
    auto parsed = ParseCsv(text);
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
        const std::string name = cp1252::ToLower(TrimSpaces(names.fields[i]));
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
    if (boardColumns != 0 && boardColumns != 4) {
        reader.fail(place, "give all four board rows, row1 to row4, or none of them");
    }
    if (reader.errorCount() != 0) {
        return;
    }

    for (std::size_t r = 1; r < records.size(); ++r) {
        const CsvRow& record = records[r];
        GivenPuzzle given{"line " + std::to_string(record.line), {}, {}, {}, {}};
        // A line with the wrong number of fields is an error but still counts toward the limit.
        if (record.fields.size() != names.fields.size()) {
            reader.fail(given.place, Plural(static_cast<int>(record.fields.size()), "field", "fields") +
                                         " where the first line names " +
                                         Plural(static_cast<int>(names.fields.size()), "column", "columns"));
            reader.counted(given.place);
            continue;
        }
        // find cannot miss here: category and phrase are required, and the row columns are read
        // only when all four exist.
        const auto field = [&](std::string_view name) { return record.fields[columns.find(name)->second]; };
        given.category = field("category");
        given.phrase = field("phrase");
        if (boardColumns == 4) {
            given.board = FourTexts{field("row1"), field("row2"), field("row3"), field("row4")};
        }
        reader.puzzle(given);
    }
    reader.finish(std::nullopt);
}

// --- Text: category, tab, phrase ------------------------------------------------------------------

void readText(InputReader& reader, std::string_view text) {
    std::size_t lineNumber = 0;
    while (!text.empty()) {
        ++lineNumber;
        const auto end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        if (line.find_first_not_of(" \t") == std::string_view::npos || line.front() == '#') {
            continue;
        }
        GivenPuzzle given{"line " + std::to_string(lineNumber), {}, {}, {}, {}};
        const auto tab = line.find('\t');
        if (tab == std::string_view::npos) {
            reader.fail(given.place, "has no tab between the category and the phrase");
            reader.counted(given.place);
            continue;
        }
        given.category = line.substr(0, tab);
        given.phrase = std::string(line.substr(tab + 1));
        reader.puzzle(given);
    }
    reader.finish(std::nullopt);
}

} // namespace

// The header is reset first, so fields the input leaves out keep their starting values. A leading
// UTF-8 byte order mark is skipped before any format reads the text.
BuildInput ReadBuildInput(std::string_view text, TextFormat format) {
    BuildInput input;
    ResetHeader(input.header);
    if (text.starts_with("\xEF\xBB\xBF")) {
        text.remove_prefix(3);
    }
    InputReader reader(input);
    switch (format) {
    case TextFormat::Json:
        readJson(reader, text);
        break;
    case TextFormat::Csv:
        readCsv(reader, text);
        break;
    case TextFormat::Text:
        readText(reader, text);
        break;
    }
    return input;
}

// fromFile is false, so --title always goes through typedTitle and is cut as the editor cuts it; a
// refusal is an error placed at "--title".
void ApplyTitle(BuildInput& input, std::string_view utf8Title) {
    InputReader(input).title("--title", utf8Title, false);
}

} // namespace quorbix::cli
