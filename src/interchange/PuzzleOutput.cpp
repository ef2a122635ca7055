#include "interchange/PuzzleOutput.h"

#include "board/BoardModel.h"
#include "interchange/Csv.h"
#include "interchange/PuzzleTexts.h"
#include "text/Windows1252.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <optional>

namespace quorbix::interchange {
namespace {

nlohmann::ordered_json jsonTexts(const std::array<std::string_view, 4>& bytes) {
    auto texts = nlohmann::ordered_json::array();
    for (const auto text : bytes) {
        texts.push_back(cp1252::bytesToUtf8(text));
    }
    return texts;
}

// What keeps a text off a line of the text format, if anything.
std::optional<std::string> lineBreaker(std::string_view utf8) {
    const auto bytes = cp1252::utf8ToBytes(utf8);
    const auto control = std::find_if(bytes.begin(), bytes.end(), cp1252::isControl);
    if (control == bytes.end()) {
        return std::nullopt;
    }
    return "holds the control character " + cp1252::escapeControls(cp1252::bytesToUtf8({&*control, 1})) +
           ", which the text format cannot hold";
}

} // namespace

std::string writeJson(const PuzzleDatabase& database) {
    nlohmann::ordered_json header = nlohmann::ordered_json::object();
    for (const HeaderField& field : kHeaderFields) {
        header[field.name] = field.get(database.Header);
    }
    auto puzzles = nlohmann::ordered_json::array();
    for (std::int16_t i = 1; i <= database.puzzleCount(); ++i) {
        const PuzzleRecord& puzzle = database.Puzzles(i);
        const auto shown = shownRows(puzzle);
        puzzles.push_back(nlohmann::ordered_json{
            {"rows",
             jsonTexts({puzzle.Row1.view(), puzzle.Row2.view(), puzzle.Row3.view(), puzzle.Row4.view()})},
            {"board", jsonTexts({shown[0], shown[1], shown[2], shown[3]})},
            {"phrase", phraseText(puzzle)},
            {"category", categoryText(puzzle)},
        });
    }
    const nlohmann::ordered_json document{
        {"title", titleText(database.Header)}, {"header", header}, {"puzzles", puzzles}};
    return document.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

std::string writeCsv(const PuzzleDatabase& database) {
    std::string csv = csvRecord({"number", "category", "phrase", "row1", "row2", "row3", "row4"});
    for (std::int16_t i = 1; i <= database.puzzleCount(); ++i) {
        const PuzzleRecord& puzzle = database.Puzzles(i);
        const auto shown = shownRows(puzzle);
        csv += csvRecord({std::to_string(i), categoryText(puzzle), phraseText(puzzle),
                          cp1252::bytesToUtf8(shown[0]), cp1252::bytesToUtf8(shown[1]),
                          cp1252::bytesToUtf8(shown[2]), cp1252::bytesToUtf8(shown[3])});
    }
    return csv;
}

std::variant<std::string, OutputError> writeText(const PuzzleDatabase& database) {
    const std::string title = titleText(database.Header);
    if (const auto problem = lineBreaker(title)) {
        return OutputError{"the title " + *problem};
    }
    std::string text = std::string(kTextTitleLine) + title + '\n';
    for (std::int16_t i = 1; i <= database.puzzleCount(); ++i) {
        const std::string puzzle = "puzzle " + std::to_string(i);
        const std::string category = categoryText(database.Puzzles(i));
        const std::string phrase = phraseText(database.Puzzles(i));
        if (const auto problem = lineBreaker(category)) {
            return OutputError{"the category of " + puzzle + " " + *problem};
        }
        if (const auto problem = lineBreaker(phrase)) {
            return OutputError{"the phrase of " + puzzle + " " + *problem};
        }
        if (phrase.empty()) {
            return OutputError{puzzle + " has no phrase, so its line would not read back as a puzzle"};
        }
        text += (category.starts_with('#') ? " " : "") + category + '\t' + phrase + '\n';
    }
    return text;
}

std::variant<std::string, OutputError> writePuzzles(const PuzzleDatabase& database, TextFormat format) {
    switch (format) {
    case TextFormat::Json:
        return writeJson(database);
    case TextFormat::Csv:
        return writeCsv(database);
    case TextFormat::Text:
        break;
    }
    return writeText(database);
}

} // namespace quorbix::interchange
