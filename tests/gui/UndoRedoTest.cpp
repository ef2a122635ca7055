// Undo and Redo of the board: every kind of change walked back and forth from the keyboard, typing in
// the category box as one step, and the history's life with the puzzle shown.

#include "BoardTest.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QScrollBar>

#include <functional>
#include <string>
#include <vector>

namespace quorbix {
namespace {

// What Undo and Redo bring back: the board, the box with the focus, the current cell.
struct Shown {
    Board board;
    QWidget* focus;
    // Compared after every Ctrl+Z and Ctrl+Y, even when the focus is in the category box and no
    // cell is highlighted.
    std::int16_t currentCell;
};

// Snapshot and key helpers, so every test drives the history through the keyboard and the Edit
// menu the way a user would.
class UndoRedoTest : public testing::BoardTest {
protected:
    // Taken before and after each change and later compared with what Undo or Redo restore. The
    // focus is read from QApplication, so it is whatever widget Qt reports as focused.
    Shown shown() const { return {window.readBoard(), QApplication::focusWidget(), window.CurrentCell()}; }

    // Read from the menu items' enabled state, so the tests see exactly what the Edit menu offers.
    bool canUndo() const { return action("mnuEditUndo")->isEnabled(); }
    bool canRedo() const { return action("mnuEditRedo")->isEnabled(); }

    // Ctrl+Z or Ctrl+Y, from whichever box has the focus.
    void pressAndExpect(Qt::Key key, const Shown& expected) {
        press(key, Qt::ControlModifier);
        EXPECT_EQ(window.readBoard(), expected.board);
        EXPECT_EQ(QApplication::focusWidget(), expected.focus) << "focus on " << focusName();
        EXPECT_EQ(window.CurrentCell(), expected.currentCell);
        // The category box has no cell highlight to check, so only the current cell number is
        // compared there.
        if (expected.focus != window.txtCategory()) {
            expectCurrent(expected.currentCell); // its character highlighted, as on every way in
        }
    }

    void typeInCategory(const QString& text) {
        // Focus moves first so the typed keys reach the box rather than the current cell.
        window.txtCategory()->setFocus(Qt::OtherFocusReason);
        typeText(text);
    }
};

// Each change is applied in order and snapshotted before and after. Undo then walks from the last
// change to the first, expecting each before snapshot, and Redo walks forward, expecting each
// after snapshot. One key press must match one list entry.
TEST_F(UndoRedoTest, EveryChangeIsOneStepThatUndoAndRedoWalkExactly) {
    struct Change {
        std::string name;
        std::function<void()> prepare; // moves the focus and scripts the dialogs: no step of its own
        std::function<void()> change;
    };
    // Builds a change that presses a Ctrl shortcut. The key is captured by value, so each entry
    // keeps its own key.
    const auto ctrl = [this](Qt::Key key) { return [this, key] { press(key, Qt::ControlModifier); }; };
    // Eleven changes. "typing on" has no prepare, so the r goes into the cell after the q, yet it
    // must still count as a step of its own.
    const std::vector<Change> changes = {
        {"typing", [&] { focusCell(2); }, [&] { typeText("q"); }},
        {"typing on", [] {}, [&] { typeText("r"); }},
        {"Insert", [&] { focusCell(16); }, [&] { press(Qt::Key_Insert); }},
        {"Delete", [&] { focusCell(13); }, [&] { press(Qt::Key_Delete); }},
        {"Align Line Right", [&] { focusCell(30); }, ctrl(Qt::Key_R)},
        {"Align All Left", [] {}, [&] { action("mnuEditLeft")->trigger(); }},
        {"Shift Up", [&] { focusCell(44); }, ctrl(Qt::Key_U)},
        {"paste",
         [&] {
             // The clipboard is filled before Ctrl+V, so the paste puts "xy" from cell 7.
             QApplication::clipboard()->setText("xy");
             focusCell(7);
         },
         ctrl(Qt::Key_V)},
        {"category typing", [&] { window.txtCategory()->setFocus(Qt::OtherFocusReason); },
         [&] { typeText("!s"); }},
        {"Clear",
         [&] {
             focusCell(25);
             // Scripts a Yes for the message box that Ctrl+E raises, so the Clear goes ahead.
             dialogs.answer(MsgBoxAnswer::Yes);
         },
         ctrl(Qt::Key_E)},
        {"Lay Out Phrase", [&] { dialogs.type("easy does it"); }, ctrl(Qt::Key_P)},
    };

    // A freshly shown board starts with an empty history.
    EXPECT_FALSE(canUndo());
    std::vector<Shown> before;
    std::vector<Shown> after;
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        change.prepare();
        // The snapshot follows prepare, so the focus move belongs to the state that Undo brings
        // back and is not a step.
        before.push_back(shown());
        change.change();
        after.push_back(shown());
        // A change that left the board as it was would add no step and throw off every later undo,
        // so the walk stops here.
        ASSERT_NE(after.back().board, before.back().board);
        EXPECT_TRUE(canUndo());
        EXPECT_FALSE(canRedo());
    }
    // The laid-out phrase comes out in capitals with one blank cell at each end of row 1.
    EXPECT_EQ(row(1), " EASY DOES IT ");

