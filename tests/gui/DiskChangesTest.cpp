// The open database's file changed, rebuilt or deleted by another program: asked about before the
// editor writes over it, offered to be read again while nothing was changed here, told while something
// was.

#include "RecoveryEditors.h"

#include <QAction>
#include <QProcess>
#include <QStatusBar>

#include <chrono>
#include <filesystem>
#include <fstream>

namespace quorbix {
namespace {

namespace fs = std::filesystem;
using testing::DialogCall;
using testing::Editor;
using testing::ReadBytes;
using testing::WriteBytes;

const std::string kChanged =
    "three-puzzles.pdb was changed by another program since it was opened. Overwrite it, "
    "save as another file, or cancel?";

class DiskChangesTest : public testing::RecoveryEditorsTest {
protected:
    // quorbix-pdb build --force over the file, as the author might run it beside the editor: four
    // puzzles under another title.
    void rebuild(const std::string& path) {
        const std::string list = folder.file("list.txt");
        std::ofstream(list)
            << "# title: Rebuilt\nAnimals\tTHE RED CAT\nBirds\tAN OWL\nFish\tA COD\nMore\tFOUR\n";
        QProcess tool;
        tool.start(QStringLiteral(QUORBIX_PDB),
                   {QStringLiteral("build"), QString::fromStdString(path), QStringLiteral("--from"),
                    QString::fromStdString(list), QStringLiteral("--format"), QStringLiteral("text"),
                    QStringLiteral("--force")});
        ASSERT_TRUE(tool.waitForFinished(30000));
        ASSERT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().toStdString();
    }

    static void pressCtrlS() { QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier); }

    static std::vector<const DialogCall*> questions(const Editor& editor) {
        std::vector<const DialogCall*> asked;
        for (const DialogCall& call : editor.dialogs.calls()) {
            if (call.kind == DialogCall::Kind::AskChoice) {
                asked.push_back(&call);
            }
        }
        return asked;
    }
};

// The tool rebuilt the open file; a letter typed and Ctrl+S ask before anything is written, and each
// answer does what it says.
TEST_F(DiskChangesTest, ARebuildByTheToolIsAskedAboutBeforeCtrlSWritesOverIt) {
    for (const std::string answer : {"Cancel", "&Overwrite", "Save &As..."}) {
        SCOPED_TRACE(answer);
        auto editor = start();
        const std::string path = openFixture(*editor, "three-puzzles.pdb");
        rebuild(path);
        const auto rebuilt = ReadBytes(path);
        editor->type(0, QStringLiteral("q"));
        const std::string other = folder.file("other.pdb");
        editor->dialogs.pick(answer);
        if (answer == "Save &As...") {
            editor->dialogs.choose(other);
        }
        pressCtrlS();

        const auto asked = questions(*editor);
        ASSERT_EQ(asked.size(), 1u);
        EXPECT_EQ(asked.front()->text, kChanged);
        EXPECT_EQ(asked.front()->title, "File Changed on Disk");
        EXPECT_EQ(asked.front()->answers, (std::vector<std::string>{"Save &As...", "&Overwrite", "Cancel"}));
        const PuzzleDocument& document = editor->app.document();
        if (answer == "Cancel") {
            EXPECT_EQ(ReadBytes(path), rebuilt);
            EXPECT_TRUE(document.isModified());
            EXPECT_NE(editor->dialogs.lastCall().text, "Puzzle database saved.");
        } else {
            EXPECT_EQ(editor->dialogs.lastCall().text, "Puzzle database saved.");
            EXPECT_FALSE(document.isModified());
            EXPECT_EQ(ReadBytes(document.path()), document.bytesAsSaved());
            EXPECT_EQ(ReadBytes(path), answer == "&Overwrite" ? document.bytesAsSaved() : rebuilt);
            // What was written is known again: the next save asks nothing.
            editor->dialogs.clearCalls();
            pressCtrlS();
            EXPECT_TRUE(questions(*editor).empty());
        }
        editor.reset();
        fs::remove(path);
        fs::remove(other);
    }
}

// Leaving (here Exit) saves a changed database first, through the same question; Cancel keeps the
// window, the work and the rebuilt file.
TEST_F(DiskChangesTest, LeavingAfterARebuildAsksTooAndCancelKeepsTheWork) {
    auto editor = start();
    const std::string path = openFixture(*editor, "three-puzzles.pdb");
    editor->type(0, QStringLiteral("q"));
    rebuild(path);
    const auto rebuilt = ReadBytes(path);
    editor->dialogs.answer(MsgBoxAnswer::Yes).pick("Cancel");
    editor->window.close();
    EXPECT_TRUE(editor->window.isVisible());
    EXPECT_EQ(editor->endCalls, 0);
    ASSERT_EQ(questions(*editor).size(), 1u);
    EXPECT_EQ(questions(*editor).front()->text, kChanged);
    EXPECT_EQ(ReadBytes(path), rebuilt);
    EXPECT_TRUE(editor->app.document().isModified());
}

// Two editors on one database each keep their own copy; the second to save is asked.
TEST_F(DiskChangesTest, TheSecondOfTwoEditorsToSaveIsAsked) {
    auto first = start();
    const std::string path = openFixture(*first, "three-puzzles.pdb");
    auto second = start();
    second->window.databaseCommands().openFile(path);
    first->type(0, QStringLiteral("a"));
    second->type(1, QStringLiteral("b"));
    ASSERT_TRUE(waitForCopyOf(first->app.document().bytesAsSaved()));
    ASSERT_TRUE(waitForCopyOf(second->app.document().bytesAsSaved()));
    EXPECT_EQ(copies().size(), 2u);

    first->window.actions().mnuFileSave->trigger();
    EXPECT_TRUE(questions(*first).empty());
    second->dialogs.pick("Cancel");
    second->window.actions().mnuFileSave->trigger();
    ASSERT_EQ(questions(*second).size(), 1u);
    EXPECT_EQ(ReadBytes(path), first->app.document().bytesAsSaved());
}

// Nothing changed here: a file changed on disk is offered to be read again, once per change. Read
// Again shows what the file holds now; Keep This Version keeps the editor's, and a later save asks.
TEST_F(DiskChangesTest, AFileChangedOnDiskIsOfferedToBeReadAgainWhileNothingChangedHere) {
    auto editor = start();
    const std::string path = openFixture(*editor, "three-puzzles.pdb");
    editor->app.document().showPuzzle(2, false);
    editor->dialogs.pick("&Read Again");
    rebuild(path);
    ASSERT_TRUE(QTest::qWaitFor([&] { return questions(*editor).size() == 1; }, 3000));
    EXPECT_EQ(questions(*editor).front()->text,
              "three-puzzles.pdb was changed by another program. Read it again?  "
              "The editor still shows it as it was before.");
    EXPECT_EQ(questions(*editor).front()->answers,
              (std::vector<std::string>{"&Read Again", "&Keep This Version"}));
    const PuzzleDocument& document = editor->app.document();
    EXPECT_EQ(document.bytesAsSaved(), ReadBytes(path));
    EXPECT_EQ(document.currentPuzzle(), 2) << "the same puzzle is shown";
    EXPECT_FALSE(document.isModified());
    EXPECT_EQ(editor->window.windowTitle(), "Editing - Rebuilt");

    // Changed again, and kept: asked once however often the editor looks.
    const auto shown = document.bytesAsSaved();
    editor->dialogs.clearCalls();
    editor->dialogs.pick("&Keep This Version");
    copyFixture("one-blank-puzzle.pdb", "blank.pdb");
    WriteBytes(path, ReadBytes(folder.file("blank.pdb")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return questions(*editor).size() == 1; }, 3000));
    editor->window.fileWatch().check();
    EXPECT_EQ(questions(*editor).size(), 1u);
    EXPECT_EQ(document.bytesAsSaved(), shown);
    editor->type(0, QStringLiteral("q"));
    editor->dialogs.pick("Cancel");
    pressCtrlS();
    ASSERT_EQ(questions(*editor).size(), 2u);
    EXPECT_EQ(questions(*editor).back()->text, kChanged);
}

