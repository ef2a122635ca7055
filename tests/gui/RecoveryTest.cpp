// Unsaved changes kept in a recovery copy while the editor runs, and offered back by the next run
// after a crash or a kill: what the copy holds and when it goes, the offer's answers, copies that are
// not whole, and a recovery folder that cannot keep copies.

#include "FileSystemDoubles.h"
#include "RecoveryEditors.h"
#include "app/files/RecoveryOffers.h"

#include <QAction>
#include <QFileInfo>
#include <QSignalSpy>
#include <QStatusBar>

#include <csignal>
#include <filesystem>
#include <functional>
#include <iostream>

#include <sys/stat.h>
#include <unistd.h>

namespace quorbix {
namespace {

namespace fs = std::filesystem;
using testing::DialogCall;
using testing::Editor;
using testing::ReadBytes;
using testing::WriteBytes;

const std::string kRecover = "&Recover";
const std::string kDiscard = "&Discard";
const std::string kNotNow = "&Not Now";

std::string offerText(const RecoveryCopy& copy) {
    const QString path = QString::fromStdString(copy.databasePath);
    return QStringLiteral(
               "Unsaved changes to %1 from %2 were found. Recover them?\r\n\r\nThe puzzle database is %3.")
        .arg(QFileInfo(path).fileName(), copy.written.toLocalTime().toString(QStringLiteral("HH:mm")), path)
        .toStdString();
}

std::string titleOf(const RecoveryCopy& copy) {
    const auto decoded = decodeDatabase(copy.bytes);
    return std::holds_alternative<DecodedDatabase>(decoded)
               ? std::string(trimSpaces(std::get<DecodedDatabase>(decoded).header.name.view()))
               : std::string();
}

class RecoveryTest : public testing::RecoveryEditorsTest {
protected:
    // An editor that changed the fixture's puzzle 1 and was killed once its copy was on disk: the copy.
    RecoveryCopy crashAfterTyping(const std::string& path, const QString& text = QStringLiteral("word")) {
        auto editor = start();
        editor->window.databaseCommands().openFile(path);
        editor->type(0, text);
        const auto bytes = editor->app.document().bytesAsSaved();
        EXPECT_TRUE(waitForCopyOf(bytes));
        editor.reset();
        for (const RecoveryCopy& copy : copies()) {
            if (copy.databasePath == path) {
                return copy;
            }
        }
        ADD_FAILURE() << "no copy of " << path;
        return {};
    }

