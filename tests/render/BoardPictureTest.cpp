// The board picture: cells where the window places them, each letter in its cell, the picture of a known
// puzzle pixel for pixel, and SVG that holds the letters as text.

#include "render/BoardPicture.h"
#include "RenderSupport.h"
#include "board/BoardModel.h"

#include <QImage>
#include <QPainter>

#include <cstdlib>

namespace quorbix::render {
namespace {

using quorbix::testing::DatabaseOf;
using quorbix::testing::FixturePuzzle;
using quorbix::testing::TestFonts;

// The window's layout in twips: each row's first cell, cells 600 apart, 495 wide and 630 high; rows 1
// and 4 start one cell further right, so cell 0 stands above cell 13 and cell 38 above cell 51.
TEST(BoardPicture, CellsStandWhereTheWindowPlacesThem) {
    const struct {
        std::int16_t firstCell;
        int cells;
        qreal left;
        qreal top;
    } rows[] = {{0, 12, 720, 360}, {12, 14, 120, 1080}, {26, 14, 120, 1800}, {40, 12, 720, 2520}};
    for (const auto& row : rows) {
        for (int k = 0; k < row.cells; ++k) {
            const auto cell = static_cast<std::int16_t>(row.firstCell + k);
            EXPECT_EQ(boardCellFrame(cell), QRectF(row.left + 600 * k, row.top, 495, 630)) << "cell " << cell;
        }
    }
    EXPECT_EQ(boardRowsFrame(), QRectF(120, 360, 13 * 600 + 495, 3 * 720 + 630));
}

// Where the picture draws cell `cell`'s frame, in pixels of an image of the board's own size.
QRect pixelsOf(std::int16_t cell) {
    const QRectF twips = boardCellFrame(cell).translated(-boardPictureFrame().topLeft());
    return QRectF(twips.topLeft() / 15, twips.size() / 15).toRect();
}

// The dark pixels of the image: a letter's ink; frames, the window and the caption band are lighter.
QRect inkOf(const QImage& image) {
    QRect ink;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qGray(image.pixel(x, y)) < 100) {
                ink |= QRect(x, y, 1, 1);
            }
        }
    }
    return ink;
}

TEST(BoardPicture, EachLetterLandsInItsOwnCell) {
    for (const std::int16_t cell : {0, 11, 12, 13, 25, 26, 39, 40, 51}) {
        PuzzleView view{Board::blank(), 1, 1};
        view.board.cells[static_cast<std::size_t>(cell)] = "W";
        const QImage image = boardImage(view, 0, TestFonts());
        ASSERT_EQ(image.size(), QSize(569, 297));
        const QRect ink = inkOf(image);
        ASSERT_FALSE(ink.isEmpty()) << "cell " << cell;
        EXPECT_TRUE(pixelsOf(cell).adjusted(1, 1, -1, -1).contains(ink)) << "cell " << cell;
    }
}

// The puzzle of the stored picture: letters in the end cells of every row, the short rows' hidden end
// markers and every row's hidden 15th character holding letters that must not show, lower case shown
// in upper case, and characters from the upper half of the code page.
const FixturePuzzle kKnownPuzzle{"xa\x80 quorbix bzQ", "cfour rows \x8a dY", "e\xffwhole page fZ",
                                 "Xg of lettershQ", "Caf\xe9 \xbd \x9c"};

bool IsAntialiased(QRgb pixel) {
    static const QRgb flat[] = {qRgb(0xef, 0xef, 0xef), qRgb(0xff, 0xff, 0xff), qRgb(0, 0, 0),
                                qRgb(0xab, 0xab, 0xab), qRgb(0x9f, 0x9f, 0x9f)};
    return std::find(std::begin(flat), std::end(flat), pixel) == std::end(flat);
}

// Set QUORBIX_WRITE_REFERENCE_PICTURE=1 to store a new reference picture, after a deliberate change of
// the picture, and look at it before committing it.
TEST(BoardPicture, KnownPuzzleMatchesItsReferencePicturePixelForPixel) {
    const QString reference = QStringLiteral(QUORBIX_TEST_DATA "/board-picture.png");
    const auto database = DatabaseOf({{}, kKnownPuzzle, {}});
    const QImage picture = boardImage(viewOfPuzzle(database, 2), 0, TestFonts());
    if (std::getenv("QUORBIX_WRITE_REFERENCE_PICTURE") != nullptr) {
        ASSERT_TRUE(picture.save(reference));
        GTEST_SKIP() << "stored " << reference.toStdString();
    }
    const QImage expected = QImage(reference).convertToFormat(picture.format());
    ASSERT_FALSE(expected.isNull()) << reference.toStdString() << " is missing";
    ASSERT_EQ(picture.size(), expected.size());
    // Pixel for pixel, with one tolerance: where a glyph's edge is smoothed, another FreeType may shade
    // a pixel differently. So a pixel may differ only beside an anti-aliased pixel of the reference, and
    // by less than half the range; every flat pixel away from an edge (cells, frames, the insides of
    // letters) must be exactly the same.
    int differing = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb got = picture.pixel(x, y);
            const QRgb want = expected.pixel(x, y);
            if (got == want) {
                continue;
            }
            bool nearEdge = false;
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    nearEdge = nearEdge || (expected.valid(x + dx, y + dy) &&
                                            IsAntialiased(expected.pixel(x + dx, y + dy)));
                }
            }
            const int difference =
                std::max({std::abs(qRed(got) - qRed(want)), std::abs(qGreen(got) - qGreen(want)),
                          std::abs(qBlue(got) - qBlue(want))});
            if (!nearEdge || difference >= 128) {
                ADD_FAILURE() << "pixel " << x << "," << y << " is " << std::hex << got << ", not " << want;
                if (++differing == 10) {
                    return;
                }
            }
        }
    }
}

TEST(BoardPicture, SvgHoldsTheShownLettersTheCategoryAndTheCaptionAsText) {
    const auto database = DatabaseOf({{}, kKnownPuzzle, {}});
    const QByteArray svg = boardSvg(viewOfPuzzle(database, 2), 0, TestFonts());
    QXmlStreamReader reader(svg);
    QString texts;
    QString size;
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement) {
            continue;
        }
        if (reader.name() == u"svg") {
            size = reader.attributes().value(QStringLiteral("viewBox")).toString();
        } else if (reader.name() == u"text") {
            texts += reader.readElementText() + u'|';
        }
    }
    ASSERT_FALSE(reader.hasError()) << reader.errorString().toStdString();
    EXPECT_EQ(size, QStringLiteral("0 0 569 297"));
    // Cell by cell in index order, then the category and the caption: upper case, hidden characters out.
    EXPECT_EQ(texts, QString::fromUtf8("A|€|Q|U|O|R|B|I|X|B|C|F|O|U|R|R|O|W|S|Š|D|E|Ÿ|W|H|O|L|E|P|A|G|E|F|"
                                       "G|O|F|L|E|T|T|E|R|S|Café ½ œ|Puzzle 2 of 3|"));
}

} // namespace
} // namespace quorbix::render
