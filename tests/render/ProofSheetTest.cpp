// The proof sheet read back from its PDF: six puzzles a page, each puzzle's heading and every letter of
// its board in its band, its problems named in the margin beside it, the head of every page, the paper.

#include "render/ProofSheet.h"
#include "RenderSupport.h"
#include "SpellingSupport.h"
#include "spelling/DatabaseSpelling.h"
#include "text/Windows1252.h"

#include <QPrinter>

#include <fstream>

namespace quorbix::render {
namespace {

using quorbix::testing::DatabaseOf;
using quorbix::testing::EnglishChecker;
using quorbix::testing::FixturePuzzle;
using quorbix::testing::kProblemCases;
using quorbix::testing::ManyPuzzles;
using quorbix::testing::PdfPage;
using quorbix::testing::ReadPdf;
using quorbix::testing::Squeezed;
using quorbix::testing::TempFolder;
using quorbix::testing::TestFonts;

struct Band {
    std::string board;  // the heading and the rows, left of the margin
    std::string margin; // what the margin beside the board says
};

// The band of puzzle `number` on its page: from its heading "Puzzle N" down to the next heading. Within
// the page's margins, the margin column starts at 60 per cent of the width, so on A4 and Letter the
// boards stay left of 55 per cent of the paper's width and the margin's words right of it.
Band BandOf(const std::vector<PdfPage>& pages, int number) {
    const auto pageIndex = static_cast<std::size_t>((number - 1) / kPuzzlesPerPage);
    if (pageIndex >= pages.size()) {
        ADD_FAILURE() << "no page for puzzle " << number;
        return {};
    }
    const PdfPage& page = pages[pageIndex];
    std::vector<double> headings;
    for (std::size_t i = 0; i + 1 < page.words.size(); ++i) {
        if (page.words[i].text == "Puzzle") {
            headings.push_back(page.words[i].y);
        }
    }
    const auto slot = static_cast<std::size_t>((number - 1) % kPuzzlesPerPage);
    if (slot >= headings.size()) {
        ADD_FAILURE() << "puzzle " << number << " has no heading";
        return {};
    }
    const double top = headings[slot] - 1;
    const double bottom = slot + 1 < headings.size() ? headings[slot + 1] - 1 : page.height;
    const double marginLeft = page.width * 0.55;
    return {page.textIn(top, bottom, 0, marginLeft), page.textIn(top, bottom, marginLeft, page.width)};
}

// The heading (control characters written out) and the board's letters, as the editor shows them.
std::string ExpectedBoard(const PuzzleDatabase& database, std::int16_t number) {
    const PuzzleRecord& puzzle = database.Puzzles(number);
    std::string text = "Puzzle" + std::to_string(number) +
                       cp1252::escapeControls(cp1252::bytesToUtf8(trimSpaces(puzzle.Category.view())));
    for (const std::string& row : shownRows(puzzle)) {
        text += cp1252::bytesToUtf8(row);
    }
    return Squeezed(text);
}

void ExpectEveryPuzzleInItsBand(const std::vector<PdfPage>& pages, const ProofSheet& sheet,
                                const PuzzleDatabase& database) {
    for (std::int16_t number = 1; number <= database.puzzleCount(); ++number) {
        const Band band = BandOf(pages, number);
        EXPECT_EQ(band.board, ExpectedBoard(database, number)) << "puzzle " << number;
        EXPECT_EQ(band.margin,
                  Squeezed(sheet.puzzles[static_cast<std::size_t>(number - 1)].problems.toStdString()))
            << "puzzle " << number;
    }
}

TEST(ProofSheet, FullPackSixToAPageWithTitleAndPageNumbers) {
    const auto database = DatabaseOf(ManyPuzzles(kMaxPuzzlesByAdd), "Summer Pack");
    const ProofSheet sheet = proofSheet(database);
    ASSERT_EQ(proofPageCount(sheet), 43);
    const auto pages = ReadPdf(proofSheetPdf(sheet, QPageSize(QPageSize::A4), TestFonts()));
    ASSERT_EQ(pages.size(), 43u);
    for (std::size_t p = 0; p < pages.size(); ++p) {
        EXPECT_EQ(pages[p].textIn(0, 60, 0, pages[p].width),
                  "SummerPackPage" + std::to_string(p + 1) + "of43");
    }
    ExpectEveryPuzzleInItsBand(pages, sheet, database);
    for (const ProofPuzzle& puzzle : sheet.puzzles) {
        EXPECT_TRUE(puzzle.problems.isEmpty()) << puzzle.problems.toStdString();
    }
}

// Each kind of problem (blank, no category, a repeated phrase, characters no key types) and each
// misspelled word, named beside its own puzzle.
TEST(ProofSheet, NamesEveryProblemInTheMarginBesideItsPuzzle) {
    const spelling::SpellChecker checker = EnglishChecker();
    const MisspelledWords misspelled = [&checker](const PuzzleRecord& puzzle) {
        return spelling::misspelledWords(puzzle, checker);
    };
    bool spellingNamed = false;
    for (const auto& problemCase : kProblemCases) {
        SCOPED_TRACE(problemCase.name);
        const auto database = DatabaseOf(problemCase.puzzles);
        const ProofSheet sheet = proofSheet(database, misspelled);
        for (std::size_t i = 0; i < problemCase.problems.size(); ++i) {
            const auto words = misspelled(database.Puzzles(static_cast<std::int16_t>(i + 1)));
            spellingNamed = spellingNamed || !words.empty();
            EXPECT_EQ(sheet.puzzles[i].problems.toStdString(),
                      cp1252::escapeControls(cp1252::bytesToUtf8(
                          spelling::problemWordsWithSpelling(problemCase.problems[i], words))));
        }
        ExpectEveryPuzzleInItsBand(ReadPdf(proofSheetPdf(sheet, QPageSize(QPageSize::A4), TestFonts())),
                                   sheet, database);
    }
    EXPECT_TRUE(spellingNamed) << "no case has a misspelled word, so the spelling is not shown to be named";
}

// Every character of the code page that shows (not the controls, the no-break space or the soft
// hyphen), in the rows, where letters show in upper case, and in the category as it stands.
TEST(ProofSheet, ShowsTheWholeCodePage) {
    std::vector<FixturePuzzle> puzzles;
    std::string characters;
    for (int byte = 0x21; byte <= 0xff; ++byte) {
        if (!cp1252::isControl(static_cast<char>(byte)) && byte != 0xa0 && byte != 0xad) {
            characters += static_cast<char>(byte);
        }
    }
    for (std::size_t at = 0; at < characters.size(); at += 52) {
        const std::string part = characters.substr(at, 52) + std::string(52, ' ');
        puzzles.push_back({"*" + part.substr(0, 12) + "*", part.substr(12, 14), part.substr(26, 14),
                           "*" + part.substr(40, 12) + "*", part.substr(0, 15)});
    }
    const auto database = DatabaseOf(puzzles, "\x80uro \x8aize \xff");
    const ProofSheet sheet = proofSheet(database);
    const auto pages = ReadPdf(proofSheetPdf(sheet, QPageSize(QPageSize::A4), TestFonts()));
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_TRUE(pages[0].textIn(0, 60, 0, pages[0].width).starts_with("€uroŠizeÿ"));
    ExpectEveryPuzzleInItsBand(pages, sheet, database);
}

TEST(ProofSheet, PaperFromTheLocaleOrAsGiven) {
    const struct {
        const char* locale;
        QPageSize::PageSizeId paper;
    } locales[] = {{"en_US", QPageSize::Letter},
                   {"en_GB", QPageSize::A4},
                   {"de_DE", QPageSize::A4},
                   {"C", QPageSize::A4}};
    for (const auto& l : locales) {
        EXPECT_EQ(localePageSize(QLocale(QString::fromLatin1(l.locale))).id(), l.paper) << l.locale;
    }
    const ProofSheet sheet = proofSheet(DatabaseOf(ManyPuzzles(7)));
    for (const auto& [paper, width, height] :
         {std::tuple{QPageSize::Letter, 612, 792}, std::tuple{QPageSize::A4, 595, 842}}) {
        const auto pages = ReadPdf(proofSheetPdf(sheet, QPageSize(paper), TestFonts()));
        ASSERT_EQ(pages.size(), 2u);
        EXPECT_EQ(std::lround(pages[1].width), width);
        EXPECT_EQ(std::lround(pages[1].height), height);
    }
}

// What the editor's Print and print preview hand it: a QPrinter with its own margins and resolution.
TEST(ProofSheet, PaintsOnAPrinter) {
    TempFolder folder;
    const std::string file = folder.file("printed.pdf");
    const auto database = DatabaseOf(ManyPuzzles(13));
    const ProofSheet sheet = proofSheet(database);
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(file));
    printer.setPageSize(QPageSize(QPageSize::Letter));
    ASSERT_TRUE(paintProofSheet(printer, sheet, TestFonts()));

    std::ifstream in(file, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const auto pages = ReadPdf(QByteArray::fromStdString(bytes));
    ASSERT_EQ(pages.size(), 3u);
    ExpectEveryPuzzleInItsBand(pages, sheet, database);
}

} // namespace
} // namespace quorbix::render
