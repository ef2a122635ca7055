// File > Import Puzzles and Export Puzzles: puzzle lists laid out and added as quorbix-pdb build reads
// them, nothing changed by a list with errors, one that does not fit or a No; exports equal to the tool's.
#include "PdbFixture.h"
#include "WindowTest.h"

#include <QAction>
#include <QLabel>
#include <QProcess>

#include <fstream>

namespace quorbix {
namespace {

using quorbix::testing::FixturePuzzle;
using quorbix::testing::PdbFixture;
using quorbix::testing::ReadBytes;
using quorbix::testing::WriteBytes;

// The tests drive the window's File menu with the dialogs double: choose() gives the file dialog
// its path and answer() or type() give what a later message box returns. These are set up before
// each trigger. calls() records every dialog asked, in order, and clearCalls() empties that record
// between cases.
class PuzzleTransferTest : public quorbix::testing::WindowTest {
protected:
    // Binary mode writes the CSV's "\r\n" exactly as given, with no translation of line ends. The
    // stream is a temporary, so it is flushed and closed before the path is returned and the
    // import reads the file.
    std::string writeText(const std::string& name, const std::string& text) {
        const std::string path = folder.file(name);
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }

    // The path has to be set before the trigger because the file dialog is the first thing the
    // import asks.
    void import(const std::string& path) {
        dialogs.choose(path);
        action("mnuFileImport")->trigger();
    }

    // The board's rows without their outer spaces, then the category.
    std::array<QString, 5> shownPuzzle() const {
        // trimmed() drops the spaces that lay a phrase out across the board, so the cases compare
        // only the words of rows 0 to 3 and the category box.
        return {row(0).trimmed(), row(1).trimmed(), row(2).trimmed(), row(3).trimmed(),
                window.txtCategory()->text()};
    }

    // What quorbix-pdb export prints for the file.
    static std::string toolExport(const std::string& path, const std::string& format) {
        // QUORBIX_PDB is a string-literal macro that names the command-line tool started here.
        QProcess tool;
        tool.start(QStringLiteral(QUORBIX_PDB), {QStringLiteral("export"), QString::fromStdString(path),
                                                 QStringLiteral("--format"), QString::fromStdString(format)});
        // The wait is at most 30 seconds. A tool that fails or times out fails the test, and its
        // empty output then also fails the comparison made by the caller.
        EXPECT_TRUE(tool.waitForFinished(30000));
        EXPECT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().toStdString();
        return tool.readAllStandardOutput().toStdString();
    }
};

TEST_F(PuzzleTransferTest, EachFormatIsLaidOutAfterTheLastPuzzleAndTheFirstOneShown) {
    struct Case {
        const char* name;
        std::string text;
    };
    // Each format holds the same two puzzles. In the CSV the comma of "Food, hot" sits inside
    // quotes, and in the tab-separated text it appears bare, so both show that a comma inside a
    // category stays part of it.
    const std::vector<Case> cases = {
        {"list.csv", "category,phrase\r\nGreeting,HELLO WORLD\r\n\"Food, hot\",FISH AND CHIPS\r\n"},
        {"list.txt", "Greeting\tHELLO WORLD\nFood, hot\tFISH AND CHIPS\n"},
        {"list.json", R"({"puzzles": [{"phrase": "HELLO WORLD", "category": "Greeting"},
                                       {"phrase": "FISH AND CHIPS", "category": "Food, hot"}]})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case opens a fresh copy of the three-puzzle database, so the count is 3 + 2 = 5
        // every time and nothing added by one case carries over to the next.
        const std::string database = copyFixture("three-puzzles.pdb", std::string(c.name) + ".pdb");
        window.databaseCommands().openFile(database);
        const auto before = ReadBytes(database);
        dialogs.clearCalls();
        // A Yes to the confirmation makes two dialogs in all, the file dialog and the question,
        // which is what the next line expects.
        dialogs.answer(MsgBoxAnswer::Yes);

        import(writeText(c.name, c.text));

