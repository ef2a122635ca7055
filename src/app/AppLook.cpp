/*
 * Sets up the application's look: font substitutions for families the forms name, fonts built from
 * a family and a size, and an application icon drawn in code rather than loaded. The icon's engine
 * draws each size only when asked. It paints a picture in 64-unit coordinates, scales it to the
 * side requested, and keeps it in the global pixmap cache under a key for that side.
 */
#include "app/AppLook.h"

#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>

#include <algorithm>

namespace quorbix {

void installFontSubstitutes() {
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    // A second substitute for the same family, so that family has two fallbacks in the order they
    // were inserted.
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("DejaVu Sans"));
}

QFont windowsFont(const QString& family, qreal points, bool bold, bool italic) {
    QFont font(family);
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

namespace {

// Four rows like the board's, the short ones set in by half a cell, with a few tiles turned over.
QPixmap drawIcon(int size) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // Everything below is drawn in 64-by-64 units, whatever the pixmap's side.
    painter.scale(size / 64.0, size / 64.0);

    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x1d, 0x3d, 0x6b));
    painter.drawRoundedRect(QRectF(0, 0, 64, 64), 9, 9);

    constexpr qreal cell = 12.0;
    constexpr qreal pitch = 14.5;
    // Centres the widest row: 3 × 14.5 + 12 = 55.5 units, leaving 4.25 on each side; the top uses
    // the same margin.
    constexpr qreal left = (64 - (3 * pitch + cell)) / 2;
    constexpr qreal top = left;
    constexpr int rowCells[4] = {3, 4, 4, 3};
    // Rows of three fill only their first three entries; the fourth stays false and is never read.
    constexpr bool turned[4][4] = {
        {false, true, false}, {true, false, false, true}, {false, true, true, false}, {false, false, true}};
    for (int row = 0; row < 4; ++row) {
        const qreal indent = rowCells[row] == 3 ? pitch / 2 : 0;
        for (int k = 0; k < rowCells[row]; ++k) {
            painter.setBrush(turned[row][k] ? QColor(0xf2, 0xb8, 0x3a) : QColor(0xf4, 0xf1, 0xe8));
            painter.drawRoundedRect(QRectF(left + indent + k * pitch, top + row * pitch, cell, cell), 2, 2);
        }
    }
    return pixmap;
}

// Draws each size only when a window system asks for it: the offscreen platform never does, and the
// first frame need not wait for seven antialiased pictures.
class DrawnIconEngine : public QIconEngine {
public:
    QIconEngine* clone() const override { return new DrawnIconEngine; }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        QList<QSize> sizes;
        for (int size : {16, 24, 32, 48, 64, 128, 256}) {
            sizes.append(QSize(size, size));
        }
        return sizes;
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override {
        // A request that is not square gets a square of its shorter side, so 48×32 gives 32, and
        // never less than 1.
        const int side = std::max(1, std::min(size.width(), size.height()));
        const QString key = QStringLiteral("quorbix-icon-%1").arg(side);
        QPixmap pixmap;
        if (!QPixmapCache::find(key, &pixmap)) {
            pixmap = drawIcon(side);
            QPixmapCache::insert(key, pixmap);
        }
        return pixmap;
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
    }
};

} // namespace

QIcon appIcon() {
    return QIcon(new DrawnIconEngine);
}

} // namespace quorbix
