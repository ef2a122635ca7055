/*
 * Tests the in-memory rules of a puzzle database: creating one, inserting and removing puzzles
 * within the limit of 254 that inserts allow, and turning a typed title into the bytes a header
 * keeps. Databases come from newDatabase and are filled so that each puzzle's second row names its
 * number. SecondRows reads those rows back trimmed, so any shift of puzzles shows as a changed
 * list. A refused insert or removal is checked to leave the header and puzzles exactly as a copy
 * taken before it.
 */
#include "database/DatabaseRules.h"

#include <gtest/gtest.h>

#include <vector>

using namespace quorbix;

namespace {

// A database of `count` puzzles whose second rows name their numbers, so moves are visible.
PuzzleDatabase Numbered(int count) {
    // newDatabase supplies the header and path. The record count is then set one above the puzzle
    // count, so a count of 4 gives 5 records.
    PuzzleDatabase db = newDatabase("numbered.pdb");
    db.Header.numRecords = static_cast<std::int16_t>(count + 1);
    for (std::int16_t i = 1; i <= count; ++i) {
        BlankPuzzle(db.Puzzles, i);
        db.Puzzles(i).Row2 = "puzzle " + std::to_string(i);
    }
    return db;
}

std::vector<std::string> SecondRows(const PuzzleDatabase& db) {
    std::vector<std::string> rows;
    // Reads only up to puzzleCount, so slots above the last puzzle never show in the list.
    for (std::int16_t i = 1; i <= db.puzzleCount(); ++i) {
        rows.emplace_back(trimSpaces(db.Puzzles(i).Row2.view()));
    }
    return rows;
}

} // namespace

// A new database has the reset header except for its record count of 2, meaning one blank puzzle.
TEST(DatabaseRules, NewDatabaseHoldsOneBlankPuzzleUnderTheDefaultHeader) {
    const PuzzleDatabase db = newDatabase("new.pdb");
    DatabaseHeader reset;
    ResetHeader(reset);
    reset.numRecords = 2;
    EXPECT_EQ(db.Header, reset);
    EXPECT_EQ(db.Puzzles(1), blankPuzzleRecord());
    EXPECT_EQ(db.DatabasePath, "new.pdb");
}

// Slot 254 holds leftover text from a delete. Inserting just past the last puzzle must overwrite
// it with the given record and leave puzzle 253 where it was.
TEST(DatabaseRules, PuzzlesGoInUntil254) {
    PuzzleDatabase db = Numbered(253);
    db.Puzzles(254).Row2 = "left by a delete";
    EXPECT_TRUE(insertPuzzles(db, 254, std::vector{blankPuzzleRecord()}));
    EXPECT_EQ(db.puzzleCount(), 254);
    EXPECT_EQ(db.Puzzles(254), blankPuzzleRecord());
    EXPECT_EQ(trimSpaces(db.Puzzles(253).Row2.view()), "puzzle 253");

    for (const int full : {254, 255}) { // 255 only from a file
        // At 254 or 255 puzzles, any further insert is refused and the header and puzzles stay
        // unchanged.
        PuzzleDatabase atLimit = Numbered(full);
        const PuzzleDatabase before = atLimit;
        EXPECT_FALSE(insertPuzzles(atLimit, static_cast<std::int16_t>(full + 1), std::vector{blankPuzzleRecord()}))
            << full;
        EXPECT_EQ(atLimit.Header, before.Header) << full;
        EXPECT_EQ(atLimit.Puzzles, before.Puzzles) << full;
    }
}

TEST(DatabaseRules, PuttingInSeveralPuzzlesTakesAllThatFitOrNone) {
    // Three given puzzles whose first and last rows are marked, to check their order after
    // insertion.
    std::vector<PuzzleRecord> given(3, blankPuzzleRecord());
    given[0].Row2 = "first given";
    given[2].Row2 = "last given";

    PuzzleDatabase db = Numbered(251);
    // 251 puzzles leave room for 254 - 251 = 3, exactly the three given, so they fit and the room
    // drops to 0.
    EXPECT_EQ(roomForPuzzles(db), 3);
    EXPECT_TRUE(insertPuzzles(db, 252, given));
    EXPECT_EQ(db.puzzleCount(), 254);
    EXPECT_EQ(roomForPuzzles(db), 0);
    EXPECT_EQ(SecondRows(db).back(), "last given");
    EXPECT_EQ(trimSpaces(db.Puzzles(252).Row2.view()), "first given");

    for (const int count : {252, 255}) { // one too many, and a file that is already past Add's limit
        PuzzleDatabase full = Numbered(count);
        const PuzzleDatabase before = full;
        EXPECT_FALSE(insertPuzzles(full, static_cast<std::int16_t>(count + 1), given)) << count;
        EXPECT_EQ(full.Header, before.Header) << count;
        EXPECT_EQ(full.Puzzles, before.Puzzles) << count;
    }
    // Room is never reported below zero: 255 puzzles give 0, not -1.
    EXPECT_EQ(roomForPuzzles(Numbered(255)), 0);
    PuzzleDatabase some = Numbered(2);
    // An empty list is refused even where there is room.
    EXPECT_FALSE(insertPuzzles(some, 3, {}));
    EXPECT_EQ(some.puzzleCount(), 2);
}