        ASSERT_EQ(dialogs.calls().size(), 2u);
        const FileDialogSetup& setup = dialogs.calls()[0].fileSetup;
        EXPECT_EQ(setup.DialogTitle, "Import Puzzles");
        EXPECT_EQ(setup.Filter, "Puzzle Lists (*.csv *.txt *.json)|*.csv;*.txt;*.json|All Files (*.*)|*.*");
        EXPECT_EQ(setup.InitialFolder.toStdString(), folder.path().string()) << "where the database lives";
        EXPECT_EQ(dialogs.lastCall().text, "Import 2 puzzles from \"" + std::string(c.name) + "\"?");
        EXPECT_EQ(dialogs.lastCall().style, MsgBoxStyle::Question);
        EXPECT_EQ(app.database().puzzleCount(), 5);
        // Puzzle 4, the first one added after the fixture's three, is the one shown.
        EXPECT_EQ(window.CurrentPuzzle(), 4);
        EXPECT_EQ(window.lblPuzzleNumber()->text(), "Puzzle 4 of 5");
        EXPECT_EQ(window.hscPuzzle()->maximum(), 5);
        EXPECT_EQ(shownPuzzle(), (std::array<QString, 5>{"", "HELLO WORLD", "", "", "Greeting"}));
        window.hscPuzzle()->setValue(5);
        EXPECT_EQ(shownPuzzle(), (std::array<QString, 5>{"", "FISH AND CHIPS", "", "", "Food, hot"}));
        // The import changes only the database in memory, so the file's bytes stay as they were
        // read before.
        EXPECT_EQ(ReadBytes(database), before) << "saved only when the author saves";
    }
}

TEST_F(PuzzleTransferTest, TheQuestionCountsBlankAndUncategorisedPuzzlesAndNoKeepsTheDatabase) {
    openFixture("three-puzzles.pdb");
    const PuzzleStore puzzles = app.database().Puzzles;
    dialogs.answer(MsgBoxAnswer::No);

    import(writeText("list.json", R"({"puzzles": [
        {"rows": ["*            * ", "               ", "               ", "*            * "], "category": "Empty"},
        {"phrase": "NO CATEGORY", "category": ""},
        {"phrase": "ALL IS WELL", "category": "Fine"}]})"));

    // The "rows" entry gives the board rows directly and they are empty, so it counts as blank
    // even though its category is "Empty". The empty category counts once as no category. That
    // gives 1 blank and 1 with no category out of 3.
    EXPECT_EQ(dialogs.lastCall().text, "Import 3 puzzles from \"list.json\"?\r\n\r\n"
                                       "Of them, 1 will be blank and 1 will have no category.");
    EXPECT_EQ(app.database().puzzleCount(), 3);
    // After No, the puzzles and the puzzle shown are both unchanged.
    EXPECT_TRUE(app.database().Puzzles == puzzles);
    EXPECT_EQ(window.CurrentPuzzle(), 1);
}

TEST_F(PuzzleTransferTest, AListWithErrorsIsListedAndNothingImported) {
    openFixture("three-puzzles.pdb");
    std::string text;
    for (int i = 0; i < 23; ++i) {
        text += "Food\tFISH ~ CHIPS\n";
    }
    import(writeText("bad.txt", text));

    // The errors stop the import before the question, so only the file dialog and the error box
    // are called.
    ASSERT_EQ(dialogs.calls().size(), 2u); // no question
    EXPECT_EQ(dialogs.lastCall().style, MsgBoxStyle::Critical);
    const std::string& message = dialogs.lastCall().text;
    EXPECT_TRUE(
        message.starts_with("The puzzles of \"bad.txt\" were not imported: 23 errors in the file.\r\n\r\n"
                            "line 1: The character \"~\" at position 6 cannot be placed on the board.\r\n"))
        << message;
    EXPECT_NE(message.find("line 20: "), std::string::npos);
    EXPECT_EQ(message.find("line 21: "), std::string::npos);
    EXPECT_TRUE(
        message.ends_with("... and 3 more errors.\r\n\r\nNothing was imported; the database is as it was."))
        << message;
    EXPECT_EQ(app.database().puzzleCount(), 3);
}

TEST_F(PuzzleTransferTest, AListThatWouldPassTheLimitIsRefusedWhole) {
    PdbFixture many;
    // With 250 puzzles there are 254 - 250 = 4 places left, one fewer than the five lines in the
    // file. The whole list is refused rather than four of its puzzles being added.
    many.puzzles.assign(
        250, FixturePuzzle{"*   word     *", "              ", "              ", "*            *", "Thing"});
    const std::string path = folder.file("many.pdb");
    WriteBytes(path, many.bytes());
    window.databaseCommands().openFile(path);
    ASSERT_EQ(app.database().puzzleCount(), 250);

    import(writeText("five.txt", "A\tONE\nB\tTWO\nC\tTHREE\nD\tFOUR\nE\tFIVE\n"));

    EXPECT_EQ(dialogs.lastCall().text,
              "\"five.txt\" holds 5 puzzles, but this database has room for only 4 more (254 in all).\r\n\r\n"
              "Nothing was imported; shorten the file, or import it into another database.");
    EXPECT_EQ(app.database().puzzleCount(), 250);
}

