/*
 * Checked number conversions that return a MonitorValue carrying an error instead of invoking
 * undefined behaviour. nearest and narrow range-check results into int32. truncDiv and
 * pixelsFromTwips refuse a zero divisor before converting. readTwipScale collects both axes' twips
 * per pixel from the platform.
 */
#include "monitors/MonitorArithmetic.h"

#include <cfenv>
#include <cmath>
#include <limits>

namespace quorbix {

MonitorValue nearest(double value) {
    // nearbyint follows the rounding mode; pin it so that halves go to the even neighbour.
    const int savedMode = std::fegetround();
    // With this mode 2.5 rounds to 2 and 3.5 to 4.
    std::fesetround(FE_TONEAREST);
    const double rounded = std::nearbyint(value);
    // Restores the caller's mode so the change does not leak out.
    std::fesetround(savedMode);
    // Written as a negated range so that NaN, for which every comparison is false, also fails as
    // Overflow.
    if (!(rounded >= std::numeric_limits<std::int32_t>::min() &&
          rounded <= std::numeric_limits<std::int32_t>::max())) {
        return monitorFailure(MonitorError::Overflow);
    }
    return {static_cast<std::int32_t>(rounded)};
}

MonitorValue truncDiv(std::int32_t dividend, std::int32_t divisor) {
    if (divisor == 0) {
        return monitorFailure(MonitorError::DivisionByZero);
    }
    // Divides in 64 bits, so INT32_MIN / -1 gives 2147483648, which narrow reports as Overflow.
    return narrow(static_cast<std::int64_t>(dividend) / divisor);
}

MonitorValue narrow(std::int64_t value) {
    if (value < std::numeric_limits<std::int32_t>::min() ||
        value > std::numeric_limits<std::int32_t>::max()) {
        return monitorFailure(MonitorError::Overflow);
    }
    return {static_cast<std::int32_t>(value)};
}

MonitorResult<TwipScale> readTwipScale(MonitorPlatform& platform) {
    const MonitorResult<double> x = platform.TwipsPerPixelX();
    if (x.failed()) {
        // An error on x is returned before y is read.
        return {{}, x.error};
    }
    const MonitorResult<double> y = platform.TwipsPerPixelY();
    if (y.failed()) {
        return {{}, y.error};
    }
    return {{x.value, y.value}};
}

MonitorValue pixelsFromTwips(double twips, double twipsPerPixel) {
    if (twipsPerPixel == 0) {
        return monitorFailure(MonitorError::DivisionByZero);
    }
    // Truncation makes the value whole first, so nearest only range-checks it. For example, 100
    // twips at 15 per pixel gives 6.67, which becomes 6.
    return nearest(std::trunc(twips / twipsPerPixel));
}

} // namespace quorbix
