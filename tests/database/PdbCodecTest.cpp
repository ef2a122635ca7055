/*
 * Checks the puzzle database codec from both sides: encodeDatabase must give exact bytes for a
 * header and a PuzzleStore, and decodeDatabase must return either the header and puzzles or a
 * Rejection whose kind and detail name the failed check. The tests rely on this layout: a 78-byte
 * header with a big-endian signed record count at byte 76, then one 8-byte list entry per record
 * from byte 78, two padding bytes, and an 8-byte information record. After that come 75-byte
 * puzzle records, each four 15-byte rows and a 15-byte category. Round trips copy decoded puzzles
 * into a store from position 1 and encode them again. PdbFixture builds both the valid files and
 * the broken ones.
 */
#include "database/PdbCodec.h"
#include "PdbFixture.h"
#include "TempFolder.h"
#include "database/DatabaseRules.h"

#include <gtest/gtest.h>

using namespace quorbix;
using quorbix::testing::FixturePuzzle;
using quorbix::testing::PdbFixture;

namespace {

// Each int is narrowed to one byte, so callers give values 0 to 255 in the order they appear in
// the file.
void Append(std::vector<std::uint8_t>& out, std::initializer_list<int> bytes) {
    for (int b : bytes) {
        out.push_back(static_cast<std::uint8_t>(b));
    }
}

void AppendText(std::vector<std::uint8_t>& out, std::string_view text) {
    out.insert(out.end(), text.begin(), text.end());
}

// The rejection's detail is recorded as a failure first, because std::get on a Rejection then
// throws std::bad_variant_access and the detail would be lost.
DecodedDatabase Accepted(const DecodeResult& result) {
    if (const auto* rejection = std::get_if<Rejection>(&result)) {
        ADD_FAILURE() << "rejected: " << rejection->detail;
    }
    return std::get<DecodedDatabase>(result);
}

} // namespace

TEST(PdbCodec, NewDatabaseIsTheExact179Bytes) {
    // Written out byte by byte as the game expects them.
    std::vector<std::uint8_t> expected;
    // The 32-byte name field holds 23 characters, a NUL ending the text, then 8 spaces of padding.
    AppendText(expected, "Unnamed Puzzle Database");
    Append(expected, {0});
    AppendText(expected, std::string(8, ' '));
    // Attributes and version take four zero bytes, followed by the creation and modification
    // dates, each the bytes AE 44 D1 06 in file order.
    Append(expected, {0, 0, 0, 0, 0xAE, 0x44, 0xD1, 0x06, 0xAE, 0x44, 0xD1, 0x06});
    // Sixteen zero bytes fill the four 32-bit fields between the dates and the type and creator.
    expected.insert(expected.end(), 16, 0);
    AppendText(expected, "QxpdQxpd");
    expected.insert(expected.end(), 8, 0);
    // The record count sits at byte 76 (32 + 4 + 8 + 16 + 8 + 8) and is big-endian: two records,
    // the information record and one puzzle.
    Append(expected, {0x00, 0x02});
    // Each list entry is 8 bytes and starts with a big-endian offset: 0x60 = 96 for the
    // information record here, and 0x68 = 104 for the puzzle.
    Append(expected, {0x00, 0x00, 0x00, 0x60, 0x40, 0x6F, 0x80, 0x00});
    Append(expected, {0x00, 0x00, 0x00, 0x68, 0x40, 0x6F, 0x80, 0x01});
    // Two padding bytes move the end of the list from 94 to 96, where the information record
    // starts.
    Append(expected, {0, 0});
    Append(expected, {0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x00, 0x01});
    // Each row is 14 characters plus a NUL, 15 bytes in all. The blank puzzle has asterisks at
    // both ends of rows 1 and 4.
    for (const char* row : {"*            *", "              ", "              ", "*            *"}) {
        AppendText(expected, row);
        Append(expected, {0});
    }
    // An empty category is written as a NUL and 14 spaces, so the puzzle ends at 104 + 75 = 179.
    Append(expected, {0});
    AppendText(expected, std::string(14, ' '));
    ASSERT_EQ(expected.size(), 179u);

    const auto db = newDatabase({});
    EXPECT_EQ(encodeDatabase(db.Header, db.Puzzles), expected);
}

