// Typing and moving on the letter board, the category box's filter, the align and shift commands and
// the window's shortcuts, all driven by key events through the real widgets.

#include "BoardTest.h"
#include "board/BoardLayout.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QSignalSpy>

#include <array>
#include <string>
#include <vector>

namespace quorbix {
namespace {

using testing::Rows;
class BoardKeysTest : public testing::BoardTest {};

// Tab from cell 16, a mouse click on cell 30 and the label's access key are three different ways
// in. Each one must leave the focus on the cell, make it the current cell and select only its
// first character.
TEST_F(BoardKeysTest, EveryWayIntoACellHighlightsItsCharacterAndMakesItCurrent) {
    cell(17)->setText("AB"); // as a paste leaves it: only the first character is highlighted
    focusCell(16);
    press(Qt::Key_Tab);
    expectCurrent(17);

    QTest::mouseClick(cell(30), Qt::LeftButton);
    expectCurrent(30);
    // Cell 30 is column 4 of the third row, the W of WORLD in puzzle 1.
    EXPECT_EQ(cell(30)->selectedText(), "W");

    QTest::keyClick(&window, Qt::Key_P, Qt::AltModifier); // the "&Puzzle:" access key
    expectCurrent(0);

    // Leaving the board keeps the current cell.
    focusCell(44);
    window.txtCategory()->setFocus(Qt::MouseFocusReason);
    EXPECT_EQ(window.CurrentCell(), 44);
}

// The cells are numbered 0 to 51 across rows of 12, 14, 14 and 12 cells, so the first cells of the
// four rows are 0, 12, 26 and 40.
TEST_F(BoardKeysTest, ArrowKeysMoveTheFocusInTheShapeOfTheBoard) {
    struct Move {
        int from;
        Qt::Key key;
        int to;
    };
    // The 12-cell rows sit one cell in from the 14-cell rows, so a vertical step between them
    // shifts the column by one and clamps at the row ends. For example, 31 (row 3, column 5) goes
    // down to 44 (row 4, column 4), and 25 (row 2, column 13) goes up to 11. Up from the top row
    // and Down from the bottom row wrap to the other end of the board, as Left and Right wrap
    // between 0 and 51.
    const std::vector<Move> moves = {
        {5, Qt::Key_Right, 6},  {0, Qt::Key_Left, 51},  {51, Qt::Key_Right, 0}, {12, Qt::Key_Left, 11},
        {0, Qt::Key_Up, 40},    {40, Qt::Key_Down, 0},  {12, Qt::Key_Up, 0},    {25, Qt::Key_Up, 11},
        {26, Qt::Key_Down, 40}, {39, Qt::Key_Down, 51}, {26, Qt::Key_Up, 12},   {12, Qt::Key_Down, 26},
        {31, Qt::Key_Up, 17},   {31, Qt::Key_Down, 44},
    };
    // A snapshot of the whole board, compared at the end to show that moving the focus never
    // changes a cell.
    const Board board = window.readBoard();
    for (const Move& move : moves) {
        SCOPED_TRACE(::testing::Message() << "from " << move.from << " key " << move.key);
        focusCell(move.from);
        press(move.key);
        expectCurrent(move.to);
    }
    focusCell(20);
    // The keypad modifier alone must not count as a held modifier, unlike the four tried in the
    // next test.
    press(Qt::Key_Right, Qt::KeypadModifier); // the keypad's arrows too
    expectCurrent(21);
    EXPECT_EQ(window.readBoard(), board);
}

TEST_F(BoardKeysTest, ArrowKeysWithAModifierHeldMoveNothing) {
    const Board board = window.readBoard();
    // Every one of the four modifiers is tried with every arrow, and each time the focus and the
    // current cell must stay on 30.
    for (const Qt::KeyboardModifier modifier :
         {Qt::ShiftModifier, Qt::ControlModifier, Qt::AltModifier, Qt::MetaModifier}) {
        for (const Qt::Key key : {Qt::Key_Left, Qt::Key_Up, Qt::Key_Right, Qt::Key_Down}) {
            SCOPED_TRACE(::testing::Message() << "modifier " << modifier << " key " << key);
            focusCell(30);
            press(key, modifier);
            EXPECT_EQ(QApplication::focusWidget(), cell(30)) << focusName();
            EXPECT_EQ(window.CurrentCell(), 30);
            // Alt+Right and Alt+Left step to another puzzle, the focus staying in the cell.
            window.ShowPuzzle(1, false);
        }
    }
    EXPECT_EQ(window.readBoard(), board);
}

TEST_F(BoardKeysTest, PuzzleKeysStepThroughThePuzzlesAndTheFocusStaysInItsCell) {
    // This is indexed by puzzle number, so entry 0 is unused. Each entry is the 14-cell second row
    // as shown, and puzzle 1's entry already carries the q typed below.
    const QString shown[] = {
        {}, "    HELLQ     ", "  SAT ON THE  ", "              "}; // row 2 of each puzzle
    focusCell(20);
    // Cell 20 is column 8 of the second row, the O of HELLO, so the row shows HELLQ.
    typeText("q"); // stored before the next puzzle shows
    struct Step {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int puzzle; // the puzzle on the board afterwards
    };
    // Ctrl+PageDown on puzzle 3 and Ctrl+PageUp on puzzle 1 leave the puzzle as it is. Plain, Ctrl
    // and keypad PageUp/PageDown and Alt+Left/Right all step by one.
    const Step steps[] = {
        {Qt::Key_PageDown, Qt::ControlModifier, 2}, {Qt::Key_Right, Qt::AltModifier, 3},
        {Qt::Key_PageDown, Qt::ControlModifier, 3}, // the last: nothing further
        {Qt::Key_PageUp, Qt::NoModifier, 2},        {Qt::Key_Left, Qt::AltModifier, 1},
        {Qt::Key_PageUp, Qt::ControlModifier, 1},   {Qt::Key_PageDown, Qt::KeypadModifier, 2},
    };
    focusCell(20);
    for (const Step& step : steps) {
        SCOPED_TRACE(::testing::Message() << "key " << step.key << " modifiers " << step.modifiers.toInt());
        press(step.key, step.modifiers);
        EXPECT_EQ(window.CurrentPuzzle(), step.puzzle);
        EXPECT_EQ(row(1), shown[step.puzzle]);
        expectCurrent(20);
    }
    // The typed letter is kept in lower case in the record, whose row is one character longer than
    // the 14 board cells.
    EXPECT_EQ(puzzle(1).Row2.str(), "    hellq      ");

    // From the category box the same, the focus staying in the box.
    window.txtCategory()->setFocus(Qt::OtherFocusReason);
    // The box has the focus here, so PageDown steps the puzzle from 2 to 3 without the box
    // swallowing the key.
    press(Qt::Key_PageDown);
    EXPECT_EQ(window.CurrentPuzzle(), 3);
    EXPECT_EQ(QApplication::focusWidget(), window.txtCategory()) << focusName();
    press(Qt::Key_PageUp, Qt::ControlModifier);
    EXPECT_EQ(window.CurrentPuzzle(), 2);
    // The box now shows puzzle 2's category, which proves the step reloaded it.
    EXPECT_EQ(window.txtCategory()->text(), "Phrase");
}

// Home and End stay within the focused row. In the cases 26 Home and 39 End the cell already sits
// at that end, so it stays put.
TEST_F(BoardKeysTest, HomeAndEndGoToTheEndsOfTheFocusedRow) {
    const struct {
        int from;
        Qt::Key key;
        int to;
    } cases[] = {
        {30, Qt::Key_Home, 26}, {30, Qt::Key_End, 39},  {26, Qt::Key_Home, 26}, {39, Qt::Key_End, 39},
        {5, Qt::Key_End, 11},   {45, Qt::Key_Home, 40}, {12, Qt::Key_End, 25},  {25, Qt::Key_Home, 12},
    };
    const Board board = window.readBoard();
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "from " << c.from << " key " << c.key);
        focusCell(c.from);
        press(c.key);
        expectCurrent(c.to);
    }
    EXPECT_EQ(window.readBoard(), board);
}

