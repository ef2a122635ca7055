#pragma once
// The picture of the virtual desktop in the monitor picker. It has a coordinate system of its own,
// so that a child is placed by the desktop pixels that it shows.

#include "monitors/MonitorPlatform.h"

#include <QWidget>

#include <cstdint>

namespace quorbix {

class DesktopPicture : public QWidget {
public:
    explicit DesktopPicture(QWidget* parent = nullptr);

    // (left, top) becomes the picture's top left corner and width x height its whole extent.
    // MonitorError::InvalidPropertyValue, with the scale unchanged, when the width or height is 0.
    MonitorError setScale(std::int32_t left, std::int32_t top, std::int32_t width, std::int32_t height);
    // Moves the child to a rectangle in the picture's coordinates. Edges are rounded each by itself,
    // so that neighbouring rectangles meet without a gap.
    MonitorError place(QWidget& child, std::int32_t left, std::int32_t top, std::int32_t width,
                       std::int32_t height) const;

private:
    double m_scaleLeft = 0;
    double m_scaleTop = 0;
    double m_scaleWidth = 1;
    double m_scaleHeight = 1;
};

} // namespace quorbix