// Something changed here: a change on disk is told in the status bar, not asked; so is a deletion,
// and the author's save writes the file again.
TEST_F(DiskChangesTest, WhileTheAuthorHasChangesAChangeOrADeletionOnDiskIsTold) {
    auto editor = start();
    const std::string path = openFixture(*editor, "three-puzzles.pdb");
    editor->type(0, QStringLiteral("q"));
    QStatusBar* notes = editor->window.statusBar();
    rebuild(path);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            return notes->currentMessage() == "three-puzzles.pdb was changed by another program. A save will "
                                              "ask before writing over it.";
        },
        3000))
        << notes->currentMessage().toStdString();
    fs::remove(path);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            return notes->currentMessage() ==
                   "three-puzzles.pdb is no longer on disk. It stays open here, and a save writes it again.";
        },
        3000))
        << notes->currentMessage().toStdString();
    EXPECT_FALSE(fs::exists(path));
    EXPECT_TRUE(questions(*editor).empty());

    pressCtrlS();
    EXPECT_TRUE(questions(*editor).empty());
    EXPECT_EQ(ReadBytes(path), editor->app.document().bytesAsSaved());
}

// A file touched or copied over with the same bytes is the same database: nothing is asked.
TEST_F(DiskChangesTest, TheSameBytesUnderANewTimeAreNoChange) {
    auto editor = start();
    const std::string path = openFixture(*editor, "three-puzzles.pdb");
    const auto bytes = ReadBytes(path);
    fs::remove(path);
    WriteBytes(path, bytes);
    fs::last_write_time(path, fs::last_write_time(path) + std::chrono::hours(1));
    editor->window.fileWatch().check();
    editor->type(0, QStringLiteral("q"));
    pressCtrlS();
    EXPECT_TRUE(questions(*editor).empty());
    EXPECT_EQ(editor->dialogs.lastCall().text, "Puzzle database saved.");
}

} // namespace
} // namespace quorbix
