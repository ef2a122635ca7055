// One history for the whole database: every change walked back across puzzles to the bytes the file
// had, nothing written that did not change, and the notes that say what an edit left out.

#include "BoardTest.h"
#include "PdbFixture.h"
#include "cli/Commands.h"
#include "database/DatabaseRules.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStatusBar>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

namespace quorbix {
namespace {

using testing::ReadBytes;

// What a save of the database, the board stored, would write.
std::vector<std::uint8_t> bytesOf(const PuzzleDocument& document) {
    PuzzleDatabase database = document.database();
    if (document.currentPuzzle() > 0) {
        database.Puzzles(document.currentPuzzle()) = document.storedPuzzle(document.currentPuzzle());
    }
    return encodeDatabase(database.Header, database.Puzzles);
}

class DatabaseHistoryTest : public testing::BoardTest {
protected:
    void undo() { press(Qt::Key_Z, Qt::ControlModifier); }
    void redo() { press(Qt::Key_Y, Qt::ControlModifier); }
    bool canUndo() const { return action("mnuEditUndo")->isEnabled(); }
    bool canRedo() const { return action("mnuEditRedo")->isEnabled(); }
    QString note() const { return window.statusBar()->currentMessage(); }
    std::filesystem::file_time_type modified(const std::string& path) const {
        return std::filesystem::last_write_time(path);
    }
};

TEST_F(DatabaseHistoryTest, EveryChangeAcrossPuzzlesUndoesToTheFirstBytesAndRedoesToTheLast) {
    const std::string path = app.database().DatabasePath;
    const auto first = ReadBytes(path);
    ASSERT_EQ(bytesOf(app.document()), first);

    focusCell(0);
    typeText("sun"); // puzzle 1
    window.hscPuzzle()->setValue(3);
    focusCell(13);
    typeText("x");
    focusCell(13);
    press(Qt::Key_Insert); // puzzle 3
    window.hscPuzzle()->setValue(2);
    dialogs.answer(MsgBoxAnswer::Yes);
    press(Qt::Key_Delete, Qt::NoModifier); // a cell's Delete, not the command
    action("mnuEditDelete")->trigger();    // puzzle 2 goes
    press(Qt::Key_A, Qt::ControlModifier); // a puzzle added at the end
    typeText("end");
    dialogs.type("Renamed");
    press(Qt::Key_T, Qt::ControlModifier);
    window.txtCategory()->setFocus(Qt::OtherFocusReason);
    typeText("Tail");
    ASSERT_EQ(app.database().puzzleCount(), 3);
    const auto last = bytesOf(app.document());
    ASSERT_NE(last, first);

    int steps = 0;
    while (canUndo()) {
        undo();
        ++steps;
    }
    EXPECT_EQ(steps, 13); // s, u, n, x, Insert, the cell's Delete, Delete, Add, e, n, d, the title, Tail
    EXPECT_EQ(bytesOf(app.document()), first);
    EXPECT_EQ(window.windowTitle(), "Editing - Three Puzzles");
    EXPECT_FALSE(app.document().isModified());
    while (canRedo()) {
        redo();
    }
    EXPECT_EQ(bytesOf(app.document()), last);
    EXPECT_EQ(window.windowTitle(), "Editing - Renamed");

    // Saved, the file holds exactly what the history made.
    action("mnuFileSave")->trigger();
    EXPECT_EQ(ReadBytes(path), last);
    EXPECT_FALSE(app.document().isModified());
    undo();
    EXPECT_TRUE(app.document().isModified());
}

TEST_F(DatabaseHistoryTest, UndoingAStepShowsThePuzzleItChangedWithTheFocusWhereItWas) {
    focusCell(20);
    typeText("q");
    window.hscPuzzle()->setValue(3);
    focusCell(5);
    undo();
    EXPECT_EQ(window.CurrentPuzzle(), 1);
    expectCurrent(20);
    EXPECT_EQ(cell(20)->text(), "O"); // HELLO is back
    redo();
    expectCurrent(21);

    // Delete brings the puzzle back in its place, as the board showed it.
    window.hscPuzzle()->setValue(2);
    focusCell(14);
    typeText("z");
    dialogs.answer(MsgBoxAnswer::Yes);
    action("mnuEditDelete")->trigger();
    ASSERT_EQ(window.CurrentPuzzle(), 1);
    EXPECT_EQ(action("mnuEditUndo")->text(), "U&ndo Delete Current Puzzle");
    undo();
    EXPECT_EQ(window.CurrentPuzzle(), 2);
    EXPECT_EQ(window.lblPuzzleNumber()->text(), "Puzzle 2 of 3");
    EXPECT_EQ(row(1), "  ZAT ON THE  ");
}

TEST_F(DatabaseHistoryTest, BigAndFullDatabasesComeBackExactly) {
    // Import of 200 puzzles is one step.
    const auto before = bytesOf(app.document());
    std::string list;
    for (int i = 0; i < 200; ++i) {
        list += "Count\tpuzzle " + std::string{static_cast<char>('a' + i / 26), static_cast<char>('a' + i % 26)} + "\n";
    }
    const std::string listPath = folder.file("two-hundred.txt");
    std::ofstream(listPath) << list;
    dialogs.choose(listPath).answer(MsgBoxAnswer::Yes);
    action("mnuFileImport")->trigger();
    ASSERT_EQ(app.database().puzzleCount(), 203);
    EXPECT_EQ(window.CurrentPuzzle(), 4);
    undo();
    EXPECT_EQ(bytesOf(app.document()), before);
    EXPECT_EQ(window.CurrentPuzzle(), 1);
    redo();
    EXPECT_EQ(app.database().puzzleCount(), 203);

    // Add at the limit is refused and is no step: Undo takes back what came before.
    while (app.database().puzzleCount() < kMaxPuzzlesByAdd) {
        action("mnuEditAdd")->trigger();
    }
    const auto full = bytesOf(app.document());
    action("mnuEditAdd")->trigger();
    EXPECT_EQ(dialogs.lastCall().title, "Too Many Puzzles");
    EXPECT_EQ(bytesOf(app.document()), full);
    undo();
    EXPECT_EQ(app.database().puzzleCount(), kMaxPuzzlesByAdd - 1);
}

// A file may hold 255 puzzles, one more than Add allows: a deletion taken back restores it whole.
TEST_F(DatabaseHistoryTest, ADeletionInAFileOf255PuzzlesComesBack) {
    window.databaseCommands().openFile(copyFixture("full-255-puzzles.pdb"));
    window.hscPuzzle()->setValue(100);
    const auto before = bytesOf(app.document());
    dialogs.answer(MsgBoxAnswer::Yes);
    action("mnuEditDelete")->trigger();
    ASSERT_EQ(app.database().puzzleCount(), 254);
    undo();
    EXPECT_EQ(app.database().puzzleCount(), 255);
    EXPECT_EQ(window.CurrentPuzzle(), 100);
    EXPECT_EQ(bytesOf(app.document()), before);
    redo();
    EXPECT_EQ(app.database().puzzleCount(), 254);
}

TEST_F(DatabaseHistoryTest, ThePuzzleListFollowsUndoAndRedo) {
    action("mnuEditFind")->trigger();
    auto* list = window.findChild<QWidget*>(QStringLiteral("frmPuzzleList"));
    ASSERT_NE(list, nullptr);
    auto* rows = list->findChild<QAbstractItemView*>(QStringLiteral("lstPuzzles"));
    ASSERT_NE(rows, nullptr);
    window.activateWindow();
    action("mnuEditAdd")->trigger();
    EXPECT_EQ(rows->model()->rowCount(), 4);
    action("mnuEditUndo")->trigger();
    EXPECT_EQ(rows->model()->rowCount(), 3);
    action("mnuEditRedo")->trigger();
    EXPECT_EQ(rows->model()->rowCount(), 4);
    EXPECT_EQ(rows->currentIndex().row(), 3);
}

TEST_F(DatabaseHistoryTest, NothingChangedIsNothingWritten) {
    const std::string path = app.database().DatabasePath;
    const auto bytes = ReadBytes(path);
    const auto time = modified(path);
    std::this_thread::sleep_for(std::chrono::milliseconds(20));

    // Looking at puzzles, typing and taking it back: still the file's database.
    window.hscPuzzle()->setValue(3);
    focusCell(2);
    typeText("k");
    undo();
    const std::string other = copyFixture("three-puzzles.pdb", "other.pdb");
    dialogs.choose(other);
    action("mnuFileOpen")->trigger();
    EXPECT_EQ(app.database().DatabasePath, other);
    EXPECT_EQ(ReadBytes(path), bytes);
    EXPECT_EQ(modified(path), time);
    EXPECT_TRUE(dialogs.calls().size() == 1u) << "no warning of the blank puzzle either";

    // Exit of an unchanged database writes nothing; of a changed one, it saves.
    const auto otherTime = modified(other);
    dialogs.answer(MsgBoxAnswer::Yes);
    EXPECT_TRUE(window.close());
    EXPECT_EQ(modified(other), otherTime);
}

TEST_F(DatabaseHistoryTest, EditsThatPushLettersOffTheBoardSaySoAndUndoBringsThemBack) {
    // A long row's end cells have no place in a short row.
    showRows({"            ", "SUNNY DAY    R", "              ", "            "}, "Weather");
    focusCell(12);
    press(Qt::Key_U, Qt::ControlModifier);
    EXPECT_EQ(note(), "Shift Puzzle Up dropped S and R: Undo (Ctrl+Z) brings them back.");
    EXPECT_EQ(row(0), "UNNY DAY    ");
    undo();
    EXPECT_EQ(row(1), "SUNNY DAY    R");

    showRows({"            ", "  SAT ON THE  ", "              ", "            "}, "Phrase");
    focusCell(12);
    for (int i = 0; i < 3; ++i) {
        press(Qt::Key_Insert);
    }
    EXPECT_EQ(note(), "Insert dropped E: Undo (Ctrl+Z) brings it back.");
    EXPECT_EQ(row(1), "     SAT ON TH");

    // A key the board refuses.
    focusCell(3);
    typeText("5");
    EXPECT_EQ(note(), "5 has no key on the board and was left out.");
}

TEST_F(DatabaseHistoryTest, APasteStopsAtTheLastCellAndNamesWhatNoKeyTypes) {
    showRows({"XYZ         ", "              ", "              ", "            "}, "Letters");
    focusCell(51);
    QApplication::clipboard()->setText("abc");
    press(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(row(0), "XYZ         "); // cells 0 to 50 are left alone
    EXPECT_EQ(cell(51)->text(), "A");
    EXPECT_EQ(note(), "The paste stopped at the last cell: 2 characters left out.");

    focusCell(12);
    QApplication::clipboard()->setText(QString::fromUtf8("Tab\there\nnew line 123 \xF0\x9F\x98\x80 caf\xC3\xA9!"));
    press(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(row(1), "TAB HERE NEW L");
    EXPECT_EQ(row(2), "INE CAF!      ");
    EXPECT_EQ(note(), QString::fromUtf8("1, 2, 3, \xF0\x9F\x98\x80 and \xC3\xA9 have no key on the board and "
                                        "were left out."));
}

TEST_F(DatabaseHistoryTest, APastedCategoryIsSavedAsTheBoxShowsItAndBuildsAgain) {
    QLineEdit* box = window.txtCategory();
    box->setFocus(Qt::OtherFocusReason);
    box->selectAll();
    QApplication::clipboard()->setText(QString::fromUtf8("Fruit\tVeg\r\n\x07" "and more"));
    press(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(box->text(), "Fruit Veg  and ");
    EXPECT_EQ(note(), "The category holds 15 characters at most: \"more\" was left out.");
    action("mnuFileSave")->trigger();

    // The file holds no control character, so the tool's round trip through JSON builds it again.
    const std::string path = app.database().DatabasePath;
    const std::string json = folder.file("round.json");
    const std::string rebuilt = folder.file("rebuilt.pdb");
    const auto run = [](std::vector<std::string> args) {
        args.insert(args.begin(), "quorbix-pdb");
        std::vector<const char*> argv;
        for (const std::string& arg : args) {
            argv.push_back(arg.c_str());
        }
        std::istringstream in;
        std::ostringstream out;
        std::ostringstream err;
        const int status = cli::runQuorbixPdb(static_cast<int>(argv.size()), argv.data(), in, out, err);
        EXPECT_EQ(status, 0) << err.str();
    };
    run({"export", path, "-o", json});
    run({"build", rebuilt, "--from", json});
    EXPECT_EQ(ReadBytes(rebuilt), ReadBytes(path));
}

} // namespace
} // namespace quorbix
