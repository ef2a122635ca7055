/*
 * Drives the window's file and edit commands through their menu actions: New, Open, Save, Save As,
 * the title, Add, Delete and Clear. Before each command the dialog double is scripted with the
 * paths, typed text and answers it will give. After it, the test checks the recorded dialog calls,
 * the bytes on disk, the database in memory and what the window shows. A WindowState snapshot
 * taken before a command lets cancelled, refused or failed commands be shown to change nothing.
 * Saves are made to fail by removing the folder of the open file, by naming unwritable places, or
 * by hooking the file system's no-replace rename. Parameterised suites run one check over several
 * files, answers or typed names.
 */
#include "FileSystemDoubles.h"
#include "PdbFixture.h"
#include "WindowTest.h"
#include "app/files/DatabaseStorage.h"
#include "app/shell/TextBytes.h"
#include "database/DatabaseFiles.h"
#include "database/FileAccess.h"
#include "text/Windows1252.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>

#include <array>
#include <filesystem>

namespace quorbix {
namespace {

namespace fs = std::filesystem;
using quorbix::testing::DialogCall;
using quorbix::testing::FixturePuzzle;
using quorbix::testing::PdbFixture;
using quorbix::testing::ReadBytes;
using quorbix::testing::WriteBytes;

// A '|'-separated list of description and pattern pairs. Every file dialog of these commands must
// receive it unchanged, with FilterIndex 1 selecting the first pair.
const QString kFilter = QStringLiteral("Palm Databases (*.pdb)|*.pdb|All Files (*.*)|*.*");
const std::string kTitlePrompt =
    "Please enter the name for this set of puzzles.  This name will be shown on the Palm's \"Info\" (or "
    "\"Memory\") display in the Applications program.  Names may be up to 31 characters in length.  Anything "
    "longer will be truncated.";
// This is both the default text of the title prompt and the title New keeps when the answer is
// empty or only spaces.
const std::string kUnnamed = "Unnamed Puzzle Database";

// The file a new database is written as: one blank puzzle under the title.
std::vector<std::uint8_t> newDatabaseBytes(const std::string& title) {
    // Only the title differs from a default fixture, so New's output can be compared with this
    // byte for byte.
    PdbFixture fixture;
    fixture.title = title;
    return fixture.bytes();
}

// Five puzzles told apart by their category, with a word in row 2 as the board stores it.
PdbFixture fivePuzzles() {
    PdbFixture fixture;
    fixture.title = "Five";
    fixture.puzzles.clear();
    // Row 2 is four spaces and the lower-cased name, padded with spaces to 14 characters. For
    // example, "Three" gives "    three" followed by five spaces.
    for (const std::string name : {"One", "Two", "Three", "Four", "Five"}) {
        FixturePuzzle puzzle;
        puzzle.row2 = "    " + cp1252::toLower(name);
        puzzle.row2.resize(14, ' ');
        puzzle.category = name;
        fixture.puzzles.push_back(puzzle);
    }
    return fixture;
}

PdbFixture manyPuzzles(std::size_t count) {
    PdbFixture fixture;
    fixture.title = "Many";
    // Every puzzle is the same record, so tests using this care only about how many there are.
    fixture.puzzles.assign(count, FixturePuzzle{"*   word     *", "              ", "              ",
                                                "*            *", "Thing"});
    return fixture;
}

// Everything a command may change, to show that one changed nothing.
struct WindowState {
    DatabaseHeader header;
    PuzzleStore puzzles;
    std::string path;
    Board board;
    QString caption;
    QString label;
    std::int16_t current;
    // The scroll bar's range and position, which commands must keep in step with the puzzle count
    // and the shown puzzle.
    int minimum;
    int maximum;
    int value;
    // This is filled from whether the Save action is enabled.
    bool editing;
};

class DatabaseCommandsTest : public quorbix::testing::WindowTest {
protected:
    void run(const char* menuItem) { action(menuItem)->trigger(); }

    // When a database is already open, Open first saves it, so any warning or failure from that
    // save appears among the dialog calls after the file dialog.
    void openWithCommand(const std::string& path) {
        dialogs.choose(path);
        run("mnuFileOpen");
    }

    std::string writeFixture(const std::string& name, const PdbFixture& fixture) {
        const std::string path = folder.file(name);
        WriteBytes(path, fixture.bytes());
        return path;
    }

    // Opens a copy of three-puzzles.pdb from a folder of its own, which a test may take away.
    std::string openFromFolder(const std::string& folderName) {
        // The subfolder lets a test remove the open file's folder to make later saves fail.
        // Clearing the calls makes later call counts start from the command under test.
        fs::create_directory(folder.path() / folderName);
        const std::string path = copyFixture("three-puzzles.pdb", folderName + "/three-puzzles.pdb");
        openWithCommand(path);
        dialogs.clearCalls();
        return path;
    }

    // The letter goes onto the board only. The tests show it reaches the stored puzzle when the
    // board moves to another puzzle or a command stores it.
    void showAndEdit(std::int16_t number, int cellIndex, const QString& letter) {
        window.hscPuzzle()->setValue(number);
        cell(cellIndex)->setText(letter);
    }

    WindowState state() const {
        const PuzzleDatabase& database = app.database();
        const QScrollBar* scroll = window.hscPuzzle();
        // Aggregate initialisation, so the values must follow the order of WindowState's fields.
        // The last one takes Save's enabled state.
        return {database.Header,
                database.Puzzles,
                database.DatabasePath,
                window.readBoard(),
                window.windowTitle(),
                window.lblPuzzleNumber()->text(),
                window.CurrentPuzzle(),
                scroll->minimum(),
                scroll->maximum(),
                scroll->value(),
                action("mnuFileSave")->isEnabled()};
    }

    void expectUnchanged(const WindowState& before) const {
        const WindowState now = state();
        EXPECT_TRUE(now.header == before.header) << "header";
        EXPECT_TRUE(now.puzzles == before.puzzles) << "puzzles";
        EXPECT_EQ(now.path, before.path);
        EXPECT_TRUE(now.board == before.board) << "board";
        EXPECT_EQ(now.caption, before.caption);
        EXPECT_EQ(now.label, before.label);
        EXPECT_EQ(now.current, before.current);
        EXPECT_EQ(now.minimum, before.minimum);
        EXPECT_EQ(now.maximum, before.maximum);
        EXPECT_EQ(now.value, before.value);
        EXPECT_EQ(now.editing, before.editing);
        // Every snapshot check and scroll bar check also requires hscPuzzleTag() to be true.
        EXPECT_TRUE(window.hscPuzzleTag());
    }

