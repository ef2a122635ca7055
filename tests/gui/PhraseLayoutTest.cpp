// Lay Out Phrase: the prompt and what it offers, the board it leaves, and the phrases it turns away.

#include "BoardTest.h"
#include "app/window/MainMenu.h"

#include <QAction>
#include <QApplication>

#include <string>
#include <vector>

namespace quorbix {
namespace {

using testing::DialogCall;
using testing::Rows;

// The title of the prompt and of every message the command raises, so the refusal cases below can
// check that each box belongs to Lay Out Phrase.
const std::string kTitle = "Lay Out Phrase";
const std::string kPrompt = "Type the puzzle's phrase. It will be wrapped and centred on the board.";

class PhraseLayoutTest : public testing::BoardTest {
protected:
    // The answer is queued before the trigger because the prompt is shown from inside the command;
    // an empty answer is taken as cancelling, which the second test relies on.
    void layOut(const std::string& typed) {
        dialogs.type(typed);
        action("mnuEditLayout")->trigger();
    }
};

// The focused cell stays current and the category is left alone; only the rows are replaced.
TEST_F(PhraseLayoutTest, LaysThePhraseOutInPlaceOfTheCellsOnly) {
    focusCell(30);
    layOut("The early bird catches the worm");

    ASSERT_EQ(dialogs.calls().size(), 1u);
    const DialogCall& prompt = dialogs.lastCall();
    EXPECT_EQ(prompt.kind, DialogCall::Kind::InputBox);
    EXPECT_EQ(prompt.text, kPrompt);
    EXPECT_EQ(prompt.title, kTitle);
    EXPECT_EQ(prompt.defaultText, "HELLO WORLD");

    // Each line is centred, with the odd space on the right: "THE EARLY" is 9 letters in a 12-cell
    // row, so 1 space before and 2 after; "BIRD CATCHES" is 12 in 14, so 1 on each side.
    EXPECT_EQ(rows(), (Rows{" THE EARLY  ", " BIRD CATCHES ", "   THE WORM   ", "            "}));
    EXPECT_EQ(window.txtCategory()->text(), "Greeting");
    expectCurrent(30);
    // The layout changes the board only; showing puzzle 1 again stores the board, and the stored
    // row then holds the new words in lower case.
    EXPECT_EQ(puzzle(1).Row2.view(), "    hello      "); // memory waits for the board to be stored
    window.ShowPuzzle(1, false);
    EXPECT_EQ(puzzle(1).Row2.view(), " bird catches  ");
}

// The offer is built from the board's rows: each is trimmed, empty rows are skipped, and runs of
// spaces such as "A  STITCH" collapse to single spaces.
TEST_F(PhraseLayoutTest, OffersThePhraseOnTheBoardFoldedIntoOneLine) {
    showRows({"  A  STITCH ", "              ", "  IN TIME     ", "SAVES NINE! "}, "");
    layOut("");
    EXPECT_EQ(dialogs.lastCall().defaultText, "A STITCH IN TIME SAVES NINE!");
    EXPECT_EQ(row(0), "  A  STITCH "); // cancelled: nothing changes

    window.ClearBoard();
    layOut("");
    EXPECT_EQ(dialogs.lastCall().defaultText, "");
    EXPECT_FALSE(action("mnuEditUndo")->isEnabled());
}

// For each refusal the command makes three calls: the prompt, an exclamation box, and the prompt
// again offering exactly what was typed. The second prompt is cancelled, so the loop can check
// that the board and the focus are untouched.
TEST_F(PhraseLayoutTest, APhraseThatCannotBeLaidOutIsExplainedAndOfferedAgainAsTyped) {
    struct Case {
        std::string typed;
        std::string message;
    };
    // Positions count characters from 1, not bytes: in "Route 66" the first "6" is character 7.
    // The "é" in "café" is 4 and the emoji is 4, each counted as one. A tab has no printable form,
    // so it is named by its code.
    const std::vector<Case> cases = {
        {"Route 66", "The character \"6\" at position 7 cannot be placed on the board."},
        {"caf\u00E9 au lait", "The character \"\u00E9\" at position 4 cannot be placed on the board."},
        {"\u0141\u00F3d\u017A", "The character \"\u0141\" at position 1 cannot be placed on the board."},
        {"ok \U0001F600", "The character \"\U0001F600\" at position 4 cannot be placed on the board."},
        {"tab\there", "The character with code 9 at position 4 cannot be placed on the board."},
        {"   ", "The phrase is empty."},
        {"supercalifragilistic", "The word \"SUPERCALIFRAGILISTIC\" is longer than the 14 cells of a row."},
        {"one two three four five six seven eight nine ten eleven twelve",
         "The phrase does not fit on the board."},
    };
    focusCell(20);
    const Board board = window.readBoard();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        dialogs.clearCalls();
        dialogs.type(c.typed).type(""); // the second prompt is cancelled
        action("mnuEditLayout")->trigger();
        // Three calls are expected: the first prompt, the message, then the cancelled second
        // prompt.
        ASSERT_EQ(dialogs.calls().size(), 3u);
        const DialogCall& told = dialogs.calls()[1];
        EXPECT_EQ(told.kind, DialogCall::Kind::MsgBox);
        EXPECT_EQ(told.text, c.message);
        EXPECT_EQ(told.style, MsgBoxStyle::Exclamation);
        EXPECT_EQ(told.title, kTitle);
        const DialogCall& again = dialogs.lastCall();
        EXPECT_EQ(again.kind, DialogCall::Kind::InputBox);
        EXPECT_EQ(again.text, kPrompt);
        EXPECT_EQ(again.defaultText, c.typed);
        // The whole board is compared, so a partial layout left behind by a refused phrase would
        // fail here.
        EXPECT_EQ(window.readBoard(), board);
        expectCurrent(20);
    }
    // None of the refusals or cancellations leaves a step to undo.
    EXPECT_FALSE(action("mnuEditUndo")->isEnabled());

