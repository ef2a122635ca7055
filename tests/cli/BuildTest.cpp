// build, run in-process: round trips, the three input formats and what is wrong with an input.

#include "CliRun.h"
#include "FileSystemDoubles.h"
#include "PdbFixture.h"
#include "database/DatabaseFiles.h"
#include "database/PdbCodec.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace quorbix;
using quorbix::testing::DataFile;
using quorbix::testing::PdbFixture;
using quorbix::testing::Quoted;
using quorbix::testing::ReadBytes;
using quorbix::testing::RunInProcess;
using quorbix::testing::TempFolder;
using quorbix::testing::ToolResult;
using quorbix::testing::WriteBytes;

namespace {

// What the editor writes when it opens the file and saves it again.
std::vector<std::uint8_t> SavedByTheEditor(const std::vector<std::uint8_t>& bytes) {
    // Decode, adopt into a database and encode again. If decoding fails, std::get throws and the
    // test fails there.
    PuzzleDatabase database;
    adoptDatabase(database, std::get<DecodedDatabase>(decodeDatabase(bytes)), "");
    return encodeDatabase(database.Header, database.Puzzles);
}

// Runs "build <output> --from -" in-process, with input as standard input. The extra options come
// after, so a case can add --format, --title or --force.
ToolResult Build(const std::string& output, const std::string& input, std::vector<std::string> more = {}) {
    std::vector<std::string> args{"build", output, "--from", "-"};
    args.insert(args.end(), more.begin(), more.end());
    return RunInProcess(args, input);
}

// What build says when neither the input nor --title gives a title.
const std::string kUnnamed =
    "quorbix-pdb: standard input gives no title and no --title is given, so the database "
    "is titled \"Unnamed Puzzle Database\".\n";

// Runs export to standard output. A failure is recorded with EXPECT so the caller still gets the
// output and goes on.
std::string Export(const std::string& path, const std::string& format = "json") {
    const auto result = RunInProcess({"export", path, "--format", format});
    EXPECT_EQ(result.status, 0) << result.err;
    return result.out;
}

// A file the editor accepts but never writes: every header field set, a title and categories that
// fill their fields, rows with bytes the board never shows.
std::vector<std::uint8_t> UnusualFile() {
    // The fixture's bytes are patched afterwards at fixed header offsets, so values the fixture
    // does not set are also carried through export and build.
    PdbFixture fixture;
    fixture.title = "A title of thirty-two characters";
    fixture.modificationNumber = 0xFFFFFFFF;
    // Each entry is row 1 to row 4, then the category. The first puzzle holds bytes above 0x7F, a
    // control byte, a tab, a 14-character row, an empty row and a 15-character category. The
    // second holds short rows with '*' end markers and a padded category.
    fixture.puzzles = {
        {"#lower case  #", "\x80\x81\x01\xe9\xff  ~ tab\t  ", "fourteen chars", "", "Fifteen chars!!"},
        {"*            *", "              ", "              ", "*            *", "  Padded  "},
    };
    auto bytes = fixture.bytes();
    // Writes the least significant byte first, at bytes at to at+3.
    const auto put32 = [&](std::size_t at, std::uint32_t value) {
        for (int i = 0; i < 4; ++i) {
            bytes[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(value >> (8 * i));
        }
    };
    bytes[32] = 0x08;
    bytes[33] = 0x80;
    put32(40, 0x01020304);
    put32(44, 0x11121314);
    put32(52, 0x21222324);
    put32(56, 0x31323334);
    put32(68, 0x41424344);
    put32(72, 0x51525354);
    return bytes;
}

} // namespace

// The result is compared with the editor's own decode-and-save of the source, not with the source
// itself. For the unusual file the two differ, and build must match the editor.
TEST(BuildRoundTrip, ExportedJsonBuildsTheFileTheEditorWouldSave) {
    TempFolder folder;
    WriteBytes(folder.file("unusual.pdb"), UnusualFile());
    for (const std::string& source :
         {DataFile("three-puzzles.pdb"), DataFile("full-255-puzzles.pdb"), DataFile("one-blank-puzzle.pdb"),
          DataFile("three-puzzles-reordered.pdb"), folder.file("unusual.pdb")}) {
        const std::string output = folder.file("built.pdb");
        // --force is needed because every source builds to the same built.pdb.
        const auto result = Build(output, Export(source), {"--force"});
        ASSERT_EQ(result.status, 0) << source << "\n" << result.err;
        EXPECT_EQ(ReadBytes(output), SavedByTheEditor(ReadBytes(source))) << source;
    }
    // The editor's own files come back byte for byte.
    for (const char* name : {"three-puzzles.pdb", "full-255-puzzles.pdb", "one-blank-puzzle.pdb"}) {
        const std::string output = folder.file(std::string("again-") + name);
        ASSERT_EQ(Build(output, Export(DataFile(name))).status, 0);
        EXPECT_EQ(ReadBytes(output), ReadBytes(DataFile(name))) << name;
    }
    // A row's 15th character, which JSON holds but no file written keeps, is refused, not dropped.
    PdbFixture fifteenth;
    fifteenth.puzzles = {{"*            *", "              ", "full fifteen ch", "*            *", "Cat"}};
    WriteBytes(folder.file("fifteenth.pdb"), fifteenth.bytes());
    const auto refused = Build(folder.file("not-built.pdb"), Export(folder.file("fifteenth.pdb")));
    EXPECT_EQ(refused.status, 1);
    EXPECT_EQ(refused.err.substr(0, refused.err.find('\n')),
              "quorbix-pdb: standard input: puzzle 1: row 3 holds \"h\" at character 15, which a puzzle "
              "database does not keep: its rows are written as 14 characters and a NUL");
    EXPECT_FALSE(std::filesystem::exists(folder.file("not-built.pdb")));
}

// What CSV and text export, build gives back byte for byte: the puzzles, and the title in text.
TEST(BuildRoundTrip, CsvAndTextExportsBuildTheSamePuzzles) {
    // Compares decoded puzzles rather than bytes, since CSV carries no header. The title is
    // compared only for text, whose "# title:" line holds it.
    TempFolder folder;
    // Boards as their phrases lay out; a category that starts like a comment, and one like a title.
    PdbFixture laidOut;
    laidOut.title = "# Hash tags";
    laidOut.puzzles = {
        {"*            *", " hello world  ", "              ", "*            *", "#1 Greeting"},
        {"*            *", "   so long    ", "              ", "*            *", "# title: X"},
        {"*            *", " the cat sat  ", "  on the mat  ", "*            *", "Phrase"},
    };
    WriteBytes(folder.file("laid-out.pdb"), laidOut.bytes());
    // CSV holds any board the editor stores, however it was typed, and a puzzle left blank.
    PdbFixture typed;
    typed.puzzles = {
        {"*  so long   *", "              ", "    it's     ", "*        done*", "Typed"},
        {"*            *", "              ", "              ", "*            *", ""},
    };
    WriteBytes(folder.file("typed.pdb"), typed.bytes());
    const struct {
        std::string format;
        std::string source;
    } cases[] = {
        {"csv", DataFile("three-puzzles.pdb")},
        {"csv", folder.file("typed.pdb")},
        {"csv", folder.file("laid-out.pdb")},
        {"text", folder.file("laid-out.pdb")},
    };
    // Building from an export and exporting again must give the same text, so nothing is lost or
    // reshaped in either direction.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.format + " " + c.source);
        const std::string exported = Export(c.source, c.format);
        const std::string output = folder.file("built.pdb");
        const auto result = Build(output, exported, {"--format", c.format, "--force"});
        ASSERT_EQ(result.status, 0) << result.err;
        const auto source = std::get<DecodedDatabase>(decodeDatabase(ReadBytes(c.source)));
        const auto built = std::get<DecodedDatabase>(decodeDatabase(ReadBytes(output)));
        EXPECT_EQ(built.puzzles, source.puzzles);
        if (c.format == "text") {
            EXPECT_EQ(built.header.name, source.header.name);
        }
        EXPECT_EQ(Export(output, c.format), exported);
    }
    // The text export writes the title line first. It puts a space before a category that starts
    // with '#', so it is not read back as a comment or title. Each phrase is written in upper case
    // from its rows, so two rows join into "THE CAT SAT ON THE MAT".
    EXPECT_EQ(Export(folder.file("laid-out.pdb"), "text"),
              "# title: # Hash tags\n #1 Greeting\tHELLO WORLD\n # title: X\tSO LONG\nPhrase\tTHE CAT SAT ON "
              "THE MAT\n");
}

