/*
 * Exercises loading and saving puzzle database files end to end, using real files in a temporary
 * folder and scripted dialogs that record every message the user would see. Files are built either
 * from a fixture's fields or from raw bytes. They are loaded into a database that already holds
 * ten puzzles, so a refused file can be checked against a copy taken before the load. Saving is
 * checked for its problem report, byte-for-byte repeatability, symbolic links, permissions, and
 * failures that must leave any earlier file as it was. Each test makes its own folder, so no files
 * pass between tests.
 */
#include "database/DatabaseFiles.h"
#include "database/DatabaseRules.h"
#include "database/PdbCodec.h"
#include "PdbFixture.h"
#include "ScriptedDialogs.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <sys/resource.h>
#include <sys/stat.h>

using namespace quorbix;
using quorbix::testing::DialogCall;
using quorbix::testing::FixturePuzzle;
using quorbix::testing::PdbFixture;
using quorbix::testing::ReadBytes;
using quorbix::testing::ScriptedDialogs;
using quorbix::testing::TempFolder;
using quorbix::testing::WriteBytes;

namespace {

// An open database of ten puzzles, each row naming its puzzle.
PuzzleDatabase TenPuzzleDatabase(const std::string& path) {
    // Each slot from 1 to 10 gets a distinct second row, so a test can see which slots a load or
    // save replaced and which it kept.
    PuzzleDatabase db;
    ResetHeader(db.Header);
    db.Header.name = "Ten";
    // The record count runs one above the puzzle count, as elsewhere in these tests: 10 puzzles
    // give 11, and three loaded puzzles give 4.
    db.Header.numRecords = 11;
    for (std::int16_t i = 1; i <= 10; ++i) {
        BlankPuzzle(db.Puzzles, i);
        db.Puzzles(i).Row2 = "old " + std::to_string(i);
        db.Puzzles(i).Category = "Old";
    }
    // This is the path SaveDatabase writes to. Callers pass a real file path when they save, or a
    // placeholder name when only a load is tested.
    db.DatabasePath = path;
    return db;
}

} // namespace

// Loads a three-puzzle file into a ten-puzzle database. The header, the path and slots 1 to 3 take
// the file's values, while slots 4 to 10 are not cleared.
TEST(LoadDatabase, ReplacesOnlyThePuzzlesOfTheFile) {
    TempFolder folder;
    PdbFixture fixture;
    fixture.title = "Three";
    fixture.puzzles = {{"*new 1       *", "", "", "", ""},
                       {"*new 2       *", "", "", "", ""},
                       {"*new 3       *", "", "", "", ""}};
    const std::string path = folder.file("three.pdb");
    WriteBytes(path, fixture.bytes());

    auto db = TenPuzzleDatabase("old.pdb");
    ScriptedDialogs dialogs;
    ASSERT_TRUE(LoadDatabase(db, path, dialogs));
    // A file that loads without trouble brings up no dialog at all.
    EXPECT_TRUE(dialogs.calls().empty());
    EXPECT_EQ(db.Header.numRecords, 4);
    EXPECT_EQ(TrimSpaces(db.Header.name.view()), "Three");
    EXPECT_EQ(db.DatabasePath, path);
    // Fixture rows of 14 characters come back padded with one space to 15, and an empty category
    // comes back as 15 spaces.
    EXPECT_EQ(db.Puzzles(3).Row1.view(), "*new 3       * ");
    EXPECT_EQ(db.Puzzles(3).Category.view(), std::string(15, ' '));
    EXPECT_EQ(TrimSpaces(db.Puzzles(4).Row2.view()),
              "old 4"); // slots above the last puzzle keep what they held
    EXPECT_EQ(TrimSpaces(db.Puzzles(10).Row2.view()), "old 10");
}

// One refused file: a label for the test name, a maker that writes a file in the folder (or just
// picks a path), and the message the user should see.
struct RejectedFile {
    const char* name;
    std::function<std::string(const TempFolder&)> make; // writes the file, returns its path
    std::string message;                                // with "PATH" for the path
};

