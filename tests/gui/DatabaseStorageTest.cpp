/*
 * Tests how puzzle database files are loaded and saved, using real files in a temporary folder and
 * file system calls replaced by hooks. Loading goes through LoadDatabase and then adoptDatabase. A
 * refused file must leave the open database and its path untouched and show exactly one critical
 * notice. Saving goes through SaveDatabase, which returns an outcome and may show one report of
 * blank puzzles or missing categories; on failure it must leave the old file or folder as it was,
 * with no temporary beside it. Each hooked test fills its hooks first, then makes a
 * ScopedFileSystemCalls object that stays alive across the save. Cases that need root, a mount
 * right or a device node are skipped rather than failed.
 */
#include "app/files/DatabaseStorage.h"
#include "FileSystemDoubles.h"
#include "PdbFixture.h"
#include "ScriptedDialogs.h"
#include "TempFolder.h"
#include "database/DatabaseRules.h"
#include "database/FileAccess.h"
#include "database/PdbCodec.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <memory>
#include <thread>

#include <grp.h>
#include <pwd.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace quorbix;
using quorbix::testing::DialogCall;
using quorbix::testing::EntriesIn;
using quorbix::testing::FixturePuzzle;
using quorbix::testing::HookedFileSystemCalls;
using quorbix::testing::kNoDeviceNode;
using quorbix::testing::MakeDeviceNode;
using quorbix::testing::MakeFifo;
using quorbix::testing::PdbFixture;
using quorbix::testing::ReadBytes;
using quorbix::testing::Refused;
using quorbix::testing::ScriptedDialogs;
using quorbix::testing::TempFolder;
using quorbix::testing::WriteBytes;

namespace {

// An open database of ten puzzles, each row naming its puzzle.
PuzzleDatabase TenPuzzleDatabase(const std::string& path) {
    PuzzleDatabase db;
    ResetHeader(db.Header);
    db.Header.name = "Ten";
    // numRecords is one more than the puzzle count: ten puzzles give 11, just as the loaded
    // three-puzzle file below gives 4.
    db.Header.numRecords = 11;
    for (std::int16_t i = 1; i <= 10; ++i) {
        BlankPuzzle(db.Puzzles, i);
        db.Puzzles(i).Row2 = "old " + std::to_string(i);
        db.Puzzles(i).Category = "Old";
    }
    db.DatabasePath = path;
    return db;
}

// LoadDatabase as Open uses it: the file's database adopted into `db` when it passes.
bool loadInto(PuzzleDatabase& db, const std::string& path, UserDialogs& dialogs) {
    // db is only changed when LoadDatabase returns a value, so a refused file leaves the caller's
    // header, puzzles and path as they were; LoadDatabaseRejects checks each of them.
    const auto loaded = LoadDatabase(dialogs, path);
    if (loaded) {
        adoptDatabase(db, *loaded, path);
    }
    return loaded.has_value();
}

} // namespace

TEST(LoadDatabase, ReplacesOnlyThePuzzlesOfTheFile) {
    TempFolder folder;
    PdbFixture fixture;
    fixture.title = "Three";
    // Three new puzzles over a database of ten. After loading, slots 1 to 3 hold the file's
    // puzzles and slots 4 to 10 still hold the old ones.
    fixture.puzzles = {{"*new 1       *", "", "", "", ""},
                       {"*new 2       *", "", "", "", ""},
                       {"*new 3       *", "", "", "", ""}};
    const std::string path = folder.file("three.pdb");
    WriteBytes(path, fixture.bytes());

    auto db = TenPuzzleDatabase("old.pdb");
    ScriptedDialogs dialogs;
    ASSERT_TRUE(loadInto(db, path, dialogs));
    // A sound file opens without any dialog.
    EXPECT_TRUE(dialogs.calls().empty());
    EXPECT_EQ(db.Header.numRecords, 4);
    EXPECT_EQ(trimSpaces(db.Header.name.view()), "Three");
    EXPECT_EQ(db.DatabasePath, path);
    // A 14-character row comes back as 15 characters, padded with a space, and an empty category
    // comes back as 15 spaces.
    EXPECT_EQ(db.Puzzles(3).Row1.view(), "*new 3       * ");
    EXPECT_EQ(db.Puzzles(3).Category.view(), std::string(15, ' '));
    EXPECT_EQ(trimSpaces(db.Puzzles(4).Row2.view()),
              "old 4"); // slots above the last puzzle keep what they held
    EXPECT_EQ(trimSpaces(db.Puzzles(10).Row2.view()), "old 10");
}

// A file the loader must refuse. make writes it into the test's folder and returns its path, and
// message is the exact notice, with PATH marking where the path goes.
struct RejectedFile {
    const char* name;
    std::function<std::string(const TempFolder&)> make; // writes the file, returns its path ("": skip)
    std::string message;                                // with "PATH" for the path
};

// Lets GoogleTest print a failing parameter by its case name rather than as raw bytes.
[[maybe_unused]] static void PrintTo(const RejectedFile& c, std::ostream* os) {
    *os << c.name;
}

class LoadDatabaseRejects : public ::testing::TestWithParam<RejectedFile> {};