// The input shows the text reader's rules. A '#' line is a comment, an empty line is skipped and
// CRLF is accepted. A category loses its surrounding spaces ("  Proverb " becomes "Proverb"), and
// the last line, only spaces and a tab, adds no puzzle, so 2 are built.
TEST(Build, TextLaysOutEachPhraseAndCutsTheTitleAsTheEditorDoes) {
    TempFolder folder;
    const std::string output = folder.file("out.pdb");
    const auto result = Build(output,
                              "# category<TAB>phrase\n"
                              "\n"
                              "Greeting\thello world\r\n"
                              "  Proverb \tA stitch in time saves nine\n"
                              "   \t  \n",
                              {"--format", "text", "--title", "  An overly long title for this database"});
    // The last line is blank, tabs and all.
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out, "Wrote \"" + output + "\": 2 puzzles, titled \"An overly long title for this\".\n");
    EXPECT_EQ(
        result.err,
        "quorbix-pdb: standard input: warning: the title is 40 characters long; it keeps its first 31, as in "
        "the editor\n");
    // The leading spaces count toward the 31; the file holds the title without them.
    const auto decoded = std::get<DecodedDatabase>(decodeDatabase(ReadBytes(output)));
    // The 40-character title keeps its first 31, which are 2 spaces and the 29 characters "An
    // overly long title for this". It is then stored trimmed, and padded with 3 spaces to fill 32.
    EXPECT_EQ(decoded.header.name.view(), "An overly long title for this   ");
    EXPECT_EQ(Export(output, "text"), "# title: An overly long title for this\nGreeting\tHELLO WORLD\n"
                                      "Proverb\tA STITCH IN TIME SAVES NINE\n");
}

