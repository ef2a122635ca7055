#pragma once
// The monitor calls answered from Qt's screens, in Qt's device-independent pixels moved so that the
// primary screen's top left corner is the origin; window positions are moved back on the way out.
// Every call reads the screens as they are then, so screens added, removed or moved while the
// program runs count from the next call on. A monitor handle is a number given to each QScreen the
// first time this platform sees it, and a window handle one given to each top-level widget; both
// stay the same for the object's life. Needs a QApplication.

#include "monitors/HandleRegistry.h"
#include "monitors/MonitorPlatform.h"

#include <QRect>

class QScreen;

namespace quorbix {

class QtMonitorPlatform : public MonitorPlatform {
public:
    QtMonitorPlatform() = default;

    // SM_CMONITORS counts Qt's screens; the SM_*VIRTUALSCREEN metrics are the primary screen's
    // virtual geometry; any other index reads 0.
    MonitorValue GetSystemMetrics(std::int32_t nIndex) override;
    // The screen that the rectangle overlaps most.
    MonitorValue MonitorFromRect(const RECT& lprc, std::int32_t dwFlags) override;
    // The screen that the window's frame overlaps most; for a hidden window not placed yet, the
    // primary.
    MonitorValue MonitorFromWindow(std::int32_t hwnd, std::int32_t dwFlags) override;
    // rcMonitor is the screen's geometry, rcWork its available geometry.
    MonitorValue GetMonitorInfoA(std::int32_t hMonitor, MONITORINFO& lpmi) override;
    // The primary screen; twips per pixel follow its logical dpi (15 at 96 dpi).
    MonitorResult<double> ScreenWidth() override;
    MonitorResult<double> ScreenHeight() override;
    MonitorResult<double> TwipsPerPixelX() override;
    MonitorResult<double> TwipsPerPixelY() override;
    MonitorValue WindowHandle(const QWidget& window) override;
    MonitorError MoveWindow(QWidget& window, std::int32_t left, std::int32_t top) override;

private:
    std::int32_t monitorFromArea(const QRect& area, std::int32_t dwFlags);

    HandleRegistry<QScreen> m_screens;
    HandleRegistry<const QWidget> m_windows;
};

} // namespace quorbix