TEST(DatabaseRules, PuzzlesPutInBetweenMoveTheLaterOnesUpAndComeOutAgain) {
    PuzzleDatabase db = Numbered(4);
    std::vector<PuzzleRecord> given(2, blankPuzzleRecord());
    given[0].Row2 = "given a";
    given[1].Row2 = "given b";
    // For 4 puzzles the valid insert positions run from 1 to 5, so 0 and 6 are refused.
    for (const std::int16_t nowhere : {0, 6}) {
        EXPECT_FALSE(insertPuzzles(db, nowhere, given)) << nowhere;
    }
    // Inserting at 2 puts the given puzzles at 2 and 3 and moves puzzles 2 to 4 up to slots 4 to
    // 6.
    ASSERT_TRUE(insertPuzzles(db, 2, given));
    EXPECT_EQ(SecondRows(db),
              (std::vector<std::string>{"puzzle 1", "given a", "given b", "puzzle 2", "puzzle 3", "puzzle 4"}));
    // Removing two puzzles from position 2 takes out exactly the given pair, which restores the
    // first order.
    ASSERT_TRUE(removePuzzles(db, 2, 2));
    EXPECT_EQ(SecondRows(db), (std::vector<std::string>{"puzzle 1", "puzzle 2", "puzzle 3", "puzzle 4"}));
    EXPECT_FALSE(removePuzzles(db, 1, 4)) << "a database keeps one puzzle";
    // Three puzzles from position 3 would need puzzles 3 to 5, one past the fourth and last.
    EXPECT_FALSE(removePuzzles(db, 3, 3)) << "past the last";
}

// One single-puzzle delete: how many puzzles there are, which one to delete, whether the delete
// should succeed, and the second rows expected after it.
struct DeleteCase {
    const char* name;
    int count;
    std::int16_t number;
    bool deleted;
    std::vector<std::string> after;
};

[[maybe_unused]] static void PrintTo(const DeleteCase& c, std::ostream* os) {
    *os << c.name;
}

class DeletePuzzle : public ::testing::TestWithParam<DeleteCase> {};

// A refused delete must leave the database as it was; a successful one must close the gap.
TEST_P(DeletePuzzle, MovesLaterPuzzlesDownOrChangesNothing) {
    PuzzleDatabase db = Numbered(GetParam().count);
    const PuzzleDatabase before = db;
    EXPECT_EQ(removePuzzles(db, GetParam().number, 1), GetParam().deleted);
    if (!GetParam().deleted) {
        EXPECT_EQ(db.Header, before.Header);
        EXPECT_EQ(db.Puzzles, before.Puzzles);
        return;
    }
    EXPECT_EQ(SecondRows(db), GetParam().after);
}

