// JSON, as export writes it: a title, the header's numbers and a list of puzzles.
#include "interchange/PuzzleChecks.h"
#include "interchange/PuzzleTexts.h"

#include <nlohmann/json.hpp>

#include <algorithm>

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

void readJsonInto(PuzzleChecks& reader, std::string_view text) {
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

} // namespace

PuzzleList readJson(std::string_view text) {
    return readInput(text, readJsonInto);
}

} // namespace quorbix::interchange
