/*
 * Draws a puzzle board, its category and a caption in the editor window's own twip coordinates,
 * then maps those coordinates onto any target rectangle, so the same painting serves both a raster
 * image and an SVG. Cell positions come from kBoardRows, with each row shifted by half its
 * difference from the widest row. fitFrame sets the painter's transform, and visibleWidth keeps
 * frame lines at least one device pixel wide after that scaling. boardImage and boardSvg size
 * their output from a width and derive the height from the picture frame's proportions.
 */
#include "render/BoardPicture.h"

#include "render/PictureText.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QPainter>
#include <QSvgGenerator>

#include <algorithm>
#include <cmath>

namespace quorbix::render {
namespace {

// The window's board, in twips: cells 600 apart, 495 wide and 630 high, rows 720 apart; the shorter
// rows are set in so that every row is centred on the longest.
constexpr qreal kBoardLeft = 120;
constexpr qreal kFirstRowTop = 360;
constexpr qreal kCellPitch = 600;
constexpr qreal kRowPitch = 720;
constexpr qreal kCellWidth = 495;
constexpr qreal kCellHeight = 630;
constexpr QRectF kCategoryBox{1920, 3600, 4695, 495};
constexpr QRectF kCaptionBand{1920, 4320, 4695, 255};
// The window's margin of 120 twips on every side of the board, the category and the caption.
constexpr QRectF kPictureFrame{0, 240, 8535, 4455};
// The fonts' sizes in twips: 20.25, 14.25 and 8.25 points.
constexpr qreal kLetterEm = 405;
constexpr qreal kCategoryEm = 285;
constexpr qreal kCaptionEm = 165;
constexpr qreal kTwipsPerPixel = 15; // on a 96-dpi screen
// Cell and box frames are one screen pixel thick, expressed in twips.
constexpr qreal kFrameWidth = kTwipsPerPixel;
constexpr qreal kBoxPadding = 60; // between the category box's frame and its text

// The colours of the editor's board.
const QColor kWindow(0xef, 0xef, 0xef);
const QColor kCellFrame(0xab, 0xab, 0xab);
const QColor kCaptionBackground(0x9f, 0x9f, 0x9f);

constexpr std::int16_t widestRow() {
    std::int16_t widest = 0;
    for (const BoardRowInfo& row : kBoardRows) {
        widest = std::max(widest, row.cellCount);
    }
    return widest;
}

// Maps `frame` onto `target`, proportions kept and centred.
void fitFrame(QPainter& painter, const QRectF& frame, const QRectF& target) {
    // Uses one scale, the smaller of the two ratios, so the frame fits inside target and the
    // leftover space is split evenly around it. For example, the 8535 x 4455 frame drawn into 569
    // x 297 pixels scales by about 0.0667.
    const qreal scale = std::min(target.width() / frame.width(), target.height() / frame.height());
    painter.translate(target.center());
    painter.scale(scale, scale);
    painter.translate(-frame.center());
}

// A line as wide as `width` in the painter's units, but never thinner than one pixel of the device.
qreal visibleWidth(const QPainter& painter, qreal width) {
    // The length of the painter's x unit in device pixels, which stays correct under rotation; a
    // zero scale leaves the width unchanged. At 1/15 pixel per twip, 15 twips is exactly one
    // pixel, while at half that scale the pen widens to 30 twips.
    const qreal unitInPixels = std::hypot(painter.deviceTransform().m11(), painter.deviceTransform().m12());
    return unitInPixels > 0 ? std::max(width, 1.0 / unitInPixels) : width;
}

// Draws all frames first and then all letters, so no frame covers a letter. Each frame is inset by
// half the pen so the line stays inside its cell's rectangle.
void paintCells(QPainter& painter, const Board& board, const PictureFonts& fonts) {
    const qreal frame = visibleWidth(painter, kFrameWidth);
    painter.setPen(QPen(kCellFrame, frame, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.setBrush(Qt::white);
    for (std::int16_t cell = 0; cell < kCellCount; ++cell) {
        const QRectF place = boardCellFrame(cell);
        painter.drawRect(place.adjusted(frame / 2, frame / 2, -frame / 2, -frame / 2));
    }
    const QFont font = pictureFont(fonts, kLetterEm, painter.device(), FontStyle::Bold);
    painter.setPen(Qt::black);
    for (std::int16_t cell = 0; cell < kCellCount; ++cell) {
        const QString letter = pictureText(board.cells[static_cast<std::size_t>(cell)]);
        if (!letter.trimmed().isEmpty()) {
            drawFittedText(painter, boardCellFrame(cell), letter, font);
        }
    }
}

// The editor's label under the board.
QString caption(const PuzzleView& view) {
    return QStringLiteral("Puzzle %1 of %2").arg(view.number).arg(view.count);
}

} // namespace

QRectF boardCellFrame(std::int16_t cell) {
    const std::int16_t row = rowOfCell(cell);
    const BoardRowInfo& info = kBoardRows[static_cast<std::size_t>(row)];
    // (widest - count) / 2 is integer division. For a row of 4 under a widest row of 7 it gives 1,
    // so the row starts at 120 + 600 = 720 twips.
    const qreal column = (cell - info.firstCell) + (widestRow() - info.cellCount) / 2;
    return {kBoardLeft + kCellPitch * column, kFirstRowTop + kRowPitch * row, kCellWidth, kCellHeight};
}

PuzzleView viewOfPuzzle(const PuzzleDatabase& database, std::int16_t number) {
    return {boardFromRecord(database.Puzzles(number)), number, database.puzzleCount()};
}

QRectF boardPictureFrame() {
    return kPictureFrame;
}

// The union of all cell rectangles, giving the board's bounding box. paintBoardCells fits this
// instead of the window frame, so the cells fill the target.
QRectF boardRowsFrame() {
    QRectF rows;
    for (std::int16_t cell = 0; cell < kCellCount; ++cell) {
        rows = rows.united(boardCellFrame(cell));
    }
    return rows;
}

void paintBoardCells(QPainter& painter, const QRectF& target, const Board& board, const PictureFonts& fonts) {
    painter.save();
    fitFrame(painter, boardRowsFrame(), target);
    paintCells(painter, board, fonts);
    painter.restore();
}

// Paints in this order: the window background, the cells, the category box with its text padded 60
// twips on each side, and the caption band with white text.
void paintBoardPicture(QPainter& painter, const QRectF& target, const PuzzleView& view,
                       const PictureFonts& fonts) {
    painter.save();
    fitFrame(painter, kPictureFrame, target);
    painter.fillRect(kPictureFrame, kWindow);
    paintCells(painter, view.board, fonts);

    const qreal frame = visibleWidth(painter, kFrameWidth);
    painter.setPen(QPen(kCellFrame, frame));
    painter.setBrush(Qt::white);
    painter.drawRect(kCategoryBox.adjusted(frame / 2, frame / 2, -frame / 2, -frame / 2));
    painter.setPen(Qt::black);
    drawFittedText(painter, kCategoryBox.adjusted(kBoxPadding, 0, -kBoxPadding, 0),
                   pictureText(view.board.category),
                   pictureFont(fonts, kCategoryEm, painter.device(), FontStyle::BoldItalic));

    painter.fillRect(kCaptionBand, kCaptionBackground);
    painter.setPen(Qt::white);
    drawFittedText(painter, kCaptionBand, caption(view),
                   pictureFont(fonts, kCaptionEm, painter.device(), FontStyle::Bold));
    painter.restore();
}

// Checks only whether a bold font of the given families has a glyph for 'A'.
bool fontsDrawLetters(const PictureFonts& fonts) {
    QFont font;
    font.setFamilies(fonts.families);
    font.setBold(true);
    return QFontMetricsF(font).inFont(QLatin1Char('A'));
}

QSize boardImageSize(int width) {
    // A width of 0 or less gives the window's own width, 8535 / 15 = 569 pixels. The height keeps
    // the frame's ratio, so width 569 gives 297.
    const qreal wide = width > 0 ? width : kPictureFrame.width() / kTwipsPerPixel;
    return {static_cast<int>(std::lround(wide)),
            static_cast<int>(std::lround(wide * kPictureFrame.height() / kPictureFrame.width()))};
}

QImage boardImage(const PuzzleView& view, int width, const PictureFonts& fonts) {
    QImage image(boardImageSize(width), QImage::Format_RGB32);
    // Covers any edge that rounding the height leaves outside the fitted frame.
    image.fill(kWindow);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    paintBoardPicture(painter, QRectF(QPointF(0, 0), image.size()), view, fonts);
    painter.end();
    return image;
}

// The view box equals the pixel size, so the SVG's units match the raster image's pixels, and the
// caption also becomes the title. The painter is ended before the bytes are returned so the
// generator has written the whole document.
QByteArray boardSvg(const PuzzleView& view, int width, const PictureFonts& fonts) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    const QSize size = boardImageSize(width);
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setResolution(96);
    svg.setSize(size);
    svg.setViewBox(QRect(QPoint(0, 0), size));
    svg.setTitle(caption(view));
    QPainter painter(&svg);
    paintBoardPicture(painter, QRectF(QPointF(0, 0), size), view, fonts);
    painter.end();
    return bytes;
}

} // namespace quorbix::render