TEST_F(BoardKeysTest, APhraseTypedStraightThroughFillsConsecutiveCellsAcrossRowEnds) {
    focusCell(8);
    // 34 characters: from cell 8 over the ends of rows 1, 2 and 3 into cell 41.
    typeText("the quick brown fox jumps: o'er it");
    const QString typed = "THE QUICK BROWN FOX JUMPS: O'ER IT";
    for (int i = 0; i < typed.size(); ++i) {
        EXPECT_EQ(cell(8 + i)->text(), typed.at(i)) << "cell " << 8 + i;
    }
    // The focus ends on 8 + 34 = 42, the cell after the last one typed.
    expectCurrent(42);
    EXPECT_EQ(cell(42)->text(), " "); // untouched until typed into

    // Typing also wraps: after cell 51 the next character goes into cell 0.
    focusCell(50);
    typeText("Ok?");
    EXPECT_EQ(cell(50)->text(), "O");
    EXPECT_EQ(cell(51)->text(), "K");
    EXPECT_EQ(cell(0)->text(), "?");
    expectCurrent(1);
}

TEST_F(BoardKeysTest, ShiftedAndAltGrCharactersAreTyped) {
    struct Typed {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        QString text;
        QString shown;
    };
    const std::vector<Typed> keys = {
        {Qt::Key_A, Qt::ShiftModifier, "A", "A"},
        {Qt::Key_Exclam, Qt::ShiftModifier, "!", "!"},
        {Qt::Key_Q, Qt::ControlModifier | Qt::AltModifier, "@", "@"}, // AltGr, as some systems report it
        {Qt::Key_Asterisk, Qt::KeypadModifier, "*", "*"},
    };
    // Each key with its given text must land in cell 3 exactly as shown and move the focus on to
    // cell 4.
    for (const Typed& key : keys) {
        SCOPED_TRACE(key.text.toStdString());
        focusCell(3);
        press(key.key, key.modifiers, key.text);
        EXPECT_EQ(cell(3)->text(), key.shown);
        expectCurrent(4);
    }
}

