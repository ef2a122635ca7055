/*
 * Tests the CSV reader, the CSV writer and the puzzle input built on them. parseCsv turns text
 * into records, each tagged with the line it starts on, or returns one error with its line.
 * csvRecord writes one record ending in CR LF and quotes only the fields a reader would otherwise
 * change. The round-trip test checks that anything the writer produces parses back to the same
 * fields. readCsv matches the named columns to puzzle fields and reports each error by its place
 * in the text.
 */
#include "interchange/Csv.h"
#include "interchange/PuzzleInput.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace quorbix;
using namespace quorbix::interchange;

namespace {

// One expected record: the 1-based line it starts on and its fields in order.
struct Row {
    std::size_t line;
    std::vector<std::string> fields;
};

// A non-empty error selects the failure branch, where errorLine is checked. Otherwise rows are
// compared and errorLine and error go unused.
struct ParseCase {
    const char* name;
    std::string text;
    std::vector<Row> rows; // when it parses
    std::size_t errorLine = 0;
    std::string error; // when it does not
};

} // namespace

TEST(Csv, ParsesFieldsAndNamesTheLineOfEachError) {
    const ParseCase cases[] = {
        {"plain fields", "a,b\nc,d\n", {{1, {"a", "b"}}, {2, {"c", "d"}}}, 0, {}},
        {"CR LF line ends and none at the end", "a,b\r\nc,d", {{1, {"a", "b"}}, {2, {"c", "d"}}}, 0, {}},
        {"a lone CR at the end", "a\r", {{1, {"a"}}}, 0, {}},
        {"a CR inside a field stays", "a\rb,c\n", {{1, {"a\rb", "c"}}}, 0, {}},
        {"empty lines are skipped", "\r\na\n\n\nb\n", {{2, {"a"}}, {5, {"b"}}}, 0, {}},
        {"empty fields", ",,\n", {{1, {"", "", ""}}}, 0, {}},
        {"quotes keep commas and outer spaces", "\" a,b \",c\n", {{1, {" a,b ", "c"}}}, 0, {}},
        {"doubled quotes are one quote", "\"say \"\"hi\"\"\",\"\"\"\"\n", {{1, {"say \"hi\"", "\""}}}, 0, {}},
        {"a quoted line break counts toward the next record's line",
         "\"one\r\ntwo\",x\r\nnext\r\n",
         {{1, {"one\r\ntwo", "x"}}, {3, {"next"}}},
         0,
         {}},
        {"a missing column gives a shorter record",
         "a,b,c\r\nd,e\r\n",
         {{1, {"a", "b", "c"}}, {2, {"d", "e"}}},
         0,
         {}},
        {"a quote that is never closed", "a\n\"open,b\nc\n", {}, 2, "a quoted field is not closed"},
        {"text after a closing quote",
         "a\n\"x\"y,b\n",
         {},
         2,
         "a quoted field is followed by more than a comma"},
        {"a stray quote inside a field",
         "a\nb,c\"d\n",
         {},
         2,
         "a field that is not quoted holds a double quote"},
        {"a stray quote after a quoted line break",
         "\"1\n2\" x\n",
         {},
         2,
         "a quoted field is followed by more than a comma"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto parsed = parseCsv(c.text);
        // Failure cases stop here, so the record checks below never see an error result.
        if (!c.error.empty()) {
            ASSERT_TRUE(std::holds_alternative<CsvError>(parsed));
            EXPECT_EQ(std::get<CsvError>(parsed).line, c.errorLine);
            EXPECT_EQ(std::get<CsvError>(parsed).message, c.error);
            continue;
        }
        // The message is streamed only when the assertion fails, and only then does the result
        // hold a CsvError, so std::get is reached only when it is valid.
        ASSERT_TRUE(std::holds_alternative<std::vector<CsvRow>>(parsed))
            << std::get<CsvError>(parsed).message;
        const auto& rows = std::get<std::vector<CsvRow>>(parsed);
        ASSERT_EQ(rows.size(), c.rows.size());
        for (std::size_t i = 0; i < rows.size(); ++i) {
            // Records are numbered from 1 in failure messages, matching the line numbering.
            EXPECT_EQ(rows[i].line, c.rows[i].line) << "record " << i + 1;
            EXPECT_EQ(rows[i].fields, c.rows[i].fields) << "record " << i + 1;
        }
    }
}

// A field is quoted when a reader would otherwise split it, end it or trim it: spreadsheets drop the
// outer spaces of an unquoted field, and board rows begin and end with blank cells.
TEST(Csv, QuotesEachFieldThatAReaderWouldChange) {
    // A single field and the exact text csvRecord writes for it, without the trailing CR LF.
    const struct {
        std::string field;
        std::string written;
    } cases[] = {
        {"plain words", "plain words"},
        {"", ""},
        {" leading", "\" leading\""},
        {"trailing ", "\"trailing \""},
        {" ", "\" \""},
        {"a,b", "\"a,b\""},
        {"say \"hi\"", "\"say \"\"hi\"\"\""},
        {"line\nbreak", "\"line\nbreak\""},
        {"carriage\rreturn", "\"carriage\rreturn\""},
    };
    for (const auto& c : cases) {
        // Each case is a one-field record, so the output is the field, quoted or not, followed by
        // CR LF.
        EXPECT_EQ(csvRecord({c.field}), c.written + "\r\n") << c.field;
    }
}

TEST(Csv, WrittenRecordsParseBackToTheSameFields) {
    // The third record holds a CR LF, a lone LF, a lone quote and a lone comma, and each must be
    // quoted to survive the round trip.
    const std::vector<std::vector<std::string>> records = {
        {"plain", "two words", ""},
        {" outer spaces ", "a,comma", "say \"hi\""},
        {"line\r\nbreak", "lone\nLF", "\"", ","},
    };
    // Every field of this record needs quotes: one for its outer spaces, one for its comma and one
    // for its inner quotes, which are doubled.
    EXPECT_EQ(csvRecord(records[1]), "\" outer spaces \",\"a,comma\",\"say \"\"hi\"\"\"\r\n");
    std::string text;
    for (const auto& fields : records) {
        text += csvRecord(fields);
    }
    const auto parsed = parseCsv(text);
    ASSERT_TRUE(std::holds_alternative<std::vector<CsvRow>>(parsed));
    const auto& rows = std::get<std::vector<CsvRow>>(parsed);
    ASSERT_EQ(rows.size(), records.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].fields, records[i]);
    }
}