TEST(PdbCodec, ReadAndWrittenAgainGivesTheSameBytes) {
    PdbFixture fixture;
    fixture.title = "Round trip";
    fixture.modificationNumber = 0xDEADBEEF;
    fixture.puzzles = {
        {"*hello world *", "  some words  ", "              ", "*            *", "Phrase"},
        {"*   a    b   *", "x             ", "             y", "*   !@#$%^&  *", "Fifteen chars.."},
    };
    const auto original = fixture.bytes();
    const auto decoded = Accepted(decodeDatabase(original));

    // The 10-character title comes back padded with spaces to 32. Re-encoding must reproduce every
    // byte, the modification number included.
    EXPECT_EQ(decoded.header.name.view(), "Round trip" + std::string(22, ' '));
    EXPECT_EQ(decoded.header.modificationNumber, 0xDEADBEEFu);
    ASSERT_EQ(decoded.puzzles.size(), 2u);
    // A 14-character row decodes to the 15-character field, with its NUL turned into a trailing
    // space. A 15-character category has no NUL and keeps all its characters.
    EXPECT_EQ(decoded.puzzles[0].Row1.view(), "*hello world * ");
    EXPECT_EQ(decoded.puzzles[1].Category.view(), "Fifteen chars..");

    // The store is indexed from 1, so decoded puzzle i goes to position i + 1.
    PuzzleStore store;
    for (std::size_t i = 0; i < decoded.puzzles.size(); ++i) {
        store(static_cast<std::int16_t>(i + 1)) = decoded.puzzles[i];
    }
    EXPECT_EQ(encodeDatabase(decoded.header, store), original);
}

TEST(PdbCodec, TitleAndCategoryFillTheirFieldsWithoutNul) {
    auto db = newDatabase({});
    db.Header.name = std::string(32, 'T');
    db.Puzzles(1).Category = "Exactly fifteen";
    const auto bytes = encodeDatabase(db.Header, db.Puzzles);
    // A value that fills its field exactly is written with no NUL. The only puzzle's category is
    // the last 15 bytes, starting at byte 164 = 104 + 60.
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 32), std::string(32, 'T'));
    EXPECT_EQ(std::string(bytes.begin() + 164, bytes.end()), "Exactly fifteen");

    const auto decoded = Accepted(decodeDatabase(bytes));
    EXPECT_EQ(decoded.header.name.view(), std::string(32, 'T'));
    EXPECT_EQ(decoded.puzzles[0].Category.view(), "Exactly fifteen");
}

TEST(PdbCodec, TitleAndCategoryAreWrittenTrimmed) {
    auto db = newDatabase({});
    db.Header.name = "  Padded  ";
    db.Puzzles(1).Category = "  Cat  ";
    const auto bytes = encodeDatabase(db.Header, db.Puzzles);
    // Spaces are trimmed from both ends before writing, and then a NUL ends the text: "Padded"
    // fills bytes 0 to 5 and the NUL is at byte 6.
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 8), std::string("Padded\0 ", 8));
    EXPECT_EQ(std::string(bytes.begin() + 164, bytes.begin() + 168), std::string("Cat\0", 4));
}

TEST(PdbCodec, FullStoreOf255Puzzles) {
    PdbFixture fixture;
    fixture.puzzles.clear();
    for (int i = 1; i <= 255; ++i) {
        fixture.puzzles.push_back({"*            *", "puzzle " + std::to_string(i), "", "*            *",
                                   "No. " + std::to_string(i)});
    }
    const auto bytes = fixture.bytes();
    // 255 puzzles need 256 list entries: 78 + 256 * 8 + 2 + 8 + 255 * 75 = 21,261, which equals 13
    // + 83 * 256.
    ASSERT_EQ(bytes.size(), 13u + 83u * 256u);
    const auto decoded = Accepted(decodeDatabase(bytes));
    // numRecords counts the information record as well, so 255 puzzles read back as 256 records.
    ASSERT_EQ(decoded.header.numRecords, 256);
    ASSERT_EQ(decoded.puzzles.size(), 255u);
    EXPECT_EQ(trimSpaces(decoded.puzzles[254].Row2.view()), "puzzle 255");
    EXPECT_EQ(trimSpaces(decoded.puzzles[254].Category.view()), "No. 255");
}

