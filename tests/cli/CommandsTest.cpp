// info, check, export and layout, run in-process on the fixtures.

#include "CliRun.h"
#include "PdbFixture.h"
#include "ProblemCases.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "text/Windows1252.h"

#include <regex>

using namespace quorbix;
using quorbix::testing::DataFile;
using quorbix::testing::FixturePuzzle;
using quorbix::testing::PdbFixture;
using quorbix::testing::Quoted;
using quorbix::testing::RunInProcess;
using quorbix::testing::TempFolder;
using quorbix::testing::WriteBytes;

namespace {

// These fixture files come from the test data folder; the tests below use them by path and expect
// those paths to appear in the reports.
const std::string kThree = DataFile("three-puzzles.pdb");
const std::string kFull = DataFile("full-255-puzzles.pdb");
const std::string kOneBlank = DataFile("one-blank-puzzle.pdb");

// This is the warning block for the three-puzzle fixture, which holds one blank puzzle and one
// puzzle without a category, with the path in double quotes.
std::string ThreePuzzlesReport(const std::string& path) {
    return "WARNING!  The following problems were found with the puzzle database \"" + path +
           "\":\n\n1 puzzle is blank.\n1 puzzle is missing a category.\n\n"
           "These problems need to be fixed before the puzzle database is used with Quorbix.\n";
}

// Puzzle n of the full store reads "PUZZLE n": each of its digits once, in the order met.
std::string FullStoreReport() {
    // Each digit is listed once, in the order it first appears. For 121 the first "1" and the "2"
    // are added, the second "1" is already present, so the line ends "1 2."
    std::string report = kFull + ": 255 puzzles, problems found\n";
    for (int n = 1; n <= 255; ++n) {
        std::string digits;
        for (const char digit : std::to_string(n)) {
            if (digits.find(digit) == std::string::npos) {
                digits += (digits.empty() ? "" : " ") + std::string(1, digit);
            }
        }
        report += "Puzzle " + std::to_string(n) + " has characters the keys cannot type: " + digits + ".\n";
    }
    // The blank line at the end closes each file's report.
    return report + "\n";
}

} // namespace

TEST(Info, GivesTitleCountsAndProblemsOfEachFile) {
    const auto text = RunInProcess({"info", kThree, kFull});
    EXPECT_EQ(text.status, 0);
    EXPECT_EQ(text.out, kThree +
                            "\n  title: Three Puzzles\n  puzzles: 3\n  blank puzzles: 1\n"
                            "  puzzles missing a category: 1\n" +
                            kFull +
                            "\n  title: Full Store\n  puzzles: 255\n  blank puzzles: 0\n"
                            "  puzzles missing a category: 0\n");
    EXPECT_EQ(text.err, "");

    // With --json each readable file gives one object on its own line. The newer-format file only
    // adds an error to standard error, so three files yield two objects, and the exit status is 2.
    const auto json = RunInProcess({"info", "--json", kThree, DataFile("newer-format.pdb"), kFull});
    EXPECT_EQ(json.status, 2);
    EXPECT_NE(json.err.find("is too new a puzzle database"), std::string::npos) << json.err;
    std::istringstream lines(json.out);
    std::string line;
    std::vector<nlohmann::json> objects;
    while (std::getline(lines, line)) {
        objects.push_back(nlohmann::json::parse(line));
    }
    ASSERT_EQ(objects.size(), 2u) << json.out;
    EXPECT_EQ(objects[0], nlohmann::json({{"path", kThree},
                                          {"title", "Three Puzzles"},
                                          {"puzzles", 3},
                                          {"blank", 1},
                                          {"missingCategory", 1}}));
    EXPECT_EQ(objects[1]["puzzles"], 255);
}

