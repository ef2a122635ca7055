#include "spelling/PersonalWordList.h"

#include "spelling/SpellChecker.h"

#include "SpellingSupport.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>

namespace quorbix::spelling {
namespace {

using quorbix::testing::EnglishChecker;
using quorbix::testing::TempFolder;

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

TEST(PersonalWordList, AddedWordsAreReadBackAndAccepted) {
    TempFolder folder;
    const auto file = folder.path() / "new folder" / "words.txt";
    EXPECT_TRUE(readPersonalWords(file).empty()); // no file yet

    std::string error;
    ASSERT_TRUE(addPersonalWord(file, "QUORBIX", error)) << error;
    ASSERT_TRUE(addPersonalWord(file, "CAF\xC9", error)) << error;
    std::ifstream in(file, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "quorbix\ncaf\xC3\xA9\n"); // UTF-8

    SpellChecker checker = EnglishChecker();
    ASSERT_FALSE(checker.accepts("QUORBIX"));
    checker.acceptWords(readPersonalWords(file));
    EXPECT_TRUE(checker.accepts("QUORBIX"));
    EXPECT_TRUE(checker.accepts("caf\xE9"));
}

TEST(PersonalWordList, ReadsAWordListWrittenByHand) {
    TempFolder folder;
    const auto file = folder.path() / "words.txt";
    // Windows line ends, blank lines, spaces around a word, a character no board holds, no last line end.
    std::ofstream(file, std::ios::binary) << "Zyx\r\n\n  qwip \n\xE2\x82\xAC\xE2\x98\x83\nlast";
    EXPECT_EQ(readPersonalWords(file), (std::vector<std::string>{"Zyx", "qwip", "last"}));

    std::string error;
    ASSERT_TRUE(addPersonalWord(file, "NEXT", error)) << error;
    EXPECT_EQ(readPersonalWords(file), (std::vector<std::string>{"Zyx", "qwip", "last", "next"}));
}

TEST(PersonalWordList, AWordIsTakenOutWhateverItsCaseAndTheRestStaysAsWritten) {
    TempFolder folder;
    const auto file = folder.path() / "words.txt";
    std::string error;
    EXPECT_TRUE(removePersonalWord(file, "QUIK", error)) << "no file: nothing to take out";
    EXPECT_FALSE(std::filesystem::exists(file));

    std::ofstream(file, std::ios::binary) << "Zyx\r\n\n  quik \nQUIK\ncaf\xC3\xA9\nlast";
    ASSERT_TRUE(removePersonalWord(file, "Quik", error)) << error;
    const auto read = [&file] {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    EXPECT_EQ(read(), "Zyx\r\n\ncaf\xC3\xA9\nlast");
    ASSERT_TRUE(removePersonalWord(file, "CAF\xC9", error)) << error; // Windows-1252 bytes
    ASSERT_TRUE(removePersonalWord(file, "last", error)) << error;
    EXPECT_EQ(read(), "Zyx\r\n\n");
    EXPECT_EQ(readPersonalWords(file), std::vector<std::string>{"Zyx"});

    // A word list that cannot be replaced stays as it was, and says why.
    std::filesystem::create_directory(folder.path() / "words.txt.new");
    EXPECT_FALSE(removePersonalWord(file, "zyx", error));
    EXPECT_NE(error.find(file.string()), std::string::npos) << error;
    EXPECT_EQ(read(), "Zyx\r\n\n");
}

TEST(PersonalWordList, SaysWhyAWordCannotBeAdded) {
    TempFolder folder;
    const auto blocker = folder.path() / "a file";
    std::ofstream(blocker) << "not a folder";
    std::string error;
    EXPECT_FALSE(addPersonalWord(blocker / "words.txt", "WORD", error));
    EXPECT_NE(error.find(blocker.string()), std::string::npos) << error;
}

} // namespace
} // namespace quorbix::spelling
