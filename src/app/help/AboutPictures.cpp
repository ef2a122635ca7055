#include "app/help/AboutPictures.h"

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPolygon>

#include <array>
#include <functional>

namespace quorbix {
namespace {

constexpr int kPictureSize = 160;

// The board as in the game, shortened to fit: rows of 6, 7, 7 and 6 tiles, the short rows set in by
// half a tile.
constexpr std::array<int, 4> kRowTiles = {6, 7, 7, 6};
constexpr int kTilePitch = 20;
constexpr int kTileWidth = 18;
constexpr int kTileHeight = 21;
constexpr int kRowPitch = 24;
constexpr int kBoardLeft = (kPictureSize - (7 * kTilePitch - 2)) / 2;

using BoardRows = std::array<const char*, 4>;

QRect tileRect(int top, std::size_t row, int k) {
    const int indent = kRowTiles[row] == 6 ? kTilePitch / 2 : 0;
    return {kBoardLeft + indent + k * kTilePitch, top + static_cast<int>(row) * kRowPitch, kTileWidth,
            kTileHeight};
}

QFont pictureFont(int pixels) {
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(pixels);
    font.setBold(true);
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

// Letters stand on white tiles; a space is an unused tile, white or solid black.
void drawBoard(QPainter& painter, int top, const BoardRows& rows, bool blanksSolid) {
    painter.setFont(pictureFont(14));
    for (std::size_t row = 0; row < rows.size(); ++row) {
        const std::string_view letters = rows[row];
        for (int k = 0; k < kRowTiles[row]; ++k) {
            const QRect tile = tileRect(top, row, k);
            const char letter =
                k < static_cast<int>(letters.size()) ? letters[static_cast<std::size_t>(k)] : ' ';
            painter.setBrush(letter == ' ' && blanksSolid ? Qt::black : Qt::white);
            painter.drawRect(tile.adjusted(0, 0, -1, -1));
            if (letter != ' ') {
                painter.drawText(tile, Qt::AlignCenter, QString(QChar::fromLatin1(letter)));
            }
        }
    }
}

// A pencil lying across the lower part of the picture, its point to the right.
void drawPencil(QPainter& painter) {
    painter.save();
    painter.translate(84, 130);
    painter.rotate(-18);
    painter.setBrush(Qt::black);
    painter.drawRect(-64, -8, 12, 16); // the eraser
    painter.setBrush(Qt::white);
    painter.drawRect(-52, -8, 80, 16); // the painted wood
    painter.drawLine(-52, 0, 28, 0);
    painter.drawPolygon(QPolygon({QPoint(28, -8), QPoint(52, 0), QPoint(28, 8)})); // the sharpened wood
    painter.setBrush(Qt::black);
    painter.drawPolygon(QPolygon({QPoint(44, -3), QPoint(52, 0), QPoint(44, 3)})); // the lead
    painter.restore();
}

QPixmap drawPicture(qreal devicePixelRatio, const std::function<void(QPainter&)>& draw) {
    const int side = qRound(kPictureSize * devicePixelRatio);
    QImage image(side, side, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.scale(devicePixelRatio, devicePixelRatio);
        painter.setPen(QPen(Qt::black, 1));
        draw(painter);
    }
    // Two colours only, whatever the font engine does at the edges of the letters.
    QPixmap pixmap = QPixmap::fromImage(image.convertToFormat(QImage::Format_Mono, Qt::ThresholdDither));
    pixmap.setDevicePixelRatio(devicePixelRatio);
    return pixmap;
}

} // namespace

QPixmap editorPicture(qreal devicePixelRatio) {
    return drawPicture(devicePixelRatio, [](QPainter& painter) {
        constexpr int top = 8;
        drawBoard(painter, top, {"", " WORDS", "AT PLA", ""}, false);
        // The tile that takes the next letter has the focus: a heavier frame and a waiting cursor.
        const QRect next = tileRect(top, 2, 6);
        painter.drawRect(next.adjusted(1, 1, -2, -2));
        painter.fillRect(QRect(next.left() + 4, next.bottom() - 5, next.width() - 8, 2), Qt::black);
        drawPencil(painter);
    });
}

QPixmap gamePicture(qreal devicePixelRatio) {
    return drawPicture(devicePixelRatio, [](QPainter& painter) {
        painter.drawRoundedRect(QRectF(0.5, 0.5, kPictureSize - 1, kPictureSize - 1), 10, 10);
        constexpr int top = 20;
        drawBoard(painter, top, {"      ", " PIECE ", "OF CAKE", "      "}, true);
        painter.setFont(pictureFont(13));
        painter.drawText(QRect(0, top + 4 * kRowPitch + 8, kPictureSize, 20), Qt::AlignCenter,
                         QStringLiteral("SAYING"));
    });
}

} // namespace quorbix