TEST(InfoAndCheck, ShowControlCharactersEscaped) {
    TempFolder folder;
    PdbFixture fixture;
    // The title holds an escape sequence and the byte 0x9d. The text output must show each one as
    // a printed \x escape and never as a raw control byte.
    fixture.title = "Red\x1b[31m\x9d";
    fixture.puzzles = {{"*  bell\x07     *", "              ", "              ", "*            *", "Cat"},
                       {"*  bell\x07     *", "              ", "              ", "*            *", "Cat"}};
    // The escape byte is also placed in the file name, so the path as printed must be escaped too;
    // shown is the same path with the byte written as the text \x1b.
    const std::string path = folder.file("a\x1b]0;b.pdb");
    WriteBytes(path, fixture.bytes());
    const std::string shown = folder.file("a\\x1b]0;b.pdb");

    const auto info = RunInProcess({"info", path});
    EXPECT_EQ(info.status, 0);
    EXPECT_EQ(info.out, shown + "\n  title: Red\\x1b[31m\\x9d\n  puzzles: 2\n  blank puzzles: 0\n"
                                "  puzzles missing a category: 0\n");
    const auto json = RunInProcess({"info", "--json", path});
    EXPECT_NE(json.out.find(R"("title":"Red\u001b[31m)"), std::string::npos) << json.out;
    EXPECT_EQ(json.out.find('\x1b'), std::string::npos) << json.out;
    // Once parsed, the title gets its real control characters back, so only the encoding of the
    // output is escaped.
    EXPECT_EQ(nlohmann::json::parse(json.out)["title"], "Red\x1b[31m\u009d");
    EXPECT_EQ(nlohmann::json::parse(json.out)["path"], path);

    const auto check = RunInProcess({"check", path});
    EXPECT_EQ(check.status, 1);
    // The two puzzles are identical, so the second one is named as a repeat. The title's escape
    // character is character 4: R, e and d take positions 1 to 3.
    EXPECT_EQ(check.out, shown + ": 2 puzzles, problems found\n"
                                 "Puzzle 1 has characters the keys cannot type: \\x07.\n"
                                 "Puzzle 2 repeats the phrase of puzzle 1: \"BELL\\x07\".\n"
                                 "Puzzle 2 has characters the keys cannot type: \\x07.\n"
                                 "The title holds the control character \\x1b (character 4).\n\n");
    // A file that cannot be read is named escaped as well.
    const auto missing = RunInProcess({"info", folder.file("gone\x1b[2J.pdb")});
    // A path that cannot be read is escaped in the error message in the same way.
    EXPECT_EQ(missing.err, "quorbix-pdb: \"" + folder.file("gone\\x1b[2J.pdb") +
                               "\" could not be read: No such file or directory.\n");
}

struct CheckCase {
    const char* name;
    std::vector<std::string> files;
    int status;
    std::string out;
};

// gtest calls PrintTo to show a parameter, so failures and listings give the case name instead of
// the struct's raw bytes.
void PrintTo(const CheckCase& c, std::ostream* os) {
    *os << c.name;
}

class CheckFiles : public ::testing::TestWithParam<CheckCase> {};

TEST_P(CheckFiles, ReportsAsTheEditorWould) {
    // The arguments are built in a lambda so that the result can stay const.
    const auto result = RunInProcess([&] {
        std::vector<std::string> args{"check"};
        args.insert(args.end(), GetParam().files.begin(), GetParam().files.end());
        return args;
    }());
    EXPECT_EQ(result.status, GetParam().status);
    EXPECT_EQ(result.out, GetParam().out);
}

// The empty first argument gives no prefix, and the generator uses each case's name as the test
// name, so names must be unique valid identifiers.
INSTANTIATE_TEST_SUITE_P(
    , CheckFiles,
    ::testing::Values(
        // Its phrases hold their numbers, which no key types.
        CheckCase{"DigitsTheKeysCannotType", {kFull}, 1, FullStoreReport()},
        // The one blank puzzle of a new database is saved without comment, so it is no problem.
        CheckCase{"NewDatabase", {kOneBlank}, 0, kOneBlank + ": OK, 1 puzzle\n"},
        CheckCase{"Problems",
                  {kThree},
                  1,
                  kThree + ": 3 puzzles, problems found\n" + ThreePuzzlesReport(kThree) + "\n"},
        CheckCase{
            "NewerFormat",
            {DataFile("newer-format.pdb")},
            2,
            Quoted(DataFile("newer-format.pdb")) +
                " is too new a puzzle database for this version of the puzzle editor.  Check the Velmora "
                "web site for an updated version of the Quorbix Puzzle Editor.\n\n"},
        CheckCase{"NotOurs",
                  {DataFile("other-palm-database.pdb")},
                  2,
                  Quoted(DataFile("other-palm-database.pdb")) +
                      " does not appear to be a Quorbix Puzzle Database.\n\n"},
        CheckCase{"WorstOfSeveral",
                  {kThree, "/no/such.pdb", kOneBlank},
                  2,
                  kThree + ": 3 puzzles, problems found\n" + ThreePuzzlesReport(kThree) +
                      "\n\"/no/such.pdb\" could not be read: No such file or directory.\n\n" + kOneBlank +
                      ": OK, 1 puzzle\n"}),
    [](const auto& info) { return std::string(info.param.name); });

// Puzzle 1 spreads the phrase over rows 2 and 3 and puzzle 3 puts it in row 1, yet both read
// "HELLO WORLD". Only the later puzzle of each pair is named, with the earlier one it repeats, and
// the phrase is printed in capitals.
TEST(Check, NamesPuzzlesThatRepeatAPhraseHoweverItIsLaidOut) {
    TempFolder folder;
    PdbFixture fixture;
    fixture.puzzles = {
        {"*            *", "    hello     ", "    world     ", "*            *", "Greeting"},
        {"*   so long  *", "              ", "              ", "*            *", "Farewell"},
        {"*hello world *", "              ", "              ", "*            *", "Again"},
        {"*   so long  *", "              ", "              ", "*            *", "Farewell"},
    };
    const std::string path = folder.file("repeats.pdb");
    WriteBytes(path, fixture.bytes());

    const auto result = RunInProcess({"check", path});
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.out, path + ": 4 puzzles, problems found\n"
                                 "Puzzle 3 repeats the phrase of puzzle 1: \"HELLO WORLD\".\n"
                                 "Puzzle 4 repeats the phrase of puzzle 2: \"SO LONG\".\n\n");
}

// What a file holds that the board never shows and no save or format gives back fails the check:
// control characters in the title and categories (a category's as one the keys cannot type), and text in the short rows' end markers or in any
// row's 15th character. Blank markers, as other tools write them, are no problem.
TEST(Check, ReportsWhatTheBoardNeverShows) {
    // Rows are 14 characters. In rows 1 and 4, characters 1 and 14 are end markers, which the
    // board does not show, and anything past 14 is not shown either.
    TempFolder folder;
    PdbFixture fixture;
    fixture.title = "Title\x1b";
    fixture.puzzles = {
        {"             ", " hello world  ", "              ", "*            *", "Blank markers"},
        {"Q            *", " hello there  ", "              ", "*            *", "Tab\there"},
        {"*            *", " so long      ", "              ", "*            #", "Hash"},
        {"*            *", "              ", "  goodbye     h", "*            *", "Fifteenth"},
    };
    const std::string path = folder.file("hidden.pdb");
    WriteBytes(path, fixture.bytes());
    const auto result = RunInProcess({"check", path});
    // The report lists each puzzle's untypeable characters first, then the title problem, then
    // hidden cells in puzzle order. The title's escape is character 6, after the five letters of
    // "Title".
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.out,
              path + ": 4 puzzles, problems found\n"
                     "Puzzle 2 has characters the keys cannot type: \\x09.\n"
                     "The title holds the control character \\x1b (character 6).\n"
                     "Puzzle 2: row 1 holds \"Q\" at character 1, a cell the board does not show.\n"
                     "Puzzle 3: row 4 holds \"#\" at character 14, a cell the board does not show.\n"
                     "Puzzle 4: row 3 holds \"h\" at character 15, a cell the board does not show.\n\n");

    // Only the puzzle with blank markers is kept, under a clean title, so the OK result shows that
    // a blank marker alone is no problem.
    fixture.title = "Title";
    fixture.puzzles.resize(1);
    WriteBytes(path, fixture.bytes());
    EXPECT_EQ(RunInProcess({"check", path}).out, path + ": OK, 1 puzzle\n");
}

