/*
 * Checks the spelling checker against the system's American English dictionary and against tiny
 * dictionaries written into temporary folders. It covers which words pass in which case, that
 * suggestions hold only what the board can show, that added words pass in any case, and that a
 * missing or unreadable dictionary turns spelling off or yields a message rather than failing.
 */
#include "spelling/SpellChecker.h"

#include "SpellingSupport.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

namespace quorbix::spelling {
namespace {

using quorbix::testing::EnglishChecker;
using quorbix::testing::TempFolder;

TEST(SpellChecker, TakesAWordInLowerCaseOrCapitalisedWhateverItsCase) {
    const SpellChecker checker = EnglishChecker();
    ASSERT_TRUE(checker.hasDictionary());
    EXPECT_EQ(checker.language(), "en_US");
    struct Case {
        const char* word;
        bool accepted;
    };
    // BrOwN passes although it is neither lower case nor capitalised, so the input's own case does
    // not decide. A misspelling fails however it is written, and ITS'S shows that an apostrophe
    // alone does not make a word.
    const Case cases[] = {
        {"THE", true},   {"the", true},     {"BrOwN", true},   {"PARIS", true}, // a name passes capitalised
        {"IT'S", true},  {"O'CLOCK", true}, {"IT\x92S", true}, // the typographic apostrophe too
        {"QUIK", false}, {"quik", false},   {"PARSI", false},  {"ITS'S", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(checker.accepts(c.word), c.accepted) << c.word;
    }
}

TEST(SpellChecker, SuggestsInUpperCaseOnlyWhatTheBoardCanShow) {
    const SpellChecker checker = EnglishChecker();
    const auto offered = checker.suggestions("QUIK");
    EXPECT_NE(std::find(offered.begin(), offered.end(), "QUICK"), offered.end());
    for (const std::string& word : offered) {
        // Every suggestion may use only capital letters, the space and the listed punctuation; one
        // lower-case or accented letter fails this check for that word.
        EXPECT_EQ(word.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ !@#$%^&*()-+=/:;\"',.<>?"),
                  std::string::npos)
            << word;
    }
}

TEST(SpellChecker, LeavesOutSuggestionsNoCellCanHold) {
    TempFolder folder;
    // The literal is split after the escape because a hex escape takes every hex digit that
    // follows, so one literal would swallow f and b into it.
    std::ofstream(folder.file("xx_XX.aff")) << "SET UTF-8\nTRY a\xC3\xA9"
                                               "fb2\n";
    std::ofstream(folder.file("xx_XX.dic")) << "3\ncaf\xC3\xA9\ncafb\ncaf2\n"; // café, cafb, caf2
    auto loaded = SpellChecker::load({"xx_XX", folder.path() / "xx_XX.aff"});
    ASSERT_TRUE(std::holds_alternative<SpellChecker>(loaded));
    const SpellChecker& checker = std::get<SpellChecker>(loaded);
    EXPECT_TRUE(checker.accepts("CAF\xC9")); // É is a letter of the code page, just not of the board
    // The board takes A to Z and punctuation only: no É, no digit.
    EXPECT_EQ(checker.suggestions("CAFX"), (std::vector<std::string>{"CAFB"}));
}

TEST(SpellChecker, AcceptedWordsPassInAnyCase) {
    SpellChecker checker = EnglishChecker();
    // Asserted first so that passing afterwards is owed to the added words, not to the dictionary.
    ASSERT_FALSE(checker.accepts("QUORBIX"));
    checker.acceptWords({"quorbix"});
    checker.acceptWord("Zyx");
    EXPECT_TRUE(checker.accepts("QUORBIX"));
    // Zyx was added capitalised, yet zYX passes too.
    EXPECT_TRUE(checker.accepts("zYX"));
    EXPECT_FALSE(checker.accepts("QUIK"));
}

TEST(SpellChecker, WithoutADictionarySpellingIsOffAndNothingFails) {
    TempFolder empty;
    const std::vector<std::filesystem::path> folders = {empty.path()};
    EXPECT_TRUE(findDictionaries(folders).empty());
    EXPECT_NE(noDictionaryReason(folders).find(empty.path().string()), std::string::npos);

    // A default-built checker has no dictionary: every word passes and nothing is suggested.
    const SpellChecker off;
    EXPECT_FALSE(off.hasDictionary());
    EXPECT_TRUE(off.accepts("QUIK"));
    EXPECT_TRUE(off.suggestions("QUIK").empty());
}

TEST(SpellChecker, FindsDictionariesByLanguageAndSaysWhyOneCannotBeRead) {
    TempFolder first;
    TempFolder second;
    const auto make = [](const TempFolder& folder, const std::string& name, const std::string& affix) {
        std::ofstream(folder.file(name + ".aff")) << affix;
        std::ofstream(folder.file(name + ".dic")) << "1\nzyx\n";
    };
    make(first, "xx_XX", "SET UTF-8\n");
    make(second, "xx_XX", "SET UTF-8\n"); // hidden by the first folder's
    make(second, "aa_AA", "SET UTF-8\n");
    std::ofstream(second.file("bb_BB.aff")) << "SET UTF-8\n"; // no word file: not a dictionary
    const auto found = findDictionaries({first.path(), second.path()});
    // Expected in language order, aa_AA before xx_XX, though aa_AA comes from the later folder.
    const std::vector<DictionaryFile> expected = {{"aa_AA", second.path() / "aa_AA.aff"},
                                                  {"xx_XX", first.path() / "xx_XX.aff"}};
    EXPECT_EQ(found, expected);

    // found[1] is the first folder's xx_XX, whose only word is zyx, so QUICK fails.
    auto loaded = SpellChecker::load(found[1]);
    ASSERT_TRUE(std::holds_alternative<SpellChecker>(loaded));
    EXPECT_TRUE(std::get<SpellChecker>(loaded).accepts("ZYX"));
    EXPECT_FALSE(std::get<SpellChecker>(loaded).accepts("QUICK"));

    // Loading a dictionary whose word file is absent returns a message, not a checker, and the
    // message names the language.
    const auto missing = SpellChecker::load({"bb_BB", second.path() / "bb_BB.aff"});
    ASSERT_TRUE(std::holds_alternative<std::string>(missing));
    EXPECT_NE(std::get<std::string>(missing).find("bb_BB"), std::string::npos);
}

} // namespace
} // namespace quorbix::spelling
