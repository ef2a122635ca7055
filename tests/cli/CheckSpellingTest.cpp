// check --spelling: the misspelled words of each puzzle with their suggestions, and the exit statuses.

#include "CliRun.h"
#include "FileSystemDoubles.h"
#include "PdbFixture.h"
#include "spelling/PersonalWordList.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

using quorbix::testing::FixturePuzzle;
using quorbix::testing::MakeFifo;
using quorbix::testing::PdbFixture;
using quorbix::testing::RunBinary;
using quorbix::testing::RunInProcess;
using quorbix::testing::TempFolder;
using quorbix::testing::WriteBytes;

namespace {

// Two puzzles spelled right and one with QUIK and ZORP.
std::string WriteDatabase(const TempFolder& folder, bool misspelled) {
    // The first two puzzles hold an apostrophe word, a place name in lower case and plain words,
    // and the spelled-right case expects them all to pass with exit 0.
    PdbFixture fixture;
    fixture.puzzles = {
        {"*            *", "  it's paris  ", "  o'clock     ", "*            *", "Places"},
        {"*the lazy dog*", "              ", "              ", "*            *", "Animals"},
    };
    // Only the misspelled database gets this third puzzle, so the reports count 2 puzzles for one
    // file and 3 for the other.
    if (misspelled) {
        fixture.puzzles.push_back(
            {"*the quik    *", "brown fox zorp", "              ", "*            *", "Animals"});
    }
    // Each variant gets its own file name, so both can be written into the same folder by one
    // test.
    const std::string path = folder.file(misspelled ? "misspelled.pdb" : "spelled.pdb");
    WriteBytes(path, fixture.bytes());
    return path;
}

// Sets an environment variable for its lifetime and, on destruction, puts back the value it had or
// removes it if it had none. Only the name pointer is kept, not a copy, so the name must outlive
// the object; every caller here passes a string literal.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const std::string& value) : m_name(name) {
        // A null result means the variable was unset, which leaves m_old empty so that the
        // destructor unsets it rather than restoring a value.
        if (const char* old = std::getenv(name)) {
            m_old = old;
        }
        ::setenv(name, value.c_str(), 1);
    }
    ~ScopedVariable() {
        if (m_old) {
            ::setenv(m_name, m_old->c_str(), 1);
        } else {
            ::unsetenv(m_name);
        }
    }

private:
    const char* m_name;
    std::optional<std::string> m_old;
};

// Each case checks the exit status, the lines it expects on standard output, and that standard
// error stays empty even when problems are found.
TEST(checkSpelling, NamesEachMisspelledWordWithSuggestionsAndExitsByWhatItFound) {
    TempFolder folder;
    const std::string spelled = WriteDatabase(folder, false);
    const std::string misspelled = WriteDatabase(folder, true);
    const std::string words = folder.file("words.txt");
    // The list holds "zorp" in lower case while the report names "ZORP" in capitals, and the final
    // check shows the list still removes it.
    std::ofstream(words) << "zorp\n";
    const std::string empty = folder.file("no-words.txt");
    // The temporary stream creates an empty file and closes it at once, giving a word list that
    // exists but adds no words.
    std::ofstream{empty};
    // The user's own word list must not hide a word from these checks.
    const ScopedVariable dataHome("XDG_DATA_HOME", folder.file("data"));

    struct Case {
        const char* name;
        std::vector<std::string> args;
        int status;
        // Each entry is matched with find, so it may be a fragment of a line, such as the start of
        // a suggestion list.
        std::vector<std::string> linesFound; // each must be in the output
    };
    const Case cases[] = {
        {"spelled right", {"check", "--spelling", spelled}, 0, {spelled + ": OK, 2 puzzles"}},
        {"misspelled",
         {"check", "--spelling", "--dictionary", "en_US", "--words", empty, misspelled},
         1,
         {misspelled + ": 3 puzzles, problems found", "Puzzle 3: QUIK is misspelled (suggestions: ", "QUICK",
          "Puzzle 3: ZORP is misspelled ("}},
        {"a word list",
         {"check", "--spelling", "--words", words, misspelled},
         1,
         {"Puzzle 3: QUIK is misspelled"}},
        {"without --spelling, as before", {"check", misspelled}, 0, {misspelled + ": OK, 3 puzzles"}},
    };
    for (const Case& c : cases) {
        const auto result = RunInProcess(c.args);
        // On failure both streams are printed with the case name, so the cause shows without a
        // rerun.
        EXPECT_EQ(result.status, c.status) << c.name << "\n" << result.out << result.err;
        for (const std::string& line : c.linesFound) {
            EXPECT_NE(result.out.find(line), std::string::npos) << c.name << ": " << line << "\n"
                                                                << result.out;
        }
        EXPECT_EQ(result.err, "") << c.name;
    }
    // The word list took ZORP away and left QUIK.
    EXPECT_EQ(RunInProcess({"check", "--spelling", "--words", words, misspelled}).out.find("ZORP"),
              std::string::npos);
}

