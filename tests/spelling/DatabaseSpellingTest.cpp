/*
 * Tests checkSpelling over a whole database: each puzzle with unknown words is reported once,
 * under its number, with the words upper-cased, without repeats and in phrase order. They also
 * test how the words are worded for display, with problemWordsWithSpelling joining them after the
 * puzzle's other problems.
 */
#include "spelling/DatabaseSpelling.h"

#include "SpellingSupport.h"

#include <gtest/gtest.h>

namespace quorbix::spelling {
namespace {

using quorbix::testing::EnglishChecker;

// Starts from a blank record and replaces only rows 2 and 3, so every other row stays blank and
// adds no words.
PuzzleRecord Puzzle(const char* row2, const char* row3) {
    PuzzleRecord record = blankPuzzleRecord();
    record.Row2 = row2;
    record.Row3 = row3;
    return record;
}

TEST(DatabaseSpelling, ListsEachPuzzlesMisspelledWordsOnceInPhraseOrder) {
    PuzzleDatabase database;
    ResetHeader(database.Header);
    database.Header.numRecords = 5; // four puzzles
    database.Puzzles(1) = Puzzle("the quik brown", "fox           ");
    database.Puzzles(2) = Puzzle("it's paris    ", "o'clock       ");
    database.Puzzles(3) = Puzzle("zorp the quik ", "zorp          ");
    database.Puzzles(4) = blankPuzzleRecord();
    // "quikk" would be reported if checkSpelling read past the last puzzle, so its absence shows
    // slot 5 is ignored.
    database.Puzzles(5) = Puzzle("beyond quikk  ", "the count     "); // a slot past the last puzzle

    SpellChecker checker = EnglishChecker();
    const auto found = checkSpelling(database, checker);
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0].puzzle, 1);
    EXPECT_EQ(found[0].words, (std::vector<std::string>{"QUIK"}));
    EXPECT_EQ(found[1].puzzle, 3);
    // ZORP appears twice in puzzle 3 but is listed once, ahead of QUIK, in the order the phrase
    // first names them.
    EXPECT_EQ(found[1].words, (std::vector<std::string>{"ZORP", "QUIK"}));
    EXPECT_EQ(spellingProblem(found[1].words), "spelling: ZORP, QUIK");

    checker.acceptWord("zorp");
    EXPECT_EQ(misspelledWords(database.Puzzles(3), checker), (std::vector<std::string>{"QUIK"}));
    // A default-constructed SpellChecker reports no word at all.
    EXPECT_TRUE(checkSpelling(database, SpellChecker()).empty());
}

// Every list that names a puzzle's problems (the puzzle list, the proof sheet) puts the spelling last.
TEST(DatabaseSpelling, NamesMisspelledWordsAfterThePuzzlesOtherProblems) {
    PuzzleProblems noCategory;
    noCategory.noCategory = true;
    EXPECT_EQ(problemWordsWithSpelling(noCategory, {"QUIK", "ZORP"}), "no category, spelling: QUIK, ZORP");
    EXPECT_EQ(problemWordsWithSpelling({}, {"QUIK"}), "spelling: QUIK");
    EXPECT_EQ(problemWordsWithSpelling(noCategory, {}), "no category");
    EXPECT_EQ(problemWordsWithSpelling({}, {}), "");
}

} // namespace
} // namespace quorbix::spelling
