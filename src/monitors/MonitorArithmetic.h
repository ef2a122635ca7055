#pragma once
// The library's conversions: nearest (halves to the even neighbour), integer division that truncates
// toward zero, and twips to pixels. They report overflow and division by zero instead of invoking
// undefined behaviour.

#include "monitors/MonitorPlatform.h"

#include <cstdint>

namespace quorbix {

MonitorValue nearest(double value);
MonitorValue truncDiv(std::int32_t dividend, std::int32_t divisor);
// A 64-bit intermediate back to 32 bits.
MonitorValue narrow(std::int64_t value);

struct TwipScale {
    double x = 0; // twips per pixel
    double y = 0;
};
MonitorResult<TwipScale> readTwipScale(MonitorPlatform& platform);
// Whole pixels, truncated toward zero.
MonitorValue pixelsFromTwips(double twips, double twipsPerPixel);

} // namespace quorbix