// Column names are matched in any case and without their outer spaces, as people type them.
TEST(CsvInput, ColumnNamesAreMatchedInAnyCase) {
    // Header variants that differ only in case and in the spaces around each name all select the
    // same two columns.
    for (const char* names :
         {"category,phrase", "Category,Phrase", "CATEGORY,PHRASE", " Category , pHrAsE "}) {
        SCOPED_TRACE(names);
        const PuzzleList list = readCsv(std::string(names) + "\r\nFood,APPLE PIE\r\n");
        EXPECT_TRUE(list.errors.empty()) << (list.errors.empty() ? "" : errorText(list.errors[0]));
        ASSERT_EQ(list.puzzles.size(), 1u);
        // The category is trimmed before the comparison, because the stored field is padded. The
        // phrase lands on Row2 in lower case across 15 characters: two blanks, the 9 characters of
        // "apple pie", then four blanks.
        EXPECT_EQ(trimSpaces(list.puzzles[0].Category.view()), "Food");
        EXPECT_EQ(list.puzzles[0].Row2.view(), "  apple pie    ");
    }
}

TEST(CsvInput, ErrorsNameTheLineTheyAreOn) {
    const struct {
        const char* text;
        std::string place;
        std::string message;
    } cases[] = {
        {"category,phrase\r\nFood,APPLE PIE\r\nFood\r\n", "line 3",
         "1 field where the first line names 2 columns"},
        {"category,phrase\r\nFood,\"APPLE\r\n", "line 2", "a quoted field is not closed"},
        {"category,phrase\r\nFood,AP\"PLE\r\n", "line 2", "a field that is not quoted holds a double quote"},
        {"category,phrase\r\n\r\n\"Food\"x,APPLE\r\n", "line 3",
         "a quoted field is followed by more than a comma"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const PuzzleList list = readCsv(c.text);
        ASSERT_EQ(list.errors.size(), 1u);
        EXPECT_EQ(list.errors[0].place, c.place);
        EXPECT_EQ(list.errors[0].message, c.message);
    }
}