// An unknown dictionary name and a path whose .aff file is absent must both end with exit 2 and an
// empty report, instead of printing an OK for text that was never checked.
TEST(checkSpelling, RefusesToLookCleanWithoutADictionary) {
    TempFolder folder;
    const std::string misspelled = WriteDatabase(folder, true);
    // A path inside an empty folder guarantees that en_US.aff cannot be found there.
    TempFolder emptyFolder;
    const struct {
        std::string dictionary;
        std::string reason;
    } cases[] = {
        {"xx_XX", "There is no xx_XX dictionary; the installed ones are "},
        {(emptyFolder.path() / "en_US").string(),
         "The dictionary en_US (" + (emptyFolder.path() / "en_US.aff").string()},
    };
    for (const auto& c : cases) {
        const auto result = RunInProcess({"check", "--spelling", "--dictionary", c.dictionary, misspelled});
        EXPECT_EQ(result.status, 2) << c.dictionary;
        EXPECT_EQ(result.out, "") << c.dictionary;
        // rfind with start position 0 only matches at the beginning, so this checks that standard
        // error starts with the prefix and the reason.
        EXPECT_EQ(result.err.rfind("quorbix-pdb: " + c.reason, 0), 0u) << result.err;
    }
}

// A word list that cannot be read leaves spelling unchecked (exit 2), as no dictionary does: a FIFO or
// a device is refused at once, and a list named by --words must exist. The editor's own list is
// missing until its first word, which is no error.
TEST(checkSpelling, AWordListThatCannotBeReadIsAnError) {
    TempFolder folder;
    const std::string misspelled = WriteDatabase(folder, true);
    const std::string fifo = folder.file("fifo.txt");
    ASSERT_TRUE(MakeFifo(fifo));
    // The variable must be set before personalWordListPath is called on the next line, so that the
    // editor's list path falls inside the temporary folder, where nothing exists yet.
    const ScopedVariable dataHome("XDG_DATA_HOME", folder.file("data"));
    const std::string editorsList = quorbix::spelling::personalWordListPath().string();
    const struct {
        std::vector<std::string> words; // --words and its file, if given
        std::string reason;
    } cases[] = {
        {{"--words", folder.file("none.txt")},
         "The word list \"" + folder.file("none.txt") + "\" was not read: No such file or directory."},
        {{"--words", fifo}, "The word list \"" + fifo + "\" was not read: it is not a regular file."},
        {{"--words", "/dev/zero"}, "The word list \"/dev/zero\" was not read: it is not a regular file."},
    };
    for (const auto& c : cases) {
        std::vector<std::string> args{"check", "--spelling"};
        args.insert(args.end(), c.words.begin(), c.words.end());
        args.push_back(misspelled);
        const auto result = RunBinary(args);
        EXPECT_EQ(result.status, 2) << c.reason;
        EXPECT_EQ(result.out, "");
        // Standard error must hold exactly the one message line and nothing else.
        EXPECT_EQ(result.err, "quorbix-pdb: " + c.reason + "\n");
    }
    // The editor's list, missing: checked without it.
    EXPECT_EQ(RunBinary({"check", "--spelling", misspelled}).status, 1);
    // The editor's list, a FIFO: refused like a named one.
    std::filesystem::create_directories(std::filesystem::path(editorsList).parent_path());
    // The data folder does not exist yet, so its directories are created on the line before, and
    // the FIFO is then made at the editor's list path.
    ASSERT_TRUE(MakeFifo(editorsList));
    const auto result = RunBinary({"check", "--spelling", misspelled});
    EXPECT_EQ(result.status, 2);
    EXPECT_EQ(result.err,
              "quorbix-pdb: The word list \"" + editorsList + "\" was not read: it is not a regular file.\n");
}

TEST(checkSpelling, TheToolFindsTheEditorsPersonalWordList) {
    TempFolder folder;
    const std::string misspelled = WriteDatabase(folder, true);
    const ScopedVariable dataHome("XDG_DATA_HOME", folder.file("data"));
    // This is where the tool is expected to look once XDG_DATA_HOME points into the temporary
    // folder.
    const std::string expectedList = folder.file("data") + "/Quorbix Puzzle Editor/words.txt";
    ASSERT_EQ(quorbix::spelling::personalWordListPath().string(), expectedList);
    std::string error;
    // The words go in through the same call the editor would use. QUIK is given in capitals and
    // zorp in lower case, and both must stop counting as misspellings.
    ASSERT_TRUE(quorbix::spelling::addPersonalWord(expectedList, "QUIK", error)) << error;
    ASSERT_TRUE(quorbix::spelling::addPersonalWord(expectedList, "zorp", error)) << error;

    const auto result = RunBinary({"check", "--spelling", misspelled});
    // With both words in the editor's list, the third puzzle has nothing left to report, so the
    // file passes with exit 0.
    EXPECT_EQ(result.status, 0) << result.out << result.err;
    EXPECT_EQ(result.out, misspelled + ": OK, 3 puzzles\n");
}

} // namespace
