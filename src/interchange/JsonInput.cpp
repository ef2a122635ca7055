// JSON, as export writes it: a title, the header's numbers and a list of puzzles.
#include "interchange/PuzzleChecks.h"
#include "interchange/PuzzleTexts.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <set>

namespace quorbix::interchange {
namespace {

std::string withoutExceptionName(const char* what) {
    const std::string_view text(what);
    const auto end = text.find("] ");
    return std::string(end == std::string_view::npos ? text : text.substr(end + 2));
}

std::optional<FourTexts> fourStrings(PuzzleChecks& reader, const std::string& place, const std::string& key,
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

std::optional<std::string> oneString(PuzzleChecks& reader, const std::string& place, const std::string& key,
                                     const nlohmann::json& value) {
    if (!value.is_string()) {
        reader.fail(place, inQuotes(key) + " must be a text");
        return std::nullopt;
    }
    return value.get<std::string>();
}

void readJsonPuzzle(PuzzleChecks& reader, const std::string& place, const nlohmann::json& value) {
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
std::optional<std::uint32_t> readJsonHeader(PuzzleChecks& reader, const nlohmann::json& value) {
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

// "line L, column C" of a byte of the text, as the parser counts them.
std::string lineAndColumn(std::string_view text, std::size_t offset) {
    const std::string_view before = text.substr(0, offset);
    const auto lineStart = before.rfind('\n');
    return "line " + std::to_string(std::count(before.begin(), before.end(), '\n') + 1) + ", column " +
           std::to_string(lineStart == std::string_view::npos ? offset : offset - lineStart - 1);
}

// nlohmann's own document builder, with what it lets pass refused: a field given twice in one object
// (it would keep the last), and the place of an error that its exception does not name.
class StrictDocument {
public:
    StrictDocument(nlohmann::json& document, std::string_view text) : m_dom(document, false), m_text(text) {}

    const std::optional<InputError>& error() const { return m_error; }

    bool null() { return value(m_dom.null()); }
    bool boolean(bool v) { return value(m_dom.boolean(v)); }
    bool number_integer(nlohmann::json::number_integer_t v) { return value(m_dom.number_integer(v)); }
    bool number_unsigned(nlohmann::json::number_unsigned_t v) { return value(m_dom.number_unsigned(v)); }
    bool number_float(nlohmann::json::number_float_t v, const std::string& s) {
        return value(m_dom.number_float(v, s));
    }
    bool string(std::string& v) { return value(m_dom.string(v)); }
    bool binary(nlohmann::json::binary_t& v) { return value(m_dom.binary(v)); }
    bool start_object(std::size_t n) {
        m_frames.push_back({false, 0, {}, {}});
        return m_dom.start_object(n);
    }
    bool key(std::string& k) {
        Frame& frame = m_frames.back();
        if (!frame.keys.insert(k).second) {
            m_error = InputError{place(), "the field " + inQuotes(k) + " is given twice"};
            return false;
        }
        frame.key = k;
        return m_dom.key(k);
    }
    bool end_object() {
        m_frames.pop_back();
        return value(m_dom.end_object());
    }
    bool start_array(std::size_t n) {
        m_frames.push_back({true, 0, {}, {}});
        return m_dom.start_array(n);
    }
    bool end_array() {
        m_frames.pop_back();
        return value(m_dom.end_array());
    }
    bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception& error) {
        std::string message = withoutExceptionName(error.what());
        if (!message.starts_with("parse error")) { // a number too large, which names no place
            message = "parse error at " + lineAndColumn(m_text, position) + ": " + message;
        }
        m_error = InputError{"", std::move(message)};
        return false;
    }

private:
    struct Frame {
        bool array;
        std::size_t index; // of the next value in an array
        std::string key;   // the last key of an object
        std::set<std::string, std::less<>> keys;
    };

    bool value(bool carryOn) {
        if (!m_frames.empty() && m_frames.back().array) {
            ++m_frames.back().index;
        }
        return carryOn;
    }
    // The puzzle or the header the open object belongs to.
    std::string place() const {
        if (m_frames.size() >= 3 && m_frames[0].key == "puzzles" && m_frames[1].array) {
            return "puzzle " + std::to_string(m_frames[1].index + 1);
        }
        if (m_frames.size() >= 2 && m_frames[0].key == "header") {
            return "header";
        }
        return "";
    }

    nlohmann::detail::json_sax_dom_parser<nlohmann::json> m_dom;
    std::string_view m_text;
    std::vector<Frame> m_frames;
    std::optional<InputError> m_error;
};

void readJsonInto(PuzzleChecks& reader, std::string_view text) {
    // The parser would take a NUL byte for the end of the text and ignore what follows.
    if (const auto nul = text.find('\0'); nul != std::string_view::npos) {
        reader.fail("", "parse error at " + lineAndColumn(text, nul + 1) +
                            ": a NUL byte, which JSON never holds");
        return;
    }
    nlohmann::json document;
    StrictDocument strict(document, text);
    nlohmann::json::sax_parse(text.begin(), text.end(), &strict);
    if (const auto& error = strict.error()) {
        reader.fail(error->place, error->message);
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

} // namespace

PuzzleList readJson(std::string_view text) {
    return readInput(text, readJsonInto);
}

} // namespace quorbix::interchange