    // Counts down from 10 to 0 without letting the unsigned index wrap past zero.
    for (std::size_t i = changes.size(); i-- > 0;) {
        SCOPED_TRACE("undo " + changes[i].name);
        pressAndExpect(Qt::Key_Z, before[i]);
        EXPECT_TRUE(canRedo());
    }
    EXPECT_FALSE(canUndo());
    for (std::size_t i = 0; i < changes.size(); ++i) {
        SCOPED_TRACE("redo " + changes[i].name);
        pressAndExpect(Qt::Key_Y, after[i]);
        EXPECT_TRUE(canUndo());
    }
    EXPECT_FALSE(canRedo());
    // The category record stays padded to 15 characters, even though the category typing was
    // redone on the board.
    EXPECT_EQ(puzzle(1).Category.view(), "Greeting       "); // the board reaches memory only when stored
}

// After each change Undo names it and Redo is bare. Each Ctrl+Z moves that name to Redo and Undo
// names the step before it.
TEST_F(UndoRedoTest, EditMenuNamesTheStepThatUndoAndRedoTakeBackAndBringAgain) {
    struct Step {
        std::function<void()> change;
        QString name;
    };
    const std::vector<Step> steps = {
        {[&] {
             focusCell(3);
             typeText("a");
         },
         "Typing"},
        {[&] { press(Qt::Key_L, Qt::ControlModifier); }, "Align Line Left"},
        {[&] {
             focusCell(0);
             press(Qt::Key_Insert);
         },
         "Insert"},
        {[&] {
             QApplication::clipboard()->setText("x");
             press(Qt::Key_V, Qt::ControlModifier);
         },
         "Paste"},
        {[&] { press(Qt::Key_Delete, Qt::ShiftModifier); }, "Cut"},
        {[&] { typeInCategory("s"); }, "Typing"},
        {[&] { action("mnuEditCenter")->trigger(); }, "Align All Center"},
        {[&] {
             dialogs.type("one two");
             press(Qt::Key_P, Qt::ControlModifier);
         },
         "Lay Out Phrase"},
    };
    QAction* undo = action("mnuEditUndo");
    QAction* redo = action("mnuEditRedo");
    // With nothing done yet, Undo shows only its label, with & marking the mnemonic.
    EXPECT_EQ(undo->text(), "U&ndo");
    for (const Step& step : steps) {
        step.change();
        EXPECT_EQ(undo->text(), "U&ndo " + step.name);
        EXPECT_EQ(redo->text(), "Red&o");
    }
    for (std::size_t i = steps.size(); i-- > 0;) {
        press(Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(redo->text(), "Red&o " + steps[i].name);
        // Once the first step is undone there is nothing left, so Undo shows the bare label again.
        EXPECT_EQ(undo->text(), i > 0 ? "U&ndo " + steps[i - 1].name : QString("U&ndo"));
    }
}

// selectAll makes "Fruit" replace the category. The extra s and both Backspaces join that same
// step, and typing in a cell closes it, so the later t is a new step. Three undos then remove the
// t, the cell's a, and the whole Fruit edit.
TEST_F(UndoRedoTest, TypingInTheCategoryBoxIsOneStepUntilSomethingElseChanges) {
    window.txtCategory()->selectAll();
    typeInCategory("Fruit");
    typeText("s");
    press(Qt::Key_Backspace);
    press(Qt::Key_Backspace);
    // Fruit plus s, then two Backspaces, leaves Frui.
    EXPECT_EQ(window.txtCategory()->text(), "Frui");
    focusCell(0);
    typeText("a");
    typeInCategory("t");

    press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(window.txtCategory()->text(), "Frui");
    press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(cell(0)->text(), " ");
    press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(window.txtCategory()->text(), "Greeting");
    EXPECT_FALSE(canUndo());
}

TEST_F(UndoRedoTest, TypingRubbedOutAgainLeavesNoStepAndTheBoxsOwnUndoStaysAway) {
    const QString category = window.txtCategory()->text();
    typeInCategory("x");
    press(Qt::Key_Backspace);
    EXPECT_FALSE(canUndo());
    // The box's own history still holds both edits; the keys must not reach it.
    press(Qt::Key_Z, Qt::ControlModifier);
    // Had the box's own undo run, the Backspace would be undone and the x would come back.
    EXPECT_EQ(window.txtCategory()->text(), category);
    EXPECT_FALSE(canUndo());
    EXPECT_FALSE(canRedo());
}

// Typing h over the H still moves the current cell on, from 16 to 17, but because the board is
// unchanged no step is recorded. The same holds for Delete and Align Line Left on the blank first
// row.
TEST_F(UndoRedoTest, ChangesThatLeaveTheBoardAsItWasAreNoSteps) {
    focusCell(16); // the H of HELLO, typed again
    typeText("h");
    expectCurrent(17);
    focusCell(0); // a blank first row
    press(Qt::Key_Delete);
    action("mnuEditLineLeft")->trigger();
    EXPECT_FALSE(canUndo());
}

// Each case starts with a typed a that can be undone and a typed b that can be redone, then runs
// its action. The Kept value says what survives: both sides, only the undo side, or nothing.
TEST_F(UndoRedoTest, HistoryBelongsToTheDatabaseUntilAnotherIsOpened) {
    enum class Kept { WithRedo, WithoutRedo, Nothing };
    struct Case {
        std::string name;
        std::function<void()> act;
        Kept kept;
    };
    const std::vector<Case> cases = {
        {"Save", [&] { action("mnuFileSave")->trigger(); }, Kept::WithRedo},
        {"storing the board", [&] { window.ShowPuzzle(window.CurrentPuzzle(), false); }, Kept::WithRedo},
        {"a failed Open",
         [&] {
             // The case expects this Open to fail, and a failed Open keeps the history and the
             // database.
             dialogs.choose(copyFixture("other-palm-database.pdb"));
             action("mnuFileOpen")->trigger();
         },
         Kept::WithRedo},
        {"another puzzle", [&] { window.hscPuzzle()->setValue(2); }, Kept::WithRedo},
        {"Add, a step of its own", [&] { action("mnuEditAdd")->trigger(); }, Kept::WithoutRedo},
        {"Delete, a step of its own",
         [&] {
             // Puzzle 2 is the one deleted, so puzzle 1, which the history edits, stays for the
             // checks below.
             window.hscPuzzle()->setValue(2);
             dialogs.answer(MsgBoxAnswer::Yes);
             action("mnuEditDelete")->trigger();
         },
         Kept::WithoutRedo},
        // The board's changes are dropped, so they can no longer be taken back.
        {"the same puzzle discarded", [&] { window.ShowPuzzle(window.CurrentPuzzle(), true); }, Kept::Nothing},
        {"Open",
         [&] {
             dialogs.choose(copyFixture("three-puzzles.pdb", "again.pdb"));
             action("mnuFileOpen")->trigger();
         },
         Kept::Nothing},
        {"New",
         [&] {
             dialogs.choose(folder.file("new.pdb")).type("");
             action("mnuFileNew")->trigger();
         },
         Kept::Nothing},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case restarts on puzzle 1 with the board kept rather than discarded.
        window.ShowPuzzle(1, false);
        const Board start = window.readBoard();
        focusCell(0);
        typeText("ab");
        press(Qt::Key_Z, Qt::ControlModifier); // one step to undo, one to redo
        c.act();
        // The action used every scripted dialog answer, so a missing prompt fails the case.
        dialogs.expectAllUsed();
        // Any history left implies the typed a can still be undone.
        EXPECT_EQ(canUndo(), c.kept != Kept::Nothing);
        // Redo survives only when the action added no step of its own.
        EXPECT_EQ(canRedo(), c.kept == Kept::WithRedo);
        if (c.kept == Kept::WithRedo) {
            action("mnuEditRedo")->trigger(); // shows the puzzle it changed
            EXPECT_EQ(window.CurrentPuzzle(), 1);
            EXPECT_EQ(cell(1)->text(), "B");
            action("mnuEditUndo")->trigger();
        }
        if (c.kept != Kept::Nothing) {
            // Two undos cover the longest history that can remain here, an Add or Delete step plus
            // the typed a. The checks below prove nothing is left to undo.
            action("mnuEditUndo")->trigger();
            action("mnuEditUndo")->trigger();
            EXPECT_EQ(window.CurrentPuzzle(), 1);
            EXPECT_EQ(window.readBoard(), start);
            EXPECT_FALSE(canUndo());
        }
    }
}

} // namespace
} // namespace quorbix