TEST_F(PuzzleTransferTest, ExportWritesWhatTheToolWritesWithTheBoardStoredFirst) {
    const std::string database = openFixture("three-puzzles.pdb");
    // The blank third puzzle has no line in the text format, so nothing is written.
    const std::string refused = folder.file("export.txt");
    dialogs.choose(refused);
    action("mnuFileExport")->trigger();
    EXPECT_EQ(dialogs.lastCall().style, MsgBoxStyle::Exclamation);
    EXPECT_EQ(dialogs.lastCall().text,
              "The puzzles were not exported: puzzle 3 has no phrase, so its line would not "
              "read back as a puzzle.\r\n\r\nNo file was changed.  JSON holds every puzzle.");
    // The refusal comes before any file is created, so the path does not exist afterwards.
    EXPECT_FALSE(std::filesystem::exists(refused));
    for (const std::string format : {"csv", "json"}) {
        SCOPED_TRACE(format);
        const std::string path = folder.file("export." + std::string(format == "text" ? "txt" : format));
        dialogs.clearCalls();
        dialogs.choose(path);

        action("mnuFileExport")->trigger();

        // The two calls are the file dialog and then the report of what was written.
        ASSERT_EQ(dialogs.calls().size(), 2u);
        const FileDialogSetup& setup = dialogs.calls()[0].fileSetup;
        EXPECT_EQ(setup.DialogTitle, "Export Puzzles");
        EXPECT_TRUE(setup.MayNameNewFile);
        EXPECT_TRUE(setup.AddsFilterExtension);
        EXPECT_EQ(setup.InitialFolder.toStdString(), folder.path().string());
        EXPECT_EQ(dialogs.lastCall().text,
                  "Exported 3 puzzles to \"" + std::filesystem::path(path).filename().string() + "\".");
        const auto written = ReadBytes(path);
        // The board is unedited at this point, so the stored puzzles equal the file that the tool
        // reads, and the export must match the tool's output byte for byte.
        EXPECT_EQ(std::string(written.begin(), written.end()), toolExport(database, format));
    }

    // A letter typed on the board is part of the export before any save.
    cell(0)->setText("Q");
    const std::string edited = folder.file("edited.csv");
    dialogs.choose(edited);
    // The export stores the board first, so the unsaved "Q" appears in the file.
    action("mnuFileExport")->trigger();
    const auto written = ReadBytes(edited);
    EXPECT_NE(std::string(written.begin(), written.end()).find('Q'), std::string::npos);
}

TEST_F(PuzzleTransferTest, ExportAsksBeforeReplacingAndNeedsANameThatSaysTheFormat) {
    openFixture("three-puzzles.pdb");
    const std::string existing = writeText("old.csv", "kept");
    // The existing path goes to the file dialog and No goes to the question about replacing the
    // file.
    dialogs.choose(existing).answer(MsgBoxAnswer::No);
    action("mnuFileExport")->trigger();
    // The question about replacing an existing file defaults to No.
    EXPECT_EQ(dialogs.lastCall().style, MsgBoxStyle::QuestionDefaultNo);
    EXPECT_EQ(ReadBytes(existing), (std::vector<std::uint8_t>{'k', 'e', 'p', 't'}));

    const std::string unnamed = folder.file("puzzles.doc");
    // ".doc" names none of the export formats, so the export is refused with a warning and no file
    // is written.
    dialogs.choose(unnamed);
    action("mnuFileExport")->trigger();
    EXPECT_EQ(dialogs.lastCall().style, MsgBoxStyle::Exclamation);
    EXPECT_FALSE(std::filesystem::exists(unnamed));
}

TEST_F(PuzzleTransferTest, ImportAndExportWaitForAnOpenDatabase) {
    // No database is open yet, so both commands stay disabled until one is opened.
    EXPECT_FALSE(action("mnuFileImport")->isEnabled());
    EXPECT_FALSE(action("mnuFileExport")->isEnabled());
    openFixture("three-puzzles.pdb");
    EXPECT_TRUE(action("mnuFileImport")->isEnabled());
    EXPECT_TRUE(action("mnuFileExport")->isEnabled());
}

} // namespace
} // namespace quorbix