    void expectScrollBar(int minimum, int maximum, int value) const {
        EXPECT_EQ(window.hscPuzzle()->minimum(), minimum);
        EXPECT_EQ(window.hscPuzzle()->maximum(), maximum);
        EXPECT_EQ(window.hscPuzzle()->value(), value);
        EXPECT_TRUE(window.hscPuzzleTag());
    }

    void expectShown(std::int16_t number, std::int16_t count) const {
        EXPECT_EQ(window.CurrentPuzzle(), number);
        EXPECT_EQ(app.database().puzzleCount(), count);
        EXPECT_EQ(window.lblPuzzleNumber()->text(), QString("Puzzle %1 of %2").arg(number).arg(count));
        // The board is compared with its stored record, so a letter left only on the board would
        // fail this check.
        EXPECT_TRUE(window.readBoard() == boardFromRecord(app.database().Puzzles(number)));
    }

    // A file that cannot be read is reported as a test failure with its reason. The empty result
    // then makes callers that index with at() throw instead of comparing against nothing.
    static DecodedDatabase readBack(const std::string& path) {
        auto read = readDatabaseFile(path);
        if (const auto* failure = std::get_if<ReadFailure>(&read)) {
            ADD_FAILURE() << readFailureText(path, *failure).toStdString();
            return {};
        }
        return std::get<DecodedDatabase>(std::move(read));
    }