TEST_P(LoadDatabaseRejects, TellsTheUserAndChangesNothing) {
    TempFolder folder;
    const std::string path = GetParam().make(folder);
    // An empty path means the file could not be made here, since a device node needs rights the
    // test may lack.
    if (path.empty()) {
        GTEST_SKIP() << kNoDeviceNode;
    }
    auto db = TenPuzzleDatabase("old.pdb");
    // A full copy taken before the load, compared field by field afterwards to show that a refused
    // file changes nothing.
    const auto before = db;

    ScriptedDialogs dialogs;
    EXPECT_FALSE(loadInto(db, path, dialogs));

    std::string expected = GetParam().message;
    // Replaces the four characters of PATH with the real path. Every message in the case list
    // holds PATH, so find never returns npos here.
    expected.replace(expected.find("PATH"), 4, path);
    ASSERT_EQ(dialogs.calls().size(), 1u);
    EXPECT_EQ(dialogs.lastCall().text, expected);
    EXPECT_EQ(dialogs.lastCall().style, MsgBoxStyle::Critical);
    EXPECT_EQ(dialogs.lastCall().title, "Notice");
    EXPECT_EQ(db.Header, before.Header);
    EXPECT_EQ(db.Puzzles, before.Puzzles);
    EXPECT_EQ(db.DatabasePath, before.DatabasePath);
}

namespace {

// Builds a case writer from a fixture of three default puzzles. change edits the fixture before
// encoding, and patch, when given, edits the encoded bytes, so a case can carry a byte the fixture
// itself would never write.
std::function<std::string(const TempFolder&)>
Written(std::function<void(PdbFixture&)> change, std::function<void(std::vector<std::uint8_t>&)> patch = {}) {
    return [=](const TempFolder& folder) {
        PdbFixture fixture;
        fixture.puzzles.resize(3);
        change(fixture);
        auto bytes = fixture.bytes();
        if (patch) {
            patch(bytes);
        }
        const std::string path = folder.file("file.pdb");
        WriteBytes(path, bytes);
        return path;
    };
}

// Writes text as the whole file, for content too short or too unlike a database to come from the
// fixture.
std::function<std::string(const TempFolder&)> WrittenAsIs(const std::string& text) {
    return [=](const TempFolder& folder) {
        const std::string path = folder.file("file.pdb");
        WriteBytes(path, std::vector<std::uint8_t>(text.begin(), text.end()));
        return path;
    };
}

// A change that leaves the fixture as it is, for cases that only patch bytes.
const auto kUnchanged = [](PdbFixture&) {};
const std::string kNotOurs = "\"PATH\" does not appear to be a Quorbix Puzzle Database.";
const std::string kTooNew = "\"PATH\" is too new a puzzle database for this version of the puzzle editor.  "
                            "Check the Velmora web site for an updated version of the Quorbix Puzzle Editor.";

} // namespace

// The generator in the last argument turns each case name into the test's name, so names must be
// unique and use only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    , LoadDatabaseRejects,
    ::testing::Values(
        RejectedFile{"Version1", Written([](PdbFixture& f) { f.version = 1; }), kNotOurs},
        RejectedFile{"TypeInOtherCase", Written([](PdbFixture& f) { f.type = "QXPD"; }), kNotOurs},
        RejectedFile{"OneRecord", Written(kUnchanged, [](auto& b) { b[77] = 1; }), kNotOurs},
        RejectedFile{"NewerMajor", Written([](PdbFixture& f) { f.infoMajor = 2; }), kTooNew},
        RejectedFile{"NewerMinor", Written([](PdbFixture& f) { f.infoMinor = 1; }), kTooNew},
        RejectedFile{"Missing", [](const TempFolder& t) { return t.file("absent.pdb"); },
                     "\"PATH\" could not be read: No such file or directory."},
        RejectedFile{"Folder", [](const TempFolder& t) { return t.path().string(); },
                     "\"PATH\" could not be read: Is a directory."},
        // Neither may hold the reader up: a FIFO without a writer, a device that never ends.
        RejectedFile{"Fifo",
                     [](const TempFolder& t) {
                         // ASSERT needs a function that returns void, so a failed mkfifo is
                         // recorded with EXPECT and the path is still returned.
                         EXPECT_TRUE(MakeFifo(t.file("fifo.pdb")));
                         return t.file("fifo.pdb");
                     },
                     "\"PATH\" could not be read: it is not a regular file."},
        RejectedFile{
            "DeviceNode",
            [](const TempFolder& t) { return MakeDeviceNode(t.file("null.pdb")) ? t.file("null.pdb") : ""; },
            "\"PATH\" could not be read: it is not a regular file."},
        RejectedFile{"CutShort", Written(kUnchanged, [](auto& b) { b.resize(b.size() - 10); }),
                     "\"PATH\" is damaged or cut short: puzzle 3 at byte 270 ends at byte 345, "
                     "but the file ends at byte 335."},
        // Too short for a header: tested as a header whose missing bytes are zeros.
        RejectedFile{"Empty", WrittenAsIs(""), kNotOurs},
        RejectedFile{"TextFileOf19Bytes", WrittenAsIs("This is not a pdb.\n"), kNotOurs},
        RejectedFile{"TooManyPuzzles", Written(kUnchanged, [](auto& b) { b[76] = 0x7F; }),
                     "\"PATH\" holds 32515 puzzles, more than the 255 that the puzzle editor can hold."}),
    [](const auto& info) { return std::string(info.param.name); });

