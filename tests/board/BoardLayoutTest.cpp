/*
 * Checks the layout operations on a board whose four rows hold 12, 14, 14 and 12 cells: aligning
 * one row or all rows, shifting the rows up or down, and reading the phrase that a board or a
 * stored record shows. Boards are written as rows of one character a cell. BoardWith puts empty or
 * multi-character text into chosen cells, which shows that the operations follow the joined text
 * rather than the cells. Results are compared row by row through RowsOf, and most cases also check
 * that the category "Kept" survives.
 */
#include "board/BoardLayout.h"
#include "BoardRows.h"

#include <gtest/gtest.h>

#include <string_view>
#include <utility>
#include <vector>

using namespace quorbix;
using namespace quorbix::testing;

namespace {

using OddCells = std::vector<std::pair<std::size_t, std::string>>;

// Writes one character a cell with category "Kept", then overwrites the listed cells with any
// text, empty or longer than one character; RowsOf later shows such cells in brackets.
Board BoardWith(const Rows& rows, const OddCells& oddCells) {
    Board board = BoardOfRows(rows, "Kept");
    for (const auto& [cell, text] : oddCells) {
        board.cells[cell] = text;
    }
    return board;
}

} // namespace

TEST(AlignLines, AlignsTheRowOfTheCellOrEveryRow) {
    const Rows start{"  CAT       ", "GOOD LUCK     ", "   X          ", "        WORD"};
    struct Case {
        Rows start;
        std::int16_t mode;
        std::int16_t lineCell;
        Rows expected;
    };
    // The modes as numbers, so that the table can hold the numbers no mode has.
    constexpr auto Left = static_cast<std::int16_t>(AlignMode::Left);
    constexpr auto Center = static_cast<std::int16_t>(AlignMode::Center);
    constexpr auto Right = static_cast<std::int16_t>(AlignMode::Right);
    // lineCell picks the row holding that cell: 0, 5 and 11 all align row 1, 12 and 25 align row
    // 2, and -1 aligns every row. Centring puts the odd spare space on the right. CAT in 12 cells
    // leaves 9 spare, so 4 go before it and 5 after.
    const std::vector<Case> cases = {
        {start, Left, 0, {"CAT         ", start[1], start[2], start[3]}},
        {start, Right, 11, {"         CAT", start[1], start[2], start[3]}},
        {start, Center, 5, {"    CAT     ", start[1], start[2], start[3]}},
        {start, Center, 12, {start[0], "  GOOD LUCK   ", start[2], start[3]}},
        {start, Right, 25, {start[0], "     GOOD LUCK", start[2], start[3]}},
        {start, Center, 30, {start[0], start[1], "      X       ", start[3]}},
        {start, Left, 39, {start[0], start[1], "X             ", start[3]}},
        {start, Center, 40, {start[0], start[1], start[2], "    WORD    "}},
        {start, Left, 51, {start[0], start[1], start[2], "WORD        "}},
        {start, Center, -1, {"    CAT     ", "  GOOD LUCK   ", "      X       ", "    WORD    "}},
        {start, Left, -1, {"CAT         ", "GOOD LUCK     ", "X             ", "WORD        "}},
        {start, Right, -1, {"         CAT", "     GOOD LUCK", "             X", "        WORD"}},
        {{"   Q        ", start[1], start[2], start[3]},
         Center,
         0,
         {"     Q      ", start[1], start[2], start[3]}},
        {kBlankRows, Left, -1, kBlankRows},
        {kBlankRows, Center, -1, kBlankRows},
        {kBlankRows, Right, -1, kBlankRows},
        // No row holds these cells, and no other mode exists.
        {start, Center, 52, start},
        {start, Center, -2, start},
        {start, 0, -1, start},
        {start, 4, -1, start},
    };
    for (const Case& c : cases) {
        Board board = BoardOfRows(c.start, "Kept");
        AlignLines(board, static_cast<AlignMode>(c.mode), c.lineCell);
        EXPECT_EQ(RowsOf(board), c.expected) << "mode " << c.mode << ", cell " << c.lineCell;
        // Aligning the result again must change nothing, including for the cells and modes that
        // are ignored.
        AlignLines(board, static_cast<AlignMode>(c.mode), c.lineCell);
        EXPECT_EQ(RowsOf(board), c.expected) << "twice, mode " << c.mode << ", cell " << c.lineCell;
        EXPECT_EQ(board.category, "Kept");
    }
}

TEST(AlignLines, RowsAreCutFromTheJoinedTextWhenCellsHoldOtherThanOneCharacter) {
    // Cell 4 holds two spaces, so row 1's last character moves to row 2; afterwards every cell holds one.
    Board board = BoardWith({"GOOD MORNING", "  EVERYBODY   ", kBlankRows[2], kBlankRows[3]}, {{4, "  "}});
    // Joined, the cells hold 53 characters for 52 cells. Row 1 takes the first 12, which pushes
    // its G into row 2, and the final blank is lost; the double spaces inside the rows stay.
    AlignLines(board, AlignMode::Left, -1);
    EXPECT_EQ(RowsOf(board), (Rows{"GOOD  MORNIN", "G  EVERYBODY  ", kBlankRows[2], kBlankRows[3]}));

    Board empty;
    // A default-constructed board comes out of alignment with one space in every cell.
    AlignLines(empty, AlignMode::Center, -1);
    EXPECT_EQ(RowsOf(empty), kBlankRows);
}

