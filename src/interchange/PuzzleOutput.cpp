#include "interchange/PuzzleOutput.h"

#include "board/BoardModel.h"
#include "interchange/Csv.h"
#include "interchange/PuzzleTexts.h"
#include "text/Windows1252.h"

#include <nlohmann/json.hpp>

namespace quorbix::interchange {
namespace {

nlohmann::ordered_json jsonTexts(const std::array<std::string_view, 4>& bytes) {
    auto texts = nlohmann::ordered_json::array();
    for (const auto text : bytes) {
        texts.push_back(cp1252::BytesToUtf8(text));
    }
    return texts;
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
        const auto shown = ShownRows(puzzle);
        puzzles.push_back(nlohmann::ordered_json{
            {"rows",
             jsonTexts({puzzle.Row1.view(), puzzle.Row2.view(), puzzle.Row3.view(), puzzle.Row4.view()})},
            {"board", jsonTexts({shown[0], shown[1], shown[2], shown[3]})},
            {"phrase", PhraseText(puzzle)},
            {"category", CategoryText(puzzle)},
        });
    }
    const nlohmann::ordered_json document{
        {"title", TitleText(database.Header)}, {"header", header}, {"puzzles", puzzles}};
    return document.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

std::string writeCsv(const PuzzleDatabase& database) {
    std::string csv = CsvRecord({"number", "category", "phrase", "row1", "row2", "row3", "row4"});
    for (std::int16_t i = 1; i <= database.puzzleCount(); ++i) {
        const PuzzleRecord& puzzle = database.Puzzles(i);
        const auto shown = ShownRows(puzzle);
        csv += CsvRecord({std::to_string(i), CategoryText(puzzle), PhraseText(puzzle),
                          cp1252::BytesToUtf8(shown[0]), cp1252::BytesToUtf8(shown[1]),
                          cp1252::BytesToUtf8(shown[2]), cp1252::BytesToUtf8(shown[3])});
    }
    return csv;
}

std::string writeText(const PuzzleDatabase& database) {
    std::string text = std::string(kTextTitleLine) + TitleText(database.Header) + '\n';
    for (std::int16_t i = 1; i <= database.puzzleCount(); ++i) {
        text += CategoryText(database.Puzzles(i)) + '\t' + PhraseText(database.Puzzles(i)) + '\n';
    }
    return text;
}

std::string writePuzzles(const PuzzleDatabase& database, TextFormat format) {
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