// 254 puzzles give only the note about the missing title. 255 give a warning but still write the
// file. 256 are refused.
TEST(Build, TheCountOfPuzzlesHasItsLimits) {
    TempFolder folder;
    const auto lines = [](int count) {
        std::string text;
        for (int i = 0; i < count; ++i) {
            text += "Count\tPUZZLE\n";
        }
        return text;
    };
    const auto at254 = Build(folder.file("254.pdb"), lines(254), {"--format", "text"});
    EXPECT_EQ(at254.status, 0);
    EXPECT_EQ(at254.err, kUnnamed);

    const auto at255 = Build(folder.file("255.pdb"), lines(255), {"--format", "text"});
    EXPECT_EQ(at255.status, 0);
    EXPECT_EQ(
        at255.err,
        "quorbix-pdb: standard input: warning: 255 puzzles: the editor's Add stops at 254, so the editor "
        "cannot add a puzzle to this database\n" +
            kUnnamed);
    // The size grows by one record-sized step for each record in numRecords, here 256 (255 puzzles
    // plus one).
    EXPECT_EQ(ReadBytes(folder.file("255.pdb")).size(), 13u + 83u * 256u);

    const auto at256 = Build(folder.file("256.pdb"), "# header\n" + lines(256), {"--format", "text"});
    EXPECT_EQ(at256.status, 1);
    EXPECT_EQ(
        at256.err,
        "quorbix-pdb: standard input: line 257: puzzle 256 is one too many: a database holds at most 255 "
        "puzzles (256 are given)\n"
        "quorbix-pdb: 1 error; \"" +
            folder.file("256.pdb") + "\" was not written.\n");
    EXPECT_FALSE(std::filesystem::exists(folder.file("256.pdb")));
}

// Options are appended after "--format" and its value.
struct BadInput {
    const char* name;
    const char* format;
    std::string input;
    std::string errors; // every line before the closing "was not written"
    std::vector<std::string> options = {};
};

// Lets gtest print a failing parameter by its name, not by its long input text.
void PrintTo(const BadInput& c, std::ostream* os) {
    *os << c.name;
}

class BuildRefuses : public ::testing::TestWithParam<BadInput> {};