// One load-then-save case: the puzzles the file holds, and the warning body expected between the
// fixed head and tail, or empty when the save must show nothing.
struct ReportCase {
    const char* name;
    std::vector<FixturePuzzle> puzzles;
    std::string report; // empty: no report
};

[[maybe_unused]] static void PrintTo(const ReportCase& c, std::ostream* os) {
    *os << c.name;
}

class ProblemReportTexts : public ::testing::TestWithParam<ReportCase> {};

TEST_P(ProblemReportTexts, CountsBlankPuzzlesAndMissingCategories) {
    TempFolder folder;
    PdbFixture fixture;
    fixture.puzzles = GetParam().puzzles;
    const std::string path = folder.file("db.pdb");
    WriteBytes(path, fixture.bytes());
    PuzzleDatabase db;
    ScriptedDialogs dialogs;
    // Loading must pass silently, so that any dialog seen afterwards comes from the save.
    ASSERT_TRUE(loadInto(db, path, dialogs));

    // The report does not stop the save: the outcome is Saved whether or not a warning follows.
    EXPECT_EQ(SaveDatabase(dialogs, db), SaveOutcome::Saved);
    if (GetParam().report.empty()) {
        EXPECT_TRUE(dialogs.calls().empty());
        return;
    }
    // Lines end in CR LF, and the head quotes the file's path.
    const std::string head =
        "WARNING!  The following problems were found with the puzzle database \"" + path + "\":\r\n\r\n";
    const std::string tail =
        "\r\nThese problems need to be fixed before the puzzle database is used with Quorbix.";
    ASSERT_EQ(dialogs.calls().size(), 1u);
    EXPECT_EQ(dialogs.lastCall().text, head + GetParam().report + tail);
    EXPECT_EQ(dialogs.lastCall().style, MsgBoxStyle::Exclamation);
    EXPECT_EQ(dialogs.lastCall().title, "Warning");
}

namespace {
const FixturePuzzle kBlank{};
const FixturePuzzle kBlankWithCategory{.category = "Things"};
const FixturePuzzle kComplete{"*    HELLO   *", "", "", "*            *", "Greeting"};
const FixturePuzzle kNoCategory{"*    HELLO   *", "", "", "*            *", ""};
const FixturePuzzle kSpacesCategory{"*    HELLO   *", "", "", "*            *", "    "};
// Rows carry an x after their 14 characters. That 15th character must not make the puzzle count as
// filled, so only blankness is reported; the category Cat is present.
const FixturePuzzle kBlankButMarker15{"*            *x", "              x", "", "*            *", "Cat"};
} // namespace

// FreshDatabase and FreshExceptionNeedsOnePuzzle differ in one way: a lone blank puzzle draws no
// report, but a blank one beside a complete one is reported as both blank and missing a category.
INSTANTIATE_TEST_SUITE_P(
    , ProblemReportTexts,
    ::testing::Values(ReportCase{"FreshDatabase", {kBlank}, ""},
                      ReportCase{"Complete", {kComplete, kComplete}, ""},
                      ReportCase{"OneBlankWithCategory", {kBlankWithCategory}, "1 puzzle is blank.\r\n"},
                      ReportCase{"OneMissingCategory", {kNoCategory}, "1 puzzle is missing a category.\r\n"},
                      ReportCase{"TwoBlankNoCategory",
                                 {kBlank, kBlank},
                                 "2 puzzles are blank.\r\n2 puzzles are missing categories.\r\n"},
                      ReportCase{"FreshExceptionNeedsOnePuzzle",
                                 {kBlank, kComplete},
                                 "1 puzzle is blank.\r\n1 puzzle is missing a category.\r\n"},
                      ReportCase{
                          "SpacesAreNoCategory", {kSpacesCategory}, "1 puzzle is missing a category.\r\n"},
                      ReportCase{"Character15DoesNotMatter", {kBlankButMarker15}, "1 puzzle is blank.\r\n"}),
    [](const auto& info) { return std::string(info.param.name); });

// A blank path and an all-space path both count as no open database. Nothing is written, and no
// report appears even though puzzle 1's category would draw one.
TEST(SaveDatabase, DoesNothingWhileNoDatabaseIsOpen) {
    TempFolder folder;
    for (const std::string path : {"", "   "}) {
        auto db = newDatabase(path);
        db.Puzzles(1).Category = "Would be reported";
        ScriptedDialogs dialogs;
        EXPECT_EQ(SaveDatabase(dialogs, db), SaveOutcome::NothingOpen);
        EXPECT_TRUE(dialogs.calls().empty());
    }
    // The folder stays empty, so no file was made under any name.
    EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
}