// Check and the editor's puzzle list hold to one table: check fails a database for its blank puzzles,
// missing categories, repeated phrases and characters the keys cannot type, and names each repeat with
// the puzzle it repeats and each puzzle with the characters it holds.
class CheckAgreesWithTheList : public ::testing::TestWithParam<quorbix::testing::ProblemCase> {};

// The expected findings are rebuilt from the shared problem table as compact strings, for example
// "3<1 " for puzzle 3 repeating puzzle 1. The same form is then extracted from the output with
// regular expressions and compared.
TEST_P(CheckAgreesWithTheList, OnTheSameDatabase) {
    TempFolder folder;
    PdbFixture fixture;
    fixture.puzzles = GetParam().puzzles;
    const std::string path = folder.file("problems.pdb");
    WriteBytes(path, fixture.bytes());
    const auto result = RunInProcess({"check", path});

    std::string repeats;
    std::string untypeable;
    bool failing = false;
    int blank = 0;
    int noCategory = 0;
    for (std::size_t i = 0; i < GetParam().problems.size(); ++i) {
        const PuzzleProblems& problems = GetParam().problems[i];
        // A sameAs of 0 means the puzzle repeats nothing; otherwise it holds the 1-based number of
        // the puzzle it repeats.
        if (problems.sameAs != 0) {
            repeats += std::to_string(i + 1) + "<" + std::to_string(problems.sameAs) + " ";
        }
        if (!problems.untypeable.empty()) {
            std::string characters;
            // Each byte is converted from Windows-1252 to UTF-8 and then escaped, which gives the
            // form the report prints, such as \x09 for a tab.
            for (const char c : problems.untypeable) {
                characters += (characters.empty() ? "" : " ") +
                              cp1252::escapeControls(cp1252::bytesToUtf8(std::string(1, c)));
            }
            untypeable += std::to_string(i + 1) + ": " + characters + "\n";
        }
        blank += problems.blank ? 1 : 0;
        noCategory += problems.noCategory ? 1 : 0;
        failing = failing || problems.blank || problems.noCategory || problems.sameAs != 0 ||
                  !problems.untypeable.empty();
    }
    std::string found;
    const std::regex repeat("Puzzle (\\d+) repeats the phrase of puzzle (\\d+)");
    for (std::sregex_iterator m(result.out.begin(), result.out.end(), repeat), end; m != end; ++m) {
        found += (*m)[1].str() + "<" + (*m)[2].str() + " ";
    }
    EXPECT_EQ(found, repeats) << result.out;
    std::string foundUntypeable;
    // Neither regular expression lets "." match a newline, so each match stays within one report
    // line.
    const std::regex holds("Puzzle (\\d+) has characters the keys cannot type: (.*)\\.\n");
    for (std::sregex_iterator m(result.out.begin(), result.out.end(), holds), end; m != end; ++m) {
        foundUntypeable += (*m)[1].str() + ": " + (*m)[2].str() + "\n";
    }
    EXPECT_EQ(foundUntypeable, untypeable) << result.out;
    EXPECT_EQ(result.status, failing ? 1 : 0) << result.out;
    // The text is singular for one puzzle and plural otherwise. When the count is 0 the phrase
    // must be absent, so a missing report and a false one both fail.
    const auto saidBlank =
        result.out.find(std::to_string(blank) + (blank == 1 ? " puzzle is" : " puzzles are") + " blank.");
    EXPECT_EQ(saidBlank != std::string::npos, blank > 0) << result.out;
    const auto saidMissing = result.out.find(std::to_string(noCategory) +
                                             (noCategory == 1 ? " puzzle is" : " puzzles are") + " missing");
    EXPECT_EQ(saidMissing != std::string::npos, noCategory > 0) << result.out;
}