struct LayoutCase {
    const char* name;
    std::vector<int> placement;
    std::size_t gap;
    std::size_t recordSize;
};

// Lets gtest print a case by its name rather than dumping its fields.
[[maybe_unused]] static void PrintTo(const LayoutCase& c, std::ostream* os) {
    *os << c.name;
}

class PdbCodecLayouts : public ::testing::TestWithParam<LayoutCase> {};

// Decoding must find every puzzle through the offset in its list entry. This must hold whatever
// order the records lie in, with bytes between them, and with records longer than 75 bytes.
TEST_P(PdbCodecLayouts, EachPuzzleComesFromTheOffsetItsEntryGives) {
    PdbFixture fixture;
    fixture.puzzles = {
        {"*first       *", "", "", "*            *", "One"},
        {"*second      *", "", "", "*            *", "Two"},
        {"*third       *", "", "", "*            *", "Three"},
    };
    fixture.placement = GetParam().placement;
    fixture.gap = GetParam().gap;
    fixture.puzzleRecordSize = GetParam().recordSize;

    const auto decoded = Accepted(decodeDatabase(fixture.bytes()));
    ASSERT_EQ(decoded.puzzles.size(), 3u);
    EXPECT_EQ(decoded.puzzles[0].Row1.view(), "*first       * ");
    EXPECT_EQ(decoded.puzzles[1].Row1.view(), "*second      * ");
    EXPECT_EQ(decoded.puzzles[2].Row1.view(), "*third       * ");
    EXPECT_EQ(decoded.puzzles[2].Category.view(), "Three          ");
}