TEST(SaveDatabase, TwiceInARowWritesTheSameBytesAndReport) {
    TempFolder folder;
    const std::string path = folder.file("twice.pdb");
    auto db = TenPuzzleDatabase(path);
    // Puzzle 4 loses its category so that each save shows the same report.
    db.Puzzles(4).Category = "";
    const auto before = db;

    ScriptedDialogs dialogs;
    ASSERT_EQ(SaveDatabase(dialogs, db), SaveOutcome::Saved);
    const auto first = ReadBytes(path);
    ASSERT_EQ(SaveDatabase(dialogs, db), SaveOutcome::Saved);
    EXPECT_EQ(ReadBytes(path), first);
    ASSERT_EQ(dialogs.calls().size(), 2u);
    EXPECT_EQ(dialogs.calls()[0].text, dialogs.calls()[1].text);
    // The size follows the header's record count: 13 + 83 × 11 = 926 bytes here, and 179 = 13 + 83
    // × 2 for the newDatabase saves checked below.
    EXPECT_EQ(first.size(), 13u + 83u * 11u);
    // Saving must not change the database in memory.
    EXPECT_EQ(db.Header, before.Header);
    EXPECT_EQ(db.Puzzles, before.Puzzles);

    // Reading the file back must give puzzles equal to those saved.
    PuzzleDatabase reread;
    ASSERT_TRUE(loadInto(reread, path, dialogs));
    for (std::int16_t i = 1; i <= 10; ++i) {
        EXPECT_EQ(reread.Puzzles(i), db.Puzzles(i)) << "puzzle " << i;
    }
}

TEST(SaveDatabase, NameAtTheFolderLimitCanBeSaved) {
    TempFolder folder;
    const std::string path = folder.file(std::string(251, 'n') + ".pdb"); // 255 characters
    ScriptedDialogs dialogs;
    ASSERT_EQ(SaveDatabase(dialogs, newDatabase(path)), SaveOutcome::Saved);
    // The same 179 bytes that every save of newDatabase writes in these tests.
    EXPECT_EQ(ReadBytes(path).size(), 179u);
}