TEST_F(BoardKeysTest, KeysOutsideTheAlphabetChangeNothingAndKeepTheFocus) {
    struct Key {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        QString text;
    };
    const std::vector<Key> keys = {
        {Qt::Key_5, Qt::NoModifier, "5"},
        {Qt::Key_5, Qt::KeypadModifier, "5"},
        {Qt::Key_BracketLeft, Qt::NoModifier, "["},
        {Qt::Key_Backspace, Qt::NoModifier, "\b"},
        {Qt::Key_Backspace, Qt::NoModifier, ""}, // as some platforms deliver it
        {Qt::Key_Backspace, Qt::ShiftModifier, "\b"},
        {Qt::Key_Return, Qt::NoModifier, "\r"},
        {Qt::Key_Enter, Qt::KeypadModifier, "\r"},
        {Qt::Key_Escape, Qt::NoModifier, QString(QChar(27))},
        {Qt::Key_Eacute, Qt::NoModifier, QString(QChar(0xE9))},
        {Qt::Key_ydiaeresis, Qt::NoModifier, QString(QChar(0xFF))}, // a byte; its capital is off the board
        {Qt::Key_unknown, Qt::NoModifier, QString(QChar(0x0131))}, // dotless i: its capital is I, but no byte
        {Qt::Key_Z, Qt::AltModifier, "z"},                         // a line edit would insert it
        {Qt::Key_Z, Qt::MetaModifier, "z"},
    };
    // Only cell 5 holds a letter, so any character typed into it or any step away is visible.
    showRows({"     K      ", "              ", "              ", "            "});
    for (const Key& key : keys) {
        SCOPED_TRACE(::testing::Message() << "key " << key.key << " modifiers " << key.modifiers);
        focusCell(5);
        press(key.key, key.modifiers, key.text);
        EXPECT_EQ(cell(5)->text(), "K");
        expectCurrent(5);
    }
    EXPECT_EQ(row(0), "     K      ");
}

