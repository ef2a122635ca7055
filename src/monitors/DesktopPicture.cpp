/*
 * A widget that maps a coordinate rectangle of the caller's choosing onto its own pixels and
 * places children by it. setScale fixes which rectangle covers the widget. place turns a child's
 * four edges into pixels using the widget's size at the time of the call and sets the child's
 * geometry. A child therefore needs placing again after the picture resizes or the scale changes.
 */
#include "monitors/DesktopPicture.h"

#include "monitors/MonitorArithmetic.h"

#include <QPalette>

namespace quorbix {

DesktopPicture::DesktopPicture(QWidget* parent) : QWidget(parent) {
    setAutoFillBackground(true);
    QPalette desktop = palette();
    // The background takes the palette's Dark colour and is filled automatically.
    desktop.setColor(QPalette::Window, palette().color(QPalette::Dark));
    setPalette(desktop);
}

MonitorError DesktopPicture::setScale(std::int32_t left, std::int32_t top, std::int32_t width,
                                      std::int32_t height) {
    // Zero is refused because place divides by these values; negative values are accepted.
    if (width == 0 || height == 0) {
        return MonitorError::InvalidPropertyValue;
    }
    m_scaleLeft = left;
    m_scaleTop = top;
    m_scaleWidth = width;
    m_scaleHeight = height;
    return MonitorError::None;
}

MonitorError DesktopPicture::place(QWidget& child, std::int32_t left, std::int32_t top, std::int32_t width,
                                   std::int32_t height) const {
    const auto toPixelX = [this](double x) {
        // With scale left 0, width 3840 and a widget 480 pixels wide, x = 1920 maps to 1920 * 480
        // / 3840 = 240.
        return nearest((x - m_scaleLeft) * this->width() / m_scaleWidth);
    };
    const auto toPixelY = [this](double y) {
        return nearest((y - m_scaleTop) * this->height() / m_scaleHeight);
    };
    const MonitorValue pixelLeft = toPixelX(left);
    // The right edge is computed in double so left + width cannot overflow int32. The width is
    // then the difference of the rounded edges.
    const MonitorValue pixelRight = toPixelX(static_cast<double>(left) + width);
    const MonitorValue pixelTop = toPixelY(top);
    const MonitorValue pixelBottom = toPixelY(static_cast<double>(top) + height);
    const MonitorValue pixelWidth = narrow(std::int64_t{pixelRight.value} - pixelLeft.value);
    const MonitorValue pixelHeight = narrow(std::int64_t{pixelBottom.value} - pixelTop.value);
    // The first failure in this order is returned, and the child is not moved.
    for (const MonitorValue& step : {pixelLeft, pixelRight, pixelTop, pixelBottom, pixelWidth, pixelHeight}) {
        if (step.failed()) {
            return step.error;
        }
    }
    child.setGeometry(pixelLeft.value, pixelTop.value, pixelWidth.value, pixelHeight.value);
    return MonitorError::None;
}

} // namespace quorbix