TEST(SaveDatabase, FollowsASymbolicLinkAndKeepsPermissions) {
    TempFolder folder;
    const std::string real = folder.file("real.pdb");
    const std::string link = folder.file("link.pdb");
    // Three bytes with mode 0640 on the target, so that both the new size and the kept mode can be
    // seen through the link.
    WriteBytes(real, {1, 2, 3});
    ::chmod(real.c_str(), 0640);
    // The link's target is relative to the link's own folder.
    std::filesystem::create_symlink("real.pdb", link);

    ScriptedDialogs dialogs;
    ASSERT_EQ(SaveDatabase(dialogs, newDatabase(link)), SaveOutcome::Saved);
    // The name stays a link: the save writes to its target instead of replacing the link with a
    // regular file.
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(ReadBytes(real).size(), 179u);
    struct stat info {};
    ASSERT_EQ(::stat(real.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0640u);
    // Two entries, the file and the link.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 2); // no temporary left
}

namespace {

struct stat StatOf(const std::string& path) {
    struct stat info {};
    // EXPECT rather than ASSERT, so a failed stat is recorded and the caller goes on with a zeroed
    // result.
    EXPECT_EQ(::stat(path.c_str(), &info), 0) << path;
    return info;
}

} // namespace

// One save that must fail. target makes the name to save to, reason and left are the two parts of
// the expected notice, and takeOver, when set, replaces file system calls to cause the failure.
struct FailedSave {
    const char* name;
    std::function<std::string(const TempFolder&)> target; // "": the case cannot be set up here
    const char* reason;
    const char* left; // what the user is told of the file
    std::function<void(HookedFileSystemCalls&)> takeOver = {};
};

[[maybe_unused]] static void PrintTo(const FailedSave& c, std::ostream* os) {
    *os << c.name;
}

class SaveDatabaseFails : public ::testing::TestWithParam<FailedSave> {};

TEST_P(SaveDatabaseFails, LeavesWhatWasThereAndSaysSo) {
    TempFolder folder;
    const std::string path = GetParam().target(folder);
    if (path.empty()) {
        GTEST_SKIP() << kNoDeviceNode;
    }
    // What is under the name: its kind, and the bytes of a file or of the file inside a folder.
    const auto snapshot = [&] {
        std::error_code ignored;
        // symlink_status does not follow links, and only a folder or a regular file is read, so a
        // FIFO or device node is recorded by its kind alone and never read.
        const auto type = std::filesystem::symlink_status(path, ignored).type();
        return std::pair(type, type == std::filesystem::file_type::directory ? ReadBytes(path + "/inside")
                               : type == std::filesystem::file_type::regular ? ReadBytes(path)
                                                                             : std::vector<std::uint8_t>{});
    };
    // Compared with a second snapshot after the save: the kind and the bytes must both be
    // unchanged.
    const auto before = snapshot();
    auto db = newDatabase(path);
    HookedFileSystemCalls calls;
    // The hooks are filled in before the seam below is made, and the seam holds them for the rest
    // of the test.
    if (GetParam().takeOver) {
        GetParam().takeOver(calls);
    }

    ScriptedDialogs dialogs;
    const ScopedFileSystemCalls seam(calls);
    EXPECT_EQ(SaveDatabase(dialogs, db), SaveOutcome::Failed);
    ASSERT_EQ(dialogs.calls().size(), 1u);
    EXPECT_EQ(dialogs.lastCall().text, "The puzzle database could not be saved to \"" + path +
                                           "\": " + GetParam().reason + ".\r\n\r\n" + GetParam().left +
                                           "  The puzzles are still open in the editor.");
    EXPECT_EQ(dialogs.lastCall().style, MsgBoxStyle::Critical);
    EXPECT_EQ(dialogs.lastCall().title, "Notice");
    EXPECT_EQ(snapshot(), before);
    // No temporary file is left beside it.
    EXPECT_EQ(EntriesIn(folder.path()),
              std::filesystem::exists(std::filesystem::file_status(before.first)) ? 1u : 0u);
}

namespace {

// The two endings of the notice: nothing was written, or a write in place was undone.
const char* const kNoFile = "No file was written.";
const char* const kRestored =
    "Its folder takes no new files, so the file was being written over in place; its "
    "previous contents have been written back, so it is as it was before.";

// 500 bytes of 7, longer than any save of newDatabase, so a write in place that is not cut to size
// would leave old bytes at its end.
std::string PreviousFile(const TempFolder& t) {
    const std::string path = t.file("previous.pdb");
    WriteBytes(path, std::vector<std::uint8_t>(500, 7));
    return path;
}

// The rename over the file is refused, as in a sticky folder; the file is then written in place, and
// that write stops after 50 bytes with an error. Whatever follows goes to the system.
void RenameRefusedThenWriteBreaks(HookedFileSystemCalls& calls) {
    // The counter is shared through a shared_ptr so that copies of both lambdas see one value. It
    // is -1 until the rename is refused and then counts writes in place.
    auto inPlaceWrites = std::make_shared<int>(-1);
    calls.onRename = [inPlaceWrites](const char*, const char*) {
        *inPlaceWrites = 0;
        return Refused(EACCES);
    };
    // calls is captured by reference to reach the real write; the test's HookedFileSystemCalls
    // outlives the save. Trace: before the rename every write goes to the system; the rename sets
    // 0; the next write makes 1 and writes 50 bytes; the next makes 2 and fails with EIO; later
    // writes see 2 > 1 and reach the system, so writing the old contents back can succeed.
    calls.onWriteAt = [inPlaceWrites, &calls](int fd, const void* data, std::size_t size,
                                              off_t offset) -> ssize_t {
        if (*inPlaceWrites < 0 || *inPlaceWrites > 1) {
            return calls.systemWriteAt(fd, data, size, offset);
        }
        return ++*inPlaceWrites == 1 ? calls.systemWriteAt(fd, data, std::min<std::size_t>(size, 50), offset)
                                     : Refused(EIO);
    };
}

} // namespace

INSTANTIATE_TEST_SUITE_P(
    , SaveDatabaseFails,
    ::testing::Values(
        FailedSave{"TargetIsAFolder",
                   [](const TempFolder& t) {
                       // A file inside the folder lets the snapshot show that the folder's
                       // contents were left alone.
                       std::filesystem::create_directory(t.file("folder.pdb"));
                       WriteBytes(t.file("folder.pdb") + "/inside", {9});
                       return t.file("folder.pdb");
                   },
                   "Is a directory", kNoFile},
        FailedSave{"FolderMissing", [](const TempFolder& t) { return t.file("no-such-folder/db.pdb"); },
                   "No such file or directory", kNoFile},
        FailedSave{"NameTooLong", [](const TempFolder& t) { return t.file(std::string(300, 'n') + ".pdb"); },
                   "File name too long", kNoFile},
        FailedSave{"Fifo",
                   [](const TempFolder& t) {
                       EXPECT_TRUE(MakeFifo(t.file("fifo.pdb")));
                       return t.file("fifo.pdb");
                   },
                   "it is not a regular file", kNoFile},
        FailedSave{
            "DeviceNode",
            [](const TempFolder& t) { return MakeDeviceNode(t.file("null.pdb")) ? t.file("null.pdb") : ""; },
            "it is not a regular file", kNoFile},
        FailedSave{"FolderRefusesAndTheDiskIsFull", [](const TempFolder& t) { return PreviousFile(t); },
                   "No space left on device", "The previous file was left unchanged.",
                   [](HookedFileSystemCalls& calls) {
                       // New files are refused and every write fails with ENOSPC, and the old file
                       // must still be left unchanged.
                       calls.onCreateExclusive = [](const char*, mode_t) { return Refused(EACCES); };
                       calls.onWriteAt = [](int, const void*, std::size_t, off_t) {
                           return static_cast<ssize_t>(Refused(ENOSPC));
                       };
                   }},
        FailedSave{"InPlaceWriteBreaksAndIsUndone", [](const TempFolder& t) { return PreviousFile(t); },
                   "Input/output error", kRestored, RenameRefusedThenWriteBreaks}),
    [](const auto& info) { return std::string(info.param.name); });

// A write that fails part-way: the file size limit makes write() fail with EFBIG after some bytes.
TEST(SaveDatabase, WriteFailingPartWayLeavesTheOldFileByteIdentical) {
    TempFolder folder;
    const std::string path = folder.file("precious.pdb");
    ScriptedDialogs dialogs;
    // A first save of newDatabase makes the file that the failing save must leave alone.
    ASSERT_EQ(SaveDatabase(dialogs, newDatabase(path)), SaveOutcome::Saved);
    const auto before = ReadBytes(path);

    auto big = TenPuzzleDatabase(path);
    // 255 puzzles in 256 records: by the size rule above, 13 + 83 × 256 = 21261 bytes, well past
    // the 4096-byte limit set below.
    big.Header.numRecords = 256;
    for (std::int16_t i = 11; i <= 255; ++i) {
        big.Puzzles(i) = big.Puzzles(1);
    }

    rlimit old{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
    // With SIGXFSZ ignored, a write past the limit fails with EFBIG instead of ending the process.
    auto* oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limited = old;
    // Only the soft limit is lowered, so it can be raised back to the old value.
    limited.rlim_cur = 4096;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limited), 0);
    const SaveOutcome outcome = SaveDatabase(dialogs, big);
    ::setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_EQ(outcome, SaveOutcome::Failed);
    EXPECT_EQ(dialogs.lastCall().text,
              "The puzzle database could not be saved to \"" + path +
                  "\": File too large.\r\n\r\nThe previous file was left unchanged.  "
                  "The puzzles are still open in the editor.");
    EXPECT_EQ(ReadBytes(path), before);
    // One entry, the old file, with no temporary left.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1); // no temporary left
}