INSTANTIATE_TEST_SUITE_P(, PdbCodecLayouts,
                         ::testing::Values(LayoutCase{"ReversedOrder", {3, 2, 1, 0}, 0, 75},
                                           LayoutCase{"InfoRecordLast", {1, 2, 3, 0}, 0, 75},
                                           LayoutCase{"LongerRecords", {}, 0, 90},
                                           LayoutCase{"GapsBetweenRecords", {2, 0, 3, 1}, 13, 75}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PdbCodec, FieldsAreCutAtTheirFirstNul) {
    PdbFixture fixture;
    fixture.puzzles = {{"*ab", "cd", "", "*            *", "Cat"}}; // short rows end in NUL and spaces
    auto bytes = fixture.bytes();
    // The first title bytes become X, NUL, Y, so everything from the NUL on must decode as
    // padding.
    bytes[0] = 'X';
    bytes[1] = 0;
    bytes[2] = 'Y'; // after the title's NUL: dropped
    const auto decoded = Accepted(decodeDatabase(bytes));
    EXPECT_EQ(decoded.header.name.view(), "X" + std::string(31, ' '));
    EXPECT_EQ(decoded.puzzles[0].Row1.view(), "*ab            ");
    EXPECT_EQ(decoded.puzzles[0].Row2.view(), "cd             ");
    EXPECT_EQ(decoded.puzzles[0].Category.view(), "Cat            ");
}

struct BrokenFile {
    const char* name;
    std::vector<std::uint8_t> bytes;
    Rejection::Kind kind;
    const char* detail; // a part of the detail that says where
};

[[maybe_unused]] static void PrintTo(const BrokenFile& c, std::ostream* os) {
    *os << c.name;
}

class PdbCodecRejects : public ::testing::TestWithParam<BrokenFile> {};

TEST_P(PdbCodecRejects, NamesTheCheckThatFailed) {
    const auto result = decodeDatabase(GetParam().bytes);
    ASSERT_TRUE(std::holds_alternative<Rejection>(result));
    const auto& rejection = std::get<Rejection>(result);
    EXPECT_EQ(rejection.kind, GetParam().kind);
    // The detail only has to contain the given text somewhere.
    EXPECT_NE(rejection.detail.find(GetParam().detail), std::string::npos) << rejection.detail;
}

namespace {

// Each case starts from a valid three-puzzle file of 345 bytes. Its list entries at 78, 86, 94 and
// 102 end at 110, padding and the information record reach 120, and the puzzles sit at 120, 195
// and 270.
std::vector<BrokenFile> BrokenFiles() {
    using Kind = Rejection::Kind;
    std::vector<BrokenFile> files;
    auto with = [](auto change) {
        PdbFixture f;
        f.puzzles.resize(3);
        change(f);
        return f.bytes();
    };
    auto good = with([](PdbFixture&) {});
    // Overwrites bytes of the valid file at the given offset and keeps its length.
    auto patched = [&](std::size_t at, std::initializer_list<std::uint8_t> bytes) {
        auto b = good;
        std::copy(bytes.begin(), bytes.end(), b.begin() + static_cast<std::ptrdiff_t>(at));
        return b;
    };

    auto cut = [](std::vector<std::uint8_t> b, std::size_t size) {
        b.resize(size);
        return b;
    };
    const std::string text = "This is not a pdb.\n";

    // A file too short for a header is tested as if the missing bytes were zeros.
    files.push_back({"Empty", {}, Kind::NotPuzzleDatabase, "creation date is 0x00000000"});
    files.push_back({"TextFileOf19Bytes", std::vector<std::uint8_t>(text.begin(), text.end()),
                     Kind::NotPuzzleDatabase, "creation date"});
    files.push_back({"HeaderCutBeforeCount", cut(good, 76), Kind::NotPuzzleDatabase, "record count is 0"});
    // Byte 76 becomes 0x01 and byte 77 is cut off and read as zero, so the count is 0x0100 = 256
    // and passes the header's own checks. The file is then rejected as damaged, not as a
    // non-database.
    files.push_back({"HeaderPassesButIsCutShort", cut(patched(76, {0x01}), 77), Kind::Damaged,
                     "the header ends at byte 78, but the file ends at byte 77"});
    files.push_back(
        {"Version1", with([](PdbFixture& f) { f.version = 1; }), Kind::NotPuzzleDatabase, "version"});
    files.push_back({"CreationDate", with([](PdbFixture& f) { f.creationDate = 0x06D144AF; }),
                     Kind::NotPuzzleDatabase, "creation date"});
    files.push_back({"TypeLowerCase", with([](PdbFixture& f) { f.type = "qxpd"; }), Kind::NotPuzzleDatabase,
                     "type and creator"});
    files.push_back({"OtherCreator", with([](PdbFixture& f) { f.creator = "TEXt"; }), Kind::NotPuzzleDatabase,
                     "type and creator"});
    files.push_back({"NoRecords", patched(76, {0x00, 0x00}), Kind::NotPuzzleDatabase, "record count is 0"});
    files.push_back(
        {"OnlyInfoRecord", patched(76, {0x00, 0x01}), Kind::NotPuzzleDatabase, "record count is 1"});
    // 0x8000 read as a signed 16-bit count is -32768.
    files.push_back(
        {"NegativeCount", patched(76, {0x80, 0x00}), Kind::NotPuzzleDatabase, "record count is -32768"});
    // 0x0101 = 257 records, one of them the information record, is one puzzle more than the 255
    // that load.
    files.push_back({"TooManyPuzzles", patched(76, {0x01, 0x01}), Kind::TooManyPuzzles, "256 puzzles"});
    files.push_back(
        {"FormatMajor2", with([](PdbFixture& f) { f.infoMajor = 2; }), Kind::TooNew, "format 2.0"});
    files.push_back(
        {"FormatMinor1", with([](PdbFixture& f) { f.infoMinor = 1; }), Kind::TooNew, "format 1.1"});
    {
        // The format is tested before the count, as loading orders its tests.
        auto b = with([](PdbFixture& f) { f.infoMajor = 2; });
        // Byte 76 set to 0x01 makes the count 0x0104 = 260, too many as well.
        b[76] = 0x01;
        files.push_back({"NewerFormatWithTooManyPuzzles", b, Kind::TooNew, "format 2.0"});
    }
    // Cut at 80, the file cannot hold the four 8-byte entries that end at 78 + 32 = 110.
    files.push_back({"ListCutShort", cut(good, 80), Kind::Damaged,
                     "the record list ends at byte 110, but the file ends at byte 80"});
    // The first entry's offset becomes 0x00010000 = 65536, so the 8-byte information record would
    // end at 65544.
    files.push_back(
        {"InfoOutsideFile", patched(78, {0x00, 0x01, 0x00, 0x00}), Kind::Damaged,
         "the information record at byte 65536 ends at byte 65544, but the file ends at byte 345"});
    {
        // One puzzle; the information record is found inside the header, so that the file can end
        // within the record list after a passing format test.
        PdbFixture f;
        auto b = f.bytes();
        const std::uint8_t info[] = {0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x00, 0x01};
        std::copy(std::begin(info), std::end(info), b.begin());
        // The information entry's offset becomes 0, so it points at the bytes just copied over the
        // start of the name.
        std::fill_n(b.begin() + 78, 4, 0);
        // Two records need entries up to 78 + 16 = 94. A cut at 88 keeps the information entry but
        // loses the puzzle's.
        files.push_back({"ListEndsBeforePuzzleEntry", cut(b, 88), Kind::Damaged,
                         "the record list ends at byte 94, but the file ends at byte 88"});
    }
    // Byte 94 is the third entry, which belongs to puzzle 2. Its offset 0xFFFFFFF0 plus 75 is
    // reported as 4294967355, without wrapping at 32 bits.
    files.push_back({"PuzzleOutsideFile", patched(94, {0xFF, 0xFF, 0xFF, 0xF0}), Kind::Damaged,
                     "puzzle 2 at byte 4294967280 ends at byte 4294967355, but the file ends at byte 345"});
    // Puzzle 3 starts at 270 and needs 75 bytes, up to 345, one byte past the cut.
    files.push_back({"LastPuzzleCutShort", cut(good, good.size() - 1), Kind::Damaged,
                     "puzzle 3 at byte 270 ends at byte 345, but the file ends at byte 344"});
    return files;
}

} // namespace

INSTANTIATE_TEST_SUITE_P(, PdbCodecRejects, ::testing::ValuesIn(BrokenFiles()),
                         [](const auto& info) { return std::string(info.param.name); });

namespace {

std::vector<std::uint8_t> Fixture(const std::string& name) {
    // Golden files are read from the folder named by QUORBIX_TEST_DATA.
    return quorbix::testing::ReadBytes(std::string(QUORBIX_TEST_DATA) + "/" + name);
}

// Decodes, copies the puzzles into a store from position 1, and encodes them with the decoded
// header.
std::vector<std::uint8_t> Reencoded(const std::vector<std::uint8_t>& bytes) {
    const auto decoded = Accepted(decodeDatabase(bytes));
    PuzzleStore store;
    for (std::size_t i = 0; i < decoded.puzzles.size(); ++i) {
        store(static_cast<std::int16_t>(i + 1)) = decoded.puzzles[i];
    }
    return encodeDatabase(decoded.header, store);
}

} // namespace

TEST(PdbCodec, GoldenFilesComeBackByteForByte) {
    for (const char* name : {"one-blank-puzzle.pdb", "three-puzzles.pdb", "full-255-puzzles.pdb"}) {
        const auto bytes = Fixture(name);
        ASSERT_FALSE(bytes.empty()) << name;
        EXPECT_EQ(Reencoded(bytes), bytes) << name;
    }
    // Another arrangement of the same database is written back in the editor's arrangement.
    EXPECT_EQ(Reencoded(Fixture("three-puzzles-reordered.pdb")), Fixture("three-puzzles.pdb"));
}

TEST(PdbCodec, EntriesMayShareOneRecord) {
    // 255 entries point to the same 75 bytes: 2,211 bytes in all, read as a full store.
    const auto decoded = Accepted(decodeDatabase(Fixture("full-255-puzzles-one-record.pdb")));
    ASSERT_EQ(decoded.puzzles.size(), 255u);
    EXPECT_EQ(decoded.puzzles[0].Row2.view(), "  for every    ");
    EXPECT_EQ(decoded.puzzles[0].Category.view(), "Shared         ");
    for (const PuzzleRecord& puzzle : decoded.puzzles) {
        ASSERT_EQ(puzzle, decoded.puzzles[0]);
    }
}
