// Phrase keys against the phrase itself (recordPhrase), and the index of phrases over many databases.
#include "board/PhraseIndex.h"
#include "board/BoardLayout.h"
#include "board/BoardModel.h"
#include "text/Windows1252.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

using namespace quorbix;

namespace {

// Sets only the four row fields and leaves the category as a default-constructed record has it.
PuzzleRecord recordOf(const char* row1, const char* row2, const char* row3, const char* row4) {
    PuzzleRecord record;
    record.Row1 = row1;
    record.Row2 = row2;
    record.Row3 = row3;
    record.Row4 = row4;
    return record;
}

// Records whose phrases meet at the edges of what a key holds: words at both ends of each row, the
// fullest board, letters beyond ASCII in both cases, characters in cells the board does not show.
std::vector<PuzzleRecord> edgeRecords() {
    // Some pairs share a phrase and some do not. "the end" on one row, or "the " and "end" on
    // consecutive rows, both read THE END, while "the e" and "nd" read as separate words. "abc"
    // and "def" read ABC DEF whether or not a blank row lies between them.
    return {
        recordOf("*            *", "              ", "              ", "*            *"),
        recordOf("*abcdefghijkl*", "mnopqrstuvwxyz", "ABCDEFGHIJKLMN", "*OPQRSTUVWXYZ*"),
        recordOf("Xabcdefghijkl*Y", "mnopqrstuvwxyzZ", "ABCDEFGHIJKLMNW", "*OPQRSTUVWXYZ*V"),
        recordOf("*a b c d e f *", "g h i j k l m ", " n o p q r s t", "*u v w x y z *"),
        recordOf("*  caf\xe9      *", "    CAF\xc9     ", "              ", "*            *"),
        recordOf("*            *", "   caf\xc9      ", "              ", "*            *"),
        recordOf("*\xe9\xff\x9a       *", "              ", "              ", "*            *"),
        recordOf("*\xc9\x9f\x8a       *", "              ", "              ", "*            *"),
        recordOf("*the end     *", "              ", "              ", "*            *"),
        recordOf("*       the e*", "nd            ", "              ", "*            *"),
        recordOf("*       the  *", "end           ", "              ", "*            *"),
        recordOf("*            *", "              ", "             t", "*he end      *"),
        recordOf("*it's 12 o'c *", "lock!         ", "              ", "*            *"),
        recordOf("*            *", "           abc", "def           ", "*            *"),
        recordOf("*            *", "           abc", "              ", "*def         *"),
    };
}

// Random records whose rows are drawn from a few texts that place the same words differently, so that
// many records share a phrase; one row in eight is random bytes.
std::vector<PuzzleRecord> randomRecords(std::size_t count) {
    const std::vector<std::string> texts{"               ", "ab             ", "   ab          ",
                                         "           ab*X", "AB  \xe9        ", "ab \xc9    *    ",
                                         "*ab        ab* ", "  a  b         ", "          a b  "};
    // The fixed seed makes every run draw the same records, so a failing puzzle number reproduces.
    std::mt19937 random(20240521);
    std::vector<PuzzleRecord> records(count);
    for (PuzzleRecord& record : records) {
        for (FixedText<15>* row : {&record.Row1, &record.Row2, &record.Row3, &record.Row4}) {
            std::string text = texts[random() % texts.size()];
            // A chosen row is rewritten as spaces with roughly one byte in four drawn from all 256
            // values.
            if (random() % 8 == 0) {
                for (char& c : text) {
                    c = static_cast<char>(random() % 4 == 0 ? random() % 256 : ' ');
                }
            }
            *row = text;
        }
    }
    return records;
}

TEST(PhraseKey, TwoKeysAreEqualExactlyWhenThePhrasesAre) {
    std::vector<PuzzleRecord> records = edgeRecords();
    const std::vector<PuzzleRecord> random = randomRecords(400);
    records.insert(records.end(), random.begin(), random.end());
    std::vector<PhraseKey> keys(records.size());
    // makePhraseKeys fills the keys of all records at once; each must equal the key built from its
    // record alone.
    makePhraseKeys(records, keys);
    std::size_t equalPairs = 0;
    for (std::size_t i = 0; i < records.size(); ++i) {
        const std::string phrase = recordPhrase(records[i]);
        ASSERT_EQ(keys[i], PhraseKey(records[i])) << "puzzle " << i << " made one by one";
        // A key is empty exactly when the record shows no phrase, as for the all-blank first edge
        // record.
        EXPECT_EQ(keys[i].empty(), phrase.empty()) << i << " \"" << phrase << "\"";
        for (std::size_t j = 0; j < i; ++j) {
            const bool same = phrase == recordPhrase(records[j]);
            equalPairs += same ? 1 : 0;
            // Every pair is checked against the phrases themselves, so a key that merged different
            // phrases or split equal ones fails. Equal keys must also hash alike.
            ASSERT_EQ(keys[i] == keys[j], same) << j << " and " << i << " \"" << phrase << "\"";
            if (same) {
                ASSERT_EQ(keys[i].hash(), keys[j].hash());
            }
        }
    }
    // Without enough shared phrases, the equal-key half of the check would go untested.
    EXPECT_GT(equalPairs, 20u) << "the records should share some phrases";
}

// The phrase aligned otherwise, or in another case, has the same key.
TEST(PhraseKey, FollowsThePhraseNotItsPlaceOnTheBoard) {
    for (const char* phrase : {"THE QUICK BROWN FOX JUMPS OVER THE LAZY DOG", "A", "IT'S A DEAL!",
                               "INTERNATIONAL CHARACTERISTIC CONSTITUTION"}) {
        // The last phrase fits only as rows 2 to 4, since INTERNATIONAL takes 13 cells and
        // CONSTITUTION just fills row 4's 12.
        const Board laidOut = std::get<Board>(layoutPhrase(phrase));
        PuzzleRecord centred;
        storeBoard(laidOut, centred);
        Board moved = laidOut;
        AlignLines(moved, AlignMode::Right, -1);
        PuzzleRecord elsewhere;
        storeBoard(moved, elsewhere);
        // Right alignment moves the words into other cells, so the stored records differ, but the
        // key ignores where the words stand.
        EXPECT_NE(centred, elsewhere) << phrase;
        EXPECT_EQ(PhraseKey(centred), PhraseKey(elsewhere)) << phrase;
        PuzzleRecord shouted = centred;
        // Upper-casing row 2 changes the stored bytes but not the key, because reading upper-cases
        // the phrase anyway.
        shouted.Row2 = cp1252::toUpper(centred.Row2.view());
        EXPECT_EQ(PhraseKey(centred), PhraseKey(shouted)) << phrase;
    }
}

TEST(PhraseIndex, KeepsTheFirstPlaceOfEachPhraseAcrossDatabases) {
    const auto laidOut = [](const std::string& phrase) {
        PuzzleRecord record;
        storeBoard(std::get<Board>(layoutPhrase(phrase)), record);
        return record;
    };
    const std::vector<PuzzleRecord> first{laidOut("RED CAT"), laidOut("BLUE DOG"), laidOut("RED CAT")};
    const std::vector<PuzzleRecord> second{laidOut("GREEN OWL"), laidOut("BLUE   DOG")};
    PhraseIndex index;
    // Puzzles are numbered from 1 in order, and the second RED CAT leaves the first one's place,
    // {7, 1}, in the index.
    index.addPuzzles(7, first);
    // For a known phrase, add returns the place already held, and the folded "BLUE   DOG" matches
    // BLUE DOG. For a new phrase it returns nullopt.
    EXPECT_EQ(index.add(PhraseKey(second[1]), {8, 2}), (PhrasePlace{7, 2}));
    EXPECT_EQ(index.add(PhraseKey(second[0]), {8, 1}), std::nullopt);
    EXPECT_EQ(index.size(), 3u);
    // find takes a record and matches regardless of case; GREEN alone is a different phrase, not a
    // prefix.
    EXPECT_EQ(index.find(laidOut("red cat")), (PhrasePlace{7, 1}));
    EXPECT_EQ(index.find(laidOut("GREEN OWL")), (PhrasePlace{8, 1}));
    EXPECT_EQ(index.find(laidOut("GREEN")), std::nullopt);

    PuzzleRecord blank;
    storeBoard(Board::blank(), blank);
    // A blank puzzle's key is empty: add returns nullopt, and find of a blank record returns
    // nothing.
    EXPECT_EQ(index.add(PhraseKey(blank), {9, 1}), std::nullopt);
    EXPECT_EQ(index.find(blank), std::nullopt) << "a blank puzzle has no phrase to find";
    EXPECT_EQ(PhraseIndex().find(first[0]), std::nullopt);
}

// Many databases of numbered phrases that differ in a letter or two ("PUZZLE AB OF KIT ABC"), as
// authors number a series: the table grows with them and finds every one where it was first added.
TEST(PhraseIndex, FindsEveryPhraseOfManyNumberedDatabases) {
    const auto letters = [](std::size_t n, int count) {
        std::string text;
        // Writes n as count base-26 letters, most significant first, so letters(27, 2) is BB and
        // every puzzle and database gets its own tag.
        for (int i = 0; i < count; ++i, n /= 26) {
            text.insert(text.begin(), static_cast<char>('A' + n % 26));
        }
        return text;
    };
    constexpr std::size_t kPacks = 40;
    std::vector<std::vector<PuzzleRecord>> packs(kPacks, std::vector<PuzzleRecord>(kMaxPuzzlesByAdd));
    PhraseIndex index;
    for (std::size_t p = 0; p < kPacks; ++p) {
        for (std::size_t i = 0; i < packs[p].size(); ++i) {
            storeBoard(std::get<Board>(layoutPhrase("PUZZLE " + letters(i, 2) + " OF KIT " + letters(p, 3))),
                       packs[p][i]);
        }
        index.addPuzzles(static_cast<std::int32_t>(p), packs[p]);
    }
    // No phrase repeats across the databases, so each puzzle adds one entry.
    ASSERT_EQ(index.size(), kPacks * kMaxPuzzlesByAdd);
    for (std::size_t p = 0; p < kPacks; ++p) {
        for (std::size_t i = 0; i < packs[p].size(); ++i) {
            ASSERT_EQ(index.find(packs[p][i]), (PhrasePlace{static_cast<std::int32_t>(p),
                                                            static_cast<std::int16_t>(i + 1)}))
                << p << " " << i;
        }
    }
}

} // namespace