// A folder that takes no new file (no write permission, a read-only mount) or refuses the rename over
// the file (a sticky folder, a file mounted on its own), while the file itself may be written.
TEST(SaveDatabase, WritesInPlaceWhenOnlyTheFileMayBeWritten) {
    // Each refusal blocks one way of replacing the file, either the exclusive creation of a new
    // file or the rename over the old one. Both must end in a silent write in place.
    const std::vector<std::pair<const char*, std::function<void(HookedFileSystemCalls&)>>> refusals = {
        {"no new file",
         [](HookedFileSystemCalls& c) {
             c.onCreateExclusive = [](const char*, mode_t) { return Refused(EROFS); };
         }},
        {"no rename",
         [](HookedFileSystemCalls& c) {
             c.onRename = [](const char*, const char*) { return Refused(EBUSY); };
         }},
    };
    for (const auto& [name, refuse] : refusals) {
        SCOPED_TRACE(name);
        TempFolder folder;
        const std::string path = PreviousFile(folder);
        ::chmod(path.c_str(), 0604);
        const auto before = StatOf(path);
        HookedFileSystemCalls calls;
        refuse(calls);
        const auto db = newDatabase(path);

        ScriptedDialogs dialogs;
        const ScopedFileSystemCalls seam(calls);
        EXPECT_EQ(SaveDatabase(dialogs, db), SaveOutcome::Saved);
        EXPECT_TRUE(dialogs.calls().empty());
        EXPECT_EQ(ReadBytes(path), encodeDatabase(db.Header, db.Puzzles)); // shorter than before: cut to size
        const auto after = StatOf(path);
        EXPECT_EQ(after.st_ino, before.st_ino); // the same file, written over
        EXPECT_EQ(after.st_mode, before.st_mode);
        // No temporary is left beside the file.
        EXPECT_EQ(EntriesIn(folder.path()), 1u);
    }
}

// The in-place write breaks and so does every write after it: the user learns that the file is damaged.
TEST(SaveDatabase, InPlaceWriteThatCannotBeUndoneIsReportedAsDamage) {
    TempFolder folder;
    const std::string path = PreviousFile(folder);
    HookedFileSystemCalls calls;
    // Like RenameRefusedThenWriteBreaks, but without the return to the system after the second
    // write. Every in-place write after the first fails, so writing the old contents back fails
    // too.
    auto inPlaceWrites = std::make_shared<int>(-1);
    calls.onRename = [inPlaceWrites](const char*, const char*) {
        *inPlaceWrites = 0;
        return Refused(EACCES);
    };
    calls.onWriteAt = [inPlaceWrites, &calls](int fd, const void* data, std::size_t size,
                                              off_t offset) -> ssize_t {
        if (*inPlaceWrites < 0) {
            return calls.systemWriteAt(fd, data, size, offset);
        }
        return ++*inPlaceWrites == 1 ? calls.systemWriteAt(fd, data, std::min<std::size_t>(size, 50), offset)
                                     : Refused(EIO);
    };

    ScriptedDialogs dialogs;
    const ScopedFileSystemCalls seam(calls);
    EXPECT_EQ(SaveDatabase(dialogs, newDatabase(path)), SaveOutcome::Failed);
    EXPECT_EQ(
        dialogs.lastCall().text,
        "The puzzle database could not be saved to \"" + path +
            "\": Input/output error.\r\n\r\nIts folder takes no new files, so the file was being written "
            "over in place, and its previous contents could not be written back (Input/output error): "
            "the file is now damaged.  The puzzles are still open in the editor.");
    // The file no longer holds the 500 bytes of 7, which matches the report of damage.
    EXPECT_NE(ReadBytes(path), std::vector<std::uint8_t>(500, 7));
}

