#include "board/BoardModel.h"
#include "cli/Commands.h"
#include "cli/Csv.h"
#include "cli/DatabaseViews.h"
#include "cli/OutputFile.h"
#include "database/FileAccess.h"
#include "text/Windows1252.h"

#include <nlohmann/json.hpp>

#include <ostream>

namespace quorbix::cli {
namespace {

nlohmann::ordered_json FourTexts(const std::array<std::string_view, 4>& bytes) {
    auto texts = nlohmann::ordered_json::array();
    for (const auto text : bytes) {
        texts.push_back(cp1252::BytesToUtf8(text));
    }
    return texts;
}

std::string ExportJson(const PuzzleDatabase& database) {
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
             FourTexts({puzzle.Row1.view(), puzzle.Row2.view(), puzzle.Row3.view(), puzzle.Row4.view()})},
            {"board", FourTexts({shown[0], shown[1], shown[2], shown[3]})},
            {"phrase", PhraseText(puzzle)},
            {"category", CategoryText(puzzle)},
        });
    }
    const nlohmann::ordered_json document{
        {"title", TitleText(database.Header)}, {"header", header}, {"puzzles", puzzles}};
    return document.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

std::string ExportCsv(const PuzzleDatabase& database) {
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

std::string ExportText(const PuzzleDatabase& database) {
    std::string text;
    for (std::int16_t i = 1; i <= database.puzzleCount(); ++i) {
        text += CategoryText(database.Puzzles(i)) + '\t' + PhraseText(database.Puzzles(i)) + '\n';
    }
    return text;
}

} // namespace

int RunExport(const ExportOptions& options, std::ostream& out, std::ostream& err) {
    const auto opened = OpenDatabase(options.file);
    if (const auto* failure = std::get_if<ReadFailure>(&opened)) {
        err << PlainLineEnds(failure->message) << '\n';
        return ExitCode::Rejected;
    }
    const auto& database = std::get<PuzzleDatabase>(opened);
    std::string text;
    switch (options.format) {
    case TextFormat::Json:
        text = ExportJson(database);
        break;
    case TextFormat::Csv:
        text = ExportCsv(database);
        break;
    case TextFormat::Text:
        text = ExportText(database);
        break;
    }
    if (options.output.empty() || namesStandardOutput(options.output)) {
        out << text;
        return ExitCode::Ok;
    }
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    return writeOutputFile(options.output, {bytes, text.size()}, OutputMode::Replace, err) ? ExitCode::Ok
                                                                                           : ExitCode::Failed;
}

} // namespace quorbix::cli