    // Mended the second time, the phrase is laid out.
    dialogs.clearCalls();
    // "ROUTE SIXTY SIX" is 15 letters, one more than a row holds, so it wraps onto rows 1 and 2.
    // "ROUTE" is 5 in 14, giving 4 spaces before and 5 after; "SIXTY SIX" is 9, giving 2 before
    // and 3 after.
    dialogs.type("Route 66").type("Route sixty six");
    action("mnuEditLayout")->trigger();
    EXPECT_EQ(dialogs.calls().size(), 3u);
    EXPECT_EQ(rows(), (Rows{"            ", "    ROUTE     ", "  SIXTY SIX   ", "            "}));
}

// Ctrl+P lays the phrase out while the category box keeps both the focus and its text. A one-line
// phrase goes on row 1.
TEST_F(PhraseLayoutTest, CtrlPWorksFromTheCategoryBox) {
    window.txtCategory()->setFocus(Qt::OtherFocusReason);
    dialogs.type("spring");
    press(Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(rows(), (Rows{"            ", "    SPRING    ", "              ", "            "}));
    EXPECT_EQ(window.txtCategory()->text(), "Greeting");
    EXPECT_EQ(QApplication::focusWidget(), window.txtCategory());
}

// This is a plain window test, so the suite starts with no database open and every editing command
// disabled.
class EditingCommandsTest : public testing::WindowTest {};

// Each action's enabledChanged is watched, and only the switches to on are recorded. The list
// therefore holds the order in which the commands become enabled, and a command enabled twice
// would appear twice.
TEST_F(EditingCommandsTest, LaterEditingCommandsAreEnabledAfterTheThirteenAndUndoRedoOnlyWithAHistory) {
    std::vector<QString> enabled;
    for (QAction* action : window.findChildren<QAction*>()) {
        QObject::connect(action, &QAction::enabledChanged, action, [&enabled, action](bool on) {
            if (on) {
                enabled.push_back(action->objectName());
            }
        });
    }
    EXPECT_FALSE(action("mnuEditLayout")->isEnabled());
    EXPECT_FALSE(action("mnuEditUndo")->isEnabled());
    EXPECT_FALSE(action("mnuEditRedo")->isEnabled());

    openFixture("three-puzzles.pdb");

    // The thirteen the editor always had, in their order, then those added since.
    const std::vector<QString> expected = {
        "mnuFileSave",   "mnuEditAdd",    "mnuEditDelete",   "mnuEditShiftUp",    "mnuEditShiftDown",
        "mnuEditLineLeft", "mnuEditLineCenter", "mnuEditLineRight", "mnuEditLeft",  "mnuEditCenter",
        "mnuEditRight",  "mnuEditClear",  "mnuEditTitle",    "mnuEditLayout",     "mnuFileSaveAs",
        "mnuFileImport", "mnuFileExport", "mnuEditFind",     "mnuEditGoTo",       "mnuEditNextPuzzle",
        "mnuEditPreviousPuzzle", "mnuFileExportProof", "mnuFilePrint", "mnuEditCopyPicture", "mnuEditDuplicate",
        "mnuEditMoveEarlier", "mnuEditMoveLater"};
    // The comparison is by order, so opening a database must enable the commands in exactly this
    // sequence. Undo and Redo are absent because no history exists yet.
    EXPECT_EQ(enabled, expected);
    EXPECT_FALSE(action("mnuEditUndo")->isEnabled()); // nothing done yet
    EXPECT_FALSE(action("mnuEditRedo")->isEnabled());
}

} // namespace
} // namespace quorbix
