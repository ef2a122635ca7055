#pragma once
// The checks every reader puts a given puzzle through: each text has bytes in the code page, fits its
// field and agrees with the other ways the puzzle is given; the count fits a database.

#include "interchange/PuzzleInput.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorbix::interchange {

using FourTexts = std::array<std::string, 4>;

// One puzzle as a line or a JSON object gives it, still UTF-8. The first of rows, board and phrase
// makes the puzzle; any other that is given must agree with it.
struct GivenPuzzle {
    std::string place;
    std::optional<FourTexts> rows;  // the record's fields as held
    std::optional<FourTexts> board; // the rows as the editor shows them
    std::optional<std::string> phrase;
    std::string category;
};

class PuzzleChecks {
public:
    explicit PuzzleChecks(PuzzleList& list) : m_list(list) {}

    void fail(std::string place, std::string message);
    void warn(std::string message);
    std::size_t errorCount() const { return m_list.errors.size(); }
    DatabaseHeader& header() { return m_list.header; }

    // The database's bytes for a text of the input, or nothing after an error naming the character.
    std::optional<std::string> bytes(const std::string& place, const std::string& what,
                                     std::string_view utf8);
    // Control characters would break the text formats and steer terminals; false after naming one.
    bool withoutControls(const std::string& place, const std::string& what, std::string_view text);
    // A title read from a file may fill its whole field; one typed is cut as the editor cuts it.
    void title(const std::string& place, std::string_view utf8, bool fromFile);
    // A puzzle too broken to make still counts toward the limit.
    void counted(const std::string& place);
    void puzzle(const GivenPuzzle& given);
    // After the last puzzle: the count, and the header's numRecords when the input gave one.
    void finish(std::optional<std::uint32_t> givenNumRecords);

private:
    std::optional<FourTexts> fourBytes(const GivenPuzzle& given, const FourTexts& texts,
                                       const std::string& what);
    void rowsInto(const GivenPuzzle& given, const FourTexts& rows, PuzzleRecord& record);
    void boardInto(const GivenPuzzle& given, const FourTexts& rows, PuzzleRecord& record);
    void phraseInto(const GivenPuzzle& given, const std::string& phrase, PuzzleRecord& record);
    void checkAgreement(const GivenPuzzle& given, const std::optional<FourTexts>& board,
                        const std::optional<std::string>& phrase, const PuzzleRecord& record);
    std::optional<PuzzleRecord> makeRecord(const GivenPuzzle& given);

    PuzzleList& m_list;
    std::size_t m_count = 0;    // puzzles given, kept or not
    std::string m_firstTooMany; // the place of the first puzzle past the store's slots
};

// A new database's header, the text without a byte order mark, read into the list by `read`.
PuzzleList readInput(std::string_view text, void (*read)(PuzzleChecks&, std::string_view));

} // namespace quorbix::interchange
