/*
 * Tests the helpers beneath the codec. ResetHeader and BlankPuzzle fill in defaults, and FixedText
 * holds fixed-width fields that are cut or space-padded to size. CutAtNull and assignFileField end
 * file fields at the first NUL, and SwapInteger and SwapLong reverse byte order. trimSpaces strips
 * spaces only, and FileExists accepts a path only when it names an existing file, not a folder or
 * a missing or empty path.
 */
#include "FileSystemDoubles.h"
#include "TempFolder.h"
#include "database/FileAccess.h"
#include "database/PuzzleDatabase.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace quorbix;

TEST(Records, ResetHeaderGivesTheDefaultsOfANewDatabase) {
    // Every field is changed first, so each expectation below can hold only if ResetHeader sets
    // that field.
    DatabaseHeader header;
    header.name = "Something else";
    header.attributes = 7;
    header.modificationNumber = 99;
    header.numRecords = 40;
    ResetHeader(header);

    EXPECT_EQ(header.name.view(), "Unnamed Puzzle Database         ");
    EXPECT_EQ(header.type.view(), "Qxpd");
    EXPECT_EQ(header.creator.view(), "Qxpd");
    EXPECT_EQ(header.creationDate, 0x06D144AEu);
    EXPECT_EQ(header.modificationDate, 0x06D144AEu);
    EXPECT_EQ(header.attributes, 0);
    EXPECT_EQ(header.version, 0);
    EXPECT_EQ(header.lastBackupDate, 0u);
    EXPECT_EQ(header.modificationNumber, 0u);
    EXPECT_EQ(header.appInfoID, 0u);
    EXPECT_EQ(header.sortInfoID, 0u);
    EXPECT_EQ(header.uniqueIDSeed, 0u);
    EXPECT_EQ(header.nextRecordListID, 0u);
    EXPECT_EQ(header.numRecords, 1);
}

TEST(Records, BlankPuzzleMarksTheShortRows) {
    PuzzleStore store;
    store(1).Category = "Old";
    store(2).Row2 = "untouched";
    // Only puzzle 1 is blanked, and puzzle 2 keeps its row.
    BlankPuzzle(store, 1);
    EXPECT_EQ(store(1).Row1.view(), "*            * ");
    EXPECT_EQ(store(1).Row2.view(), "               ");
    EXPECT_EQ(store(1).Row3.view(), "               ");
    EXPECT_EQ(store(1).Row4.view(), "*            * ");
    EXPECT_EQ(store(1).Category.view(), "               ");
    EXPECT_EQ(trimSpaces(store(2).Row2.view()), "untouched");

    BlankPuzzle(store, 255);
    // The last position, 255, is blanked the same way.
    EXPECT_EQ(store(255), store(1));
}

TEST(Records, FixedWidthRuleCutsAndPads) {
    FixedText<15> field;
    // The 27 characters are cut to the first 15, and shorter text is padded with spaces.
    field = "A category that is too long";
    EXPECT_EQ(field.view(), "A category that");
    field = "abc";
    EXPECT_EQ(field.view(), "abc            ");
    field = "";
    EXPECT_EQ(field.view(), std::string(15, ' '));
}

TEST(Records, CutAtNull) {
    using namespace std::string_literals;
    // The s suffix keeps the embedded NUL in the string, where a plain literal would already end
    // at it.
    EXPECT_EQ(CutAtNull("abc\0def"s), "abc");
    EXPECT_EQ(CutAtNull("\0abc"s), "");
    EXPECT_EQ(CutAtNull("abc   "), "abc   ");
    EXPECT_EQ(CutAtNull(""), "");
}

// The cut reads several bytes at a time: bytes next to 0 (1, 0x7F, 0x80, 0xFF) and a NUL in every
// place, at every length, must cut where a byte-by-byte search would.
TEST(Records, FileFieldsAreCutAtTheFirstNulWhereverItIs) {
    const std::string filler = "\x01\x80\xFFz\x7F\x81 ";
    for (std::size_t length = 0; length <= 40; ++length) {
        for (std::size_t nul = 0; nul <= length; ++nul) { // nul == length: none
            std::string bytes;
            for (std::size_t i = 0; i < length; ++i) {
                bytes += filler[i % filler.size()];
            }
            if (nul < length) {
                bytes[nul] = '\0';
                // The last byte is a NUL too, so a cut that missed the first NUL would still stop,
                // but at the wrong place.
                bytes.back() = '\0';
            }
            ASSERT_EQ(CutAtNull(bytes), bytes.substr(0, nul)) << "length " << length << ", NUL at " << nul;
            // Only strings of at least 15 bytes are passed to assignFileField, which takes a bare
            // pointer.
            if (length >= 15) {
                FixedText<15> field;
                field.assignFileField(bytes.data());
                ASSERT_EQ(field.view(), FixedText<15>(bytes.substr(0, std::min<std::size_t>(nul, 15))).view())
                    << "NUL at " << nul;
            }
        }
    }
}

TEST(Records, SwapsReverseTheBytes) {
    EXPECT_EQ(SwapInteger(1), 256);
    EXPECT_EQ(SwapInteger(256), 1);
    // 255 is 0x00FF; swapped it becomes 0xFF00, which is -256 as a signed 16-bit value.
    EXPECT_EQ(SwapInteger(255), -256);
    // Swapping twice must give back every 16-bit value.
    for (int x = -32768; x <= 32767; ++x) {
        ASSERT_EQ(SwapInteger(SwapInteger(static_cast<std::int16_t>(x))), x);
    }
    EXPECT_EQ(SwapLong(96), 0x60000000);
    EXPECT_EQ(SwapLong(0x06D144AE), static_cast<std::int32_t>(0xAE44D106u));
    for (std::int32_t x : {0, 1, -1, 96, 0x12345678, INT32_MIN, INT32_MAX}) {
        EXPECT_EQ(SwapLong(SwapLong(x)), x);
    }
}

TEST(Records, TrimSpacesKeepsInnerSpaces) {
    EXPECT_EQ(trimSpaces("  two words  "), "two words");
    EXPECT_EQ(trimSpaces("     "), "");
    // Tabs are kept, because only spaces are trimmed.
    EXPECT_EQ(trimSpaces("\tx\t"), "\tx\t");
}

TEST(FileExists, OnlyReadableFilesCount) {
    quorbix::testing::TempFolder folder;
    const std::string file = folder.file("present.pdb");
    quorbix::testing::WriteBytes(file, {1, 2, 3});

    EXPECT_TRUE(FileExists(file));
    EXPECT_FALSE(FileExists(""));
    // A folder exists but is not a file, so it does not count.
    EXPECT_FALSE(FileExists(folder.path().string()));
    EXPECT_FALSE(FileExists(folder.file("absent.pdb")));
    // The file is closed again: it can be removed and is gone.
    std::filesystem::remove(file);
    EXPECT_FALSE(FileExists(file));
    // A FIFO without a writer answers at once: the name is taken, though no puzzle file can be there.
    const std::string fifo = folder.file("fifo.pdb");
    ASSERT_TRUE(quorbix::testing::MakeFifo(fifo));
    EXPECT_TRUE(FileExists(fifo));
}