namespace {

// Runs `work` in a child process as the user nobody (group nogroup, and `groups` besides) when the test
// runs as root, or as the test's own user otherwise; its exit status, or a reason why it cannot run.
std::variant<int, std::string> RunAsUnprivileged(const std::function<int()>& work,
                                                 const std::vector<gid_t>& groups = {}) {
    // When not running as root, work runs in this process as the test's own user.
    if (::geteuid() != 0) {
        return work();
    }
    const passwd* nobody = ::getpwnam("nobody");
    const group* nogroup = ::getgrnam("nogroup");
    if (nobody == nullptr || nogroup == nullptr) {
        return std::string("this system has no user nobody or group nogroup to drop to");
    }
    const uid_t uid = nobody->pw_uid;
    const gid_t gid = nogroup->gr_gid;
    // work runs in a forked child, so dropping to nobody leaves the test process as root.
    const pid_t child = ::fork();
    if (child == 0) {
        // setgroups and setgid come before setuid, because once the user ID is no longer root the
        // process may not change its groups. _exit skips the exit handlers and stream flushes
        // copied from the parent.
        if (::setgroups(groups.size(), groups.data()) != 0 || ::setgid(gid) != 0 || ::setuid(uid) != 0) {
            ::_exit(99);
        }
        ::_exit(work());
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // A child that did not exit normally, such as one killed by a signal, is reported as 98, and a
    // failed drop as 99.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 98;
}

} // namespace

// The real cases, as a user: a file that anyone may write, in a folder without write permission, or
// in a sticky folder where only the file's owner may rename over it. Same file, new bytes, no leftovers.
TEST(SaveDatabase, FolderThatRefusesIsSavedInPlace) {
    const struct {
        const char* name;
        mode_t folderMode;
        bool needsAnotherOwner; // the file must belong to someone else than the user who saves
    } scenes[] = {{"no write permission", 0555, false}, {"sticky", 01777, true}};
    for (const auto& scene : scenes) {
        SCOPED_TRACE(scene.name);
        // A sticky folder refuses the rename only for a file owned by another user, so without
        // root this scene is passed over with a printed note.
        if (scene.needsAnotherOwner && ::geteuid() != 0) {
            std::cout
                << "The sticky folder case needs root, to save as another user than the file's owner.\n";
            continue;
        }
        TempFolder folder;
        ::chmod(folder.path().c_str(), 0755);
        const std::filesystem::path refusing = folder.path() / "refusing";
        std::filesystem::create_directory(refusing);
        const std::string inside = (refusing / "db.pdb").string();
        WriteBytes(inside, std::vector<std::uint8_t>(500, 7));
        ::chmod(inside.c_str(), 0666);
        ::chmod(refusing.c_str(), scene.folderMode);
        const auto before = StatOf(inside);
        // The expected bytes are encoded before the run, from a database made the same way as the
        // one saved.
        const auto expected = encodeDatabase(newDatabase(inside).Header, newDatabase(inside).Puzzles);

        const auto run = RunAsUnprivileged([&] {
            ScriptedDialogs dialogs;
            return SaveDatabase(dialogs, newDatabase(inside)) == SaveOutcome::Saved ? 0 : 1;
        });
        ::chmod(refusing.c_str(), 0755);
        if (const auto* reason = std::get_if<std::string>(&run)) {
            GTEST_SKIP() << *reason;
        }
        EXPECT_EQ(std::get<int>(run), 0);
        EXPECT_EQ(ReadBytes(inside), expected);
        // The same inode: the file was written over, not replaced.
        EXPECT_EQ(StatOf(inside).st_ino, before.st_ino);
        EXPECT_EQ(EntriesIn(refusing), 1u);
    }
}

// A file bound onto a name of its own (as a container gets it) cannot be renamed over: EBUSY.
TEST(SaveDatabase, FileMountedOnItsOwnIsSavedInPlace) {
    TempFolder folder;
    const std::string real = PreviousFile(folder);
    const std::string mounted = folder.file("mounted.pdb");
    WriteBytes(mounted, {});
    // The bind mount makes mounted.pdb show the previous file, and renaming over the mount point
    // fails with EBUSY.
    if (::mount(real.c_str(), mounted.c_str(), nullptr, MS_BIND, nullptr) != 0) {
        GTEST_SKIP() << "binding one file onto another needs the right to mount, which this test lacks ("
                     << std::strerror(errno) << ")";
    }
    // Detaches the mount when the test ends, even after a failed expectation.
    struct Unmount {
        std::string path;
        ~Unmount() { ::umount2(path.c_str(), MNT_DETACH); }
    } unmount{mounted};

    ScriptedDialogs dialogs;
    const auto db = newDatabase(mounted);
    EXPECT_EQ(SaveDatabase(dialogs, db), SaveOutcome::Saved);
    EXPECT_TRUE(dialogs.calls().empty());
    EXPECT_EQ(ReadBytes(real), encodeDatabase(db.Header, db.Puzzles)); // through the mount, into the file
    // Two names in the folder, the file and the mount point, with no temporary left.
    EXPECT_EQ(EntriesIn(folder.path()), 2u);
}

// Only root may give a file to another user, so only root can set the scene.
TEST(SaveDatabase, ReplacementKeepsOwnerGroupAndMode) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "only root can give the test's file to another owner and group, so keeping them "
                        "cannot be seen as another user";
    }
    const passwd* nobody = ::getpwnam("nobody");
    const group* nogroup = ::getgrnam("nogroup");
    const group* users = ::getgrnam("users");
    if (nobody == nullptr || nogroup == nullptr || users == nullptr) {
        GTEST_SKIP() << "this system has no user nobody or groups nogroup and users to hand the file to";
    }
    const uid_t nobodyId = nobody->pw_uid;
    const gid_t nogroupId = nogroup->gr_gid;
    const gid_t usersId = users->gr_gid;

    // As root, any owner and group are kept.
    TempFolder folder;
    const std::string path = PreviousFile(folder);
    // Owner nobody and group nogroup are neither of them root's, so root's save keeps them only on
    // purpose.
    ASSERT_EQ(::chown(path.c_str(), nobodyId, nogroupId), 0);
    ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
    const auto before = StatOf(path);
    ScriptedDialogs dialogs;
    ASSERT_EQ(SaveDatabase(dialogs, newDatabase(path)), SaveOutcome::Saved);
    auto after = StatOf(path);
    EXPECT_NE(after.st_ino, before.st_ino); // replaced by a new file, not written in place
    EXPECT_EQ(after.st_uid, nobodyId);
    EXPECT_EQ(after.st_gid, nogroupId);
    EXPECT_EQ(after.st_mode & 07777, 0640u);

    // As a user, a group of the user's other than the one new files get.
    ::chmod(folder.path().c_str(), 0755);
    const std::filesystem::path own = folder.path() / "own";
    std::filesystem::create_directory(own);
    // nobody owns the folder own and so may create the replacement file in it.
    ASSERT_EQ(::chown(own.c_str(), nobodyId, nogroupId), 0);
    const std::string shared = (own / "shared.pdb").string();
    WriteBytes(shared, {1, 2, 3});
    // The file's group, users, differs from nogroup, which new files of nobody get. The save must
    // set users, which nobody may do only because the child is given that group.
    ASSERT_EQ(::chown(shared.c_str(), nobodyId, usersId), 0);
    ASSERT_EQ(::chmod(shared.c_str(), 0664), 0);
    const auto run = RunAsUnprivileged(
        [&] {
            ScriptedDialogs userDialogs;
            return SaveDatabase(userDialogs, newDatabase(shared)) == SaveOutcome::Saved ? 0 : 1;
        },
        {usersId});
    // nobody and nogroup were found above, so the run cannot report a missing user here.
    ASSERT_TRUE(std::holds_alternative<int>(run));
    EXPECT_EQ(std::get<int>(run), 0);
    after = StatOf(shared);
    EXPECT_EQ(ReadBytes(shared).size(), 179u);
    EXPECT_EQ(after.st_uid, nobodyId);
    EXPECT_EQ(after.st_gid, usersId);
    EXPECT_EQ(after.st_mode & 07777, 0664u);
}