// Lets gtest print a case by its label instead of dumping the structure's bytes.
[[maybe_unused]] static void PrintTo(const RejectedFile& c, std::ostream* os) {
    *os << c.name;
}

class LoadDatabaseRejects : public ::testing::TestWithParam<RejectedFile> {};

// Every refusal must show exactly one dialog and leave the database equal to the copy taken before
// the load, so a failed load never half-replaces the open puzzles.
TEST_P(LoadDatabaseRejects, TellsTheUserAndChangesNothing) {
    TempFolder folder;
    const std::string path = GetParam().make(folder);
    auto db = TenPuzzleDatabase("old.pdb");
    const auto before = db;

    ScriptedDialogs dialogs;
    EXPECT_FALSE(LoadDatabase(db, path, dialogs));

    std::string expected = GetParam().message;
    // Each message holds PATH once, and it is swapped for the real path, which the dialog quotes.
    expected.replace(expected.find("PATH"), 4, path);
    ASSERT_EQ(dialogs.calls().size(), 1u);
    EXPECT_EQ(dialogs.lastCall().text, expected);
    // The same style and title are expected for every kind of refusal.
    EXPECT_EQ(dialogs.lastCall().style, 16);
    EXPECT_EQ(dialogs.lastCall().title, "Notice");
    EXPECT_EQ(db.Header, before.Header);
    EXPECT_EQ(db.Puzzles, before.Puzzles);
    EXPECT_EQ(db.DatabasePath, before.DatabasePath);
}

namespace {

// Starts from a fixture of three default puzzles, applies change to its fields, then applies patch
// to the encoded bytes, so a case can break either the fields or the raw layout. The lambda
// captures both functions by value, so it can still run after Written returns.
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

// Writes the text as raw bytes with no fixture, for files that are not databases at all; an empty
// text gives an empty file.
std::function<std::string(const TempFolder&)> WrittenAsIs(const std::string& text) {
    return [=](const TempFolder& folder) {
        const std::string path = folder.file("file.pdb");
        WriteBytes(path, std::vector<std::uint8_t>(text.begin(), text.end()));
        return path;
    };
}

const auto kUnchanged = [](PdbFixture&) {};
const std::string kNotOurs = "\"PATH\" does not appear to be a Quorbix Puzzle Database.";
const std::string kTooNew = "\"PATH\" is too new a puzzle database for this version of the puzzle editor.  "
                            "Check the Velmora web site for an updated version of the Quorbix Puzzle Editor.";

} // namespace

// OneRecord and TooManyPuzzles patch raw bytes, the version and type cases change fixture fields,
// and Missing and Folder point at a path that is not a readable file. In CutShort the full
// three-puzzle file would end at byte 345; removing its last 10 bytes makes it end at 335, and the
// message names both ends and where puzzle 3 starts. TooManyPuzzles expects a count of 32515 to be
// reported against the limit of 255.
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
        RejectedFile{"CutShort", Written(kUnchanged, [](auto& b) { b.resize(b.size() - 10); }),
                     "\"PATH\" is damaged or cut short: puzzle 3 at byte 270 ends at byte 345, "
                     "but the file ends at byte 335."},
        // Too short for a header: tested as a header whose missing bytes are zeros.
        RejectedFile{"Empty", WrittenAsIs(""), kNotOurs},
        RejectedFile{"TextFileOf19Bytes", WrittenAsIs("This is not a pdb.\n"), kNotOurs},
        RejectedFile{"TooManyPuzzles", Written(kUnchanged, [](auto& b) { b[76] = 0x7F; }),
                     "\"PATH\" holds 32515 puzzles, more than the 255 that the puzzle editor can hold."}),
    [](const auto& info) { return std::string(info.param.name); });

