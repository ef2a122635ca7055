/*
 * Checks the board's keyboard rules: which bytes are board characters, where the arrow keys lead,
 * how insert and delete shift a row, how typing and pasting fill cells, and how category text is
 * filtered. The expected cells show four rows of 12, 14, 14 and 12 cells, numbered 0–11, 12–25,
 * 26–39 and 40–51. Most tests are tables of cases run through one loop, with each case named in
 * its failure message and a fresh board for each case.
 */
#include "board/BoardKeys.h"
#include "BoardRows.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

using namespace quorbix;
using namespace quorbix::testing;

TEST(BoardKeys, TheAlphabetIsExactlyFiftyCharacters) {
    // Fifty characters: 26 capitals, the space and 23 punctuation marks. All 256 byte values are
    // checked, so lower case, digits and high bytes must all be refused.
    constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZ !@#$%^&*()-+=/:;\"',.<>?";
    ASSERT_EQ(kAlphabet.size(), 50u);
    for (int byte = 0; byte < 256; ++byte) {
        const char c = static_cast<char>(byte);
        EXPECT_EQ(isBoardCharacter(c), kAlphabet.find(c) != std::string_view::npos) << "byte " << byte;
    }
}

TEST(BoardKeys, ArrowMap) {
    struct Case {
        std::int16_t cell;
        ArrowKey key;
        std::int16_t target;
    };
    using enum ArrowKey;
    // The short rows are offset by one from the middle rows: 13 lies below 0 and 38 below 51, so
    // cell k of row 1 or row 4 lines up with cell k+1 of row 2 or row 3.
    const std::vector<Case> cases = {
        // Left and Right run through the cells in order and wrap at the ends.
        {0, Left, 51},
        {1, Left, 0},
        {12, Left, 11},
        {26, Left, 25},
        {51, Left, 50},
        {51, Right, 0},
        {0, Right, 1},
        {11, Right, 12},
        {39, Right, 40},
        {50, Right, 51},
        // Up: row 1 wraps to row 4; the ends of row 2 go diagonally; rows 2 to 3 straight.
        {0, Up, 40},
        {11, Up, 51},
        {12, Up, 0},
        {25, Up, 11},
        {13, Up, 0},
        {24, Up, 11},
        {26, Up, 12},
        {39, Up, 25},
        {30, Up, 16},
        {40, Up, 27},
        {51, Up, 38},
        // Down: the ends of row 3 go diagonally; row 4 wraps to row 1.
        {0, Down, 13},
        {11, Down, 24},
        {12, Down, 26},
        {25, Down, 39},
        {26, Down, 40},
        {39, Down, 51},
        {27, Down, 40},
        {38, Down, 51},
        {40, Down, 0},
        {51, Down, 11},
        // A cell that is not on the board goes nowhere.
        {52, Right, 52},
        {-1, Left, -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(arrowTarget(c.cell, c.key), c.target)
            << "cell " << c.cell << ", key " << static_cast<int>(c.key);
    }
}

// Besides the Right-then-Left round trip, the inner loop checks that every key from every cell
// lands on the board.
TEST(BoardKeys, LeftAndRightUndoEachOtherEverywhere) {
    for (std::int16_t cell = 0; cell < kCellCount; ++cell) {
        EXPECT_EQ(arrowTarget(arrowTarget(cell, ArrowKey::Right), ArrowKey::Left), cell);
        for (ArrowKey key : {ArrowKey::Left, ArrowKey::Up, ArrowKey::Right, ArrowKey::Down}) {
            const auto target = arrowTarget(cell, key);
            EXPECT_TRUE(target >= 0 && target < kCellCount) << "cell " << cell;
        }
    }
}

TEST(BoardKeys, InsertAndDeleteStayInTheRow) {
    // Row 1 has spaces at cells 5 and 6, so deleting at 5 closes one of them. Rows 2 to 4 must
    // come out unchanged wherever the edit falls in row 1.
    const Rows start{"HELLO  WORLD", "ABCDEFGHIJKLMN", "OPQRSTUVWXYZ!?", "GOOD BYE NOW"};
    struct Case {
        bool insert;
        std::int16_t cell;
        Rows expected;
    };
    // Delete shifts the rest of the row left and blanks the row's last cell. Insert puts a space
    // at the cell and drops the row's last character. At a row's last cell (11, 39) both simply
    // blank it, and a cell off the board changes nothing.
    const std::vector<Case> cases = {
        {false, 5, {"HELLO WORLD ", start[1], start[2], start[3]}},
        {true, 0, {" HELLO  WORL", start[1], start[2], start[3]}},
        {false, 0, {"ELLO  WORLD ", start[1], start[2], start[3]}},
        {false, 11, {"HELLO  WORL ", start[1], start[2], start[3]}},
        {true, 11, {"HELLO  WORL ", start[1], start[2], start[3]}},
        {true, 12, {start[0], " ABCDEFGHIJKLM", start[2], start[3]}},
        {false, 18, {start[0], "ABCDEFHIJKLMN ", start[2], start[3]}},
        {true, 18, {start[0], "ABCDEF GHIJKLM", start[2], start[3]}},
        {false, 25, {start[0], "ABCDEFGHIJKLM ", start[2], start[3]}},
        {false, 26, {start[0], start[1], "PQRSTUVWXYZ!? ", start[3]}},
        {true, 32, {start[0], start[1], "OPQRST UVWXYZ!", start[3]}},
        {true, 39, {start[0], start[1], "OPQRSTUVWXYZ! ", start[3]}},
        {true, 40, {start[0], start[1], start[2], " GOOD BYE NO"}},
        {false, 44, {start[0], start[1], start[2], "GOODBYE NOW "}},
        {false, 51, {start[0], start[1], start[2], "GOOD BYE NO "}},
        {true, 52, start},
        {false, -1, start},
    };
    for (const Case& c : cases) {
        Board board = BoardOfRows(start, "Category");
        (c.insert ? insertInRow : deleteInRow)(board, c.cell);
        EXPECT_EQ(RowsOf(board), c.expected) << (c.insert ? "Insert" : "Delete") << " in cell " << c.cell;
        EXPECT_EQ(board.category, "Category");
    }
}

TEST(BoardKeys, InsertAndDeleteMoveCellTextsWhole) {
    // Cell 13 becomes empty and cell 14 holds two characters. After the delete at 12 they sit in
    // cells 12 and 13 as whole units, and the insert moves them back by one.
    Board board = BoardOfRows(kDistinctRows);
    board.cells[13] = "";
    board.cells[14] = "XY";
    deleteInRow(board, 12);
    EXPECT_EQ(RowsOf(board)[1], "[][XY]PQRSTUVWXYZ ");
    insertInRow(board, 12);
    EXPECT_EQ(RowsOf(board)[1], " [][XY]PQRSTUVWXYZ");
}

TEST(BoardKeys, TypingFillsCellsInTurnAndRefusesWhatTheAlphabetLacks) {
    struct Case {
        std::string name;
        std::int16_t cell;
        std::string typed; // UTF-8
        std::int16_t next;
        Rows expected;
    };
    const std::string blank12(12, ' ');
    const std::string blank14(14, ' ');
    // A refused character leaves the cursor where it is, so in the second case only A, B and ?
    // land, in cells 2 to 4. Neither Omega nor the euro sign is in the alphabet, and typing wraps
    // from cell 51 to cell 0.
    const std::vector<Case> cases = {
        {"lower case as capitals, punctuation as it is",
         0,
         "hi, you!",
         8,
         {"HI, YOU!    ", blank14, blank14, blank12}},
        {"digits, accents, controls and tabs refused without moving on",
         2,
         "a1\t\u00e9\b\nb?",
         5,
         {"  AB?       ", blank14, blank14, blank12}},
        {"a character without a byte of the code page",
         12,
         "x\u03a9y\u20acz",
         15,
         {blank12, "XYZ           ", blank14, blank12}},
        // A broken sequence is refused; the character after it counts on its own.
        {"malformed UTF-8 refused", 26, "a\xc3(b\xff", 29, {blank12, blank14, "A(B           ", blank12}},
        {"from the end of a row into the next",
         10,
         "abcd",
         14,
         {"          AB", "CD            ", blank14, blank12}},
        {"from cell 51 round to cell 0", 50, "xyz", 1, {"Z           ", blank14, blank14, "          XY"}},
        {"nothing accepted leaves the cell", 7, "123", 7, kBlankRows},
        {"a cell outside the board takes nothing", 52, "abc", 52, kBlankRows},
    };
    for (const Case& c : cases) {
        Board board = Board::blank();
        board.category = "Kept";
        // typeIntoBoard returns the cell after the last one filled, or the starting cell when
        // nothing was accepted.
        EXPECT_EQ(typeIntoBoard(board, c.cell, c.typed), c.next) << c.name;
        EXPECT_EQ(RowsOf(board), c.expected) << c.name;
        EXPECT_EQ(board.category, "Kept") << c.name;
    }
}

TEST(BoardKeys, TypingOverACellOfSeveralCharactersLeavesOne) {
    Board board = Board::blank();
    board.cells[3] = "XYZ";
    board.cells[4] = "";
    // Typing replaces a cell's whole text with one character: cell 3 drops "YZ", the empty cell 4
    // takes B, and the next cell is 5.
    EXPECT_EQ(typeIntoBoard(board, 3, "ab"), 5);
    EXPECT_EQ(RowsOf(board)[0], "   AB       ");
}

TEST(BoardKeys, CategoryTypingKeepsCaseAndStopsAtFifteen) {
    struct Case {
        std::size_t length;
        std::string typed;
        std::string accepted;
    };
    // The limit of fifteen counts the characters already in the category plus those accepted, and
    // case is kept, unlike on the board.
    const std::vector<Case> cases = {
        {0, "q&5 \u00e9Z", "q& Z"}, // digits and accented letters are outside the alphabet
        {14, "ab", "a"},
        {15, "a", ""},
        {20, "a", ""},
        {13, "1a2b3c", "ab"}, // refused characters take no room
    };
    for (const Case& c : cases) {
        EXPECT_EQ(categoryTyped(c.length, c.typed), c.accepted) << c.length << " + " << c.typed;
    }
}

TEST(BoardKeys, ShownRowsFillTheBoardFromEachRowsFirstCell) {
    // Short rows are padded with spaces and lower case is raised. Leading spaces stay, so row 2
    // starts with two blank cells, and an empty row becomes all spaces.
    const auto board = boardFromShownRows({"hi", "  the cat", "", "ABCDEFGHIJKL"});
    ASSERT_TRUE(std::holds_alternative<Board>(board));
    const auto& cells = std::get<Board>(board).cells;
    EXPECT_EQ(cells[0] + cells[1] + cells[2], "HI ");
    EXPECT_EQ(cells[12] + cells[13] + cells[14] + cells[15], "  TH");
    EXPECT_EQ(cells[26], " ");
    EXPECT_EQ(cells[40] + cells[51], "AL");
}

TEST(BoardKeys, ShownRowsThatDoNotFitAreNamedRowByRow) {
    // In these cases only the first bad character of a row is named: row 3's "{" at cell 6 goes
    // unmentioned after the "~" at cell 4. Row 4, exactly twelve characters long, raises nothing.
    const struct {
        std::array<std::string, 4> rows;
        std::vector<std::string> problems;
    } cases[] = {
        {{"ABCDEFGHIJKLM", "", "", ""}, {"board row 1 is 13 characters long; the row has 12 cells"}},
        {{"", "ABCDEFGHIJKLMNO", "", "ABCDEFGHIJKL"},
         {"board row 2 is 15 characters long; the row has 14 cells"}},
        {{"", "", "OK ~ {", "\xE9"},
         {"\"~\" (board row 3, cell 4) is not a character of the board",
          "\"\xE9\" (board row 4, cell 1) is not a character of the board"}},
    };
    for (const auto& c : cases) {
        const auto board = boardFromShownRows(c.rows);
        ASSERT_TRUE(std::holds_alternative<std::vector<std::string>>(board)) << c.problems.front();
        EXPECT_EQ(std::get<std::vector<std::string>>(board), c.problems);
    }
}

TEST(BoardKeys, APasteFoldsWhiteSpaceLeavesOutWhatNoKeyTypesAndStopsAtTheLastCell) {
    struct Case {
        const char* name;
        std::int16_t cell;
        std::string pasted;
        std::string cells; // from `cell` on
        std::int16_t next;
        std::size_t leftOver;
        std::u32string unkeyed;
    };
    // unkeyed lists each refused character once, so the two 5s give a single 5. The spaces around
    // refused characters still fold into one, giving "CAF !".
    const std::vector<Case> cases = {
        {"words", 12, "sat on", "SAT ON", 18, 0, U""},
        {"runs of white space are one space", 12, "a \t b\r\n\nc", "A B C", 17, 0, U""},
        {"tabs and line ends at the ends go", 12, "\n\tab\r\n", "AB", 14, 0, U""},
        {"spaces at the ends stay, one each", 12, "  ab  ", " AB ", 16, 0, U""},
        {"no key", 12, "caf\xC3\xA9 5 5\xF0\x9F\x98\x80!", "CAF !", 17, 0, U"\u00e95\U0001F600"},
        {"no wrap", 49, "abcdef", "ABC", 52, 3, U""},
        {"a space that does not fit counts", 51, "a b", "A", 52, 2, U""},
    };
    for (const Case& c : cases) {
        Board board = Board::blank();
        const BoardPaste paste = pasteIntoBoard(board, c.cell, c.pasted);
        std::string taken;
        for (std::int16_t cell = c.cell; cell < paste.next; ++cell) {
            taken += board.cells[static_cast<std::size_t>(cell)];
        }
        EXPECT_EQ(taken, c.cells) << c.name;
        EXPECT_EQ(paste.next, c.next) << c.name;
        // A paste does not wrap. From cell 49 three letters fit and leftOver counts the three that
        // did not; a space that does not fit counts as well.
        EXPECT_EQ(paste.leftOver, c.leftOver) << c.name;
        EXPECT_EQ(paste.unkeyed, c.unkeyed) << c.name;
        // Cells before the starting cell must stay blank, which would catch a paste that wrapped
        // round to cell 0.
        for (std::int16_t cell = 0; cell < c.cell; ++cell) {
            EXPECT_EQ(board.cells[static_cast<std::size_t>(cell)], " ") << c.name << ", cell " << cell;
        }
    }
}

TEST(BoardKeys, APastedCategoryKeepsWhatTheDatabaseHoldsWithTabsAndLineEndsAsSpaces) {
    // A pasted category keeps lower case and accented letters as UTF-8. Each tab or line-end
    // character becomes one space, so "\r\n" gives two. Other controls are dropped, and Omega is
    // dropped too, leaving the spaces on either side of it.
    EXPECT_EQ(categoryPasted("Fruit\tVeg"), "Fruit Veg");
    EXPECT_EQ(categoryPasted("a\r\nb"), "a  b");
    EXPECT_EQ(categoryPasted("bell\x07 nul"), "bell nul");
    EXPECT_EQ(categoryPasted("\xC2\x85next line"), "next line"); // U+0085, a control character
    EXPECT_EQ(categoryPasted("Caf\xC3\xA9 \xCE\xA9 \xE2\x82\xAC"), "Caf\xC3\xA9  \xE2\x82\xAC"); // Omega has no byte
}