INSTANTIATE_TEST_SUITE_P(, CheckAgreesWithTheList, ::testing::ValuesIn(quorbix::testing::kProblemCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Export, JsonHoldsHeaderRowsBoardPhraseAndCategory) {
    const auto result = RunInProcess({"export", kThree});
    ASSERT_EQ(result.status, 0) << result.err;
    // ordered_json keeps the keys in the order they were read, so dump() also checks the field
    // order of the header.
    const auto document = nlohmann::ordered_json::parse(result.out);
    EXPECT_EQ(document["title"], "Three Puzzles");
    // Every numeric field by name, in the file's order; modificationNumber's bytes are 04 03 02 01.
    EXPECT_EQ(document["header"].dump(),
              R"({"attributes":0,"version":0,"creationDate":114377902,"modificationDate":114377902,)"
              R"("lastBackupDate":0,"modificationNumber":16909060,"appInfoID":0,"sortInfoID":0,)"
              R"("uniqueIDSeed":0,"nextRecordListID":0,"numRecords":4})");
    ASSERT_EQ(document["puzzles"].size(), 3u);
    // Rows keep all 15 stored characters. The board drops the 15th character and the end markers
    // of rows 1 and 4 and is shown in capitals, so "*   the cat  * " becomes "   THE CAT  " (12
    // cells) and row 2 keeps 14 cells.
    EXPECT_EQ(document["puzzles"][1].dump(),
              R"({"rows":["*   the cat  * ","  sat on the   ","     mat       ","*            * "],)"
              R"("board":["   THE CAT  ","  SAT ON THE  ","     MAT      ","            "],)"
              R"("phrase":"THE CAT SAT ON THE MAT","category":"Phrase"})");
    // The blank third puzzle exports an empty phrase and an empty category instead of omitting the
    // fields.
    EXPECT_EQ(document["puzzles"][2]["phrase"], "");
    EXPECT_EQ(document["puzzles"][2]["category"], "");
}

TEST(Export, CsvAndTextAreOneLinePerPuzzle) {
    const auto csv = RunInProcess({"export", "--format", "csv", kThree});
    EXPECT_EQ(csv.status, 0);
    // Lines end in CRLF. Board rows are always quoted while number, category and phrase are not,
    // and the blank puzzle still writes its four blank rows.
    EXPECT_EQ(
        csv.out,
        "number,category,phrase,row1,row2,row3,row4\r\n"
        "1,Greeting,HELLO WORLD,\"            \",\"    HELLO     \",\"    WORLD     \",\"            \"\r\n"
        "2,Phrase,THE CAT SAT ON THE MAT,\"   THE CAT  \",\"  SAT ON THE  \",\"     MAT      \","
        "\"            \"\r\n"
        "3,,,\"            \",\"              \",\"              \",\"            \"\r\n");

    PdbFixture fixture;
    fixture.title = "Two Puzzles";
    // Boards as their phrases lay out, which is all the text format gives back.
    fixture.puzzles = {{"*            *", " hello world  ", "              ", "*            *", "Greeting"},
                       {"*            *", " the cat sat  ", "  on the mat  ", "*            *", ""}};
    TempFolder folder;
    WriteBytes(folder.file("two.pdb"), fixture.bytes());
    const auto text = RunInProcess({"export", "--format", "text", folder.file("two.pdb")});
    EXPECT_EQ(text.status, 0);
    // Text gives the title as a "#" line and then one line per puzzle, with the category, a tab
    // and the phrase. An empty category leaves the line starting with the tab.
    EXPECT_EQ(text.out, "# title: Two Puzzles\nGreeting\tHELLO WORLD\n\tTHE CAT SAT ON THE MAT\n");
}

// A puzzle that CSV or text would give back otherwise than stored (as another puzzle, as none, or
// not at all) leaves nothing written, and the refusal names the puzzle and what the format cannot hold.
TEST(Export, CsvAndTextRefuseWhatWouldNotComeBack) {
    // This valid puzzle always comes first, so the refused puzzle in every case below is puzzle 2.
    const FixturePuzzle laidOut{"*            *", "      ok      ", "              ", "*            *",
                                "Fine"};
    const struct {
        std::string format;
        std::string title;
        FixturePuzzle puzzle;
        std::string reason;
    } cases[] = {
        {"text",
         "Fine",
         {"*            *", "              ", "              ", "*            *", "Blank"},
         "puzzle 2 has no phrase, so its line would not read back as a puzzle"},
        {"text",
         "Fine",
         {"*            *", "      ok      ", "              ", "*            *", "Tab\there"},
         "the category of puzzle 2 holds the control character \\x09 (character 4), which the text format "
         "cannot hold"},
        {"csv",
         "Fine",
         {"*            *", "      ok      ", "              ", "*            *", "Tab\there"},
         "the category of puzzle 2 holds the control character \\x09 (character 4), which CSV cannot hold"},
        {"text",
         "Fine",
         {"*  line\x0d\x0a   *", "              ", "              ", "*            *", "Cat"},
         "the phrase of puzzle 2 holds the control character \\x0d (character 5), which the text format "
         "cannot hold"},
        {"text", "Bell\x07", laidOut,
         "the title holds the control character \\x07 (character 5), which the text format cannot hold"},
        // A board typed cell by cell: CSV holds it, text holds only its phrase.
        {"text",
         "Fine",
         {"*            *", "    hello     ", "    world     ", "*            *", "Greeting"},
         "puzzle 2 would not come back from the text format as stored: its board is not the one its phrase "
         "\"HELLO WORLD\" lays out, and the text format holds only the phrase"},
        // What the board shows, but not as stored: build stores the board in lower case, framed by "*".
        {"csv",
         "Fine",
         {"*            *", "      OK      ", "              ", "*            *", "Capitals"},
         "puzzle 2 would not come back from CSV as stored: row 2, character 7 is \"O\", which would come "
         "back as \"o\""},
        {"text",
         "Fine",
         {"*            *", "      OK      ", "              ", "*            *", "Capitals"},
         "puzzle 2 would not come back from the text format as stored: row 2, character 7 is \"O\", which "
         "would come back as \"o\""},
        {"csv",
         "Fine",
         {"              ", "      ok      ", "              ", "*            *", "No markers"},
         "puzzle 2 would not come back from CSV as stored: row 1, character 1 is \" \", which would come "
         "back as \"*\""},
        // Text in the cells the board never shows.
        {"csv",
         "Fine",
         {"*            Q", "      ok      ", "              ", "*            *", "Marker"},
         "puzzle 2 would not come back from CSV as stored: row 1 holds \"Q\" at character 14, a cell the "
         "board does not show"},
        {"text",
         "Fine",
         {"*            *", "      ok      ", "              ", "*            *x", "Fifteenth"},
         "puzzle 2 would not come back from the text format as stored: row 4 holds \"x\" at character 15, a "
         "cell the board does not show"},
        {"csv",
         "Fine",
         {"*  puzzle 1  *", "              ", "              ", "*            *", "Digit"},
         "puzzle 2 would not come back from CSV as stored: \"1\" (board row 1, cell 10) is not a character "
         "of the board"},
    };
    // Each case runs twice: once to standard output and once with -o. The messages differ only in
    // naming the file, and in both the exit status is 1 and nothing is produced.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.format + ": " + c.reason);
        TempFolder folder;
        PdbFixture fixture;
        fixture.title = c.title;
        fixture.puzzles = {laidOut, c.puzzle};
        const std::string path = folder.file("in.pdb");
        WriteBytes(path, fixture.bytes());
        const auto piped = RunInProcess({"export", path, "--format", c.format});
        EXPECT_EQ(piped.status, 1);
        EXPECT_EQ(piped.out, "");
        EXPECT_EQ(piped.err,
                  "quorbix-pdb: " + c.reason + "; nothing was written. JSON holds every puzzle.\n");

        const std::string output = folder.file("out." + c.format);
        const auto written = RunInProcess({"export", path, "--format", c.format, "-o", output});
        EXPECT_EQ(written.status, 1);
        EXPECT_EQ(written.err, "quorbix-pdb: " + c.reason + "; " + Quoted(output) +
                                   " was not written. JSON holds every puzzle.\n");
        // A refused export with -o must not leave a file behind, not even an empty one.
        EXPECT_FALSE(std::filesystem::exists(output));
        // JSON holds the same puzzle, escaped as JSON escapes.
        EXPECT_EQ(RunInProcess({"export", path}).status, 0);
    }
}

