#pragma once
// Forms are laid out in twips, as they were drawn: 15 twips are one pixel at 96 dpi.

#include <QRect>

namespace quorbix {

inline constexpr int kTwipsPerPixel = 15;

inline QRect twipsRect(int left, int top, int width, int height) {
    return {left / kTwipsPerPixel, top / kTwipsPerPixel, width / kTwipsPerPixel, height / kTwipsPerPixel};
}

} // namespace quorbix
