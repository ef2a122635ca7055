#pragma once
// A puzzle's board as a picture: the four rows of cells with their letters, the category and
// "Puzzle N of M" under them, laid out as the editor's window lays out its board. One painting code for
// every device: an image for the clipboard or a PNG file, SVG, PDF and printers, at any size.

#include "board/BoardModel.h"
#include "database/PuzzleDatabase.h"

#include <QByteArray>
#include <QImage>
#include <QRectF>
#include <QStringList>

#include <cstdint>

class QPainter;

namespace quorbix::render {

// What the board shows of one puzzle: its cells and category (Windows-1252, as the board model holds
// them), its number and the number of puzzles in the database.
struct PuzzleView {
    Board board;
    std::int16_t number = 0;
    std::int16_t count = 0;
};

// Puzzle `number` (1 to the puzzle count) as the editor's board shows it.
PuzzleView viewOfPuzzle(const PuzzleDatabase& database, std::int16_t number);

// The font families the letters are drawn in, the first one installed winning. The board's are Arial
// and its metric-compatible stand-in, then the font every Debian system has; failing all of them, the
// system's default sans-serif font.
struct PictureFonts {
    QStringList families{QStringLiteral("Arial"), QStringLiteral("Liberation Sans"),
                         QStringLiteral("DejaVu Sans")};
};

// False when no installed font draws letters: with no font at all, Qt would draw empty boxes.
bool fontsDrawLetters(const PictureFonts& fonts = {});

// The picture's own frame, in the window's twips (15 to a pixel on a 96-dpi screen): the board with
// the window's margin around it.
QRectF boardPictureFrame();
// The four rows alone, in twips.
QRectF boardRowsFrame();
// Where cell 0..51 stands, in twips: as the window places its cells.
QRectF boardCellFrame(std::int16_t cell);

// The whole picture, scaled to fill `target` (in the painter's coordinates) with its proportions kept
// and centred in it.
void paintBoardPicture(QPainter& painter, const QRectF& target, const PuzzleView& view,
                       const PictureFonts& fonts = {});
// The four rows of cells alone, on what is already there, scaled and centred into `target`.
void paintBoardCells(QPainter& painter, const QRectF& target, const Board& board,
                     const PictureFonts& fonts = {});

// The board picture `width` pixels wide (the height follows), for the clipboard or a PNG file.
// Without a width, the board's size on a 96-dpi screen.
QImage boardImage(const PuzzleView& view, int width = 0, const PictureFonts& fonts = {});
// An SVG document of the picture, drawn `width` pixels wide where its viewer does not scale it.
QByteArray boardSvg(const PuzzleView& view, int width = 0, const PictureFonts& fonts = {});

// The size in pixels that a picture `width` pixels wide has (0: the board's own width).
QSize boardImageSize(int width);

} // namespace quorbix::render