// New's database where the name was free when asked but is taken by the time the file is published.
TEST(SaveDatabase, NewFileNeverReplacesOneThatAppearedMeanwhile) {
    // true: the no-replace rename itself finds the name taken. false: the hook answers EINVAL, as
    // a file system without that call would, and the trace names the link path.
    for (const bool fileSystemHasNoReplace : {true, false}) {
        SCOPED_TRACE(fileSystemHasNoReplace ? "renameat2" : "link");
        TempFolder folder;
        const std::string path = folder.file("new.pdb");
        HookedFileSystemCalls calls;
        // Writes another program's file just before the new file is published under path.
        calls.onRenameNoReplace = [&](const char* from, const char* to) {
            WriteBytes(path, {4, 5, 6}); // another program's file
            return fileSystemHasNoReplace ? calls.systemRenameNoReplace(from, to) : Refused(EINVAL);
        };
        ScriptedDialogs dialogs;
        const ScopedFileSystemCalls seam(calls);
        // CreateNew must never replace a file: the outcome is Failed, and the notice says the file
        // already there was left unchanged.
        EXPECT_EQ(SaveDatabase(dialogs, newDatabase(path), SaveMode::CreateNew), SaveOutcome::Failed);
        EXPECT_EQ(dialogs.lastCall().text,
                  "The puzzle database could not be saved to \"" + path +
                      "\": it already exists.\r\n\r\nThe file already there was left "
                      "unchanged.  The puzzles are still open in the editor.");
        EXPECT_EQ(ReadBytes(path), (std::vector<std::uint8_t>{4, 5, 6}));
        // Only the other program's file remains; the save's temporary is gone.
        EXPECT_EQ(EntriesIn(folder.path()), 1u);
    }
}

// Writers racing for one new name: exactly one of each pair publishes, whole; the other is told.
TEST(createNewFile, OfTwoRacingWritersExactlyOneWins) {
    TempFolder folder;
    // Twenty rounds give the two writers many chances to interleave.
    for (int round = 0; round < 20; ++round) {
        const std::string path = folder.file("race" + std::to_string(round) + ".pdb");
        // The two contents differ in size and byte, 4000 bytes of 1 against 3000 of 2, so a mix or
        // a partial file would match neither.
        const std::vector<std::uint8_t> first(4000, 1);
        const std::vector<std::uint8_t> second(3000, 2);
        std::optional<WriteFailure> results[2];
        std::thread other([&] { results[1] = createNewFile(path, second); });
        results[0] = createNewFile(path, first);
        other.join();

        // Only the losing writer gets a WriteFailure, so exactly one of the two results holds a
        // value.
        ASSERT_NE(results[0].has_value(), results[1].has_value()) << "round " << round;
        const auto& lost = results[0] ? *results[0] : *results[1];
        EXPECT_EQ(lost.left, FileLeft::Existing);
        EXPECT_EQ(lost.reason, "it already exists");
        // The file holds the winner's bytes whole: if writer 0 lost, it holds writer 1's 3000
        // bytes of 2.
        EXPECT_EQ(ReadBytes(path), results[0] ? second : first);
    }
    // One file per round and no temporaries.
    EXPECT_EQ(EntriesIn(folder.path()), 20u);
}
