#include "render/PictureText.h"

#include "text/Windows1252.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>

#include <cmath>

namespace quorbix::render {

QFont pictureFont(const PictureFonts& fonts, qreal em, const QPaintDevice* device, FontStyle style) {
    QFont font;
    font.setFamilies(fonts.families);
    font.setBold(style != FontStyle::Regular);
    font.setItalic(style == FontStyle::BoldItalic);
    // A point is 1/72 inch, and the device says how many of its units make an inch.
    font.setPointSizeF(em * 72.0 / device->logicalDpiY());
    return font;
}

QString pictureText(std::string_view bytes) {
    return QString::fromStdString(cp1252::bytesToUtf8(bytes));
}

QString shownText(std::string_view bytes) {
    return QString::fromStdString(cp1252::escapeControls(cp1252::bytesToUtf8(bytes)));
}

void drawFittedText(QPainter& painter, const QRectF& box, const QString& text, QFont font) {
    // Drawn in the device's own units, so that the glyphs are hinted at the size they are shown at, as
    // the editor's are, rather than scaled after hinting.
    const QTransform toDevice = painter.worldTransform();
    const QRectF place = toDevice.mapRect(box);
    font.setPointSizeF(font.pointSizeF() * std::hypot(toDevice.m11(), toDevice.m12()));
    QFontMetricsF metrics(font, painter.device());
    qreal width = metrics.horizontalAdvance(text);
    if (width > place.width()) {
        font.setPointSizeF(font.pointSizeF() * place.width() / width);
        metrics = QFontMetricsF(font, painter.device());
        width = metrics.horizontalAdvance(text);
    }
    // Centred as a line edit centres its text: by the advance, and by the font's ascent and descent; on
    // whole pixels, where the glyphs' hinted stems keep their edges sharp.
    const QPointF baseline(
        std::round(place.center().x() - width / 2),
        std::round(place.top() + (place.height() + metrics.ascent() - metrics.descent()) / 2));
    painter.save();
    painter.resetTransform();
    painter.setFont(font);
    painter.drawText(baseline, text);
    painter.restore();
}

} // namespace quorbix::render