// A set of puzzles that is written to a file, loaded and saved again. The report field is the
// middle of the warning, between a fixed head and tail; an empty report means saving shows no
// dialog.
struct ReportCase {
    const char* name;
    std::vector<FixturePuzzle> puzzles;
    std::string report; // empty: no report
};

[[maybe_unused]] static void PrintTo(const ReportCase& c, std::ostream* os) {
    *os << c.name;
}

class ProblemReportTexts : public ::testing::TestWithParam<ReportCase> {};

// The report comes from SaveDatabase, not from the load: the load must succeed first, and then the
// save must also succeed while it warns.
TEST_P(ProblemReportTexts, CountsBlankPuzzlesAndMissingCategories) {
    TempFolder folder;
    PdbFixture fixture;
    fixture.puzzles = GetParam().puzzles;
    const std::string path = folder.file("db.pdb");
    WriteBytes(path, fixture.bytes());
    PuzzleDatabase db;
    ScriptedDialogs dialogs;
    ASSERT_TRUE(LoadDatabase(db, path, dialogs));

    EXPECT_EQ(SaveDatabase(db, dialogs), SaveOutcome::Saved);
    // With nothing to report the save must stay silent, so any dialog at all fails the case.
    if (GetParam().report.empty()) {
        EXPECT_TRUE(dialogs.calls().empty());
        return;
    }
    // Lines end in CRLF, and the head quotes the path exactly as it was given to the load.
    const std::string head =
        "WARNING!  The following problems were found with the puzzle database \"" + path + "\":\r\n\r\n";
    const std::string tail =
        "\r\nThese problems need to be fixed before the puzzle database is used with Quorbix.";
    ASSERT_EQ(dialogs.calls().size(), 1u);
    EXPECT_EQ(dialogs.lastCall().text, head + GetParam().report + tail);
    EXPECT_EQ(dialogs.lastCall().style, 48);
    EXPECT_EQ(dialogs.lastCall().title, "Warning");
}

namespace {
// kBlank leaves every field empty. kBlankButMarker15 has only the frame in its first 14 characters
// but an x at character 15 of its first two rows, which the blank check ignores.
const FixturePuzzle kBlank{};
const FixturePuzzle kBlankWithCategory{.category = "Things"};
const FixturePuzzle kComplete{"*    HELLO   *", "", "", "*            *", "Greeting"};
const FixturePuzzle kNoCategory{"*    HELLO   *", "", "", "*            *", ""};
const FixturePuzzle kSpacesCategory{"*    HELLO   *", "", "", "*            *", "    "};
const FixturePuzzle kBlankButMarker15{"*            *x", "              x", "", "*            *", "Cat"};
} // namespace

// FreshDatabase and TwoBlankNoCategory show an exception: one blank puzzle with no category is not
// reported, yet two of them give both lines, each counted as 2. FreshExceptionNeedsOnePuzzle shows
// that a blank puzzle beside a complete one is still reported. Counts pick the singular or plural
// wording, and a category of only spaces counts as missing.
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

// A path that is empty or only spaces counts as no open database. The save returns NothingOpen
// with no dialog, even though puzzle 1 would otherwise be reported.
TEST(SaveDatabase, DoesNothingWhileNoDatabaseIsOpen) {
    TempFolder folder;
    for (const std::string path : {"", "   "}) {
        auto db = newDatabase(path);
        db.Puzzles(1).Category = "Would be reported";
        ScriptedDialogs dialogs;
        EXPECT_EQ(SaveDatabase(db, dialogs), SaveOutcome::NothingOpen);
        EXPECT_TRUE(dialogs.calls().empty());
    }
    // No file may appear in the temporary folder for either path.
    EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
}

