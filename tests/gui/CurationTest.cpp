// Curating a pack: puzzles moved, sorted, duplicated and taken out, each one step that Undo takes
// back to the bytes the pack had, and a list with errors whose good puzzles may still come in.

#include "BoardTest.h"
#include "board/PuzzleOrder.h"
#include "interchange/PuzzleTexts.h"

#include <QLabel>
#include <QScrollBar>

#include <fstream>

namespace quorbix {
namespace {

// What a save of the database, the board stored, would write.
std::vector<std::uint8_t> bytesOf(const PuzzleDocument& document) {
    // Works on a local copy of the database, so comparing bytes never changes the document. The
    // current puzzle is replaced with storedPuzzle's record, so the result also covers edits that
    // are still only on the board.
    PuzzleDatabase database = document.database();
    database.Puzzles(document.currentPuzzle()) = document.storedPuzzle(document.currentPuzzle());
    return encodeDatabase(database.Header, database.Puzzles);
}

class CurationTest : public testing::BoardTest {
protected:
    // The puzzles' phrases in their order, as the board shows them.
    std::vector<std::string> phrases() const {
        std::vector<std::string> shown;
        // Puzzle numbers run from 1 to puzzleCount inclusive, so index 0 of the result holds
        // puzzle 1. Reading through storedPuzzle counts the board's current puzzle as it stands.
        for (std::int16_t number = 1; number <= app.database().puzzleCount(); ++number) {
            shown.push_back(interchange::phraseText(app.document().storedPuzzle(number)));
        }
        return shown;
    }
};

TEST_F(CurationTest, EachNewOrderIsOneStepTheBoardFollowsAndUndoTakesBack) {
    window.databaseCommands().openFile(copyFixture("full-255-puzzles.pdb"));
    // Puzzle 2 is put on the board first. Each case can then check that the board follows that
    // puzzle to its new place, and that Undo brings the board back to number 2.
    window.hscPuzzle()->setValue(2);
    const auto first = bytesOf(app.document());
    const std::vector<std::string> before = phrases();
    // before[1] is the phrase of puzzle 2, the puzzle on the board.
    const std::string shown = before[1];
    struct Case {
        const char* name;
        PuzzleOrder order;
    };
    const std::int16_t count = app.database().puzzleCount();
    const std::vector<std::int16_t> several{2, 7, 200};
    // The four orders are applied one after another to the same pack. Each one starts from the
    // first bytes only because Undo at the end of the loop restores them.
    const std::vector<Case> cases = {
        {"first to last", orderMovingTo(count, std::vector<std::int16_t>{1}, static_cast<std::int16_t>(count + 1))},
        {"last to first", orderMovingTo(count, std::vector<std::int16_t>{count}, 1)},
        {"several to the front", orderMovingTo(count, several, 1)},
        {"by category", orderByCategory(app.database())},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        app.document().reorderPuzzles(QStringLiteral("Reorder"), c.order);
        const std::vector<std::string> after = phrases();
        // c.order[place] is the old 1-based number of the puzzle that now sits at place + 1. For
        // "last to first", the first check therefore expects before[count - 1].
        for (std::size_t place = 0; place < c.order.size(); ++place) {
            ASSERT_EQ(after[place], before[static_cast<std::size_t>(c.order[place] - 1)]) << "place " << place + 1;
        }
        // The board still shows the puzzle it showed, wherever it went.
        EXPECT_EQ(interchange::phraseText(app.document().storedPuzzle(window.CurrentPuzzle())), shown);
        EXPECT_EQ(window.lblPuzzleNumber()->text(),
                  QStringLiteral("Puzzle %1 of %2").arg(window.CurrentPuzzle()).arg(count));
        // The whole reorder is taken back with a single Ctrl+Z. Comparing bytes rather than
        // phrases shows that the order and every record return, not just the text.
        press(Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(bytesOf(app.document()), first);
        EXPECT_EQ(window.CurrentPuzzle(), 2);
    }
}

TEST_F(CurationTest, MoveDuplicateAndTakeOutFromTheKeysAndTheMenu) {
    // This is the fixture's default pack. The phrases checked below show three puzzles, the last
    // one blank.
    const auto first = bytesOf(app.document());
    // Focus sits on cell 5 so that later checks can show a move leaves the focus where it was.
    focusCell(5);
    press(Qt::Key_PageDown, Qt::ControlModifier | Qt::ShiftModifier); // Move Puzzle Later
    // Puzzle 1 moved one place later, so the board, which follows it, now shows number 2.
    EXPECT_EQ(phrases(), (std::vector<std::string>{"THE CAT SAT ON THE MAT", "HELLO WORLD", ""}));
    EXPECT_EQ(window.CurrentPuzzle(), 2);
    expectCurrent(5); // the focus stays where it was
    press(Qt::Key_PageUp, Qt::ControlModifier | Qt::ShiftModifier); // and back
    EXPECT_EQ(bytesOf(app.document()), first);
    // The history length is recorded so that a move of the first puzzle to an earlier place can be
    // shown to add no step.
    const int steps = app.document().history().count();
    press(Qt::Key_PageUp, Qt::ControlModifier | Qt::ShiftModifier); // the first stays first
    EXPECT_EQ(app.document().history().count(), steps) << "no step for no move";

    typeText("q"); // the copy takes the board as it stands
    action("mnuEditDuplicate")->trigger();
    // The typed letter is stored in the shown puzzle. The copy, placed right after it, carries the
    // letter too and becomes the shown puzzle.
    EXPECT_EQ(phrases(), (std::vector<std::string>{"Q HELLO WORLD", "Q HELLO WORLD", "THE CAT SAT ON THE MAT", ""}));
    EXPECT_EQ(window.CurrentPuzzle(), 2);

    // Removes the original and the cat puzzle together, leaving the copy and the blank puzzle.
    ASSERT_TRUE(app.document().removePuzzles(QStringLiteral("Cut Puzzles"), {1, 3}));
    EXPECT_EQ(phrases(), (std::vector<std::string>{"Q HELLO WORLD", ""}));
    // Taking out both remaining puzzles would leave none, so removePuzzles returns false and the
    // pack keeps its two puzzles.
    EXPECT_FALSE(app.document().removePuzzles(QStringLiteral("Cut Puzzles"), {1, 2})) << "one must stay";
    press(Qt::Key_Z, Qt::ControlModifier); // the cut, as one step
    EXPECT_EQ(phrases(), (std::vector<std::string>{"Q HELLO WORLD", "Q HELLO WORLD", "THE CAT SAT ON THE MAT", ""}));
    // Two more steps lead back past the duplicate to the bytes after the move and its reverse,
    // which already matched first.
    press(Qt::Key_Z, Qt::ControlModifier);
    press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(bytesOf(app.document()), first);
}

TEST_F(CurationTest, AListWithBadLinesImportsItsGoodOnesOnlyWhenAsked) {
    const std::string list = folder.file("mixed.txt");
    // Six lines, of which the question below counts three as errors. The line with no tab cannot
    // split into a category and a phrase.
    std::ofstream(list) << "Animals\tthe red fox\n"
                           "no tab here\n"
                           "Food\tfish 4 chips\n"
                           "Food\tapple pie\n"
                           "Places\t\xC2\xA7 sign\n"
                           "Sport\tlong jump\n";
    const auto first = bytesOf(app.document());
    // The first pass cancels and must import nothing; the second takes the import. Both passes
    // must put the same question, so the checks sit inside the loop.
    for (const char* answer : {"Cancel", "&Import the 3 Good Puzzles"}) {
        SCOPED_TRACE(answer);
        dialogs.clearCalls();
        dialogs.choose(list).pick(answer);
        action("mnuFileImport")->trigger();
        // The two calls are the file choice and then the question about the errors.
        ASSERT_EQ(dialogs.calls().size(), 2u);
        const testing::DialogCall& asked = dialogs.calls()[1];
        EXPECT_EQ(asked.kind, testing::DialogCall::Kind::AskChoice);
        // Answer 1 is the index of "Cancel" in the answers listed below.
        EXPECT_EQ(asked.defaultAnswer, 1) << "Cancel stays the default";
        EXPECT_EQ(asked.answers, (std::vector<std::string>{"&Import the 3 Good Puzzles", "Cancel"}));
        EXPECT_NE(asked.text.find("3 errors in the file"), std::string::npos) << asked.text;
        EXPECT_NE(asked.text.find("3 puzzles of the file have no errors."), std::string::npos) << asked.text;
    }
    // Three puzzles before plus the three good ones make six; the cancelled pass added none.
    EXPECT_EQ(app.database().puzzleCount(), 6);
    EXPECT_EQ(interchange::phraseText(app.database().Puzzles(6)), "LONG JUMP");
    // The whole import is one undo step.
    press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(bytesOf(app.document()), first);
}

} // namespace
} // namespace quorbix
