/*
 * Tests the personal word list kept as a text file of one word to a line. personalWordListPath
 * finds the file from the environment, and loadPersonalWords reads it, or refuses it with a
 * message and a missing flag. addPersonalWord and removePersonalWord change the file, converting
 * board-encoded words to lower-case UTF-8. Failing writes are simulated through the hooked
 * file-system calls.
 */
#include "spelling/PersonalWordList.h"

#include "spelling/SpellChecker.h"

#include "FileSystemDoubles.h"
#include "SpellingSupport.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

namespace quorbix::spelling {
namespace {

using quorbix::testing::EnglishChecker;
using quorbix::testing::MakeFifo;
using quorbix::testing::Refused;
using quorbix::testing::TempFolder;

// Builds an Environment lookup from a fixed map: a name in the map yields its value, which may be
// empty, and any other name yields nullopt.
Environment EnvironmentOf(std::map<std::string, std::string> variables) {
    return [variables](const char* name) -> std::optional<std::string> {
        const auto found = variables.find(name);
        return found == variables.end() ? std::nullopt : std::optional<std::string>(found->second);
    };
}

TEST(PersonalWordList, LivesInTheEditorsDataFolder) {
    struct Case {
        std::map<std::string, std::string> environment;
        std::filesystem::path expected;
    };
    // An empty XDG_DATA_HOME counts as unset and falls back to HOME/.local/share. With neither
    // variable set, the path starts at the root.
    const Case cases[] = {
        {{{"XDG_DATA_HOME", "/data"}, {"HOME", "/home/ann"}}, "/data/Quorbix Puzzle Editor/words.txt"},
        {{{"XDG_DATA_HOME", ""}, {"HOME", "/home/ann"}},
         "/home/ann/.local/share/Quorbix Puzzle Editor/words.txt"},
        {{{"HOME", "/home/ann"}}, "/home/ann/.local/share/Quorbix Puzzle Editor/words.txt"},
        {{}, "/.local/share/Quorbix Puzzle Editor/words.txt"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(personalWordListPath(EnvironmentOf(c.environment)), c.expected) << c.expected;
    }
}

// The words of a list that was read; none when it was refused.
std::vector<std::string> WordsOf(const std::filesystem::path& file) {
    // A refused list becomes an empty vector here, so tests that care why use loadPersonalWords
    // directly.
    auto loaded = loadPersonalWords(file);
    auto* words = std::get_if<std::vector<std::string>>(&loaded);
    return words != nullptr ? std::move(*words) : std::vector<std::string>{};
}

TEST(PersonalWordList, AddedWordsAreReadBackAndAccepted) {
    TempFolder folder;
    const auto file = folder.path() / "new folder" / "words.txt";
    EXPECT_TRUE(WordsOf(file).empty()); // no file yet

    std::string error;
    // The parent "new folder" does not exist yet, so adding the first word must create it.
    ASSERT_TRUE(addPersonalWord(file, "QUORBIX", error)) << error;
    ASSERT_TRUE(addPersonalWord(file, "CAF\xC9", error)) << error;
    std::ifstream in(file, std::ios::binary);
    // The byte 0xC9 from the board encoding is stored as the two UTF-8 bytes, and both words are
    // lower-cased.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "quorbix\ncaf\xC3\xA9\n"); // UTF-8

    SpellChecker checker = EnglishChecker();
    ASSERT_FALSE(checker.accepts("QUORBIX"));
    checker.acceptWords(WordsOf(file));
    EXPECT_TRUE(checker.accepts("QUORBIX"));
    // The accepted word matches in the board's single-byte form and in any case.
    EXPECT_TRUE(checker.accepts("caf\xE9"));
}

TEST(PersonalWordList, ReadsAWordListWrittenByHand) {
    TempFolder folder;
    const auto file = folder.path() / "words.txt";
    // Windows line ends, blank lines, spaces around a word, a character no board holds, no last line end.
    std::ofstream(file, std::ios::binary) << "Zyx\r\n\n  qwip \n\xE2\x82\xAC\xE2\x98\x83\nlast";
    // CR before the newline is dropped, blank lines are skipped, and surrounding spaces are
    // trimmed. The line of characters no board holds is left out, the unterminated last line still
    // counts, and the case is kept as written.
    EXPECT_EQ(WordsOf(file), (std::vector<std::string>{"Zyx", "qwip", "last"}));

    std::string error;
    ASSERT_TRUE(addPersonalWord(file, "NEXT", error)) << error;
    // The word is appended on a line of its own even though the file did not end with a line end.
    EXPECT_EQ(WordsOf(file), (std::vector<std::string>{"Zyx", "qwip", "last", "next"}));
}

// Only a regular file of at most 4 MiB is read. A FIFO or a device is refused at once, without
// waiting for a writer or reading without end, and the refusal names the file and why.
TEST(PersonalWordList, ReadsOnlyARegularFileOfAFewMegabytes) {
    TempFolder folder;
    const std::string fifo = folder.file("fifo.txt");
    ASSERT_TRUE(MakeFifo(fifo));
    const std::string large = folder.file("large.txt");
    std::ofstream(large) << "word\n";
    // resize_file pads with zero bytes, so the file still starts with "word". One byte over the 4
    // MiB cap makes 4194305 bytes, while exactly 4194304 is read.
    std::filesystem::resize_file(large, kLargestWordList + 1);
    const std::string atTheCap = folder.file("at-the-cap.txt");
    std::ofstream(atTheCap) << "word\n";
    std::filesystem::resize_file(atTheCap, kLargestWordList);
    const struct {
        std::string file;
        bool missing;
        std::string reason; // empty: read
    } cases[] = {
        {folder.file("none.txt"), true, "No such file or directory"},
        {folder.path().string(), false, "Is a directory"},
        {fifo, false, "it is not a regular file"},
        {"/dev/zero", false, "it is not a regular file"},
        {large, false,
         "it is 4194305 bytes long, more than the 4 MiB a word list may hold: it is read whole each time "
         "spelling starts, and one's own words, one a line, come nowhere near that"},
        {atTheCap, false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const auto loaded = loadPersonalWords(c.file);
        if (c.reason.empty()) {
            ASSERT_TRUE(std::holds_alternative<std::vector<std::string>>(loaded));
            EXPECT_EQ(std::get<std::vector<std::string>>(loaded).front(), "word");
            continue;
        }
        ASSERT_TRUE(std::holds_alternative<WordListRefused>(loaded));
        // Only the file that does not exist is reported as missing; the other refusals are files
        // that exist but are unsuitable.
        EXPECT_EQ(std::get<WordListRefused>(loaded).missing, c.missing);
        EXPECT_EQ(std::get<WordListRefused>(loaded).message,
                  "The word list \"" + c.file + "\" was not read: " + c.reason + ".");
        EXPECT_TRUE(WordsOf(c.file).empty());
    }
}

TEST(PersonalWordList, AWordIsTakenOutWhateverItsCaseAndTheRestStaysAsWritten) {
    TempFolder folder;
    const auto file = folder.path() / "words.txt";
    std::string error;
    // Removing from a list that does not exist succeeds and does not create the file.
    EXPECT_TRUE(removePersonalWord(file, "QUIK", error)) << "no file: nothing to take out";
    EXPECT_FALSE(std::filesystem::exists(file));

    std::ofstream(file, std::ios::binary) << "Zyx\r\n\n  quik \nQUIK\ncaf\xC3\xA9\nlast";
    // Both the padded "quik" line and the "QUIK" line go, whatever their case. The remaining lines
    // keep their own spacing and line ends.
    ASSERT_TRUE(removePersonalWord(file, "Quik", error)) << error;
    const auto read = [&file] {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    EXPECT_EQ(read(), "Zyx\r\n\ncaf\xC3\xA9\nlast");
    // The board-encoded word matches its UTF-8 line in the file.
    ASSERT_TRUE(removePersonalWord(file, "CAF\xC9", error)) << error; // Windows-1252 bytes
    ASSERT_TRUE(removePersonalWord(file, "last", error)) << error;
    EXPECT_EQ(read(), "Zyx\r\n\n");
    EXPECT_EQ(WordsOf(file), std::vector<std::string>{"Zyx"});

    // A word list that cannot be replaced stays as it was, and says why.
    quorbix::testing::HookedFileSystemCalls full;
    // Every write fails with ENOSPC, so removal cannot replace the file. The error must name the
    // file and the system's reason, and the file must be unchanged.
    full.onWriteAt = [](int, const void*, std::size_t, off_t) { return static_cast<ssize_t>(Refused(ENOSPC)); };
    const ScopedFileSystemCalls seam(full);
    EXPECT_FALSE(removePersonalWord(file, "zyx", error));
    EXPECT_NE(error.find("No space left on device"), std::string::npos) << error;
    EXPECT_NE(error.find(file.string()), std::string::npos) << error;
    EXPECT_EQ(read(), "Zyx\r\n\n");
}

TEST(PersonalWordList, SaysWhyAWordCannotBeAdded) {
    TempFolder folder;
    const auto blocker = folder.path() / "a file";
    std::ofstream(blocker) << "not a folder";
    std::string error;
    // A regular file stands where the folder should be, so the word list cannot be created; the
    // error names that file.
    EXPECT_FALSE(addPersonalWord(blocker / "words.txt", "WORD", error));
    EXPECT_NE(error.find(blocker.string()), std::string::npos) << error;

    // A FIFO or a device is refused, not waited on or written to.
    const std::string fifo = folder.file("fifo.txt");
    ASSERT_TRUE(MakeFifo(fifo));
    // /dev/null is a device, so it too is refused even though writing to it would succeed.
    for (const std::string& special : {fifo, std::string("/dev/null")}) {
        EXPECT_FALSE(addPersonalWord(special, "WORD", error));
        EXPECT_EQ(error, "The word list \"" + special + "\" cannot be written: it is not a regular file");
    }
}

} // namespace
} // namespace quorbix::spelling