TEST(ShiftPuzzle, RotatesTheRowsAndLosesTheLongRowsEnds) {
    const Rows& d = kDistinctRows;
    // kDistinctRows with the end cells of rows 2 and 3 blank. Four shifts either way leave the
    // board like this, and from here further shifts lose nothing.
    const Rows roomy{"ABCDEFGHIJKL", " NOPQRSTUVWXY ", " 123456789+-* ", "abcdefghijkl"};
    struct Case {
        const char* name;
        Rows start;
        OddCells oddCells;
        std::vector<std::int16_t> directions;
        Rows expected;
    };
    // Direction 1 moves each row up and row 1 to the bottom; 2 and any other value move down. A
    // 14-cell row entering a 12-cell row drops its end cells, and a 12-cell row entering a 14-cell
    // row gains a space at each end. For example, up turns MNOPQRSTUVWXYZ into NOPQRSTUVWXY.
    const std::vector<Case> cases = {
        {"up", d, {}, {1}, {"NOPQRSTUVWXY", "0123456789+-*/", " abcdefghijkl ", "ABCDEFGHIJKL"}},
        {"down", d, {}, {2}, {"abcdefghijkl", " ABCDEFGHIJKL ", "MNOPQRSTUVWXYZ", "123456789+-*"}},
        {"any other direction is down",
         d,
         {},
         {0},
         {"abcdefghijkl", " ABCDEFGHIJKL ", "MNOPQRSTUVWXYZ", "123456789+-*"}},
        {"up then down loses cells 12 and 25", d, {}, {1, 2}, {d[0], " NOPQRSTUVWXY ", d[2], d[3]}},
        {"down then up loses cells 26 and 39", d, {}, {2, 1}, {d[0], d[1], " 123456789+-* ", d[3]}},
        {"four up", d, {}, {1, 1, 1, 1}, roomy},
        {"four down", d, {}, {2, 2, 2, 2}, roomy},
        {"nothing lost when the long rows' ends are blank", roomy, {}, {1, 1, 2, 1, 2, 2, 2, 2, 2, 2}, roomy},
        {"cells past the end of a shorter text become empty",
         d,
         {{12, ""}, {51, ""}},
         {1},
         {"OPQRSTUVWXYZ", "123456789+-*/a", " bcdefghijk AB", "CDEFGHIJKL[][]"}},
        {"characters past position 52 are gone",
         d,
         {{0, "XYZ"}},
         {1},
         {"LMNOPQRSTUVW", "YZ0123456789+-", " */abcdefghij ", "XYZBCDEFGHIJ"}},
        {"an empty cell pulls the text left",
         d,
         {{0, ""}},
         {2},
         {"bcdefghijkl ", " BCDEFGHIJKLM ", "NOPQRSTUVWXYZ0", "23456789+-*/"}},
    };
    for (const Case& c : cases) {
        // The last three cases show that the shift follows positions in the joined text. With
        // cells 12 and 51 empty the text is 50 long, so after up row 1 starts at O, not N, and two
        // cells end empty. With XYZ in cell 0 it is 54 long, and k and l, past position 52, are
        // dropped.
        Board board = BoardWith(c.start, c.oddCells);
        for (const std::int16_t direction : c.directions) {
            ShiftPuzzle(board, static_cast<ShiftDirection>(direction));
        }
        EXPECT_EQ(RowsOf(board), c.expected) << c.name;
        EXPECT_EQ(board.category, "Kept") << c.name;
    }
}

TEST(boardPhrase, JoinsTheRowsWithSpacesFolded) {
    struct Case {
        Rows rows;
        OddCells oddCells;
        std::string expected;
    };
    // Rows are joined with a space, so HEL ending row 1 and LO starting row 2 read as two words.
    // Runs of spaces, inside a cell too, fold to one, the ends are trimmed, and letters are
    // upper-cased.
    const std::vector<Case> cases = {
        {kBlankRows, {}, ""},
        {{"         HEL", "LO    world   ", kBlankRows[2], "   !?       "}, {}, "HEL LO WORLD !?"},
        {kBlankRows, {{0, ""}, {13, "ab  C"}, {40, "D"}}, "AB C D"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(boardPhrase(BoardWith(c.rows, c.oddCells)), c.expected);
    }
}

TEST(recordPhrase, ReadsTheShownRowsAsTheBoardWould) {
    const auto record = [](std::string_view row1, std::string_view row2, std::string_view row3,
                           std::string_view row4) {
        PuzzleRecord puzzle;
        puzzle.Row1 = row1;
        puzzle.Row2 = row2;
        puzzle.Row3 = row3;
        puzzle.Row4 = row4;
        puzzle.Category = "Kept";
        return puzzle;
    };
    struct Case {
        PuzzleRecord puzzle;
        std::string expected;
    };
    // The short rows' markers and every row's 15th character are hidden; letters of the code page
    // beyond ASCII are upper-cased too, and a tab is text, not a space.
    const std::vector<Case> cases = {
        {blankPuzzleRecord(), ""},
        {record("*x  hello   y*Q", "caf\xE9  \xFF\tb     Z", "", "*    end!    *"),
         "X HELLO Y CAF\xC9 \x9F\tB END!"},
        {record("ab", "", "", "xy"), "B Y"},
        {record("*abcdefghijkl*", "mnopqrstuvwxyz", "ABCDEFGHIJKLMN", "*opqrstuvwxyz*"),
         "ABCDEFGHIJKL MNOPQRSTUVWXYZ ABCDEFGHIJKLMN OPQRSTUVWXYZ"},
    };
    // In record("ab", "", "", "xy"), the first character of each short row is its hidden marker,
    // which leaves B and Y.
    for (const Case& c : cases) {
        EXPECT_EQ(recordPhrase(c.puzzle), c.expected);
        // Reading a record directly must agree with building its board and reading that.
        EXPECT_EQ(recordPhrase(c.puzzle), boardPhrase(boardFromRecord(c.puzzle)));
    }
    EXPECT_EQ(foldedPhrase("  a  b\tc  d "), "A B\tC D");
}
