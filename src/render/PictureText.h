#pragma once
// Texts in the room's pictures: the database's bytes as Qt text, and fonts sized in the painter's own
// units whatever the device's resolution.

#include "render/BoardPicture.h"

#include <QFont>
#include <QString>

#include <string_view>

class QPaintDevice;
class QPainter;

namespace quorbix::render {

enum class FontStyle { Regular, Bold, BoldItalic };

// A font of the picture's families whose em is `em` units of the painter drawing on `device`,
// before the painter's own scaling.
QFont pictureFont(const PictureFonts& fonts, qreal em, const QPaintDevice* device, FontStyle style);

// Windows-1252 bytes as text.
QString pictureText(std::string_view bytes);
// The same with control characters written as \xHH, for a title or a category read as words, which a
// tab or an escape would otherwise hide or garble.
QString shownText(std::string_view bytes);

// Centred in `box`, the font made smaller when the text would not fit its width. The painter may scale
// but neither rotate nor shear.
void drawFittedText(QPainter& painter, const QRectF& box, const QString& text, QFont font);

} // namespace quorbix::render