// The format name is accepted in capitals and in the --format=value form. The Windows-1252 bytes
// in the category come out as UTF-8, and any field with a comma or quote is quoted, with its
// quotes doubled.
TEST(Export, TextLeavesAsUtf8AndQuotesWhatCsvMust) {
    TempFolder folder;
    PdbFixture fixture;
    fixture.puzzles = {
        {"*\"hi\", said  *", "  it's a bar  ", "              ", "*            *", "Caf\xe9 \x80, \"bar\""}};
    const std::string path = folder.file("odd.pdb");
    WriteBytes(path, fixture.bytes());

    const std::string output = folder.file("odd.csv");
    const auto csv = RunInProcess({"export", path, "--format=CSV", "-o", output});
    EXPECT_EQ(csv.status, 0) << csv.err;
    EXPECT_EQ(csv.out, "");
    const auto written = quorbix::testing::ReadBytes(output);
    EXPECT_EQ(std::string(written.begin(), written.end()),
              "number,category,phrase,row1,row2,row3,row4\r\n"
              "1,\"Caf\u00e9 \u20ac, \"\"bar\"\"\",\"\"\"HI\"\", SAID IT'S A BAR\",\"\"\"HI\"\", SAID  \","
              "\"  IT'S A BAR  \",\"              \",\"            \"\r\n");
}