// Puzzle 4 loses its category, so every save warns. Two saves in a row must write the same bytes
// and the same warning, and neither may alter the database in memory.
TEST(SaveDatabase, TwiceInARowWritesTheSameBytesAndReport) {
    TempFolder folder;
    const std::string path = folder.file("twice.pdb");
    auto db = TenPuzzleDatabase(path);
    db.Puzzles(4).Category = "";
    const auto before = db;

    ScriptedDialogs dialogs;
    ASSERT_EQ(SaveDatabase(db, dialogs), SaveOutcome::Saved);
    const auto first = ReadBytes(path);
    ASSERT_EQ(SaveDatabase(db, dialogs), SaveOutcome::Saved);
    EXPECT_EQ(ReadBytes(path), first);
    ASSERT_EQ(dialogs.calls().size(), 2u);
    EXPECT_EQ(dialogs.calls()[0].text, dialogs.calls()[1].text);
    // The file holds 13 bytes plus 83 per record: 11 records for 10 puzzles give 13 + 913 = 926
    // bytes.
    EXPECT_EQ(first.size(), 13u + 83u * 11u);
    EXPECT_EQ(db.Header, before.Header);
    EXPECT_EQ(db.Puzzles, before.Puzzles);

    // Reading the file back into a fresh database must give each of the ten puzzles exactly as it
    // was saved.
    PuzzleDatabase reread;
    ASSERT_TRUE(LoadDatabase(reread, path, dialogs));
    for (std::int16_t i = 1; i <= 10; ++i) {
        EXPECT_EQ(reread.Puzzles(i), db.Puzzles(i)) << "puzzle " << i;
    }
}

TEST(SaveDatabase, NameAtTheFolderLimitCanBeSaved) {
    TempFolder folder;
    // 251 n's plus .pdb make a final name of 255 characters, which must still save; NameTooLong
    // below uses 304.
    const std::string path = folder.file(std::string(251, 'n') + ".pdb"); // 255 characters
    ScriptedDialogs dialogs;
    ASSERT_EQ(SaveDatabase(newDatabase(path), dialogs), SaveOutcome::Saved);
    // A new database has one puzzle and two records: 13 + 83 * 2 = 179 bytes.
    EXPECT_EQ(ReadBytes(path).size(), 179u);
}

// A save through a symbolic link must write the file the link leads to, keep the link as a link,
// and keep that file's mode 0640.
TEST(SaveDatabase, FollowsASymbolicLinkAndKeepsPermissions) {
    TempFolder folder;
    const std::string real = folder.file("real.pdb");
    const std::string link = folder.file("link.pdb");
    WriteBytes(real, {1, 2, 3});
    ::chmod(real.c_str(), 0640);
    // The link target is relative, so it resolves to real.pdb in the same folder.
    std::filesystem::create_symlink("real.pdb", link);

    ScriptedDialogs dialogs;
    ASSERT_EQ(SaveDatabase(newDatabase(link), dialogs), SaveOutcome::Saved);
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(ReadBytes(real).size(), 179u);
    struct stat info {};
    ASSERT_EQ(::stat(real.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0640u);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 2); // no temporary left
}

// One failing save. target prepares the folder and returns the path, reason is the system error
// text that the message quotes, and hadFile picks the sentence saying what was left behind.
struct FailedSave {
    const char* name;
    std::function<std::string(const TempFolder&)> target;
    const char* reason;
    bool hadFile;
};

[[maybe_unused]] static void PrintTo(const FailedSave& c, std::ostream* os) {
    *os << c.name;
}

class SaveDatabaseFails : public ::testing::TestWithParam<FailedSave> {};

