/*
 * Puts every puzzle a reader gives through the same checks and fills a PuzzleList as it goes. Each
 * text is turned into Windows-1252 bytes, control characters are refused, and sizes are checked
 * against the record's fields. The first of rows, board or phrase builds the record, and any other
 * given must agree with it. Each failure is an error with its place, and a puzzle is kept only
 * when its checks add no error. A reader calls title and puzzle as it reads and finish once at the
 * end, which checks the count and sets numRecords.
 */
#include "interchange/PuzzleChecks.h"

#include "board/BoardKeys.h"
#include "board/BoardLayout.h"
#include "board/BoardModel.h"
#include "database/DatabaseRules.h"
#include "interchange/PuzzleTexts.h"
#include "interchange/RoundTrips.h"
#include "text/Windows1252.h"

#include <algorithm>
#include <filesystem>

namespace quorbix::interchange {
namespace {

constexpr std::size_t kTitleField = 32; // what a file's title may fill
constexpr std::size_t kRowField = 15;
constexpr std::size_t kCategoryField = 15;

} // namespace

void PuzzleChecks::fail(std::string place, std::string message) {
    m_list.errors.push_back({std::move(place), std::move(message)});
}
void PuzzleChecks::warn(std::string message) {
    m_list.warnings.push_back(std::move(message));
}

std::optional<std::string> PuzzleChecks::bytes(const std::string& place, const std::string& what,
                                               std::string_view utf8) {
    // Either converts the whole text or reports the first character with no Windows-1252 byte; an
    // empty utf8 in that report marks a sequence that is not UTF-8. Either failure adds exactly
    // one error and returns nothing.
    auto converted = cp1252::utf8ToBytesExactly(utf8);
    if (const auto* bad = std::get_if<cp1252::UnmappedCharacter>(&converted)) {
        const std::string where = "character " + std::to_string(bad->position) + " of " + what;
        fail(place, bad->utf8.empty() ? where + " is not valid UTF-8"
                                      : inQuotes(bad->utf8) + " (" + where +
                                            ") is not in the Windows-1252 code page of puzzle databases");
        return std::nullopt;
    }
    auto& text = std::get<std::string>(converted);
    if (text.find('\0') != std::string::npos) {
        fail(place, what + " holds a NUL character, which would end it in the file");
        return std::nullopt;
    }
    return std::move(text);
}

bool PuzzleChecks::withoutControls(const std::string& place, const std::string& what, std::string_view text) {
    const auto control = controlCharacterIn(text);
    if (!control) {
        return true;
    }
    fail(place, what + " holds " + *control +
                    "; titles and categories hold none, so that every format writes "
                    "them whole");
    return false;
}

void PuzzleChecks::title(const std::string& place, std::string_view utf8, bool fromFile) {
    // A title read from a file may fill its whole field; one typed is cut as the editor cuts it.
    if (fromFile) {
        const auto text = bytes(place, "the title", utf8);
        if (!text || !withoutControls(place, "the title", *text)) {
            return;
        }
        // A file's title longer than the field is not refused here: it falls through and is cut by
        // the typed rule below.
        if (text->size() <= kTitleField) {
            header().name = *text;
            m_list.titled = true;
            return;
        }
    }
    // typedTitle gives a refusal, the accepted bytes with the count of characters typed, or a
    // third alternative for a blank title, which leaves the header's name and titled as they were.
    const TypedTitle typed = typedTitle(utf8);
    if (const auto* refused = std::get_if<TitleRefused>(&typed)) {
        fail(place, refused->message);
    } else if (const auto* accepted = std::get_if<TitleAccepted>(&typed)) {
        if (!withoutControls(place, "the title", accepted->bytes)) {
            return;
        }
        if (accepted->typedCharacters > kTypedTitleCharacters) {
            warn("the title is " + std::to_string(accepted->typedCharacters) +
                 " characters long; it keeps its first " + std::to_string(kTypedTitleCharacters) +
                 ", as in the editor");
        }
        header().name = accepted->bytes;
        m_list.titled = true;
    } else {
        warn("the title given is blank, so the title stays " + inQuotes(titleText(header())));
    }
}

void PuzzleChecks::counted(const std::string& place) {
    // The equality holds for just one increment, so the place kept is that of the first puzzle
    // past kStoreSlots, not of any later one.
    if (++m_count == static_cast<std::size_t>(kStoreSlots) + 1) {
        m_firstTooMany = place;
    }
}

void PuzzleChecks::puzzle(const GivenPuzzle& given) {
    counted(given.place);
    // Each puzzle is checked, but one past the store's slots is never written, so it is not kept:
    // memory stays within a database's size however long the input.
    if (auto record = makeRecord(given); record && m_count <= static_cast<std::size_t>(kStoreSlots)) {
        m_list.puzzles.push_back(*record);
    }
}

void PuzzleChecks::finish(std::optional<std::uint32_t> givenNumRecords) {
    const std::size_t count = m_count;
    if (count == 0) {
        fail("", "no puzzles are given; a database holds at least one");
    } else if (count > static_cast<std::size_t>(kStoreSlots)) {
        fail(m_firstTooMany, "puzzle " + std::to_string(kStoreSlots + 1) +
                                 " is one too many: a database holds at most 255 puzzles (" +
                                 std::to_string(count) + " are given)");
    } else {
        if (count > static_cast<std::size_t>(kMaxPuzzlesByAdd)) {
            warn(std::to_string(count) +
                 " puzzles: the editor's Add stops at 254, so the editor cannot add a "
                 "puzzle to this database");
        }
        // numRecords also counts the information record: ten puzzles give 11, and a header that
        // gave 10 draws the warning below. It is set only when the count is within kStoreSlots.
        header().numRecords = static_cast<std::int16_t>(count + 1);
        if (givenNumRecords && *givenNumRecords != count + 1) {
            warn("the header's numRecords " + std::to_string(*givenNumRecords) + " is replaced by " +
                 std::to_string(count + 1) + ", the information record and the puzzles given");
        }
    }
}

std::optional<FourTexts> PuzzleChecks::fourBytes(const GivenPuzzle& given, const FourTexts& texts,
                                                 const std::string& what) {
    FourTexts result;
    bool whole = true;
    for (std::size_t k = 0; k < 4; ++k) {
        // Every row is converted even after one fails, so each bad row gets its own error; the
        // result exists only when all four convert.
        const auto text = bytes(given.place, what + " " + std::to_string(k + 1), texts[k]);
        whole = whole && text.has_value();
        result[k] = text.value_or("");
    }
    return whole ? std::optional(result) : std::nullopt;
}

void PuzzleChecks::rowsInto(const GivenPuzzle& given, const FourTexts& rows, PuzzleRecord& record) {
    FixedText<kRowField>* fields[] = {&record.Row1, &record.Row2, &record.Row3, &record.Row4};
    for (std::size_t k = 0; k < 4; ++k) {
        const std::string row = "row " + std::to_string(k + 1);
        // A shorter row would be taken one cell off, its first character hiding under a short row's
        // end marker; the rows as shown are given as a board or a phrase.
        if (rows[k].size() != kRowField) {
            fail(given.place, row + " is " + std::to_string(rows[k].size()) +
                                  " characters long; a row holds 15, as stored, end markers included "
                                  "(give \"board\" or \"phrase\" for the rows as shown)");
        } else if (rows[k].back() != ' ') {
            // substr(kRowField - 1) is the row's last byte, the one that must be a space.
            fail(given.place, row + " holds " + inQuotes(cp1252::bytesToUtf8(rows[k].substr(kRowField - 1))) +
                                  " at character 15, which a puzzle database does not keep: its rows are "
                                  "written as 14 characters and a NUL");
        }
        *fields[k] = rows[k];
    }
}

void PuzzleChecks::boardInto(const GivenPuzzle& given, const FourTexts& rows, PuzzleRecord& record) {
    // boardFromShownRows gives either the board or every problem it found, as database bytes, so
    // all of them are reported, each turned into UTF-8.
    const auto board = boardFromShownRows(rows);
    if (const auto* problems = std::get_if<std::vector<std::string>>(&board)) {
        for (const std::string& problem : *problems) {
            fail(given.place, cp1252::bytesToUtf8(problem));
        }
        return;
    }
    storeBoard(std::get<Board>(board), record);
}

void PuzzleChecks::phraseInto(const GivenPuzzle& given, const std::string& phrase, PuzzleRecord& record) {
    auto laid = layoutPhrase(phrase);
    if (const auto* error = std::get_if<PhraseLayoutError>(&laid)) {
        fail(given.place, cp1252::bytesToUtf8(error->message));
        return;
    }
    storeBoard(std::get<Board>(laid), record);
}

// What a puzzle that is given in more than one way must agree on.
void PuzzleChecks::checkAgreement(const GivenPuzzle& given, const std::optional<FourTexts>& board,
                                  const std::optional<std::string>& phrase, const PuzzleRecord& record) {
    // This runs only when rows made the record and a board was also given. The board's rows are
    // upper-cased and padded with spaces to the shown width, so "cat" matches a shown row of "CAT"
    // followed only by spaces.
    if (given.rows && board) {
        const auto shown = shownRows(record);
        for (std::size_t k = 0; k < 4; ++k) {
            std::string row = cp1252::toUpper(board->at(k));
            row.resize(std::max(row.size(), shown[k].size()), ' ');
            if (row != shown[k]) {
                fail(given.place, "board row " + std::to_string(k + 1) + " " + inQuotes(given.board->at(k)) +
                                      " does not match the rows, which show " +
                                      inQuotes(cp1252::bytesToUtf8(shown[k])) + "; give only one of them");
                // The first row that does not match ends the check and skips the phrase test, so a
                // puzzle gets at most one agreement error.
                return;
            }
        }
    }
    if ((given.rows || given.board) && phrase) {
        // The phrase is folded before it is compared with the board's words; a phrase that folds
        // to nothing is not compared.
        const std::string wanted = foldedPhrase(*phrase);
        const std::string made = recordPhrase(record);
        if (!wanted.empty() && wanted != made) {
            fail(given.place, "the phrase " + inQuotes(*given.phrase) +
                                  " does not match the board, which reads " +
                                  inQuotes(cp1252::bytesToUtf8(made)) + "; give only one of them");
        }
    }
}

std::optional<PuzzleRecord> PuzzleChecks::makeRecord(const GivenPuzzle& given) {
    // Errors are detected through the error count: each check below adds to the list, and a count
    // unchanged since this snapshot means the puzzle is whole.
    const std::size_t errorsBefore = errorCount();
    const auto category = bytes(given.place, "the category", given.category);
    const bool categoryWhole = category && withoutControls(given.place, "the category", *category);
    // The length is measured in bytes after trimming spaces, on the same trimmed text that becomes
    // the record's category.
    if (categoryWhole && trimSpaces(*category).size() > kCategoryField) {
        fail(given.place, "the category " + inQuotes(given.category) + " is " +
                              std::to_string(trimSpaces(*category).size()) +
                              " characters long; a category holds at most 15");
    }
    const auto rows = given.rows ? fourBytes(given, *given.rows, "row") : std::nullopt;
    const auto board = given.board ? fourBytes(given, *given.board, "board row") : std::nullopt;
    const auto phrase = given.phrase ? bytes(given.place, "the phrase", *given.phrase) : std::nullopt;
    // All texts are converted before this stop, so one pass names every text of the puzzle that
    // does not convert.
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
    // Agreement is checked only on a record built without error, since a half-filled record would
    // only add mismatches.
    if (errorCount() == errorsBefore) {
        checkAgreement(given, board, phrase, record);
    }
    if (errorCount() != errorsBefore) {
        return std::nullopt;
    }
    // category holds a value here: had its conversion failed, the error count would have changed
    // and the function would have returned above.
    record.Category = trimSpaces(*category);
    return record;
}

PuzzleList readInput(std::string_view text, void (*read)(PuzzleChecks&, std::string_view)) {
    PuzzleList list;
    ResetHeader(list.header);
    // Skips the UTF-8 byte order mark, EF BB BF, so the reader sees the text from its first
    // character.
    if (text.starts_with("\xEF\xBB\xBF")) {
        text.remove_prefix(3);
    }
    // checks refers to list, so whatever read reports or keeps lands in the list returned.
    PuzzleChecks checks(list);
    read(checks, text);
    return list;
}

PuzzleList readPuzzles(std::string_view text, TextFormat format) {
    switch (format) {
    case TextFormat::Json:
        return readJson(text);
    case TextFormat::Csv:
        return readCsv(text);
    case TextFormat::Text:
        break;
    }
    return readText(text);
}

std::optional<TextFormat> formatOfName(std::string_view path) {
    // The extension is compared in lower case, so "PUZZLES.CSV" is CSV; a name with no extension,
    // or with another one, gives nothing.
    const std::string extension = cp1252::toLower(std::filesystem::path(path).extension().string());
    if (extension == ".json") {
        return TextFormat::Json;
    }
    if (extension == ".csv") {
        return TextFormat::Csv;
    }
    if (extension == ".txt" || extension == ".text" || extension == ".tsv") {
        return TextFormat::Text;
    }
    return std::nullopt;
}

std::string errorText(const InputError& error) {
    // An empty place, which finish uses when no puzzles are given, leaves the message on its own.
    return error.place.empty() ? error.message : error.place + ": " + error.message;
}

void applyTitle(PuzzleList& list, std::string_view utf8Title) {
    // A temporary checker with fromFile false applies the typed rule; its errors and warnings land
    // in list, with "--title" as the place of any error.
    PuzzleChecks(list).title("--title", utf8Title, false);
}

} // namespace quorbix::interchange