// Whatever the cell held, typing replaces it with the one character typed. Here "ABC" becomes "Q"
// and the empty cell becomes "R", as cell by cell the focus moves on.
TEST_F(BoardKeysTest, TypingOverACellThatHoldsSeveralCharactersOrNoneLeavesOne) {
    cell(3)->setText("ABC");
    cell(4)->setText("");
    focusCell(3);
    typeText("qr");
    EXPECT_EQ(cell(3)->text(), "Q");
    EXPECT_EQ(cell(4)->text(), "R");
    expectCurrent(5);
}

// The pasted text is typed in one character at a time, upper-cased. From cell 3 it fills cells 3
// to 5 and leaves cell 6 current. From cell 20, column 8 of the second row, it fills columns 8 to
// 10.
TEST_F(BoardKeysTest, PastingIntoACellTypesTheTextOnFromTheCell) {
    QApplication::clipboard()->setText("xYz");
    focusCell(3);
    press(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(row(0).mid(3, 3), "XYZ");
    expectCurrent(6);
    focusCell(20);
    press(Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(row(1).mid(8, 3), "XYZ");
    expectCurrent(23);
}

TEST_F(BoardKeysTest, DeleteAndInsertCloseAndOpenAGapInTheRow) {
    const std::array<std::string, 4> start = {"HELLO  WORLD", "ABCDEFGHIJKLMN", "OPQRSTUVWXYZ!?",
                                              "  THE  END  "};
    struct Case {
        int cell;
        Qt::Key key;
        Rows rows;
    };
    // Delete at cell 5 pulls WORLD left one place and leaves a space in cell 11. Insert at cell 0
    // pushes the row right and drops its D off the end. On a row's last cell, both keys just blank
    // the cell. Insert at cell 12 drops the N of row 2 and leaves row 1 untouched, so nothing
    // crosses rows.
    const std::vector<Case> cases = {
        {5, Qt::Key_Delete, {"HELLO WORLD ", "ABCDEFGHIJKLMN", "OPQRSTUVWXYZ!?", "  THE  END  "}},
        {0, Qt::Key_Insert, {" HELLO  WORL", "ABCDEFGHIJKLMN", "OPQRSTUVWXYZ!?", "  THE  END  "}},
        {11, Qt::Key_Delete, {"HELLO  WORL ", "ABCDEFGHIJKLMN", "OPQRSTUVWXYZ!?", "  THE  END  "}},
        {11, Qt::Key_Insert, {"HELLO  WORL ", "ABCDEFGHIJKLMN", "OPQRSTUVWXYZ!?", "  THE  END  "}},
        {12, Qt::Key_Insert, {"HELLO  WORLD", " ABCDEFGHIJKLM", "OPQRSTUVWXYZ!?", "  THE  END  "}},
        {30, Qt::Key_Delete, {"HELLO  WORLD", "ABCDEFGHIJKLMN", "OPQRTUVWXYZ!? ", "  THE  END  "}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "cell " << c.cell << " key " << c.key);
        // Every case starts again from the same rows, so the cases do not build on each other.
        showRows(start);
        focusCell(c.cell);
        press(c.key);
        EXPECT_EQ(rows(), c.rows);
        expectCurrent(c.cell); // the focus stays, its new character highlighted
    }
    // This is showRows' default category: neither key reached the box.
    EXPECT_EQ(window.txtCategory()->text(), "Greeting");
}

TEST_F(BoardKeysTest, DeleteAndInsertWithAModifierHeldLeaveTheRowToTheCell) {
    for (const Qt::KeyboardModifier modifier : {Qt::ShiftModifier, Qt::ControlModifier, Qt::AltModifier}) {
        for (const Qt::Key key : {Qt::Key_Delete, Qt::Key_Insert}) {
            SCOPED_TRACE(::testing::Message() << "modifier " << modifier << " key " << key);
            QApplication::clipboard()->setText(""); // a cut before has filled it: Shift+Insert pastes
            showRows({"HELLO  WORLD", "              ", "              ", "            "});
            focusCell(2);
            press(key, modifier);
            // Nothing moved along the row; the cell may have done its own cut, copy or paste.
            const QString start = "HELLO  WORLD";
            // Cell 2 is skipped, since the cell's own cut, copy or paste may have changed it.
            for (int k = 0; k < 12; ++k) {
                if (k != 2) {
                    EXPECT_EQ(cell(k)->text(), start.at(k)) << "cell " << k;
                }
            }
            EXPECT_EQ(QApplication::focusWidget(), cell(2));
        }
    }
}

TEST_F(BoardKeysTest, CategoryBoxTakesTheBoardCharactersAsTypedUpToFifteen) {
    QLineEdit* box = window.txtCategory();
    box->setText("");
    box->setFocus(Qt::OtherFocusReason);

    // The box takes the board's characters in the case typed, unlike the cells, which upper-case
    // them.
    typeText("q&5");
    EXPECT_EQ(box->text(), "q&"); // lower case kept, the digit refused
    press(Qt::Key_Z, Qt::AltModifier, "z");
    EXPECT_EQ(box->text(), "q&");
    press(Qt::Key_Backspace);
    EXPECT_EQ(box->text(), "q");

    // The 13 characters typed here, after the q, make 14 in the box.
    typeText("uick brown fo"); // 14 characters
    typeText("xy");            // the 15th goes in, the 16th does not
    EXPECT_EQ(box->text(), "quick brown fox");
    box->selectAll();
    typeText("a");
    EXPECT_EQ(box->text(), "quick brown fox"); // the whole text counts, selected or not

    // Backspace, Delete and the arrows keep working at the limit.
    box->setCursorPosition(15);
    // Backspace must still work when the box is full at 15.
    press(Qt::Key_Backspace);
    EXPECT_EQ(box->text(), "quick brown fo");
    typeText("g");
    EXPECT_EQ(box->text(), "quick brown fog");
    // Home then Right leaves the cursor at 1; Left returns it to 0, so Delete removes the q.
    press(Qt::Key_Home);
    press(Qt::Key_Right);
    EXPECT_EQ(box->cursorPosition(), 1);
    press(Qt::Key_Left);
    press(Qt::Key_Delete);
    EXPECT_EQ(box->text(), "uick brown fog");

    // A paste fills the box up to the 15 characters it holds, and Backspace still works on what it left.
    QApplication::clipboard()->setText("twenty characters!!!");
    box->selectAll();
    press(Qt::Key_V, Qt::ControlModifier);
    // The 20-character clipboard is cut off after its 15th character.
    EXPECT_EQ(box->text(), "twenty characte");
    // The box is full again, so the x is refused and Backspace removes the final e.
    typeText("x");
    press(Qt::Key_Backspace);
    EXPECT_EQ(box->text(), "twenty charact");
}

TEST_F(BoardKeysTest, ComposedCharactersPassTheSameFilters) {
    focusCell(10);
    commitComposed(cell(10), {}, "^"); // a dead key waiting: nothing shows in the cell
    EXPECT_EQ(cell(10)->text(), " ");
    commitComposed(cell(10), QString(QChar(0xFC))); // u with diaeresis: not on the board
    // The refused character neither fills the cell nor moves the focus.
    expectCurrent(10);
    commitComposed(cell(10), "^");
    EXPECT_EQ(cell(10)->text(), "^");
    expectCurrent(11);

    QLineEdit* box = window.txtCategory();
    // Fourteen characters leave room for exactly one more.
    box->setText("fourteen chars");
    box->setFocus(Qt::OtherFocusReason);
    commitComposed(box, "5");
    EXPECT_EQ(box->text(), "fourteen chars");
    // The first ^ takes the 15th place; the second finds the box full.
    commitComposed(box, "^^");
    EXPECT_EQ(box->text(), "fourteen chars^");
}

TEST_F(BoardKeysTest, AlignLineActsOnTheRowOfTheCellThatLastHadTheFocus) {
    showRows({"  CAT       ", "    GOOD LUCK ", "  HI          ", "        DOG "});
    // Cell 30 becomes current, in the third row, and then the focus moves to the box. The align
    // shortcuts must still act on that row, not on the box.
    focusCell(30);
    QLineEdit* box = window.txtCategory();
    box->setFocus(Qt::OtherFocusReason);
    box->setCursorPosition(3);

    struct Step {
        Qt::Key key;
        QString row3;
    };
    for (const Step& step : std::vector<Step>{
             {Qt::Key_L, "HI            "}, {Qt::Key_R, "            HI"}, {Qt::Key_C, "      HI      "}}) {
        SCOPED_TRACE(step.row3.toStdString());
        // Ctrl+L, Ctrl+R and Ctrl+C reach the align commands even though a line edit has the
        // focus. This includes Ctrl+C, which the box would otherwise take as Copy.
        press(step.key, Qt::ControlModifier);
        EXPECT_EQ(rows(), (Rows{"  CAT       ", "    GOOD LUCK ", step.row3, "        DOG "}));
    }
    EXPECT_EQ(QApplication::focusWidget(), box);
    EXPECT_EQ(box->text(), "Greeting");
    EXPECT_EQ(box->cursorPosition(), 3);
    EXPECT_EQ(window.CurrentCell(), 30);
    // No dialog was asked for by any of the three commands.
    EXPECT_TRUE(dialogs.calls().empty());

    focusCell(12);
    press(Qt::Key_C, Qt::ControlModifier);
    // GOOD LUCK has 9 characters, so centring it in 14 cells leaves 5 spaces. The layout is 2
    // spaces before and 3 after, which puts the odd space on the right.
    EXPECT_EQ(row(1), "  GOOD LUCK   ");
    EXPECT_EQ(QApplication::focusWidget(), cell(12));
}

TEST_F(BoardKeysTest, AlignAllRewritesEveryRow) {
    struct Command {
        const char* name;
        Rows rows;
    };
    const std::vector<Command> commands = {
        {"mnuEditLeft", {"CAT         ", "GOOD LUCK     ", "HI            ", "DOG         "}},
        {"mnuEditRight", {"         CAT", "     GOOD LUCK", "            HI", "         DOG"}},
        {"mnuEditCenter", {"    CAT     ", "  GOOD LUCK   ", "      HI      ", "    DOG     "}},
    };
    focusCell(7);
    for (const Command& command : commands) {
        SCOPED_TRACE(command.name);
        showRows({"  CAT       ", "    GOOD LUCK ", "  HI          ", "        DOG "});
        // The menu actions are triggered directly, so this tests the commands themselves and not
        // the key routing.
        action(command.name)->trigger();
        EXPECT_EQ(rows(), command.rows);
        EXPECT_EQ(QApplication::focusWidget(), cell(7));
    }
    EXPECT_TRUE(dialogs.calls().empty());
}

TEST_F(BoardKeysTest, ShiftShortcutsRotateTheRows) {
    window.ShowPuzzle(2, false);
    // This is an ASSERT because every expected layout below is derived from these rows.
    ASSERT_EQ(rows(), (Rows{"   THE CAT  ", "  SAT ON THE  ", "     MAT      ", "            "}));
    focusCell(14);

    press(Qt::Key_U, Qt::ControlModifier);
    // Shift up moves each row up one and the top row wraps to the bottom. A 14-cell row moving
    // into a 12-cell row loses one cell from each end, so "  SAT ON THE  " becomes " SAT ON THE ".
    EXPECT_EQ(rows(), (Rows{" SAT ON THE ", "     MAT      ", "              ", "   THE CAT  "}));
    press(Qt::Key_D, Qt::ControlModifier);
    // Shift down undoes shift up exactly here, because the cells dropped at the row ends were
    // spaces.
    EXPECT_EQ(rows(), (Rows{"   THE CAT  ", "  SAT ON THE  ", "     MAT      ", "            "}));
    press(Qt::Key_D, Qt::ControlModifier);
    // A 12-cell row moving into a 14-cell row gains a space at each end, so "   THE CAT  " becomes
    // "    THE CAT   ".
    EXPECT_EQ(rows(), (Rows{"            ", "    THE CAT   ", "  SAT ON THE  ", "    MAT     "}));

    EXPECT_EQ(QApplication::focusWidget(), cell(14));
    EXPECT_EQ(window.CurrentCell(), 14);
    EXPECT_EQ(window.CurrentPuzzle(), 2);
    EXPECT_TRUE(dialogs.calls().empty());
}

TEST_F(BoardKeysTest, EveryMenuShortcutWinsOverTheCellsAndTheCategoryBox) {
    struct Shortcut {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    };
    constexpr Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
    const std::vector<Shortcut> shortcuts = {
        {"mnuFileNew", Qt::Key_N, ctrl},        {"mnuFileOpen", Qt::Key_O, ctrl},
        {"mnuFileSave", Qt::Key_S, ctrl},       {"mnuFileExit", Qt::Key_X, ctrl},
        {"mnuEditTitle", Qt::Key_T, ctrl},      {"mnuEditAdd", Qt::Key_A, ctrl},
        {"mnuEditLineLeft", Qt::Key_L, ctrl},   {"mnuEditLineCenter", Qt::Key_C, ctrl},
        {"mnuEditLineRight", Qt::Key_R, ctrl},  {"mnuEditShiftUp", Qt::Key_U, ctrl},
        {"mnuEditShiftDown", Qt::Key_D, ctrl},  {"mnuEditClear", Qt::Key_E, ctrl},
        {"mnuEditLayout", Qt::Key_P, ctrl},     {"mnuEditFind", Qt::Key_F, ctrl},
        {"mnuEditGoTo", Qt::Key_G, ctrl},       {"mnuHelpHelp", Qt::Key_F1, {}},
        {"mnuHelpAboutEditor", Qt::Key_F2, {}}, {"mnuHelpAboutQuorbix", Qt::Key_F3, {}},
    };
    QLineEdit* box = window.txtCategory();
    QApplication::clipboard()->setText("clip");
    // Every shortcut is pressed twice: once from cell 16 and once from the category box.
    for (const Shortcut& shortcut : shortcuts) {
        // Only the routing is under test: the commands themselves stay disconnected.
        QAction* item = action(shortcut.name);
        // This keeps commands such as Exit, Open or Clear from actually running between presses.
        QObject::disconnect(item, &QAction::triggered, nullptr, nullptr);
        QSignalSpy triggered(item, &QAction::triggered);
        for (QLineEdit* editor : {cell(16), box}) {
            SCOPED_TRACE(shortcut.name + (" in " + editor->objectName().toStdString()));
            const QString before = editor->text();
            editor->setFocus(Qt::OtherFocusReason);
            // A one-character selection shows whether the editor handled the key itself. Ctrl+A
            // would select all, Ctrl+X would cut it, and a typed key would replace it.
            editor->setSelection(0, 1);
            const int fired = triggered.count();
            press(shortcut.key, shortcut.modifiers);
            // The action must fire exactly once per press, so it is neither swallowed by the
            // editor nor triggered twice.
            EXPECT_EQ(triggered.count(), fired + 1);
            EXPECT_EQ(editor->text(), before);                 // not cut, not typed over
            EXPECT_EQ(editor->selectedText(), before.left(1)); // not selected all
            EXPECT_EQ(QApplication::focusWidget(), editor);
        }
    }
    // Ctrl+C and Ctrl+X here belong to the align-centre and Exit commands, so the editors' own
    // copy and cut must never have run.
    EXPECT_EQ(QApplication::clipboard()->text(), "clip"); // nothing copied or cut
}

} // namespace
} // namespace quorbix
