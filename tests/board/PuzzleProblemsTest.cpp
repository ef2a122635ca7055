/*
 * Tests findProblems, which reports for each puzzle whether it is blank, lacks a category, repeats
 * an earlier phrase, and which characters the keys cannot type. It also returns counts that
 * summaryLine puts into words. sameAs holds the number of the first earlier puzzle with an equal
 * phrase, or 0 when there is none. The parameterised cases run each fixture both as a record list
 * and as a PuzzleDatabase, and the two must agree. They also check the counts against
 * countProblems and sameAs against recordPhrase. The other tests cover a full store, the wording
 * of problemWords and summaryLine, and which cells are read.
 */
#include "board/PuzzleProblems.h"
#include "ProblemCases.h"
#include "board/BoardLayout.h"
#include "database/DatabaseFiles.h"

#include <gtest/gtest.h>

using namespace quorbix;
using namespace quorbix::testing;

namespace {

std::vector<PuzzleRecord> RecordsOf(const ProblemCase& c) {
    std::vector<PuzzleRecord> records;
    for (const FixturePuzzle& puzzle : c.puzzles) {
        records.push_back(RecordOf(puzzle));
    }
    return records;
}

// Calls front(), so records must not be empty. Slots 1 to n receive the records and numRecords is
// set to n+1.
PuzzleDatabase DatabaseOf(const std::vector<PuzzleRecord>& records) {
    PuzzleDatabase database;
    database.Header.numRecords = static_cast<std::int16_t>(records.size() + 1);
    for (std::size_t i = 0; i < records.size(); ++i) {
        database.Puzzles(static_cast<std::int16_t>(i + 1)) = records[i];
    }
    // A stale slot above the last puzzle is no puzzle of the database.
    database.Puzzles(static_cast<std::int16_t>(records.size() + 1)) = records.front();
    return database;
}

class FindProblemsOf : public ::testing::TestWithParam<ProblemCase> {};

// problemWords is streamed only on failure, to show which puzzle differs and how.
TEST_P(FindProblemsOf, EachPuzzleAndTheSummary) {
    const auto records = RecordsOf(GetParam());
    const FoundProblems found = findProblems(records);
    ASSERT_EQ(found.puzzles.size(), GetParam().problems.size());
    for (std::size_t i = 0; i < found.puzzles.size(); ++i) {
        EXPECT_EQ(found.puzzles[i], GetParam().problems[i])
            << "puzzle " << i + 1 << ": " << problemWords(found.puzzles[i]);
    }
    EXPECT_EQ(summaryLine(found.counts), GetParam().summary);

    // The database overload must find exactly what the record-list overload finds, so the slot
    // after the last puzzle must be ignored.
    const FoundProblems fromDatabase = findProblems(DatabaseOf(records));
    EXPECT_EQ(fromDatabase.puzzles, found.puzzles);
    EXPECT_EQ(fromDatabase.counts, found.counts);
}

// The list's blank puzzles and missing categories are those the save warning counts.
TEST_P(FindProblemsOf, CountsAsTheSaveWarningDoes) {
    const auto database = DatabaseOf(RecordsOf(GetParam()));
    const DatabaseProblems saved = countProblems(database);
    const ProblemCounts counts = findProblems(database).counts;
    EXPECT_EQ(counts.blank, saved.blank);
    EXPECT_EQ(counts.noCategory, saved.missingCategory);
}

// Phrases are compared by a key of their own; it must agree with the phrase that the CLI prints.
TEST_P(FindProblemsOf, RepeatsAreThePuzzlesWithAnEarlierEqualPhrase) {
    const auto records = RecordsOf(GetParam());
    const FoundProblems found = findProblems(records);
    for (std::size_t i = 0; i < records.size(); ++i) {
        const std::string phrase = recordPhrase(records[i]);
        std::int16_t first = 0;
        // The loop stops at the first match, so sameAs names the earliest equal phrase and not the
        // latest. An empty phrase is never compared, so a blank puzzle always expects 0.
        for (std::size_t j = 0; j < i && first == 0 && !phrase.empty(); ++j) {
            first = recordPhrase(records[j]) == phrase ? static_cast<std::int16_t>(j + 1) : 0;
        }
        EXPECT_EQ(found.puzzles[i].sameAs, first) << "puzzle " << i + 1 << " \"" << phrase << "\"";
    }
}

INSTANTIATE_TEST_SUITE_P(, FindProblemsOf, ::testing::ValuesIn(kProblemCases),
                         [](const auto& info) { return std::string(info.param.name); });

// 255 slots and i % 85 give each of 85 phrases three times, at i, i+85 and i+170. Only the first
// occurrence has sameAs 0. For example, i = 170 gives 170 % 85 = 0, so it expects puzzle 1. Every
// phrase holds digits, which the keys cannot type (a "5" is reported in the cell test below), so
// all 255 are counted.
TEST(PuzzleProblems, FindsEveryRepeatInAFullStore) {
    // 255 puzzles, each phrase on three of them: the hash table of phrases fills to its most.
    std::vector<PuzzleRecord> records(kStoreSlots, blankPuzzleRecord());
    for (std::size_t i = 0; i < records.size(); ++i) {
        records[i].Row2 = "WORD " + std::to_string(i % 85);
        records[i].Category = "Numbers";
    }
    const FoundProblems found = findProblems(records);
    for (std::size_t i = 0; i < records.size(); ++i) {
        EXPECT_EQ(found.puzzles[i].sameAs, i < 85 ? 0 : static_cast<std::int16_t>(i % 85 + 1)) << i;
    }
    EXPECT_EQ(summaryLine(found.counts),
              "255 puzzles: 85 phrases used more than once, 255 with characters the keys cannot type");
}

// The fields are blank, noCategory, sameAs and untypeable, in that order. Problems are joined by
// ", ", and the untypeable characters are listed with a space between each.
TEST(PuzzleProblems, InWords) {
    const struct {
        PuzzleProblems problems;
        const char* words;
    } cases[] = {
        {{}, ""},
        {{true, true, 0, ""}, "blank, no category"},
        {{false, false, 12, ""}, "the same phrase as puzzle 12"},
        {{false, true, 3, "1\xc9"},
         "no category, the same phrase as puzzle 3, characters the keys cannot type: 1 \xc9"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(problemWords(c.problems), c.words);
    }
}

// The fields run from the puzzle count through untypeable. When the fifth count equals the fourth,
// as in 1 and 1, the cases expect "used twice"; with 1 and 3 they expect "used more than once". A
// count of 1 takes the singular "puzzle".
TEST(PuzzleProblems, SummaryCountsInWords) {
    const struct {
        ProblemCounts counts;
        const char* line;
    } cases[] = {
        {{1, 0, 0, 0, 0, 0}, "1 puzzle: no problems"},
        {{1, 1, 1, 0, 0, 1},
         "1 puzzle: 1 blank, 1 without a category, 1 with characters the keys cannot type"},
        {{254, 3, 2, 1, 1, 0}, "254 puzzles: 3 blank, 2 without a category, 1 phrase used twice"},
        {{9, 0, 0, 1, 3, 0}, "9 puzzles: 1 phrase used more than once"},
        {{9, 0, 0, 2, 3, 0}, "9 puzzles: 2 phrases used more than once"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(summaryLine(c.counts), c.line);
    }
}

} // namespace

// The problem finder reads exactly the characters the board shows: each cell's, and none of the
// short rows' end markers or any row's 15th character.
TEST(PuzzleProblems, ReadsEveryShownCellAndNoHiddenOne) {
    // One puzzle per cell, each with "5" only in that cell. It is stored through storeBoard, so
    // the rows hold the board as the editor lays it out.
    std::vector<PuzzleRecord> puzzles;
    for (std::size_t cell = 0; cell < kCellCount; ++cell) {
        Board board = Board::blank();
        board.cells[cell] = "5";
        board.category = "Digits";
        storeBoard(board, puzzles.emplace_back());
    }
    PuzzleRecord hidden = puzzles.front();
    storeBoard(Board::blank(), hidden);
    hidden.Category = "Hidden";
    // Starting from a blank board's rows, the loop puts '5' at index 14 of each row, and also at
    // the '*' end markers (indices 0 and 13) of rows that start with one. None of these may be
    // reported.
    for (FixedText<15>* row : {&hidden.Row1, &hidden.Row2, &hidden.Row3, &hidden.Row4}) {
        std::string text = row->str();
        text[14] = '5';
        if (text[0] == '*') {
            text[0] = text[13] = '5';
        }
        *row = text;
    }
    puzzles.push_back(hidden);

    const FoundProblems found = findProblems(puzzles);
    for (std::size_t cell = 0; cell < kCellCount; ++cell) {
        EXPECT_EQ(found.puzzles[cell].untypeable, "5") << "cell " << cell;
    }
    EXPECT_EQ(found.puzzles.back().untypeable, "");
}
