#pragma once
// What the render room's tests share: a fixed font, databases made in memory, and PDF documents read
// back word by word, with each word's place, through pdftotext (poppler-utils).

#include "PdbFixture.h"
#include "ProblemCases.h"
#include "TempFolder.h"
#include "render/BoardPicture.h"

#include <QByteArray>
#include <QFontDatabase>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace quorbix::testing {

inline const char* const kTestFontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

// DejaVu Sans Bold from fonts-dejavu-core, which scripts/install-deps.sh installs, loaded from its file
// so that pictures come out the same whatever else the system has.
inline render::PictureFonts TestFonts() {
    static const int loaded = QFontDatabase::addApplicationFont(QString::fromLatin1(kTestFontFile));
    if (loaded < 0) {
        ADD_FAILURE() << kTestFontFile
                      << " cannot be loaded: install fonts-dejavu-core (scripts/install-deps.sh does).";
        return {};
    }
    return {QFontDatabase::applicationFontFamilies(loaded)};
}

inline PuzzleDatabase DatabaseOf(const std::vector<FixturePuzzle>& puzzles,
                                 const std::string& title = "Proof") {
    PuzzleDatabase database;
    ResetHeader(database.Header);
    database.Header.name = title;
    database.Header.numRecords = static_cast<std::int16_t>(puzzles.size() + 1);
    for (std::size_t i = 0; i < puzzles.size(); ++i) {
        database.Puzzles(static_cast<std::int16_t>(i + 1)) = RecordOf(puzzles[i]);
    }
    return database;
}

// `count` puzzles, each with a phrase of its own over all four rows and a category of its own.
inline std::vector<FixturePuzzle> ManyPuzzles(int count) {
    static const char* const kWords[16] = {"apple", "brick", "cloud", "dune", "ember", "frost",
                                           "grove", "harp",  "ivory", "jolt", "kite",  "lemon",
                                           "maple", "north", "oaken", "plume"};
    std::vector<FixturePuzzle> puzzles;
    for (int n = 1; n <= count; ++n) {
        const auto padded = [](std::string text, std::size_t width) {
            text.resize(width, ' ');
            return text;
        };
        FixturePuzzle puzzle;
        puzzle.row1 = "*" + padded(" the", 12) + "*";
        puzzle.row2 = padded(std::string("  ") + kWords[n % 16], 14);
        puzzle.row3 = padded(std::string("    ") + kWords[(n / 16) % 16], 14);
        puzzle.row4 = "*" + padded("   of oz", 12) + "*";
        puzzle.category = std::string("Group ") + kWords[(n * 3) % 16];
        puzzles.push_back(puzzle);
    }
    return puzzles;
}

// Spaces and line ends out, so that texts compare however a PDF reader breaks them into words.
inline std::string Squeezed(const std::string& text) {
    std::string squeezed;
    std::copy_if(text.begin(), text.end(), std::back_inserter(squeezed),
                 [](unsigned char c) { return !std::isspace(c); });
    return squeezed;
}

struct PdfWord {
    double x = 0; // left edge, in points from the page's left
    double y = 0; // top edge, in points from the page's top
    std::string text;
};

struct PdfPage {
    double width = 0;
    double height = 0;
    std::vector<PdfWord> words; // in reading order: line by line, left to right

    // The words whose top lies in [top, bottom) and whose left edge in [left, right), joined.
    std::string textIn(double top, double bottom, double left, double right) const {
        std::string text;
        for (const PdfWord& word : words) {
            if (word.y >= top && word.y < bottom && word.x >= left && word.x < right) {
                text += word.text;
            }
        }
        return text;
    }
};

// The pages of a PDF document as pdftotext reads them, each word with its place.
inline std::vector<PdfPage> ReadPdf(const QByteArray& pdf) {
    TempFolder folder;
    const std::string in = folder.file("sheet.pdf");
    const std::string out = folder.file("words.html");
    std::ofstream(in, std::ios::binary).write(pdf.constData(), pdf.size());
    if (std::system(("pdftotext -bbox -enc UTF-8 '" + in + "' '" + out + "' 2>/dev/null").c_str()) != 0) {
        ADD_FAILURE()
            << "pdftotext cannot read the PDF (poppler-utils; scripts/install-deps.sh installs it).";
        return {};
    }
    std::ifstream file(out, std::ios::binary);
    std::stringstream html;
    html << file.rdbuf();
    std::vector<PdfPage> pages;
    QXmlStreamReader reader(QByteArray::fromStdString(html.str()));
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement) {
            continue;
        }
        const auto attributes = reader.attributes();
        if (reader.name() == u"page") {
            pages.push_back(
                {attributes.value(QStringLiteral("width")).toDouble(), attributes.value(QStringLiteral("height")).toDouble(), {}});
        } else if (reader.name() == u"word" && !pages.empty()) {
            const double x = attributes.value(QStringLiteral("xMin")).toDouble();
            const double y = attributes.value(QStringLiteral("yMin")).toDouble();
            pages.back().words.push_back({x, y, reader.readElementText().toStdString()});
        }
    }
    EXPECT_FALSE(reader.hasError()) << reader.errorString().toStdString();
    // Reading order, line by line: the words of a line have their tops within a few points of the
    // line's first word (a character from a fallback font has another ascent), and go left to right.
    for (PdfPage& page : pages) {
        std::stable_sort(page.words.begin(), page.words.end(),
                         [](const PdfWord& a, const PdfWord& b) { return a.y < b.y; });
        auto line = page.words.begin();
        for (auto word = page.words.begin(); word != page.words.end(); ++word) {
            if (word->y - line->y > 3) {
                std::stable_sort(line, word, [](const PdfWord& a, const PdfWord& b) { return a.x < b.x; });
                line = word;
            }
        }
        std::stable_sort(line, page.words.end(), [](const PdfWord& a, const PdfWord& b) { return a.x < b.x; });
    }
    return pages;
}

} // namespace quorbix::testing
