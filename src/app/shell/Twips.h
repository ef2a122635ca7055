#pragma once
// The windows' places and sizes are given in twips: 15 twips are one pixel at 96 dpi.

#include <QRect>

namespace quorbix {

inline constexpr int kTwipsPerPixel = 15;

inline QRect twipsRect(int left, int top, int width, int height) {
    return {left / kTwipsPerPixel, top / kTwipsPerPixel, width / kTwipsPerPixel, height / kTwipsPerPixel};
}

} // namespace quorbix