// The error text is checked in two parts. Everything before the last "quorbix-pdb: " prefix must
// equal errors exactly. The final line must name the output as not written, and the file must not
// exist. ASSERT_GE stops the test before ends_with runs on a text too short to hold the closing
// line.
TEST_P(BuildRefuses, NamesWhereAndWhatAndWritesNothing) {
    TempFolder folder;
    const std::string output = folder.file("out.pdb");
    std::vector<std::string> options{"--format", GetParam().format};
    options.insert(options.end(), GetParam().options.begin(), GetParam().options.end());
    const auto result = Build(output, GetParam().input, options);
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.out, "");
    const std::string closing = Quoted(output) + " was not written.\n";
    ASSERT_GE(result.err.size(), closing.size()) << result.err;
    EXPECT_EQ(result.err.substr(0, result.err.rfind("quorbix-pdb: ")), GetParam().errors);
    EXPECT_TRUE(result.err.ends_with(closing)) << result.err;
    EXPECT_FALSE(std::filesystem::exists(output));
}

namespace {

// A JSON puzzle as export writes it, with a phrase that the rows do not show.
const std::string kEditedPhrase = R"({"puzzles": [
  {"rows": ["*            * ", "    hello      ", "    world      ", "*            * "],
   "board": ["            ", "    HELLO     ", "    WORLD     ", "            "],
   "phrase": "HELLO THERE", "category": "Greeting"}]})";

} // namespace