    static std::vector<std::string> askedTexts(const Editor& editor) {
        std::vector<std::string> texts;
        for (const DialogCall& call : editor.dialogs.calls()) {
            texts.push_back(call.text);
        }
        return texts;
    }
};

// Within two seconds of typing the folder holds, private to the user, the bytes a save would write,
// naming the database, the time, and the file as it was read.
TEST_F(RecoveryTest, TheCopyHoldsWhatASaveWouldWriteWithinTwoSecondsAndOnlyTheUserMayReadIt) {
    auto editor = start();
    const std::string path = openFixture(*editor, "three-puzzles.pdb");
    const QDateTime before = QDateTime::currentDateTimeUtc().addSecs(-1);
    editor->type(14, QStringLiteral("sun"));
    const PuzzleDocument& document = editor->app.document();
    ASSERT_TRUE(waitForCopyOf(document.bytesAsSaved()));
    ASSERT_EQ(copies().size(), 1u);
    const RecoveryCopy copy = copies().front();
    EXPECT_EQ(copy.databasePath, path);
    EXPECT_GE(copy.written, before);
    EXPECT_LE(copy.written, QDateTime::currentDateTimeUtc());
    EXPECT_TRUE(copy.base.sameContent(FileVersion::ofBytes(ReadBytes(path), {})));

    struct stat info {};
    ASSERT_EQ(::stat(recoveryFolder().c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0700u);
    ASSERT_EQ(::stat(filesEndingIn(".recovery").front().c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0600u);

    // It follows every change, the board's and the whole database's.
    editor->type(15, QStringLiteral("ny"));
    editor->dialogs.type("Renamed");
    editor->window.actions().mnuEditTitle->trigger();
    ASSERT_TRUE(waitForCopyOf(document.bytesAsSaved()));
    EXPECT_EQ(titleOf(copies().front()), "Renamed");
}

// Saving, undoing back to the file, opening another database and an orderly exit each remove it;
// the exit leaves nothing at all of the session.
TEST_F(RecoveryTest, TheCopyGoesWithASaveAnUndoToTheFileAnotherDatabaseOrAnOrderlyExit) {
    struct Case {
        const char* name;
        std::function<void(Editor&)> act;
    };
    const std::string other = copyFixture("one-blank-puzzle.pdb", "other.pdb");
    const Case cases[] = {
        {"save", [](Editor& e) { e.window.actions().mnuFileSave->trigger(); }},
        {"undo",
         [](Editor& e) {
             while (e.app.document().history().canUndo()) {
                 e.app.document().history().undo();
             }
         }},
        {"open", [&other](Editor& e) { e.window.databaseCommands().openFile(other); }},
        {"exit",
         [](Editor& e) {
             e.dialogs.answer(MsgBoxAnswer::Yes);
             e.window.close();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto editor = start();
        const std::string path = copyFixture("three-puzzles.pdb", std::string(c.name) + ".pdb");
        editor->window.databaseCommands().openFile(path);
        editor->type(0, QStringLiteral("ab"));
        ASSERT_TRUE(waitForCopyOf(editor->app.document().bytesAsSaved()));
        c.act(*editor);
        EXPECT_TRUE(waitForNoCopy());
        if (std::string(c.name) == "exit") {
            EXPECT_EQ(editor->endCalls, 1);
            EXPECT_TRUE(filesEndingIn(".lock").empty());
        }
        editor->dialogs.clearCalls();
    }
}

// A run killed after typing: the next start offers the changes, Recover makes them the open database,
// changed and not saved, and a save then writes exactly the bytes the killed run would have written.
TEST_F(RecoveryTest, RecoverGivesBackTheKilledRunsChangesAndASaveWritesThem) {
    const std::string path = copyFixture("three-puzzles.pdb");
    const auto original = ReadBytes(path);
    const RecoveryCopy copy = crashAfterTyping(path);

    auto next = start();
    next->dialogs.pick(kRecover);
    RecoveryOffers(next->app, next->window.databaseCommands()).offerAtStart();
    ASSERT_EQ(next->dialogs.calls().size(), 1u);
    const DialogCall& offer = next->dialogs.lastCall();
    EXPECT_EQ(offer.kind, DialogCall::Kind::AskChoice);
    EXPECT_EQ(offer.text, offerText(copy));
    EXPECT_EQ(offer.title, "Recover Unsaved Changes");
    EXPECT_EQ(offer.answers, (std::vector<std::string>{kRecover, kDiscard, kNotNow}));

    const PuzzleDocument& document = next->app.document();
    EXPECT_EQ(document.path(), path);
    EXPECT_TRUE(document.isModified());
    EXPECT_EQ(document.bytesAsSaved(), copy.bytes);
    EXPECT_EQ(ReadBytes(path), original) << "Recover saves nothing";
    EXPECT_EQ(next->window.windowTitle(), "Editing - Three Puzzles");
    // The killed run's copy has become this run's.
    ASSERT_EQ(copies().size(), 1u);
    EXPECT_EQ(copies().front().bytes, copy.bytes);

    next->window.actions().mnuFileSave->trigger();
    EXPECT_EQ(next->dialogs.lastCall().text, "Puzzle database saved.");
    EXPECT_EQ(ReadBytes(path), copy.bytes);
    EXPECT_TRUE(waitForNoCopy());
}

// Discard removes the copy; Not Now leaves it for the next start, which offers it again.
TEST_F(RecoveryTest, DiscardRemovesTheCopyAndNotNowKeepsItForTheNextStart) {
    const std::string path = copyFixture("three-puzzles.pdb");
    crashAfterTyping(path);
    for (const std::string& answer : {kNotNow, kNotNow, kDiscard}) {
        auto next = start();
        next->dialogs.pick(answer);
        RecoveryOffers(next->app, next->window.databaseCommands()).offerAtStart();
        EXPECT_EQ(next->dialogs.calls().size(), 1u);
        EXPECT_FALSE(next->app.document().isOpen());
        EXPECT_EQ(copies().size(), answer == kDiscard ? 0u : 1u);
    }
    auto last = start();
    RecoveryOffers(last->app, last->window.databaseCommands()).offerAtStart();
    EXPECT_TRUE(last->dialogs.calls().empty());
}

// Each copy that runs no longer running left is offered, oldest first; a running editor's is not.
TEST_F(RecoveryTest, EveryKilledRunsCopyIsOfferedAndARunningEditorsIsNot) {
    const RecoveryCopy first =
        crashAfterTyping(copyFixture("three-puzzles.pdb", "first.pdb"), QStringLiteral("one"));
    const RecoveryCopy second =
        crashAfterTyping(copyFixture("three-puzzles.pdb", "second.pdb"), QStringLiteral("two"));
    auto running = start();
    running->window.databaseCommands().openFile(copyFixture("three-puzzles.pdb", "running.pdb"));
    running->app.document().editBoard(QStringLiteral("Typing"), [](Board& board) { board.cells[0] = "Z"; });
    ASSERT_TRUE(running->app.recovery().keepNow());

    auto next = start();
    next->dialogs.pick(kNotNow).pick(kNotNow);
    RecoveryOffers(next->app, next->window.databaseCommands()).offerAtStart();
    EXPECT_EQ(askedTexts(*next), (std::vector<std::string>{offerText(first), offerText(second)}));
    EXPECT_EQ(filesEndingIn(".recovery").size(), 3u);
}

// The database named on the command line is opened before the start-up offers: its copy is offered
// once, as it opens. Opened later, a database offers the copy that was put off.
TEST_F(RecoveryTest, OpeningADatabaseOffersItsCopy) {
    const std::string path = copyFixture("three-puzzles.pdb");
    const RecoveryCopy copy = crashAfterTyping(path);

    auto next = start();
    next->dialogs.pick(kNotNow);
    next->window.databaseCommands().openFile(path);
    RecoveryOffers(next->app, next->window.databaseCommands()).offerAtStart();
    EXPECT_EQ(askedTexts(*next), std::vector<std::string>{offerText(copy)});
    EXPECT_FALSE(next->app.document().isModified());

    next->dialogs.clearCalls();
    next->dialogs.pick(kRecover);
    next->window.databaseCommands().openFile(path);
    EXPECT_EQ(askedTexts(*next), std::vector<std::string>{offerText(copy)});
    EXPECT_TRUE(next->app.document().isModified());
    EXPECT_EQ(next->app.document().bytesAsSaved(), copy.bytes);
}

// A kill between keeping a recovered copy and removing the old one leaves two copies of the same
// changes: once one is recovered, the other goes without a question.
TEST_F(RecoveryTest, ACopyOfChangesRecoveredAlreadyGoesWithoutAQuestion) {
    const std::string path = copyFixture("three-puzzles.pdb");
    const RecoveryCopy copy = crashAfterTyping(path);
    {
        auto again = start();
        again->dialogs.pick(kNotNow);
        again->window.databaseCommands().openFile(path);
        again->type(0, QStringLiteral("word"));
        ASSERT_TRUE(again->app.recovery().keepNow());
    }
    ASSERT_EQ(filesEndingIn(".recovery").size(), 2u);

    auto next = start();
    next->dialogs.pick(kRecover);
    RecoveryOffers(next->app, next->window.databaseCommands()).offerAtStart();
    EXPECT_EQ(next->dialogs.calls().size(), 1u) << "one question for the same changes";
    EXPECT_EQ(next->app.document().bytesAsSaved(), copy.bytes);
    ASSERT_EQ(copies().size(), 1u);
    EXPECT_EQ(copies().front().bytes, copy.bytes);
}

// A database deleted since: Recover asks where to save the changes, and saves them there.
TEST_F(RecoveryTest, ACopyWhoseDatabaseIsGoneAsksWhereToSave) {
    const std::string path = copyFixture("three-puzzles.pdb");
    const RecoveryCopy copy = crashAfterTyping(path);
    fs::remove(path);
    const std::string elsewhere = folder.file("found.pdb");

    auto next = start();
    next->dialogs.pick(kRecover).choose(elsewhere);
    RecoveryOffers(next->app, next->window.databaseCommands()).offerAtStart();
    const auto& calls = next->dialogs.calls();
    ASSERT_GE(calls.size(), 3u);
    EXPECT_EQ(calls.front().text,
              "Unsaved changes to three-puzzles.pdb from " +
                  copy.written.toLocalTime().toString(QStringLiteral("HH:mm")).toStdString() +
                  " were found. Recover them?\r\n\r\n" + path +
                  " no longer exists: Recover asks where to save them.");
    EXPECT_EQ(calls[1].title, "Save Puzzle Database As");
    EXPECT_EQ(calls.back().text, "Puzzle database saved.");
    EXPECT_EQ(ReadBytes(elsewhere), copy.bytes);
    EXPECT_FALSE(fs::exists(path));
    EXPECT_TRUE(waitForNoCopy());
}

// Killed after its file was written, before the copy went: the file holds the changes, and nothing
// is asked.
TEST_F(RecoveryTest, ACopyThatTheFileHoldsAlreadyGoesWithoutAQuestion) {
    const std::string path = copyFixture("three-puzzles.pdb");
    const RecoveryCopy copy = crashAfterTyping(path);
    WriteBytes(path, copy.bytes);

    auto next = start();
    RecoveryOffers(next->app, next->window.databaseCommands()).offerAtStart();
    EXPECT_TRUE(next->dialogs.calls().empty());
    EXPECT_TRUE(filesEndingIn(".recovery").empty());
}

// A copy that is not whole, or that is no file of the user's own, is reported, set aside under
// another name, never read in half, and not offered again.
TEST_F(RecoveryTest, ACopyThatIsNotWholeIsReportedAndSetAside) {
    const std::string path = copyFixture("three-puzzles.pdb");
    const std::size_t size = crashAfterTyping(path).bytes.size();
    const fs::path found = filesEndingIn(".recovery").front();
    const auto whole = ReadBytes(found.string());
    fs::remove(found);
    const std::string elsewhere = folder.file("elsewhere.recovery");
    WriteBytes(elsewhere, whole);

    struct Case {
        const char* name;
        std::function<bool(const fs::path&)> make; // false: cannot be made here
        std::string reason;
    };
    const auto write = [](std::vector<std::uint8_t> bytes) {
        return [bytes](const fs::path& at) {
            WriteBytes(at.string(), bytes);
            return true;
        };
    };
    auto cut = whole;
    cut.pop_back();
    auto flipped = whole;
    flipped.back() ^= 1;
    const std::vector<std::uint8_t> garbage(200, 'x');
    const Case cases[] = {
        {"cut short", write(cut),
         "it holds " + std::to_string(size - 1) + " bytes of its database of " + std::to_string(size)},
        {"a byte changed", write(flipped), "its database's bytes are not the ones it was written with"},
        {"no copy at all", write(garbage), "it is not a recovery copy of this editor"},
        {"a link",
         [&](const fs::path& at) {
             fs::create_symlink(elsewhere, at);
             return true;
         },
         "it is a symbolic link, which is not followed"},
        {"a FIFO", [](const fs::path& at) { return testing::MakeFifo(at.string()); },
         "it is not a regular file"},
        {"another user's",
         [&](const fs::path& at) {
             WriteBytes(at.string(), whole);
             return ::chown(at.c_str(), 65534, 65534) == 0;
         },
         "it belongs to another user"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path at = recoveryFolder() / "0123456789abcdef.recovery";
        if (!c.make(at)) {
            std::cout << "[ SKIPPED  ] " << c.name << ": this user cannot make one (chown)\n";
            fs::remove(at);
            continue;
        }
        auto next = start();
        RecoveryOffers(next->app, next->window.databaseCommands()).offerAtStart();
        const fs::path aside = recoveryFolder() / "0123456789abcdef.recovery.damaged";
        ASSERT_EQ(next->dialogs.calls().size(), 1u);
        EXPECT_EQ(next->dialogs.lastCall().text, "A recovery copy of unsaved changes could not be read: " +
                                                     c.reason + ".\r\n\r\nIt has been set aside as " +
                                                     aside.string() + " and will not be offered again.");
        EXPECT_EQ(next->dialogs.lastCall().style, MsgBoxStyle::Exclamation);
        EXPECT_FALSE(next->app.document().isOpen());
        EXPECT_TRUE(fs::exists(fs::symlink_status(aside)));
        EXPECT_FALSE(fs::exists(fs::symlink_status(at)));
        next.reset();

        auto again = start();
        RecoveryOffers(again->app, again->window.databaseCommands()).offerAtStart();
        EXPECT_TRUE(again->dialogs.calls().empty());
        fs::remove(aside);
    }
    EXPECT_EQ(ReadBytes(elsewhere), whole) << "the link's target is left alone";
}

// A fault while the file is written over in place (its folder takes no new file), then a kill: the
// copy written before the first byte gives the whole database back at the next start.
TEST_F(RecoveryTest, AKillDuringAWriteInPlaceLeavesAWholeCopyToRecover) {
    const std::string path = copyFixture("three-puzzles.pdb");
    const auto original = ReadBytes(path);
    // A change near each end of the file, so that half of it written differs from both.
    const auto edit = [](PuzzleDocument& document) {
        document.setTitle(QStringLiteral("Title"), "Killed");
        document.showPuzzle(3, false);
        document.editBoard(QStringLiteral("Typing"), [](Board& board) { board.cells[0] = "K"; });
    };
    const std::vector<std::uint8_t> expected = [&] {
        auto editor = start();
        editor->window.databaseCommands().openFile(copyFixture("three-puzzles.pdb", "expected.pdb"));
        edit(editor->app.document());
        return editor->app.document().bytesAsSaved();
    }();

    const std::string databaseFolder = folder.path().string() + "/";
    EXPECT_EXIT(
        {
            auto editor = start();
            editor->window.databaseCommands().openFile(path);
            edit(editor->app.document());
            testing::HookedFileSystemCalls hooks;
            struct stat database {};
            ::stat(path.c_str(), &database);
            // The database's folder takes no new file; the recovery folder does.
            hooks.onCreateExclusive = [&](const char* name, mode_t mode) {
                return std::string(name).starts_with(databaseFolder + ".")
                           ? testing::Refused(EACCES)
                           : hooks.systemCreateExclusive(name, mode);
            };
            // Half of the database's bytes go in, then the kill.
            hooks.onWriteAt = [&](int fd, const void* data, std::size_t size, off_t offset) {
                struct stat written {};
                if (::fstat(fd, &written) == 0 && written.st_ino == database.st_ino) {
                    hooks.systemWriteAt(fd, data, size / 2, offset);
                    ::raise(SIGKILL);
                }
                return hooks.systemWriteAt(fd, data, size, offset);
            };
            const ScopedFileSystemCalls seam(hooks);
            editor->window.actions().mnuFileSave->trigger();
        },
        ::testing::KilledBySignal(SIGKILL), "");
    const auto left = ReadBytes(path);
    EXPECT_NE(left, original);
    EXPECT_NE(left, expected);

    auto next = start();
    next->dialogs.pick(kRecover);
    RecoveryOffers(next->app, next->window.databaseCommands()).offerAtStart();
    EXPECT_EQ(next->app.document().bytesAsSaved(), expected);
    // The half-written file is not what was read: the save asks before writing over it.
    next->dialogs.pick("&Overwrite");
    next->window.actions().mnuFileSave->trigger();
    EXPECT_EQ(ReadBytes(path), expected);
}

// Killed in the middle of a save that came right after a change, before any copy was due: the save
// put the change into the copy first, the file is as it was, and the next save removes the killed
// save's temporary file.
TEST_F(RecoveryTest, AKillDuringASaveRightAfterAChangeLosesNothingAndLeavesNothing) {
    const std::string path = copyFixture("three-puzzles.pdb");
    const auto original = ReadBytes(path);
    std::vector<std::uint8_t> expected;
    EXPECT_EXIT(
        {
            auto editor = start();
            editor->window.databaseCommands().openFile(path);
            editor->app.document().editBoard(QStringLiteral("Typing"),
                                             [](Board& board) { board.cells[0] = "K"; });
            testing::HookedFileSystemCalls hooks;
            hooks.onRename = [&](const char* from, const char* to) {
                if (std::string(to) == path) {
                    ::raise(SIGKILL);
                }
                return hooks.systemRename(from, to);
            };
            const ScopedFileSystemCalls seam(hooks);
            editor->window.actions().mnuFileSave->trigger();
        },
        ::testing::KilledBySignal(SIGKILL), "");
    EXPECT_EQ(ReadBytes(path), original);
    EXPECT_EQ(testing::EntriesIn(folder.path()), 3u) << "the file, its temporary file and the state folder";

    auto next = start();
    next->dialogs.pick(kRecover);
    RecoveryOffers(next->app, next->window.databaseCommands()).offerAtStart();
    ASSERT_TRUE(next->app.document().isModified());
    EXPECT_EQ(next->app.document().storedPuzzle(1).Row1.view().substr(0, 2), "*k");
    next->window.actions().mnuFileSave->trigger();
    EXPECT_EQ(ReadBytes(path), next->app.document().bytesAsSaved());
    EXPECT_EQ(testing::EntriesIn(folder.path()), 2u);
}

// A recovery folder that cannot keep copies: editing goes on, and the status bar says once why the
// changes are not kept safe. A folder that fills up says so once too, and again once it works.
TEST_F(RecoveryTest, AFolderThatCannotKeepCopiesIsToldOnceAndEditingGoesOn) {
    const std::string notAFolder = folder.file("a-file");
    WriteBytes(notAFolder, {1});
    qputenv("XDG_STATE_HOME", QFile::encodeName(QString::fromStdString(notAFolder)));
    {
        auto editor = start();
        QSignalSpy notes(&editor->app.notes(), &AuthorNotes::told);
        openFixture(*editor, "three-puzzles.pdb");
        EXPECT_FALSE(editor->app.recovery().isOn());
        editor->type(0, QStringLiteral("abc"));
        EXPECT_EQ(editor->window.txtLetterBoard(2)->text(), "C");
        ASSERT_EQ(notes.count(), 1);
        const QString told = notes.front().front().toString();
        EXPECT_EQ(told.toStdString(),
                  "Recovery is off (Not a directory): unsaved changes are not kept safe against a crash. "
                  "Recovery copies go to " +
                      notAFolder + "/Quorbix Puzzle Editor/recovery.");
        EXPECT_EQ(editor->window.statusBar()->currentMessage(), told);
    }

    qputenv("XDG_STATE_HOME", QFile::encodeName(QString::fromStdString(folder.file("state"))));
    auto editor = start();
    QSignalSpy notes(&editor->app.notes(), &AuthorNotes::told);
    openFixture(*editor, "three-puzzles.pdb", "full.pdb");
    const std::string recovery = recoveryFolder().string();
    testing::HookedFileSystemCalls full;
    full.onCreateExclusive = [&](const char* path, mode_t mode) {
        return std::string(path).starts_with(recovery) ? testing::Refused(ENOSPC)
                                                       : full.systemCreateExclusive(path, mode);
    };
    {
        const ScopedFileSystemCalls seam(full);
        editor->type(0, QStringLiteral("a"));
        ASSERT_TRUE(QTest::qWaitFor([&] { return notes.count() == 1; }, 2000));
        editor->type(1, QStringLiteral("b"));
        QTest::qWait(RecoveryKeeper::kDelayMs + 500);
    }
    ASSERT_EQ(notes.count(), 1);
    EXPECT_EQ(notes.front().front().toString().toStdString(),
              "Recovery is off (No space left on device): unsaved changes are not kept safe against a crash. "
              "Recovery copies go to " +
                  recovery + ".");
    editor->type(2, QStringLiteral("c"));
    ASSERT_TRUE(waitForCopyOf(editor->app.document().bytesAsSaved()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return notes.count() == 2; }, 1000));
    EXPECT_EQ(notes.back().front().toString(),
              "Recovery is on again: unsaved changes are kept safe against a crash.");
}

} // namespace
} // namespace quorbix