// Whatever the failure, the message names the path and the reason, the puzzles stay open, and
// whatever stood at the path is the same afterwards.
TEST_P(SaveDatabaseFails, LeavesWhatWasThereAndSaysSo) {
    TempFolder folder;
    const std::string path = GetParam().target(folder);
    // The error_code overload keeps is_directory from throwing on a path that cannot be examined,
    // such as a name that is too long or one under a missing folder.
    std::error_code ignored;
    const bool wasDirectory = std::filesystem::is_directory(path, ignored);
    // For a folder target, the file inside it is compared, since the folder itself has no bytes to
    // read.
    const auto snapshot = [&] { return ReadBytes(wasDirectory ? path + "/inside" : path); };
    const auto before = snapshot();
    auto db = newDatabase(path);

    ScriptedDialogs dialogs;
    EXPECT_EQ(SaveDatabase(db, dialogs), SaveOutcome::Failed);
    ASSERT_EQ(dialogs.calls().size(), 1u);
    EXPECT_EQ(dialogs.lastCall().text,
              "The puzzle database could not be saved to \"" + path + "\": " + GetParam().reason +
                  ".\r\n\r\n" +
                  (GetParam().hadFile ? "The previous file was left unchanged." : "No file was written.") +
                  "  The puzzles are still open in the editor.");
    EXPECT_EQ(dialogs.lastCall().style, 16);
    EXPECT_EQ(dialogs.lastCall().title, "Notice");
    // A save must neither remove the folder at the path nor leave a file where there was none.
    EXPECT_EQ(std::filesystem::is_directory(path, ignored), wasDirectory);
    EXPECT_EQ(snapshot(), before);
}

INSTANTIATE_TEST_SUITE_P(
    , SaveDatabaseFails,
    ::testing::Values(FailedSave{"TargetIsAFolder",
                                 [](const TempFolder& t) {
                                     // A file inside the folder gives the snapshot bytes to
                                     // compare and keeps the folder from being empty.
                                     std::filesystem::create_directory(t.file("folder.pdb"));
                                     WriteBytes(t.file("folder.pdb") + "/inside", {9});
                                     return t.file("folder.pdb");
                                 },
                                 "Is a directory", false},
                      FailedSave{"FolderMissing",
                                 [](const TempFolder& t) { return t.file("no-such-folder/db.pdb"); },
                                 "No such file or directory", false},
                      FailedSave{"NameTooLong",
                                 [](const TempFolder& t) { return t.file(std::string(300, 'n') + ".pdb"); },
                                 "File name too long", false}),
    [](const auto& info) { return std::string(info.param.name); });

// A write that fails part-way: the file size limit makes write() fail with EFBIG after some bytes.
TEST(SaveDatabase, WriteFailingPartWayLeavesTheOldFileByteIdentical) {
    // First a small database is saved normally, giving a 179-byte file whose bytes are the
    // reference.
    TempFolder folder;
    const std::string path = folder.file("precious.pdb");
    ScriptedDialogs dialogs;
    ASSERT_EQ(SaveDatabase(newDatabase(path), dialogs), SaveOutcome::Saved);
    const auto before = ReadBytes(path);

    // With 256 records for 255 puzzles the file needs 13 + 83 * 256 = 21261 bytes, far above the
    // 4096-byte limit set below, so the write must fail part-way.
    auto big = TenPuzzleDatabase(path);
    big.Header.numRecords = 256;
    for (std::int16_t i = 11; i <= 255; ++i) {
        // Copies puzzle 1 into slots 11 to 255, so every counted slot holds a puzzle.
        big.Puzzles(i) = big.Puzzles(1);
    }

    rlimit old{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
    // Ignoring SIGXFSZ keeps the process alive when the file size limit is passed, so the write
    // returns an error instead of the signal ending the test.
    auto* oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limited = old;
    limited.rlim_cur = 4096;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limited), 0);
    // The limit and the handler are put back right after the save and before any expectation, so a
    // failing check cannot leave them in force for later tests.
    const SaveOutcome outcome = SaveDatabase(big, dialogs);
    ::setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_EQ(outcome, SaveOutcome::Failed);
    EXPECT_EQ(dialogs.lastCall().text,
              "The puzzle database could not be saved to \"" + path +
                  "\": File too large.\r\n\r\nThe previous file was left unchanged.  "
                  "The puzzles are still open in the editor.");
    // The old 179 bytes must survive the failed write unchanged.
    EXPECT_EQ(ReadBytes(path), before);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1); // no temporary left
}
