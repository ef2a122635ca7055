/*
 * Checks how a board maps to and from a PuzzleRecord: four stored rows plus a category, each
 * compared as 15 characters. storeBoard writes letters in lower case and frames the 12-cell rows
 * with stars. boardFromRecord and shownRows read the rows back in upper case, skipping the frame
 * positions and each field's 15th character. Further tests cover which row a cell lies in and
 * lostCharacters, which compares a board before and after an edit.
 */
#include "board/BoardModel.h"
#include "BoardRows.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

using namespace quorbix;
using namespace quorbix::testing;

namespace {

using RecordFields = std::array<std::string, 5>; // Row1, Row2, Row3, Row4, Category

// Flattens a record into its five fields as strings, so that whole records compare in one
// EXPECT_EQ with readable output.
RecordFields FieldsOf(const PuzzleRecord& record) {
    return {record.Row1.str(), record.Row2.str(), record.Row3.str(), record.Row4.str(),
            record.Category.str()};
}

PuzzleRecord RecordOf(const RecordFields& fields) {
    PuzzleRecord record;
    record.Row1 = fields[0];
    record.Row2 = fields[1];
    record.Row3 = fields[2];
    record.Row4 = fields[3];
    record.Category = fields[4];
    return record;
}

} // namespace

// Rows hold cells 0-11, 12-25, 26-39 and 40-51. The first and last cell of each row are checked
// here, and lastCellOfRow gives that row's final cell.
TEST(BoardModel, RowsAndTheirLastCells) {
    const std::vector<std::tuple<std::int16_t, std::int16_t, std::int16_t>> cases = {
        {0, 0, 11}, {11, 0, 11}, {12, 1, 25}, {25, 1, 25}, {26, 2, 39}, {39, 2, 39}, {40, 3, 51}, {51, 3, 51},
    };
    for (const auto& [cell, row, last] : cases) {
        EXPECT_EQ(rowOfCell(cell), row) << "cell " << cell;
        EXPECT_EQ(lastCellOfRow(cell), last) << "cell " << cell;
    }
}

TEST(BoardModel, StoreBoardWritesTheMarkedRows) {
    struct Case {
        const char* name;
        Rows rows;
        std::vector<std::pair<std::size_t, std::string>> oddCells;
        std::string category;
        RecordFields expected;
    };
    // storeBoard writes one stream: a star, row 1's cells, a star, rows 2 and 3, a star, row 4 and
    // a star. Fields 1 to 3 take its first three runs of 14 characters and field 4 its last 14,
    // each padded to 15. An empty cell 0 makes the stream 55 long, so field 1 ends in star and m.
    // A two-character cell makes it 57, so the / at position 42 falls between field 3 and the last
    // 14 and is dropped.
    const std::vector<Case> cases = {
        {"letters go in lower case, the short rows framed by stars",
         {"HELLO WORLD!", "GOOD LUCK, SAM", "(A+B)=C; \"X\"/Y", "&*^%$@<>:'-."},
         {},
         "Animals",
         {"*hello world!* ", "good luck, sam ", "(a+b)=c; \"x\"/y ", "*&*^%$@<>:'-.* ", "Animals        "}},
        {"a blank board is a blank puzzle",
         kBlankRows,
         {},
         "",
         {"*            * ", std::string(15, ' '), std::string(15, ' '), "*            * ",
          std::string(15, ' ')}},
        {"accented capitals go lower in the code page, the category keeps its case",
         {"\xC9T\xC9         ", std::string(14, ' '), std::string(14, ' '), std::string(12, ' ')},
         {},
         "Caf\xC9",
         {"*\xE9t\xE9         * ", std::string(15, ' '), std::string(15, ' '), "*            * ",
          "Caf\xC9           "}},
        {"the category is trimmed, then cut at 15",
         kBlankRows,
         {},
         "   A category that is too long  ",
         {"*            * ", std::string(15, ' '), std::string(15, ' '), "*            * ",
          "A category that"}},
        {"an empty cell 0 moves everything after it one place left",
         kDistinctRows,
         {{0, ""}},
         "",
         {"*bcdefghijkl*m ", "nopqrstuvwxyz0 ", "123456789+-*/* ", "*abcdefghijkl* ", std::string(15, ' ')}},
        {"a cell of two moves everything after it one place right; the last row is cut from the end",
         kDistinctRows,
         {{5, "FF"}},
         "",
         {"*abcdeffghijkl ", "*mnopqrstuvwxy ", "z0123456789+-* ", "*abcdefghijkl* ", std::string(15, ' ')}},
    };
    for (const Case& c : cases) {
        Board board = BoardOfRows(c.rows, c.category);
        for (const auto& [cell, text] : c.oddCells) {
            board.cells[cell] = text;
        }
        PuzzleRecord record = RecordOf({"old", "old", "old", "old", "old"});
        storeBoard(board, record);
        EXPECT_EQ(FieldsOf(record), c.expected) << c.name;
    }
}