TEST(Export, RejectedFileIsExplainedAndNothingIsWritten) {
    TempFolder folder;
    const std::string output = folder.file("out.json");
    const auto result = RunInProcess({"export", DataFile("other-palm-database.pdb"), "-o", output});
    EXPECT_EQ(result.status, 2);
    EXPECT_EQ(result.err, "quorbix-pdb: " + Quoted(DataFile("other-palm-database.pdb")) +
                              " does not appear to be a Quorbix Puzzle Database.\n");
    // A database that is not accepted leaves no output file at the -o path.
    EXPECT_FALSE(std::filesystem::exists(output));
}

// Rows 1 and 4 have 12 cells and rows 2 and 3 have 14, so the bars of the short rows are drawn one
// column further in.
TEST(Layout, ShowsTheBoardInItsShape) {
    const auto result = RunInProcess({"layout", "The quick brown fox", "jumps over the lazy dog"});
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out, " | THE QUICK  |\n"
                          "|  BROWN FOX   |\n"
                          "|  JUMPS OVER  |\n"
                          " |THE LAZY DOG|\n");
}

// Each reason ends with exit 1, an empty standard output and one message on standard error.
// "UNCOPYRIGHTABLE" has 15 letters, one more than a row's 14 cells.
TEST(Layout, SaysWhyAPhraseDoesNotFit) {
    const struct {
        const char* phrase;
        const char* message;
    } cases[] = {
        {"UNCOPYRIGHTABLE WORDS",
         "quorbix-pdb: The word \"UNCOPYRIGHTABLE\" is longer than the 14 cells of a row.\n"},
        {"caf\u00e9", "quorbix-pdb: The character \"\u00e9\" at position 4 cannot be placed on the board.\n"},
        {"a\u2192b",
         "quorbix-pdb: character 2 of the phrase (\"\u2192\") is not a character of the board.\n"},
    };
    for (const auto& c : cases) {
        const auto result = RunInProcess({"layout", c.phrase});
        EXPECT_EQ(result.status, 1) << c.phrase;
        EXPECT_EQ(result.out, "") << c.phrase;
        EXPECT_EQ(result.err, c.message);
    }
}