// Each case is one refused input. Several cases expect more than one message, such as a missing
// tab followed by a long category, or three control characters. This shows that build reports
// every error it finds before giving up, not only the first.
INSTANTIATE_TEST_SUITE_P(
    , BuildRefuses,
    ::testing::Values(
        BadInput{"TextUnknownCharacter", "text", "Fine\tALL IS WELL\nFood\tFISH ~ CHIPS\n",
                 "quorbix-pdb: standard input: line 2: The character \"~\" at position 6 cannot be placed on "
                 "the board.\n"},
        BadInput{"TextCharacterWithoutByte", "text", "Arrows\tLEFT \u2190 RIGHT\n",
                 "quorbix-pdb: standard input: line 1: \"\u2190\" (character 6 of the phrase) is not in the "
                 "Windows-1252 code "
                 "page of puzzle databases\n"},
        BadInput{"TextWordTooLong", "text", "Word\tUNCOPYRIGHTABLE\n",
                 "quorbix-pdb: standard input: line 1: The word \"UNCOPYRIGHTABLE\" is longer than the 14 "
                 "cells of a row.\n"},
        BadInput{"TextWithoutTab", "text", "Fine\tOK\nno tab here\nLong category!!!\tOK\n",
                 "quorbix-pdb: standard input: line 2: has no tab between the category and the phrase\n"
                 "quorbix-pdb: standard input: line 3: the category \"Long category!!!\" is 16 characters "
                 "long; a category "
                 "holds at most 15\n"},
        BadInput{
            "TitleCharacterWithoutByte",
            "text",
            "Fine\tALL IS WELL\n",
            "quorbix-pdb: standard input: --title: The title cannot hold \"\u03A9\" (character 10 of the "
            "title): a puzzle database keeps only the characters of the Windows-1252 code page.\n",
            {"--title", "Caf\u00E9 M\u00FC\u00DF \u03A9mega"}},
        BadInput{"CsvMissingField", "csv", "category,phrase\nFood,APPLE PIE\nDrink\n",
                 "quorbix-pdb: standard input: line 3: 1 field where the first line names 2 columns\n"},
        BadInput{"CsvQuotedLinesCountLines", "csv",
                 "category,phrase\n\"Two\nlines\",OK\nFood,\"A \"\"B\"\" ~\"\n",
                 // A line break is no character of a category, but the lines it spans still count.
                 "quorbix-pdb: standard input: line 2: the category holds the control character \\x0a "
                 "(character 4); titles and categories hold none, so that every format writes them whole\n"
                 "quorbix-pdb: standard input: line 4: The character \"~\" at position 7 cannot be placed on "
                 "the board.\n"},
        BadInput{
            "ControlCharacters", "json",
            "{\"title\": \"\\u001b[31mRed\", \"puzzles\": [{\"phrase\": \"OK\", \"category\": \"A\\tB\"},\n"
            "  {\"phrase\": \"OK\", \"category\": \"C1 \\u0090\"}, {\"phrase\": \"OK\", \"category\": "
            "\"Fine\"}]}",
            "quorbix-pdb: standard input: title: the title holds the control character \\x1b (character 1); "
            "titles and categories hold none, so that every format writes them whole\n"
            "quorbix-pdb: standard input: puzzle 1: the category holds the control character \\x09 "
            "(character 2); titles and categories hold none, so that every format writes them whole\n"
            "quorbix-pdb: standard input: puzzle 2: the category holds the control character \\x90 "
            "(character 4); titles and categories hold none, so that every format writes them whole\n"},
        BadInput{"CsvHeader", "csv", "category,words\n",
                 "quorbix-pdb: standard input: line 1: unknown column \"words\"; the columns are number, "
                 "category, phrase, "
                 "row1, "
                 "row2, row3 and row4\n"
                 "quorbix-pdb: standard input: line 1: the first line must name the columns, at least "
                 "category and phrase\n"},
        BadInput{"CsvBoardCell", "csv", "category,phrase,row1,row2,row3,row4\nX,,,HELLO{,,\n",
                 "quorbix-pdb: standard input: line 2: \"{\" (board row 2, cell 6) is not a character of the "
                 "board\n"},
        BadInput{"JsonMalformed", "json", "{\"puzzles\": [\n  {\"phrase\": \"A\",}\n]}",
                 "quorbix-pdb: standard input: parse error at line 2, column 18: syntax error while parsing "
                 "object key - "
                 "unexpected '}'; expected string literal\n"},
        BadInput{
            "JsonPuzzles", "json",
            R"({"puzzles": [{"phrase": "FINE"}, {"phrase": "UNCOPYRIGHTABLE"}, {"board": ["A", "B"]},
                                 {"phrase": "OK", "catgory": "X"}, {"rows": ["*1234567890123456*", "", "", ""]}]})",
            "quorbix-pdb: standard input: puzzle 2: The word \"UNCOPYRIGHTABLE\" is longer than the 14 "
            "cells of a row.\n"
            "quorbix-pdb: standard input: puzzle 3: \"board\" must be a list of four texts\n"
            "quorbix-pdb: standard input: puzzle 4: unknown field \"catgory\"; a puzzle has rows, "
            "board, phrase and "
            "category\n"
            "quorbix-pdb: standard input: puzzle 5: row 1 is 18 characters long; a row holds 15, as "
            "stored, end markers included (give \"board\" or \"phrase\" for the rows as shown)\n"
            "quorbix-pdb: standard input: puzzle 5: row 2 is 0 characters long; a row holds 15, as stored, "
            "end markers included (give \"board\" or \"phrase\" for the rows as shown)\n"
            "quorbix-pdb: standard input: puzzle 5: row 3 is 0 characters long; a row holds 15, as stored, "
            "end markers included (give \"board\" or \"phrase\" for the rows as shown)\n"
            "quorbix-pdb: standard input: puzzle 5: row 4 is 0 characters long; a row holds 15, as stored, "
            "end markers included (give \"board\" or \"phrase\" for the rows as shown)\n"},
        // Rows as the board shows them would land one cell off; a 15th character would be lost.
        BadInput{"JsonRowsNotAsStored", "json",
                 R"({"puzzles": [{"rows": ["HELLO WORLD!", " fourteen long", "               ",
                                           "*            *h"], "category": "Rows"}]})",
                 "quorbix-pdb: standard input: puzzle 1: row 1 is 12 characters long; a row holds 15, as "
                 "stored, end markers included (give \"board\" or \"phrase\" for the rows as shown)\n"
                 "quorbix-pdb: standard input: puzzle 1: row 2 is 14 characters long; a row holds 15, as "
                 "stored, end markers included (give \"board\" or \"phrase\" for the rows as shown)\n"
                 "quorbix-pdb: standard input: puzzle 1: row 4 holds \"h\" at character 15, which a puzzle "
                 "database does not keep: its rows are written as 14 characters and a NUL\n"},
        BadInput{"JsonPhraseEditedBesideRows", "json", kEditedPhrase,
                 "quorbix-pdb: standard input: puzzle 1: the phrase \"HELLO THERE\" does not match the "
                 "board, which reads "
                 "\"HELLO WORLD\"; give only one of them\n"},
        BadInput{
            "JsonHeaderTheEditorWouldRefuse", "json",
            R"({"header": {"version": 1, "creationDate": 0, "attributes": 70000, "size": 1},
                     "puzzles": [{"phrase": "OK"}]})",
            "quorbix-pdb: standard input: header: \"attributes\" must be a whole number from 0 to 65535\n"
            "quorbix-pdb: standard input: header: unknown field \"size\"\n"
            "quorbix-pdb: standard input: header: \"version\" is 1; the editor opens only databases of "
            "version 0\n"
            "quorbix-pdb: standard input: header: \"creationDate\" is 0; the editor opens only databases "
            "whose "
            "creationDate is 114377902\n"},
        BadInput{"JsonNumberTooLarge", "json", "{\"header\": {\"attributes\": 1e400}}",
                 "quorbix-pdb: standard input: parse error at line 1, column 31: number overflow parsing "
                 "'1e400'\n"},
        // Nesting and values far beyond a puzzle list's, refused where they pass the limit before they
        // cost memory out of all proportion to the input.
        BadInput{
            "JsonNestedTooDeep", "json",
            "{\"puzzles\": [\n  " + std::string(100, '[') + std::string(100, ']'),
            "quorbix-pdb: standard input: parse error at line 2, column 65: lists and objects nested more "
            "than 64 deep, far deeper than the 4 levels of a puzzle list\n"},
        BadInput{
            "JsonTooManyValues", "json",
            [] {
                // The list holds 100,001 zeros and a final one, 200,005 characters in all. The
                // error points at column 200,001, inside the list and before its end, so parsing
                // stops once the limit is passed rather than reading the whole input.
                std::string numbers = "[";
                for (int i = 0; i < 100'001; ++i) {
                    numbers += "0,";
                }
                return numbers + "0]";
            }(),
            "quorbix-pdb: standard input: parse error at line 1, column 200001: more than 100000 values, "
            "far more than the 255 puzzles of a database need\n"},
        BadInput{"JsonNulByte", "json", std::string("{\"puzzles\": [{\"phrase\": \"OK\"}]}\n") + '\0' + "{",
                 "quorbix-pdb: standard input: parse error at line 2, column 1: a NUL byte, which JSON never "
                 "holds\n"},
        BadInput{"JsonKeyTwiceInAPuzzle", "json",
                 R"({"puzzles": [{"phrase": "OK"}, {"phrase": "OK", "category": "A", "phrase": "NO"}]})",
                 "quorbix-pdb: standard input: puzzle 2: the field \"phrase\" is given twice\n"},
        BadInput{"JsonKeyTwiceInTheHeader", "json",
                 R"({"header": {"version": 0, "version": 1}, "puzzles": [{"phrase": "OK"}]})",
                 "quorbix-pdb: standard input: header: the field \"version\" is given twice\n"},
        BadInput{"JsonKeyTwiceAtTheTop", "json", R"({"title": "A", "puzzles": [], "title": "B"})",
                 "quorbix-pdb: standard input: the field \"title\" is given twice\n"},
        BadInput{"JsonNoPuzzles", "json", R"({"title": "Empty", "puzzles": []})",
                 "quorbix-pdb: standard input: no puzzles are given; a database holds at least one\n"}),
    [](const auto& info) { return std::string(info.param.name); });

