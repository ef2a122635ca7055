/*
 * Writes a database out in the interchange formats that the readers accept. JSON carries
 * everything, header fields included, and is never refused. CSV and the text format check each
 * puzzle first, and the first one that could not be read back as stored stops writing with an
 * OutputError naming it. Stored bytes are Windows-1252 and are turned into UTF-8 in every format.
 * textLines writes the text format's lines with no checks.
 */
#include "interchange/PuzzleOutput.h"

#include "board/BoardModel.h"
#include "interchange/Csv.h"
#include "interchange/PuzzleTexts.h"
#include "interchange/RoundTrips.h"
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

// Why a title or a category with a control character would not come back from `format`: build
// refuses them, and the text format has no line for them.
std::optional<std::string> controlRefused(std::string_view utf8, std::string_view format) {
    // The UTF-8 text is turned back into database bytes to look for a control character, as the
    // input checks do.
    const auto control = controlCharacterIn(cp1252::utf8ToBytes(utf8));
    if (!control) {
        return std::nullopt;
    }
    return "holds " + *control + ", which " + std::string(format) + " cannot hold";
}

std::optional<OutputError> rowsRefused(const PuzzleRecord& puzzle, std::int16_t number, TextFormat format,
                                       std::string_view formatName) {
    // rowsNotCarried gives a reason when the stored rows would not survive the given format; with
    // no reason, the puzzle passes.
    const auto reason = rowsNotCarried(puzzle, format);
    if (!reason) {
        return std::nullopt;
    }
    return OutputError{"puzzle " + std::to_string(number) + " would not come back from " +
                       std::string(formatName) + " as stored: " + *reason};
}

constexpr std::string_view kCsv = "CSV";
constexpr std::string_view kText = "the text format";

} // namespace

std::string writeJson(const PuzzleDatabase& database) {
    nlohmann::ordered_json header = nlohmann::ordered_json::object();
    // Header fields are written in kHeaderFields' order, which ordered_json keeps, each as its
    // unsigned value.
    for (const HeaderField& field : kHeaderFields) {
        header[field.name] = field.get(database.Header);
    }
    auto puzzles = nlohmann::ordered_json::array();
    for (std::int16_t i = 1; i <= database.puzzleCount(); ++i) {
        const PuzzleRecord& puzzle = database.Puzzles(i);
        const auto shown = shownRows(puzzle);
        // Each puzzle carries both the rows as stored and the board as shown, so a reader can
        // rebuild the exact record and check it against the board.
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
    // Indents by two spaces, keeps non-ASCII characters as they are, and replaces any invalid
    // UTF-8 instead of throwing; a final newline ends the output.
    return document.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

std::variant<std::string, OutputError> writeCsv(const PuzzleDatabase& database) {
    // These column names are the ones a pasted CSV header is recognised by, and the number column
    // counts from 1 as the database's puzzles do.
    std::string csv = csvRecord({"number", "category", "phrase", "row1", "row2", "row3", "row4"});
    for (std::int16_t i = 1; i <= database.puzzleCount(); ++i) {
        const PuzzleRecord& puzzle = database.Puzzles(i);
        const std::string category = categoryText(puzzle);
        // A control character in the category stops writing at this puzzle, before its rows are
        // checked.
        if (const auto problem = controlRefused(category, kCsv)) {
            return OutputError{"the category of puzzle " + std::to_string(i) + " " + *problem};
        }
        if (auto refused = rowsRefused(puzzle, i, TextFormat::Csv, kCsv)) {
            return *refused;
        }
        const auto shown = shownRows(puzzle);
        csv += csvRecord({std::to_string(i), category, phraseText(puzzle), cp1252::bytesToUtf8(shown[0]),
                          cp1252::bytesToUtf8(shown[1]), cp1252::bytesToUtf8(shown[2]),
                          cp1252::bytesToUtf8(shown[3])});
    }
    return csv;
}

namespace {

std::string textLine(const std::string& category, const std::string& phrase) {
    // For example, the category "#3 hits" is written as " #3 hits".
    return (category.starts_with('#') ? " " : "") + category + '\t' + phrase + '\n';
}

} // namespace

std::string textLines(const PuzzleDatabase& database) {
    // Nothing is checked, so the result may hold lines that the text reader would not take back.
    std::string text = std::string(kTextTitleLine) + titleText(database.Header) + '\n';
    for (std::int16_t i = 1; i <= database.puzzleCount(); ++i) {
        text += textLine(categoryText(database.Puzzles(i)), phraseText(database.Puzzles(i)));
    }
    return text;
}

std::variant<std::string, OutputError> writeText(const PuzzleDatabase& database) {
    const std::string title = titleText(database.Header);
    // The title is checked first, so its problem is reported before any puzzle's.
    if (const auto problem = controlRefused(title, kText)) {
        return OutputError{"the title " + *problem};
    }
    std::string text = std::string(kTextTitleLine) + title + '\n';
    for (std::int16_t i = 1; i <= database.puzzleCount(); ++i) {
        const std::string puzzle = "puzzle " + std::to_string(i);
        const std::string category = categoryText(database.Puzzles(i));
        const std::string phrase = phraseText(database.Puzzles(i));
        if (const auto problem = controlRefused(category, kText)) {
            return OutputError{"the category of " + puzzle + " " + *problem};
        }
        if (const auto problem = controlRefused(phrase, kText)) {
            return OutputError{"the phrase of " + puzzle + " " + *problem};
        }
        if (phrase.empty()) {
            return OutputError{puzzle + " has no phrase, so its line would not read back as a puzzle"};
        }
        text += textLine(category, phrase);
    }
    // The lines are whole; what would read back as another board is named after any line that would not
    // read back at all.
    for (std::int16_t i = 1; i <= database.puzzleCount(); ++i) {
        if (auto refused = rowsRefused(database.Puzzles(i), i, TextFormat::Text, kText)) {
            return *refused;
        }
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