// With every cell empty, the stream is only the four frame stars: field 1 takes all of them, and
// field 4, as the last 14 characters, takes them again.
TEST(BoardModel, StoreBoardCopesWithEveryCellEmpty) {
    PuzzleRecord record;
    storeBoard(Board{}, record);
    EXPECT_EQ(FieldsOf(record), (RecordFields{"****           ", std::string(15, ' '), std::string(15, ' '),
                                              "****           ", std::string(15, ' ')}));
}

TEST(BoardModel, BoardFromRecordShowsTheRowsInUpperCase) {
    struct Case {
        const char* name;
        RecordFields record;
        Rows rows;
        std::string category;
    };
    // Only characters 2 to 13 of fields 1 and 4 and characters 1 to 14 of fields 2 and 3 are
    // shown, whatever stands in the other positions. The category is trimmed at its ends but keeps
    // its inner spaces.
    const std::vector<Case> cases = {
        {"lower case shows as upper case, the category trimmed",
         {"*hello world!* ", "good luck, sam ", "(a+b)=c; \"x\"/y ", "*&*^%$@<>:'-.* ", "  Animals      "},
         {"HELLO WORLD!", "GOOD LUCK, SAM", "(A+B)=C; \"X\"/Y", "&*^%$@<>:'-."},
         "Animals"},
        {"characters 1 and 14 of the short rows and every 15th character stay hidden",
         {"#hello world!@x", "abcdefghijklmnZ", "ABCDEFGHIJKLMN?", "Qabcdefghijkl?z", "Mixed Case   Ok"},
         {"HELLO WORLD!", "ABCDEFGHIJKLMN", "ABCDEFGHIJKLMN", "ABCDEFGHIJKL"},
         "Mixed Case   Ok"},
        {"accented letters show in upper case",
         {"*\xE9t\xE9         * ", std::string(15, ' '), std::string(15, ' '), "*            * ", ""},
         {"\xC9T\xC9         ", std::string(14, ' '), std::string(14, ' '), std::string(12, ' ')},
         ""},
    };
    for (const Case& c : cases) {
        const PuzzleRecord record = RecordOf(c.record);
        const Board board = boardFromRecord(record);
        EXPECT_EQ(RowsOf(board), c.rows) << c.name;
        EXPECT_EQ(board.category, c.category) << c.name;
        EXPECT_EQ(shownRows(record), c.rows) << c.name;
    }
}

// Reading drops the odd frame and 15th characters, so storing the shown board writes stars and
// spaces in their place, and the stored record reads back as the same board.
TEST(BoardModel, StoringWhatWasShownPutsStarsBackAndLooksTheSame) {
    const PuzzleRecord odd =
        RecordOf({"#hello world!@x", "abcdefghijklmnZ", "ABCDEFGHIJKLMN?", "Qabcdefghijkl?z", "  Pets "});
    const Board shown = boardFromRecord(odd);
    PuzzleRecord stored;
    storeBoard(shown, stored);
    EXPECT_EQ(FieldsOf(stored), (RecordFields{"*hello world!* ", "abcdefghijklmn ", "abcdefghijklmn ",
                                              "*abcdefghijkl* ", "Pets           "}));
    EXPECT_EQ(boardFromRecord(stored), shown);
}

TEST(BoardModel, LostCharactersAreThoseAnEditPushedOffTheBoard) {
    Board before = Board::blank();
    before.cells[12] = "S";
    before.cells[13] = "U";
    before.cells[25] = "R";
    before.category = "Sun";
    Board after = Board::blank();
    after.cells[0] = "U";
    after.category = "Sun";
    // Characters are matched by count, not by cell. U only moved from cell 13 to cell 0, so S and
    // R are lost, given in the order of their cells.
    EXPECT_EQ(lostCharacters(before, after), "SR");
    EXPECT_EQ(lostCharacters(before, before), "");
    // Letters that only moved, twice over, are not lost; one of two Ls is.
    before = Board::blank();
    before.cells[3] = "L";
    before.cells[4] = "L";
    after = Board::blank();
    after.cells[40] = "L";
    EXPECT_EQ(lostCharacters(before, after), "L");
}
