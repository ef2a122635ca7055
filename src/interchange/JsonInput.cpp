// JSON, as export writes it: a title, the header's numbers and a list of puzzles.
#include "interchange/PuzzleChecks.h"
#include "interchange/PuzzleTexts.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <iterator>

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

// The deepest nesting of lists and objects taken. A puzzle list needs four levels (the document, its
// puzzles, a puzzle, its rows); without a limit each level of "[[[..." costs far more memory than its byte.
constexpr std::size_t kDeepestNesting = 64;
// The most values taken: 255 puzzles of a dozen values each need some 3,100. Without a limit a list of
// small numbers costs some sixteen times its bytes.
constexpr std::size_t kMostValues = 100'000;

// A pointer into the text that tells, through `read`, how far the parser has read it, so that the
// document builder knows where each of its refusals is.
class ReadingPosition {
public:
    using iterator_category = std::input_iterator_tag;
    using value_type = char;
    using difference_type = std::ptrdiff_t;
    using pointer = const char*;
    using reference = const char&;

    ReadingPosition(const char* at, const char** read) : m_at(at), m_read(read) {}
    reference operator*() const { return *m_at; }
    ReadingPosition& operator++() {
        *m_read = ++m_at;
        return *this;
    }
    ReadingPosition operator++(int) {
        ReadingPosition before = *this;
        ++*this;
        return before;
    }
    bool operator==(const ReadingPosition& other) const { return m_at == other.m_at; }

private:
    const char* m_at;
    const char** m_read;
};

// Builds the document through nlohmann's SAX interface, refusing what its own builder lets pass: a
// field given twice in one object (it would keep the last), nesting and values far beyond what a
// puzzle list needs, and an error without a place, which its exception does not always name.
class StrictDocument final : public nlohmann::json_sax<nlohmann::json> {
public:
    StrictDocument(nlohmann::json& document, std::string_view text)
        : m_document(document), m_text(text), m_read(text.data()) {}

    void parse() {
        nlohmann::json::sax_parse(ReadingPosition(m_text.data(), &m_read),
                                  ReadingPosition(m_text.data() + m_text.size(), &m_read), this);
    }
    const std::optional<InputError>& error() const { return m_error; }

    bool null() override { return value(nullptr); }
    bool boolean(bool v) override { return value(v); }
    bool number_integer(number_integer_t v) override { return value(v); }
    bool number_unsigned(number_unsigned_t v) override { return value(v); }
    bool number_float(number_float_t v, const string_t&) override { return value(v); }
    bool string(string_t& v) override { return value(std::move(v)); }
    bool binary(binary_t& v) override { return value(std::move(v)); }
    bool start_object(std::size_t) override { return open(nlohmann::json::object()); }
    bool key(string_t& k) override {
        Frame& frame = m_frames.back();
        if (frame.container->contains(k)) {
            m_error = InputError{place(), "the field " + inQuotes(k) + " is given twice"};
            return false;
        }
        frame.member = &(*frame.container)[k];
        frame.key = std::move(k);
        return true;
    }
    bool end_object() override { return close(); }
    bool start_array(std::size_t) override { return open(nlohmann::json::array()); }
    bool end_array() override { return close(); }
    bool parse_error(std::size_t position, const std::string&,
                     const nlohmann::json::exception& error) override {
        std::string message = withoutExceptionName(error.what());
        if (!message.starts_with("parse error")) { // a number too large, which names no place
            message = "parse error at " + lineAndColumn(m_text, position) + ": " + message;
        }
        m_error = InputError{"", std::move(message)};
        return false;
    }

private:
    struct Frame {
        nlohmann::json* container;
        std::size_t index = 0;            // of the next value in a list
        std::string key = {};             // the last key of an object
        nlohmann::json* member = nullptr; // its value
    };

    // Puts a value where the document has reached: its root, the next item of a list or the value of
    // the last key. Containers on the way stay where they are, as only the innermost one grows.
    nlohmann::json* put(nlohmann::json&& v) {
        if (m_frames.empty()) {
            m_document = std::move(v);
            return &m_document;
        }
        Frame& frame = m_frames.back();
        if (frame.container->is_array()) {
            ++frame.index;
            frame.container->push_back(std::move(v));
            return &frame.container->back();
        }
        *frame.member = std::move(v);
        return frame.member;
    }
    bool counted() {
        if (++m_values <= kMostValues) {
            return true;
        }
        refuse("more than " + std::to_string(kMostValues) +
               " values, far more than the 255 puzzles of a database need");
        return false;
    }
    bool value(nlohmann::json&& v) {
        if (!counted()) {
            return false;
        }
        put(std::move(v));
        return true;
    }
    bool open(nlohmann::json&& container) {
        if (m_frames.size() == kDeepestNesting) {
            refuse("lists and objects nested more than " + std::to_string(kDeepestNesting) +
                   " deep, far deeper than the 4 levels of a puzzle list");
            return false;
        }
        if (!counted()) {
            return false;
        }
        m_frames.push_back({put(std::move(container))});
        return true;
    }
    bool close() {
        m_frames.pop_back();
        return true;
    }
    // Where the parser has read to is the end of the token just read.
    void refuse(const std::string& what) {
        m_error = InputError{"", "parse error at " +
                                     lineAndColumn(m_text, static_cast<std::size_t>(m_read - m_text.data())) +
                                     ": " + what};
    }
    // The puzzle or the header the open object belongs to.
    std::string place() const {
        if (m_frames.size() >= 3 && m_frames[0].key == "puzzles" && m_frames[1].container->is_array()) {
            return "puzzle " + std::to_string(m_frames[1].index);
        }
        if (m_frames.size() >= 2 && m_frames[0].key == "header") {
            return "header";
        }
        return "";
    }

    nlohmann::json& m_document;
    std::string_view m_text;
    const char* m_read;
    std::vector<Frame> m_frames;
    std::size_t m_values = 0;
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
    strict.parse();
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