// Deleting the only puzzle is refused, just like deleting a number outside 1 to the count.
INSTANTIATE_TEST_SUITE_P(
    , DeletePuzzle,
    ::testing::Values(DeleteCase{"Middle", 5, 3, true, {"puzzle 1", "puzzle 2", "puzzle 4", "puzzle 5"}},
                      DeleteCase{"First", 5, 1, true, {"puzzle 2", "puzzle 3", "puzzle 4", "puzzle 5"}},
                      DeleteCase{"Last", 5, 5, true, {"puzzle 1", "puzzle 2", "puzzle 3", "puzzle 4"}},
                      DeleteCase{"TheOnlyPuzzle", 1, 1, false, {}},
                      DeleteCase{"NoSuchPuzzle", 5, 6, false, {}}, DeleteCase{"NumberZero", 5, 0, false, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// At 255 puzzles, above the insert limit, a delete still works: every later puzzle moves down one,
// so puzzle 255 ends in slot 254.
TEST(DatabaseRules, DeletingPuzzle1Of255MovesEveryOtherDown) {
    PuzzleDatabase db = Numbered(255);
    ASSERT_TRUE(removePuzzles(db, 1, 1));
    EXPECT_EQ(db.puzzleCount(), 254);
    EXPECT_EQ(trimSpaces(db.Puzzles(1).Row2.view()), "puzzle 2");
    EXPECT_EQ(trimSpaces(db.Puzzles(254).Row2.view()), "puzzle 255");
}

// One typed title and its expected outcome: the stored bytes when accepted, the refusal text when
// refused, or blank when nothing but spaces was typed.
struct TitleCase {
    const char* name;
    std::string typed;
    std::string stored;  // for an accepted title: the bytes the header keeps
    std::string refusal; // for a refused one: the message
    bool blank = false;
};

[[maybe_unused]] static void PrintTo(const TitleCase& c, std::ostream* os) {
    *os << c.name;
}

class TypedTitleRule : public ::testing::TestWithParam<TitleCase> {};

TEST_P(TypedTitleRule, KeepsCutsIgnoresOrRefuses) {
    const TitleCase& c = GetParam();
    // typedTitle returns one of three alternatives, and each case checks both which one it is and
    // what it holds.
    const TypedTitle result = typedTitle(c.typed);
    if (c.blank) {
        EXPECT_TRUE(std::holds_alternative<TitleBlank>(result));
    } else if (!c.refusal.empty()) {
        ASSERT_TRUE(std::holds_alternative<TitleRefused>(result));
        EXPECT_EQ(std::get<TitleRefused>(result).message, c.refusal);
    } else {
        ASSERT_TRUE(std::holds_alternative<TitleAccepted>(result));
        EXPECT_EQ(std::get<TitleAccepted>(result).bytes, c.stored);
    }
}

// Titles keep their first 31 characters, leading spaces included, and each character becomes one
// Windows-1252 byte, so é becomes 0xE9 and the euro sign 0x80. Positions in refusals count
// characters, not bytes: Ω is character 10 even though it lies further into the UTF-8 bytes. The
// whole text is checked before it is cut, so a character at position 36 is still refused.
INSTANTIATE_TEST_SUITE_P(
    , TypedTitleRule,
    ::testing::Values(
        TitleCase{"Short", "Sayings", "Sayings", ""},
        TitleCase{"LeadingSpacesStay", "  Sayings", "  Sayings", ""},
        TitleCase{"Exactly31", std::string(31, 'x'), std::string(31, 'x'), ""},
        TitleCase{"FortyKeepsTheFirst31", "An overly long title for this database",
                  "An overly long title for this d", ""},
        TitleCase{"CodePageCharactersBecomeTheirBytes", "Caf\u00E9 M\u00FC\u00DF \u20AC",
                  "Caf\xE9 M\xFC\xDF \x80", ""},
        TitleCase{"Empty", "", "", "", true}, TitleCase{"OnlySpaces", "     ", "", "", true},
        TitleCase{
            "CharacterWithoutAByte", "Caf\u00E9 M\u00FC\u00DF \u03A9mega", "",
            "The title cannot hold \"\u03A9\" (character 10 of the title): a puzzle database keeps only "
            "the characters of the Windows-1252 code page."},
        TitleCase{
            "RefusedEvenBeyond31", std::string(35, 'x') + "\u4E2D", "",
            "The title cannot hold \"\u4E2D\" (character 36 of the title): a puzzle database keeps only "
            "the characters of the Windows-1252 code page."},
        TitleCase{"MalformedUtf8", "ab\xC3", "",
                  "The title is not valid text: character 3 of the title is not valid UTF-8."},
        TitleCase{"Nul", std::string("ab\0c", 4), "",
                  "The title cannot hold a NUL character (character 3 of the title): it would end the title "
                  "in the file."}),
    [](const auto& info) { return std::string(info.param.name); });

// typedCharacters counts what was typed, 38 here, even though only 31 bytes are kept.
TEST(DatabaseRules, AcceptedTitleCountsWhatWasTyped) {
    const auto result = typedTitle("An overly long title for this database");
    ASSERT_TRUE(std::holds_alternative<TitleAccepted>(result));
    EXPECT_EQ(std::get<TitleAccepted>(result).typedCharacters, 38u);
}