// numRecords 9 is replaced by 2, the information record plus one puzzle. modificationNumber 7 is
// kept as given. The title and category are stored padded, so they are compared after trimSpaces.
TEST(Build, JsonGivesTheTitleAndHeaderAndFollowsThePuzzlesForTheRecordCount) {
    TempFolder folder;
    const std::string output = folder.file("out.pdb");
    const auto result =
        Build(output, R"({"title": "Sayings", "header": {"modificationNumber": 7, "numRecords": 9},
                                         "puzzles": [{"phrase": "Less is more", "category": "Saying"}]})");
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(
        result.err,
        "quorbix-pdb: standard input: warning: the header's numRecords 9 is replaced by 2, the information "
        "record and the puzzles given\n");
    const auto decoded = std::get<DecodedDatabase>(decodeDatabase(ReadBytes(output)));
    EXPECT_EQ(trimSpaces(decoded.header.name.view()), "Sayings");
    EXPECT_EQ(decoded.header.modificationNumber, 7u);
    EXPECT_EQ(decoded.header.numRecords, 2);
    EXPECT_EQ(trimSpaces(decoded.puzzles[0].Category.view()), "Saying");
}

// A line with nothing before the tab builds a puzzle without a category. The editor's save warning
// then follows the note about the missing title on standard error.
TEST(Build, WarnsAsTheEditorsSaveWouldAboutMissingCategories) {
    TempFolder folder;
    const std::string output = folder.file("out.pdb");
    const auto result = Build(output, "\tNO CATEGORY\nFine\tWITH ONE\n", {"--format", "text"});
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.err,
              kUnnamed + "WARNING!  The following problems were found with the puzzle database \"" + output +
                  "\":\n\n1 puzzle is missing a category.\n\n"
                  "These problems need to be fixed before the puzzle database is used with Quorbix.\n");
}