    // A message box call; its text is checked when one is given.
    void expectCall(std::size_t index, MsgBoxStyle style, const std::string& title,
                    const std::string& text = {}) const {
        ASSERT_LT(index, dialogs.calls().size());
        const DialogCall& call = dialogs.calls()[index];
        EXPECT_EQ(call.kind, DialogCall::Kind::MsgBox);
        EXPECT_EQ(call.style, style) << call.text;
        EXPECT_EQ(call.title, title) << call.text;
        // With no text given, only the kind, style and title of the call are checked.
        if (!text.empty()) {
            EXPECT_EQ(call.text, text);
        }
    }
};

TEST_F(DatabaseCommandsTest, NewWritesOneBlankPuzzleUnderTheTitleGiven) {
    showActive();
    struct Case {
        std::string typed;
        std::string title;
    };
    // The second and third cases show that an empty answer and an answer of only spaces both fall
    // back to kUnnamed.
    const std::vector<Case> cases = {{"Word Games", "Word Games"}, {"", kUnnamed}, {"   ", kUnnamed}};
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE("typed \"" + cases[i].typed + "\"");
        const std::string path = folder.file("new-" + std::to_string(i) + ".pdb");
        // Focus is first put on the scroll bar, so the check at the end shows New moves the focus
        // to cell 0.
        window.hscPuzzle()->setFocus();
        dialogs.clearCalls();
        dialogs.choose(path).type(cases[i].typed);

        run("mnuFileNew");

        ASSERT_EQ(dialogs.calls().size(), 2u); // no question, and no warning about the blank puzzle
        const FileDialogSetup& setup = dialogs.calls()[0].fileSetup;
        EXPECT_EQ(setup.DialogTitle, "Create New Puzzle Database");
        EXPECT_EQ(setup.Filter, kFilter);
        EXPECT_EQ(setup.FilterIndex, 1);
        EXPECT_TRUE(setup.MayNameNewFile);
        // First where the dialog was last, later where the open database lives.
        EXPECT_EQ(setup.InitialFolder.toStdString(), i == 0 ? "" : folder.path().string());
        const DialogCall& prompt = dialogs.calls()[1];
        EXPECT_EQ(prompt.kind, DialogCall::Kind::InputBox);
        EXPECT_EQ(prompt.text, kTitlePrompt);
        EXPECT_EQ(prompt.title, "Edit Database Title");
        EXPECT_EQ(prompt.defaultText, kUnnamed);

        EXPECT_EQ(ReadBytes(path), newDatabaseBytes(cases[i].title));
        EXPECT_EQ(app.database().DatabasePath, path);
        // Header.name is stored padded with spaces, so the padding is trimmed before comparing it
        // with the typed title.
        EXPECT_EQ(trimSpaces(app.database().Header.name.view()), cases[i].title);
        EXPECT_EQ(window.windowTitle(), QString::fromStdString("Editing - " + cases[i].title));
        expectShown(1, 1);
        EXPECT_TRUE(window.readBoard() == Board::blank());
        expectScrollBar(1, 1, 1);
        EXPECT_TRUE(action("mnuFileSave")->isEnabled());
        EXPECT_TRUE(cell(0)->isEnabled());
        EXPECT_EQ(window.focusWidget(), cell(0));
    }
}

// Unlike the editor's first releases, New no longer drops the changes of the database open so far.
TEST_F(DatabaseCommandsTest, NewSavesTheChangedDatabaseFirst) {
    // Puzzle 2 is edited but not saved, so the old file can only contain the letter if New saved
    // it.
    const std::string old = copyFixture("three-puzzles.pdb");
    openWithCommand(old);
    showAndEdit(2, 12, "X");

    const std::string created = folder.file("fresh.pdb");
    dialogs.choose(created).type("Fresh");
    run("mnuFileNew");

    // The letter typed as upper case is stored lower case, as every row read back in these tests
    // shows.
    EXPECT_EQ(savedDatabase(old).Puzzles(2).Row2.view(), "x sat on the   ");
    EXPECT_EQ(ReadBytes(created), newDatabaseBytes("Fresh"));
    // puzzle(1) is now the new database's only puzzle.
    EXPECT_TRUE(puzzle(1) == blankPuzzleRecord());
    expectShown(1, 1);
    expectScrollBar(1, 1, 1);
    EXPECT_EQ(window.windowTitle(), "Editing - Fresh");
}

struct OverwriteCase {
    const char* name;
    bool openDatabasesOwnFile;
    MsgBoxAnswer answer;
};

class NewOverExistingFile : public DatabaseCommandsTest,
                            public ::testing::WithParamInterface<OverwriteCase> {};

TEST_P(NewOverExistingFile, AsksWithNoAsDefaultAndReplacesTheFileOnlyOnYes) {
    const std::string open = copyFixture("three-puzzles.pdb");
    const std::string other = copyFixture("full-255-puzzles.pdb");
    const auto openBytes = ReadBytes(open);
    const auto otherBytes = ReadBytes(other);
    openWithCommand(open);
    showAndEdit(2, 0, "Q"); // not saved yet
    // The snapshot is taken after the unsaved edit, so a No answer can be shown to leave even the
    // board as it was.
    const WindowState before = state();
    const std::string target = GetParam().openDatabasesOwnFile ? open : other;

    dialogs.clearCalls();
    dialogs.choose(target).answer(GetParam().answer);
    // Only Yes goes on to the title prompt, so a typed title is queued only for that answer.
    if (GetParam().answer == MsgBoxAnswer::Yes) {
        dialogs.type("Replaced");
    }
    run("mnuFileNew");

    // Call 0 is the file dialog and call 1 is the overwrite question.
    expectCall(1, MsgBoxStyle::QuestionDefaultNo, "Confirm",
               "The file named \"" + target + "\" already exists.\r\n\r\nDo you wish to overwrite it?");
    // On No there is no title prompt and no save: both files keep their bytes, and the unsaved
    // edit stays on the board.
    if (GetParam().answer == MsgBoxAnswer::No) {
        EXPECT_EQ(dialogs.calls().size(), 2u);
        expectUnchanged(before);
        EXPECT_EQ(ReadBytes(open), openBytes);
        EXPECT_EQ(ReadBytes(other), otherBytes);
        return;
    }
    EXPECT_EQ(ReadBytes(target), newDatabaseBytes("Replaced"));
    // When the target is the open file, the new database has replaced it, so the save of the edit
    // can only be read back from the other case's old file.
    if (target != open) {
        // The Q typed into cell 0 of puzzle 2 reached the old file before it was closed.
        EXPECT_EQ(savedDatabase(open).Puzzles(2).Row1.view(), "*q  the cat  * "); // saved first
    }
    EXPECT_EQ(app.database().DatabasePath, target);
    EXPECT_EQ(window.windowTitle(), "Editing - Replaced");
    expectShown(1, 1);
    EXPECT_TRUE(window.readBoard() == Board::blank());
    expectScrollBar(1, 1, 1);
}

// Each case's name becomes its test name through the lambda.
INSTANTIATE_TEST_SUITE_P(Answers, NewOverExistingFile,
                         ::testing::Values(OverwriteCase{"OtherFileNo", false, MsgBoxAnswer::No},
                                           OverwriteCase{"OtherFileYes", false, MsgBoxAnswer::Yes},
                                           OverwriteCase{"OpenFileNo", true, MsgBoxAnswer::No},
                                           OverwriteCase{"OpenFileYes", true, MsgBoxAnswer::Yes}),
                         [](const auto& info) { return std::string(info.param.name); });

struct UnwritableCase {
    const char* name;
    std::string file; // within the test's folder
};

class NewIntoUnwritablePlace : public DatabaseCommandsTest,
                               public ::testing::WithParamInterface<UnwritableCase> {};

TEST_P(NewIntoUnwritablePlace, TellsWhyAndKeepsTheOpenDatabaseAsItWas) {
    const std::string open = copyFixture("three-puzzles.pdb");
    const auto openBytes = ReadBytes(open);
    // This plain file is written in every case. Only FolderIsAFile uses it, as a folder in its
    // path.
    WriteBytes(folder.file("plain-file"), {1, 2, 3});
    openWithCommand(open);
    const WindowState before = state();
    const std::string path = folder.file(GetParam().file);

    dialogs.clearCalls();
    dialogs.choose(path).type("Lost");
    run("mnuFileNew");

    // The three calls are the file dialog, the title prompt and the failure notice.
    ASSERT_EQ(dialogs.calls().size(), 3u);
    expectCall(2, MsgBoxStyle::Critical, "Notice");
    const std::string& told = dialogs.calls()[2].text;
    // rfind at position 0 checks that the text starts with this prefix. The reason after it
    // differs between the places and is not compared.
    EXPECT_EQ(told.rfind("The puzzle database could not be saved to \"" + path + "\": ", 0), 0u) << told;
    expectUnchanged(before);
    EXPECT_FALSE(FileExists(path));
    EXPECT_EQ(ReadBytes(open), openBytes); // unchanged, so not written
}

INSTANTIATE_TEST_SUITE_P(Places, NewIntoUnwritablePlace,
                         ::testing::Values(UnwritableCase{"FolderMissing", "no-such-folder/new.pdb"},
                                           UnwritableCase{"FolderIsAFile", "plain-file/new.pdb"},
                                           UnwritableCase{"NameTooLong", std::string(300, 'n') + ".pdb"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The name was free when New looked, so no question was asked; a file that takes it before the new
// database is published is not replaced.
TEST_F(DatabaseCommandsTest, NewNeverReplacesAFileThatAppearedMeanwhile) {
    const std::string open = copyFixture("three-puzzles.pdb");
    openWithCommand(open);
    const WindowState before = state();
    const std::string path = folder.file("taken.pdb");
    // The hook writes the target just before the real no-replace rename, which then finds the name
    // taken.
    quorbix::testing::HookedFileSystemCalls calls;
    calls.onRenameNoReplace = [&](const char* from, const char* to) {
        WriteBytes(path, {1, 2, 3}); // another program's file
        return calls.systemRenameNoReplace(from, to);
    };

    dialogs.clearCalls();
    dialogs.choose(path).type("Lost");
    {
        // The seam installs the hooked calls only for this block, so the command runs under the
        // hook and later checks use the real calls.
        const ScopedFileSystemCalls seam(calls);
        run("mnuFileNew");
    }

    ASSERT_EQ(dialogs.calls().size(), 3u);
    expectCall(2, MsgBoxStyle::Critical, "Notice",
               "The puzzle database could not be saved to \"" + path +
                   "\": it already exists.\r\n\r\nThe file already there was left unchanged.  The puzzles "
                   "are still open in the editor.");
    expectUnchanged(before);
    // The bytes the hook wrote are still there, so the failed publish did not replace them.
    EXPECT_EQ(ReadBytes(path), (std::vector<std::uint8_t>{1, 2, 3}));
}

TEST_F(DatabaseCommandsTest, NewThatCannotWriteFromTheStartLeavesNothingOpen) {
    // No database is open yet, so the snapshot holds the window's starting state.
    const WindowState before = state();
    dialogs.choose(folder.file("no-such-folder/new.pdb")).type("Lost");
    run("mnuFileNew");

    // The calls are the file dialog, the title prompt and, at index 2, the failure.
    expectCall(2, MsgBoxStyle::Critical, "Notice");
    expectUnchanged(before);
    EXPECT_EQ(window.windowTitle(), "Quorbix Puzzle Editor 1.0");
    EXPECT_FALSE(cell(0)->isEnabled());
    EXPECT_FALSE(app.database().isOpen());
}

TEST_F(DatabaseCommandsTest, NewCancelledChangesNothing) {
    const std::string open = copyFixture("three-puzzles.pdb");
    openWithCommand(open);
    showAndEdit(3, 5, "K");
    const WindowState before = state();
    // An empty path is how the file dialog double reports a cancelled dialog.
    dialogs.choose("");
    run("mnuFileNew");
    expectUnchanged(before);
}

TEST_F(DatabaseCommandsTest, OpenShowsPuzzleOneAfterSavingTheDatabaseOpenSoFar) {
    const std::string three = copyFixture("three-puzzles.pdb");
    const auto threeBytes = ReadBytes(three);
    openWithCommand(three);

    ASSERT_EQ(dialogs.calls().size(), 1u); // nothing was open, so nothing was saved
    const FileDialogSetup& setup = dialogs.calls()[0].fileSetup;
    EXPECT_EQ(setup.DialogTitle, "Open Existing Puzzle Database");
    EXPECT_EQ(setup.Filter, kFilter);
    EXPECT_EQ(setup.FilterIndex, 1);
    EXPECT_FALSE(setup.MayNameNewFile);
    // Nothing was open, so the dialog gets no initial folder.
    EXPECT_EQ(setup.InitialFolder.toStdString(), "");
    EXPECT_EQ(ReadBytes(three), threeBytes);
    EXPECT_EQ(window.windowTitle(), "Editing - Three Puzzles");
    expectShown(1, 3);
    expectScrollBar(1, 3, 1);
    EXPECT_EQ(row(1), "    HELLO     ");
    EXPECT_EQ(window.txtCategory()->text(), "Greeting");
    EXPECT_TRUE(action("mnuEditAdd")->isEnabled());

    // Puzzle 3 of 3 on the board, completed; the next database has one puzzle, so the range moves the value.
    showAndEdit(3, 0, "Q");
    window.txtCategory()->setText("Edited");
    const std::string one = copyFixture("one-blank-puzzle.pdb");
    const auto oneBytes = ReadBytes(one);
    // Puzzle 1 is read from the file before Open so it can be compared with what the window loads.
    const PuzzleRecord oneFirst = readBack(one).puzzles.at(0);
    dialogs.clearCalls();
    openWithCommand(one);

    EXPECT_EQ(dialogs.calls().size(), 1u); // the completed database is saved without a warning
    // The dialog now starts in the open database's folder.
    EXPECT_EQ(dialogs.calls()[0].fileSetup.InitialFolder.toStdString(), folder.path().string());
    const DecodedDatabase saved = readBack(three);
    ASSERT_EQ(saved.puzzles.size(), 3u);
    // Row 1 and the category of puzzle 3 carry the Q and "Edited" that were still on the board
    // when Open saved.
    EXPECT_EQ(saved.puzzles[2].Row1.view(), "*q           * ");
    EXPECT_EQ(saved.puzzles[2].Category.view(), "Edited         ");
    EXPECT_EQ(app.database().DatabasePath, one);
    EXPECT_EQ(window.windowTitle(), "Editing - Unnamed Puzzle Database");
    EXPECT_TRUE(puzzle(1) == oneFirst);
    expectShown(1, 1);
    expectScrollBar(1, 1, 1);
    // Opening reads the file and does not rewrite it.
    EXPECT_EQ(ReadBytes(one), oneBytes);
}

struct RejectedCase {
    const char* name;
    std::string file; // in tests/data, or a name that exists nowhere
};

class OpenRejected : public DatabaseCommandsTest, public ::testing::WithParamInterface<RejectedCase> {};

TEST_P(OpenRejected, KeepsTheOldDatabaseSavedAndShown) {
    const std::string open = copyFixture("three-puzzles.pdb");
    openWithCommand(open);
    showAndEdit(2, 12, "X");
    // Names found in the test data folder are copied into the test's folder. "Missing" names a
    // file that is not there, giving a path that does not exist.
    const std::string chosen = fs::exists(std::string(QUORBIX_TEST_DATA) + "/" + GetParam().file)
                                   ? copyFixture(GetParam().file)
                                   : folder.file(GetParam().file);

    dialogs.clearCalls();
    openWithCommand(chosen);

    // The calls are the file dialog, the warning from saving the old database and the notice that
    // the chosen file was rejected.
    ASSERT_EQ(dialogs.calls().size(), 3u);
    expectCall(1, MsgBoxStyle::Exclamation, "Warning"); // puzzle 3 is blank
    expectCall(2, MsgBoxStyle::Critical, "Notice");
    // The notice names the chosen path in quotes.
    EXPECT_NE(dialogs.calls()[2].text.find("\"" + chosen + "\""), std::string::npos);
    // Only the first 14 characters are compared.
    EXPECT_EQ(readBack(open).puzzles.at(1).Row2.view().substr(0, 14), "x sat on the  ");
    EXPECT_EQ(app.database().DatabasePath, open);
    EXPECT_EQ(window.windowTitle(), "Editing - Three Puzzles");
    // The old database stays on puzzle 2, and the edited cell still shows the upper-case X.
    expectShown(2, 3);
    expectScrollBar(1, 3, 2);
    EXPECT_EQ(cell(12)->text(), "X");
}

INSTANTIATE_TEST_SUITE_P(Files, OpenRejected,
                         ::testing::Values(RejectedCase{"OtherPalmDatabase", "other-palm-database.pdb"},
                                           RejectedCase{"NewerFormat", "newer-format.pdb"},
                                           RejectedCase{"Missing", "absent.pdb"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DatabaseCommandsTest, OpenOfTheFileAlreadyOpenSavesItAndReadsItBack) {
    const std::string path = copyFixture("three-puzzles.pdb");
    openWithCommand(path);
    showAndEdit(2, 12, "X");

    dialogs.clearCalls();
    openWithCommand(path);

    // The file dialog, then the warning from saving. Reopening the same file brings no failure and
    // no question.
    ASSERT_EQ(dialogs.calls().size(), 2u);
    expectCall(1, MsgBoxStyle::Exclamation, "Warning");
    EXPECT_EQ(readBack(path).puzzles.at(1).Row2.view(), "x sat on the   ");
    // The puzzle read back from the file holds the edit, and the board moves to puzzle 1 as after
    // any Open.
    EXPECT_EQ(puzzle(2).Row2.view(), "x sat on the   ");
    expectShown(1, 3);
    expectScrollBar(1, 3, 1);
}

TEST_F(DatabaseCommandsTest, OpenAsksBeforeDroppingWorkThatCouldNotBeSaved) {
    const std::string open = openFromFolder("stick");
    showAndEdit(2, 0, "Q");
    fs::remove_all(folder.path() / "stick"); // the folder went away
    const std::string other = copyFixture("full-255-puzzles.pdb");
    const WindowState before = state();

    // The first attempt stops at the question with Cancel.
    dialogs.choose(other).pick("Cancel");
    run("mnuFileOpen");

    // The calls are the file dialog, the warning, the failed save and the question.
    ASSERT_EQ(dialogs.calls().size(), 4u);
    expectCall(1, MsgBoxStyle::Exclamation, "Warning");
    expectCall(2, MsgBoxStyle::Critical, "Notice");
    const DialogCall& question = dialogs.calls()[3];
    EXPECT_EQ(question.kind, DialogCall::Kind::AskChoice);
    EXPECT_EQ(question.text,
              "The puzzle database could not be saved.  Save it under another name or in another "
              "folder, or open the other puzzle database anyway?  Your changes since the last "
              "save would then be lost.");
    EXPECT_EQ(question.title, "Confirm");
    EXPECT_EQ(question.answers, (std::vector<std::string>{"Save &As...", "&Open Anyway", "Cancel"}));
    // The board went into its puzzle before the save; that is all that moved.
    EXPECT_EQ(puzzle(2).Row1.view(), "*q  the cat  * ");
    // The snapshot from before the command is kept, with only its puzzles replaced, so
    // expectUnchanged checks everything else.
    WindowState stored = before;
    stored.puzzles = app.database().Puzzles;
    expectUnchanged(stored);

    dialogs.clearCalls();
    // The second attempt answers Open Anyway, dropping the unsaved work.
    dialogs.choose(other).pick("&Open Anyway");
    run("mnuFileOpen");

    // The save is tried again and fails again, so the same four calls appear.
    EXPECT_EQ(dialogs.calls().size(), 4u);
    EXPECT_EQ(app.database().DatabasePath, other);
    EXPECT_EQ(window.windowTitle(), "Editing - Full Store");
    const DecodedDatabase file = readBack(other);
    for (std::int16_t i = 1; i <= 255; ++i) {
        ASSERT_TRUE(puzzle(i) == file.puzzles.at(static_cast<std::size_t>(i - 1))) << i; // no old board in it
    }
    expectShown(1, 255);
    expectScrollBar(1, 255, 1);
    // The old file went with its folder and no save brought it back.
    EXPECT_FALSE(fs::exists(open));
}

TEST_F(DatabaseCommandsTest, SaveStoresTheBoardWarnsAndThenReportsSuccess) {
    const std::string path = copyFixture("three-puzzles.pdb");
    openWithCommand(path);
    cell(0)->setText("Q");

    dialogs.clearCalls();
    run("mnuFileSave");

    ASSERT_EQ(dialogs.calls().size(), 2u);
    // Puzzle 3 is the blank puzzle and the one missing a category. The warning comes before the
    // save and does not stop it.
    expectCall(0, MsgBoxStyle::Exclamation, "Warning",
               "WARNING!  The following problems were found with the puzzle database \"" + path +
                   "\":\r\n\r\n1 puzzle is blank.\r\n1 puzzle is missing a category.\r\n\r\n"
                   "These problems need to be fixed before the puzzle database is used with Quorbix.");
    expectCall(1, MsgBoxStyle::Information, "Information", "Puzzle database saved.");
    EXPECT_EQ(puzzle(1).Row1.view(), "*q           * ");
    // The file on disk is exactly the encoding of the database now in memory.
    EXPECT_EQ(ReadBytes(path), encodeDatabase(app.database().Header, app.database().Puzzles));
    expectShown(1, 3);
    // The board still shows the letter upper case after saving.
    EXPECT_EQ(cell(0)->text(), "Q");

    // With the last puzzle completed there is nothing to warn about.
    showAndEdit(3, 0, "Z");
    window.txtCategory()->setText("Misc");
    dialogs.clearCalls();
    run("mnuFileSave");

    // Only the success message remains once no puzzle is blank or lacks a category.
    ASSERT_EQ(dialogs.calls().size(), 1u);
    expectCall(0, MsgBoxStyle::Information, "Information", "Puzzle database saved.");
    EXPECT_EQ(readBack(path).puzzles.at(2).Category.view(), "Misc           ");
}

TEST_F(DatabaseCommandsTest, SaveThatFailsReportsNoSuccess) {
    openFromFolder("stick");
    cell(0)->setText("Q");
    // The folder is removed after the edit, so this Save is the one that fails.
    fs::remove_all(folder.path() / "stick");

    // Cancel is the answer for the question offering another place.
    dialogs.pick("Cancel");
    run("mnuFileSave");

    // The calls are the warning, the failure notice and the question, with no success message.
    ASSERT_EQ(dialogs.calls().size(), 3u);
    expectCall(0, MsgBoxStyle::Exclamation, "Warning");
    expectCall(1, MsgBoxStyle::Critical, "Notice");
    // Instead of word of success, the work is offered a writable place.
    EXPECT_EQ(dialogs.calls()[2].kind, DialogCall::Kind::AskChoice);
    EXPECT_EQ(dialogs.calls()[2].text,
              "The puzzle database could not be saved.  Save it under another name or in another folder?");
    EXPECT_EQ(dialogs.calls()[2].answers, (std::vector<std::string>{"Save &As...", "Cancel"}));
    EXPECT_EQ(puzzle(1).Row1.view(), "*q           * ");
    // Nothing was written, so the document still counts as modified.
    EXPECT_TRUE(app.document().isModified());
}

TEST_F(DatabaseCommandsTest, SaveAsWritesToTheChosenFileWhichTheDatabaseThenKeeps) {
    const std::string original = copyFixture("three-puzzles.pdb");
    const auto originalBytes = ReadBytes(original);
    openWithCommand(original);
    showAndEdit(2, 0, "Q");
    fs::create_directory(folder.path() / "elsewhere");
    const std::string copy = folder.file("elsewhere/copy.pdb");

    dialogs.clearCalls();
    dialogs.choose(folder.file("elsewhere/copy")); // typed without its extension
    run("mnuFileSaveAs");

    // The calls are the file dialog, the warning about puzzle 3 and the success message.
    ASSERT_EQ(dialogs.calls().size(), 3u);
    const FileDialogSetup& setup = dialogs.calls()[0].fileSetup;
    EXPECT_EQ(setup.DialogTitle, "Save Puzzle Database As");
    EXPECT_EQ(setup.Filter, kFilter);
    EXPECT_EQ(setup.FilterIndex, 1);
    EXPECT_TRUE(setup.MayNameNewFile);
    EXPECT_EQ(setup.InitialFolder.toStdString(), folder.path().string());
    EXPECT_EQ(setup.InitialName, "three-puzzles.pdb"); // the current file's name, to be changed
    expectCall(1, MsgBoxStyle::Exclamation, "Warning");
    // The warning names the new path, with .pdb added, rather than the old file.
    EXPECT_NE(dialogs.calls()[1].text.find("\"" + copy + "\""), std::string::npos) << "names the new file";
    expectCall(2, MsgBoxStyle::Information, "Information", "Puzzle database saved.");
    EXPECT_EQ(puzzle(2).Row1.view(), "*q  the cat  * ");
    EXPECT_EQ(ReadBytes(copy), encodeDatabase(app.database().Header, app.database().Puzzles));
    EXPECT_EQ(ReadBytes(original), originalBytes);
    EXPECT_EQ(app.database().DatabasePath, copy);
    // The caption shows the database's title, which Save As does not change.
    EXPECT_EQ(window.windowTitle(), "Editing - Three Puzzles");
    expectShown(2, 3);

    // From now on Save writes the new file, and the dialogs open beside it.
    showAndEdit(3, 0, "Z");
    run("mnuFileSave");
    EXPECT_EQ(readBack(copy).puzzles.at(2).Row1.view(), "*z           * ");
    EXPECT_EQ(ReadBytes(original), originalBytes);
    dialogs.clearCalls();
    // This Save As is cancelled; it runs only to read the setup its dialog received.
    dialogs.choose("");
    run("mnuFileSaveAs");
    EXPECT_EQ(dialogs.lastCall().fileSetup.InitialFolder.toStdString(), folder.file("elsewhere"));
    EXPECT_EQ(dialogs.lastCall().fileSetup.InitialName, "copy.pdb");
}

struct SaveAsRefusedCase {
    const char* name;
    bool chooseExisting; // else cancel the dialog
};

class SaveAsEndingWithoutWriting : public DatabaseCommandsTest,
                                   public ::testing::WithParamInterface<SaveAsRefusedCase> {};

TEST_P(SaveAsEndingWithoutWriting, ChangesNothing) {
    const std::string open = copyFixture("three-puzzles.pdb");
    const std::string other = copyFixture("full-255-puzzles.pdb");
    const auto openBytes = ReadBytes(open);
    const auto otherBytes = ReadBytes(other);
    openWithCommand(open);
    showAndEdit(2, 0, "Q");
    const WindowState before = state();

    dialogs.clearCalls();
    if (GetParam().chooseExisting) {
        // An existing file is picked, and the overwrite question is answered No.
        dialogs.choose(other).answer(MsgBoxAnswer::No);
    } else {
        dialogs.choose("");
    }
    run("mnuFileSaveAs");

    if (GetParam().chooseExisting) {
        ASSERT_EQ(dialogs.calls().size(), 2u);
        expectCall(1, MsgBoxStyle::QuestionDefaultNo, "Confirm",
                   "The file named \"" + other + "\" already exists.\r\n\r\nDo you wish to overwrite it?");
    } else {
        // A cancelled dialog means no further call.
        EXPECT_EQ(dialogs.calls().size(), 1u);
    }
    // The snapshot includes the puzzles. A Save As ending here does not even store the board into
    // puzzle 2, unlike a save that fails while writing.
    expectUnchanged(before);
    EXPECT_EQ(ReadBytes(open), openBytes);
    EXPECT_EQ(ReadBytes(other), otherBytes);
}

INSTANTIATE_TEST_SUITE_P(Answers, SaveAsEndingWithoutWriting,
                         ::testing::Values(SaveAsRefusedCase{"Cancelled", false},
                                           SaveAsRefusedCase{"OverwriteAnsweredNo", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DatabaseCommandsTest, SaveAsOverAnExistingFileReplacesItOnYes) {
    const std::string open = copyFixture("three-puzzles.pdb");
    const std::string other = copyFixture("full-255-puzzles.pdb");
    openWithCommand(open);
    // Puzzle 3 gets a category and a letter, so nothing is left to warn about. The calls are then
    // the dialog, the question and the success message.
    window.hscPuzzle()->setValue(3);
    window.txtCategory()->setText("Misc");
    cell(0)->setText("Z");

    dialogs.clearCalls();
    dialogs.choose(other).answer(MsgBoxAnswer::Yes);
    run("mnuFileSaveAs");

    ASSERT_EQ(dialogs.calls().size(), 3u);
    expectCall(1, MsgBoxStyle::QuestionDefaultNo, "Confirm");
    expectCall(2, MsgBoxStyle::Information, "Information", "Puzzle database saved.");
    EXPECT_EQ(ReadBytes(other), encodeDatabase(app.database().Header, app.database().Puzzles));
    // The file that held 255 puzzles now holds the three of the open database.
    EXPECT_EQ(readBack(other).puzzles.size(), 3u);
    EXPECT_EQ(app.database().DatabasePath, other);
}

TEST_F(DatabaseCommandsTest, SaveAsThatFailsChangesNothingButTheMessage) {
    const std::string open = copyFixture("three-puzzles.pdb");
    const auto openBytes = ReadBytes(open);
    openWithCommand(open);
    showAndEdit(2, 0, "Q");
    const WindowState before = state();
    const std::string target = folder.file("no-such-folder/copy.pdb");

    dialogs.clearCalls();
    dialogs.choose(target);
    run("mnuFileSaveAs");

    ASSERT_EQ(dialogs.calls().size(), 3u); // the dialog, the warning about puzzle 3, the failure
    // Only the failure's kind and text prefix are checked.
    expectCall(2, MsgBoxStyle::Critical, "Notice");
    EXPECT_EQ(
        dialogs.calls()[2].text.rfind("The puzzle database could not be saved to \"" + target + "\": ", 0),
        0u)
        << dialogs.calls()[2].text;
    // The board went into its puzzle before the save; that is all that moved.
    WindowState stored = before;
    stored.puzzles = app.database().Puzzles;
    expectUnchanged(stored);
    EXPECT_EQ(ReadBytes(open), openBytes);
    // Nothing was left at the target path.
    EXPECT_FALSE(FileExists(target));
}

struct FileNameCase {
    const char* name;
    const char* command;
    std::string typed;   // in the test's folder
    std::string written; // in the test's folder
    bool exists;         // a file of the written name is there already
};

class FileNameTyped : public DatabaseCommandsTest, public ::testing::WithParamInterface<FileNameCase> {};

TEST_P(FileNameTyped, GetsPdbWhenItHasNoExtension) {
    openWithCommand(copyFixture("three-puzzles.pdb"));
    // Only New asks for a title, so only New needs one queued.
    const bool isNew = std::string(GetParam().command) == "mnuFileNew";
    const std::string written = folder.file(GetParam().written);
    if (GetParam().exists) {
        WriteBytes(written, {1, 2, 3});
    }

    dialogs.clearCalls();
    dialogs.choose(folder.file(GetParam().typed));
    // When the written name exists, No stops the command at the overwrite question.
    if (GetParam().exists) {
        dialogs.answer(MsgBoxAnswer::No);
    } else if (isNew) {
        dialogs.type("Named");
    }
    run(GetParam().command);

    if (GetParam().exists) {
        // The question names the file that would be replaced, not the name as typed.
        expectCall(1, MsgBoxStyle::QuestionDefaultNo, "Confirm",
                   "The file named \"" + written + "\" already exists.\r\n\r\nDo you wish to overwrite it?");
        EXPECT_EQ(ReadBytes(written), (std::vector<std::uint8_t>{1, 2, 3}));
    } else {
        EXPECT_EQ(app.database().DatabasePath, written);
        // New writes one puzzle; Save As writes the three puzzles of the open database.
        EXPECT_EQ(readBack(written).puzzles.size(), isNew ? 1u : 3u);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Names, FileNameTyped,
    ::testing::Values(FileNameCase{"NewBare", "mnuFileNew", "fresh", "fresh.pdb", false},
                      FileNameCase{"NewWithOtherExtension", "mnuFileNew", "fresh.db", "fresh.db", false},
                      FileNameCase{"NewBareNameOfAnExistingFile", "mnuFileNew", "taken", "taken.pdb", true},
                      FileNameCase{"SaveAsBare", "mnuFileSaveAs", "copy", "copy.pdb", false},
                      FileNameCase{"SaveAsWithPdb", "mnuFileSaveAs", "copy.pdb", "copy.pdb", false},
                      FileNameCase{"SaveAsBareNameOfAnExistingFile", "mnuFileSaveAs", "taken", "taken.pdb",
                                   true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DatabaseCommandsTest, ChangeDatabaseTitleKeepsAtMost31CharactersAndIgnoresBlankAnswers) {
    const std::string path = copyFixture("three-puzzles.pdb");
    const auto bytes = ReadBytes(path);
    openWithCommand(path);

    struct Case {
        std::string typed;
        std::string offered; // the prompt's default text
        std::string stored;  // Header.name, 32 bytes
        std::string caption; // UTF-8
    };
    // forty has 40 characters, so the 31-character limit cuts it to first31, and the stored name
    // is padded to 32 bytes.
    const std::string forty = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789abcd";
    const std::string cafeTyped = "Caf\xC3\xA9 Cr\xC3\xA8me";                 // UTF-8, as typed and shown
    const std::string cafeStored = "Caf\xE9 Cr\xE8me" + std::string(22, ' '); // Windows-1252, padded
    const std::string first31 = forty.substr(0, 31);
    // Each case's offered text is the title the case before left, so the order of the cases
    // matters. "  Word" keeps its leading spaces in storage, but the caption trims them.
    const std::vector<Case> cases = {
        {forty, "Three Puzzles", first31 + " ", first31},
        {"     ", first31, first31 + " ", first31},
        {"", first31, first31 + " ", first31},
        {"  Word", first31, "  Word" + std::string(26, ' '), "Word"},
        {cafeTyped, "Word", cafeStored, cafeTyped},
        {"", cafeTyped, cafeStored, cafeTyped},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("typed \"" + c.typed + "\"");
        dialogs.clearCalls();
        dialogs.type(c.typed);
        run("mnuEditTitle");

        // Only the prompt appears; editing the title never saves.
        ASSERT_EQ(dialogs.calls().size(), 1u);
        EXPECT_EQ(dialogs.lastCall().kind, DialogCall::Kind::InputBox);
        EXPECT_EQ(dialogs.lastCall().text, kTitlePrompt);
        EXPECT_EQ(dialogs.lastCall().title, "Edit Database Title");
        EXPECT_EQ(dialogs.lastCall().defaultText, c.offered);
        EXPECT_EQ(app.database().Header.name.view(), c.stored);
        EXPECT_EQ(window.windowTitle(), QString::fromUtf8("Editing - " + c.caption));
    }

    EXPECT_EQ(ReadBytes(path), bytes); // until the next save
}

TEST_F(DatabaseCommandsTest, ChangeDatabaseTitleNamesACharacterTheFileCannotHoldAndAsksAgain) {
    const std::string path = copyFixture("three-puzzles.pdb");
    const auto bytes = ReadBytes(path);
    openWithCommand(path);
    const std::string omega = "Caf\xC3\xA9 M\xC3\xBC\xC3\x9F \xCE\xA9mega"; // the capital omega has no byte
    // The position counts characters, not UTF-8 bytes.
    const std::string refused =
        "The title cannot hold \"\xCE\xA9\" (character 10 of the title): a puzzle database keeps only the "
        "characters of the Windows-1252 code page.  Please change it or leave it out.";
    struct Case {
        std::string secondAnswer;
        std::string stored; // Header.name, 32 bytes
    };
    for (const Case& c : std::vector<Case>{
             {"", "Three Puzzles" + std::string(19, ' ')}, // cancelled the second time: nothing changes
             {"Caf\xC3\xA9 M\xC3\xBC\xC3\x9F Omega", "Caf\xE9 M\xFC\xDF Omega" + std::string(18, ' ')},
         }) {
        SCOPED_TRACE("then \"" + c.secondAnswer + "\"");
        dialogs.clearCalls();
        // Two answers are queued: the refused title, then the answer to the repeated prompt.
        dialogs.type(omega).type(c.secondAnswer);
        run("mnuEditTitle");

        // The calls are the prompt, the refusal and the prompt again.
        ASSERT_EQ(dialogs.calls().size(), 3u);
        expectCall(1, MsgBoxStyle::Exclamation, "Edit Database Title", refused);
        const DialogCall& again = dialogs.calls()[2];
        EXPECT_EQ(again.kind, DialogCall::Kind::InputBox);
        EXPECT_EQ(again.text, kTitlePrompt);
        EXPECT_EQ(again.defaultText, omega); // as typed, for the user to mend
        EXPECT_EQ(app.database().Header.name.view(), c.stored);
        // The caption is built from the stored bytes with their padding trimmed.
        EXPECT_EQ(window.windowTitle(), "Editing - " + textFromBytes(trimSpaces(c.stored)));
    }
    EXPECT_EQ(ReadBytes(path), bytes);
}

TEST_F(DatabaseCommandsTest, AddAppendsABlankPuzzleUpTo254ThenRefuses) {
    // 253 puzzles, so one Add reaches the limit of 254.
    const std::string path = writeFixture("many.pdb", manyPuzzles(253));
    const auto bytes = ReadBytes(path);
    openWithCommand(path);
    cell(0)->setText("Q");
    dialogs.clearCalls();

    run("mnuEditAdd");

    // Add asks nothing when there is room.
    EXPECT_TRUE(dialogs.calls().empty());
    // With 254 puzzles the header counts 255 records; the five-puzzle delete test below shows the
    // same gap of one.
    EXPECT_EQ(app.database().Header.numRecords, 255);
    EXPECT_EQ(puzzle(1).Row1.view(), "*q  word     * "); // the board went into the puzzle shown before
    EXPECT_TRUE(puzzle(254) == blankPuzzleRecord());
    expectShown(254, 254);
    EXPECT_TRUE(window.readBoard() == Board::blank());
    expectScrollBar(1, 254, 254);

    // The edit on puzzle 254 lets the refused Add be shown not to store the board either, since
    // the snapshot includes the puzzles.
    cell(3)->setText("P");
    const WindowState before = state();
    run("mnuEditAdd");

    ASSERT_EQ(dialogs.calls().size(), 1u);
    expectCall(0, MsgBoxStyle::Information, "Too Many Puzzles",
               "You have already entered the maximum number of puzzles allowed.\n\n"
               "Please create another puzzle database.");
    expectUnchanged(before);
    // Add never saves, so the file keeps its loaded bytes.
    EXPECT_EQ(ReadBytes(path), bytes);
}

TEST_F(DatabaseCommandsTest, FullFileRefusesAddAndDeletesItsFirstPuzzle) {
    // A file of 255 puzzles loads even though Add stops at 254.
    openWithCommand(copyFixture("full-255-puzzles.pdb"));
    const PuzzleStore loaded = app.database().Puzzles;
    const WindowState before = state();
    dialogs.clearCalls();

    run("mnuEditAdd");
    ASSERT_EQ(dialogs.calls().size(), 1u);
    expectCall(0, MsgBoxStyle::Information, "Too Many Puzzles");
    expectUnchanged(before);

    dialogs.answer(MsgBoxAnswer::Yes);
    run("mnuEditDelete");
    for (std::int16_t i = 1; i <= 254; ++i) {
        // After deleting puzzle 1, each puzzle i holds what was puzzle i + 1.
        ASSERT_TRUE(puzzle(i) == loaded(static_cast<std::int16_t>(i + 1))) << i;
    }
    expectShown(1, 254);
    expectScrollBar(1, 254, 1);

    dialogs.clearCalls();
    run("mnuEditAdd"); // 254 is as far as Add goes
    expectCall(0, MsgBoxStyle::Information, "Too Many Puzzles");
    EXPECT_EQ(app.database().puzzleCount(), 254);
}

struct DeleteCase {
    std::int16_t deleted;
    std::int16_t shownAfter;
    std::array<std::int16_t, 4> remaining; // where puzzles 1 to 4 were before
};

class DeletePuzzle : public DatabaseCommandsTest, public ::testing::WithParamInterface<DeleteCase> {};

TEST_P(DeletePuzzle, MovesLaterPuzzlesDownAndShowsTheOneBefore) {
    const std::string path = writeFixture("five.pdb", fivePuzzles());
    const auto bytes = ReadBytes(path);
    openWithCommand(path);
    const PuzzleStore loaded = app.database().Puzzles;
    showAndEdit(GetParam().deleted, 20, "X"); // dropped with the puzzle
    dialogs.clearCalls();
    dialogs.answer(MsgBoxAnswer::Yes);

    run("mnuEditDelete");

    // The only call is the confirmation question.
    ASSERT_EQ(dialogs.calls().size(), 1u);
    expectCall(0, MsgBoxStyle::Question, "Confirm", "Are you sure you want to delete the current puzzle?");
    // The header counts five records for the four puzzles left.
    EXPECT_EQ(app.database().Header.numRecords, 5);
    for (std::int16_t i = 1; i <= 4; ++i) {
        EXPECT_TRUE(puzzle(i) == loaded(GetParam().remaining[static_cast<std::size_t>(i - 1)])) << i;
    }
    expectShown(GetParam().shownAfter, 4);
    expectScrollBar(1, 4, GetParam().shownAfter);
    EXPECT_EQ(ReadBytes(path), bytes);
}

// Deleting puzzle 1 shows the new first puzzle, since there is none before it.
INSTANTIATE_TEST_SUITE_P(Positions, DeletePuzzle,
                         ::testing::Values(DeleteCase{3, 2, {1, 2, 4, 5}}, DeleteCase{1, 1, {2, 3, 4, 5}},
                                           DeleteCase{5, 4, {1, 2, 3, 4}}),
                         [](const auto& info) {
                             // This gives test names such as Puzzle3Of5.
                             return "Puzzle" + std::to_string(info.param.deleted) + "Of5";
                         });

TEST_F(DatabaseCommandsTest, DeleteRefusesTheLastPuzzleAndHeedsNo) {
    openWithCommand(copyFixture("one-blank-puzzle.pdb"));
    cell(0)->setText("Q");
    WindowState before = state();
    dialogs.clearCalls();

    run("mnuEditDelete");
    ASSERT_EQ(dialogs.calls().size(), 1u);
    // With one puzzle, Delete refuses without asking.
    expectCall(0, MsgBoxStyle::Information, "Information", "You cannot delete the last puzzle.");
    expectUnchanged(before);

    // A second puzzle is added so that Delete asks, and the answer No is then shown to change
    // nothing.
    run("mnuEditAdd");
    cell(0)->setText("Z");
    before = state();
    dialogs.clearCalls();
    dialogs.answer(MsgBoxAnswer::No);
    run("mnuEditDelete");
    ASSERT_EQ(dialogs.calls().size(), 1u);
    expectCall(0, MsgBoxStyle::Question, "Confirm");
    expectUnchanged(before);
}

TEST_F(DatabaseCommandsTest, ClearBlanksTheBoardAndTheStoreOnlyWhenTheBoardIsStored) {
    openWithCommand(copyFixture("three-puzzles.pdb"));
    const PuzzleRecord first = puzzle(1);
    const WindowState before = state();

    dialogs.clearCalls();
    dialogs.answer(MsgBoxAnswer::No);
    run("mnuEditClear");
    ASSERT_EQ(dialogs.calls().size(), 1u);
    expectCall(0, MsgBoxStyle::Question, "Confirm", "Are you sure you wish to clear the current puzzle?");
    expectUnchanged(before);

    dialogs.answer(MsgBoxAnswer::Yes);
    // Yes blanks only the board; puzzle 1 in the store keeps its record.
    run("mnuEditClear");
    EXPECT_TRUE(window.readBoard() == Board::blank());
    EXPECT_TRUE(puzzle(1) == first);
    EXPECT_EQ(window.CurrentPuzzle(), 1);

    window.hscPuzzle()->setValue(2);
    // Moving to puzzle 2 stores the blank board into puzzle 1.
    EXPECT_TRUE(puzzle(1) == blankPuzzleRecord());
}

} // namespace
} // namespace quorbix
