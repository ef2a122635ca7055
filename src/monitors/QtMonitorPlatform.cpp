/*
 * Answers the platform's monitor calls from QGuiApplication's screens. Positions become library
 * coordinates by subtracting the primary screen's top left (toRect), and go back by adding it
 * (MonitorFromRect, MoveWindow). monitorFromArea picks the screen of largest overlap and numbers
 * it through m_screens, which GetMonitorInfoA resolves back. MonitorFromWindow resolves the
 * numbers WindowHandle gives through m_windows. Twip values follow the primary's logical dpi, or
 * 15 per pixel when there is no primary.
 */
#include "monitors/QtMonitorPlatform.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <limits>

namespace quorbix {

namespace {

constexpr double TwipsPerInch = 1440;
// 1440 twips per inch / 96 dpi = 15.
constexpr double StandardTwipsPerPixel = 15; // 96 dpi, for a session without screens

// Qt measures from the top left of the whole desktop, the library from the primary's top left.
QPoint libraryOrigin() {
    const QScreen* primary = QGuiApplication::primaryScreen();
    // Without a primary the origin is (0, 0), and Qt's coordinates are used unchanged.
    return primary != nullptr ? primary->geometry().topLeft() : QPoint();
}

// An area of Qt's desktop as a rectangle of the library's.
RECT toRect(const QRect& area) {
    const QPoint origin = libraryOrigin();
    const int left = area.left() - origin.x();
    const int top = area.top() - origin.y();
    // A Qt area at (1920, 0), 1280 x 1024, with the primary at (0, 0), gives {1920, 0, 3200,
    // 1024}; right and bottom are exclusive.
    return {left, top, left + area.width(), top + area.height()};
}

int clampToInt(std::int64_t value) {
    // Saturates instead of wrapping when a 32-bit value plus an origin leaves int's range.
    return static_cast<int>(
        std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

std::int64_t overlap(const QRect& a, const QRect& b) {
    const QRect common = a.intersected(b);
    // The product is taken in 64 bits because width times height can exceed int.
    return common.isEmpty() ? 0 : std::int64_t{common.width()} * common.height();
}

} // namespace

MonitorValue QtMonitorPlatform::GetSystemMetrics(std::int32_t nIndex) {
    const QScreen* primary = QGuiApplication::primaryScreen();
    // Without a primary, the rectangle and origin are both zero, so every virtual-screen metric
    // reads 0.
    const RECT desktop = toRect(primary != nullptr ? primary->virtualGeometry() : QRect());
    switch (nIndex) {
    case SM_CMONITORS:
        return {static_cast<std::int32_t>(QGuiApplication::screens().size())};
    case SM_XVIRTUALSCREEN:
        return {desktop.left};
    case SM_YVIRTUALSCREEN:
        return {desktop.top};
    case SM_CXVIRTUALSCREEN:
        return {desktop.right - desktop.left};
    case SM_CYVIRTUALSCREEN:
        return {desktop.bottom - desktop.top};
    default:
        return {0};
    }
}

MonitorValue QtMonitorPlatform::MonitorFromRect(const RECT& lprc, std::int32_t dwFlags) {
    const QPoint origin = libraryOrigin();
    // Library coordinates become Qt's by adding the origin, clamped into int.
    const int left = clampToInt(std::int64_t{lprc.left} + origin.x());
    const int top = clampToInt(std::int64_t{lprc.top} + origin.y());
    // An empty rectangle still has a place: its top left pixel. The far edge must stay an int.
    const auto extent = [](int qtFrom, std::int32_t from, std::int32_t to) {
        // room counts the pixels from qtFrom up to INT_MAX inclusive, capped at INT_MAX because a
        // QRect size is an int.
        const std::int64_t room = std::min<std::int64_t>(
            std::int64_t{std::numeric_limits<int>::max()} - qtFrom + 1, std::numeric_limits<int>::max());
        // A zero or negative extent becomes 1, so left 10 with right 10 is looked up as one pixel.
        return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{to} - from, 1, room));
    };
    return {monitorFromArea(
        QRect(left, top, extent(left, lprc.left, lprc.right), extent(top, lprc.top, lprc.bottom)), dwFlags)};
}

MonitorValue QtMonitorPlatform::MonitorFromWindow(std::int32_t hwnd, std::int32_t dwFlags) {
    const QWidget* window = m_windows.objectOf(hwnd);
    // WA_Moved is set once the widget has been positioned, so this case is a hidden window never
    // placed.
    if (window != nullptr && !window->isVisible() && !window->testAttribute(Qt::WA_Moved)) {
        // Not placed yet: Qt's (0, 0) is only a default, and the library's default place is its
        // origin, the primary's top left corner.
        if (QScreen* primary = QGuiApplication::primaryScreen()) {
            // The primary is answered whatever dwFlags says.
            return {m_screens.handleOf(primary)};
        }
    }
    // An unknown handle gives an empty QRect that overlaps nothing, so dwFlags alone decides the
    // answer.
    return {monitorFromArea(window != nullptr ? window->frameGeometry() : QRect(), dwFlags)};
}

MonitorValue QtMonitorPlatform::GetMonitorInfoA(std::int32_t hMonitor, MONITORINFO& lpmi) {
    const QScreen* screen = m_screens.objectOf(hMonitor);
    // An unknown or destroyed screen, or a wrong cbSize, answers 0 with lpmi left untouched.
    if (screen == nullptr || lpmi.cbSize != MONITORINFO_SIZE) {
        return {0};
    }
    lpmi.rcMonitor = toRect(screen->geometry());
    lpmi.rcWork = toRect(screen->availableGeometry());
    lpmi.dwFlags = screen == QGuiApplication::primaryScreen() ? MONITORINFOF_PRIMARY : 0;
    return {1};
}

MonitorResult<double> QtMonitorPlatform::ScreenWidth() {
    const QScreen* primary = QGuiApplication::primaryScreen();
    // The width in pixels times twips per pixel, or 0 without a primary.
    return {primary != nullptr ? primary->geometry().width() * TwipsPerPixelX().value : 0};
}

MonitorResult<double> QtMonitorPlatform::ScreenHeight() {
    const QScreen* primary = QGuiApplication::primaryScreen();
    return {primary != nullptr ? primary->geometry().height() * TwipsPerPixelY().value : 0};
}

MonitorResult<double> QtMonitorPlatform::TwipsPerPixelX() {
    const QScreen* primary = QGuiApplication::primaryScreen();
    // A logical dpi of 120, for example, gives 1440 / 120 = 12 twips per pixel.
    return {primary != nullptr ? TwipsPerInch / primary->logicalDotsPerInchX() : StandardTwipsPerPixel};
}

MonitorResult<double> QtMonitorPlatform::TwipsPerPixelY() {
    const QScreen* primary = QGuiApplication::primaryScreen();
    return {primary != nullptr ? TwipsPerInch / primary->logicalDotsPerInchY() : StandardTwipsPerPixel};
}

MonitorValue QtMonitorPlatform::WindowHandle(const QWidget& window) {
    // Registers the widget's top-level window, so every widget in one window gets the same handle.
    return {m_windows.handleOf(window.window())};
}

MonitorError QtMonitorPlatform::MoveWindow(QWidget& window, std::int32_t left, std::int32_t top) {
    const QPoint origin = libraryOrigin();
    // A window's position is its frame's (QWidget::move).
    window.move(clampToInt(std::int64_t{left} + origin.x()), clampToInt(std::int64_t{top} + origin.y()));
    return MonitorError::None;
}

std::int32_t QtMonitorPlatform::monitorFromArea(const QRect& area, std::int32_t dwFlags) {
    QScreen* best = nullptr;
    std::int64_t bestOverlap = 0;
    for (QScreen* screen : QGuiApplication::screens()) {
        const std::int64_t common = overlap(area, screen->geometry());
        // The comparison is strict, so a tie keeps the earlier screen in Qt's list and a screen
        // with no overlap is never chosen.
        if (common > bestOverlap) {
            best = screen;
            bestOverlap = common;
        }
    }
    // Only MONITOR_DEFAULTTOPRIMARY falls back; any other flag, such as MONITOR_DEFAULTTONULL,
    // yields 0.
    if (best == nullptr && dwFlags == MONITOR_DEFAULTTOPRIMARY) {
        best = QGuiApplication::primaryScreen();
    }
    // handleOf numbers a screen the first time it is answered, so numbers follow the order screens
    // are first returned.
    return best != nullptr ? m_screens.handleOf(best) : 0;
}

} // namespace quorbix