TEST(Build, TakesTheTitleFromTheInputOrSaysWhichItUsed) {
    const struct {
        const char* format;
        std::string input;
        std::vector<std::string> more;
        std::string title;
        std::string err;
    } cases[] = {
        {"text", "# title: Sayings of Old\r\nSaying\tLESS IS MORE\n", {}, "Sayings of Old", ""},
        {"text", "# title: \nSaying\tLESS IS MORE\n", {}, "", ""},
        {"text", "\xEF\xBB\xBF# title: After a BOM\nSaying\tLESS IS MORE\n", {}, "After a BOM", ""},
        {"text",
         "# a comment\n# title: Not the first line\nSaying\tLESS IS MORE\n",
         {},
         "Unnamed Puzzle Database",
         kUnnamed},
        {"text", "#title: Sayings\nSaying\tLESS IS MORE\n", {}, "Unnamed Puzzle Database", kUnnamed},
        {"text", "# title: Sayings\nSaying\tLESS IS MORE\n", {"--title", "Given"}, "Given", ""},
        {"csv", "category,phrase\nSaying,LESS IS MORE\n", {}, "Unnamed Puzzle Database", kUnnamed},
        {"csv", "category,phrase\nSaying,LESS IS MORE\n", {"--title", "Given"}, "Given", ""},
        {"json",
         R"({"puzzles": [{"phrase": "LESS IS MORE", "category": "Saying"}]})",
         {},
         "Unnamed Puzzle Database",
         kUnnamed},
        {"json",
         R"({"title": "Sayings", "puzzles": [{"phrase": "LESS IS MORE", "category": "Saying"}]})",
         {},
         "Sayings",
         ""},
    };
    TempFolder folder;
    // --force is needed because every case builds to the same out.pdb.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.input);
        const std::string output = folder.file("out.pdb");
        std::vector<std::string> more{"--format", c.format, "--force"};
        more.insert(more.end(), c.more.begin(), c.more.end());
        const auto result = Build(output, c.input, more);
        ASSERT_EQ(result.status, 0) << result.err;
        EXPECT_EQ(result.err, c.err);
        const auto decoded = std::get<DecodedDatabase>(decodeDatabase(ReadBytes(output)));
        EXPECT_EQ(trimSpaces(decoded.header.name.view()), c.title);
    }
}

// Two builds to one new name: the one that publishes second finds the name taken and says so, even
// though the name was free when it looked.
TEST(Build, WithoutForceNeverReplacesAFileThatAppearedMeanwhile) {
    // The hook writes another file at the output name just before the no-replace rename runs. The
    // real rename then finds the name taken and build must report it. The other file must be kept
    // intact, and the folder must hold only that file, so build's own temporary file is gone too.
    TempFolder folder;
    const std::string output = folder.file("new.pdb");
    quorbix::testing::HookedFileSystemCalls calls;
    calls.onRenameNoReplace = [&](const char* from, const char* to) {
        WriteBytes(output, {'o', 't', 'h', 'e', 'r'}); // the other build's file
        // Passes on the system call's own result, so the refusal comes from the real rename and
        // not from the hook.
        return calls.systemRenameNoReplace(from, to);
    };
    const ScopedFileSystemCalls seam(calls);
    const auto result = Build(output, "X\tNEW\n", {"--format", "text", "--title", "New"});
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err,
              "quorbix-pdb: " + Quoted(output) + " already exists; give --force to replace it.\n");
    EXPECT_EQ(ReadBytes(output), (std::vector<std::uint8_t>{'o', 't', 'h', 'e', 'r'}));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);
}
