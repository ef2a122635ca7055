#include "monitors/QtMonitorPlatform.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <limits>

namespace quorbix {

namespace {

constexpr double TwipsPerInch = 1440;
constexpr double StandardTwipsPerPixel = 15; // 96 dpi, for a session without screens

RECT toRect(const QRect& area) {
    return {area.left(), area.top(), area.left() + area.width(), area.top() + area.height()};
}

std::int64_t overlap(const QRect& a, const QRect& b) {
    const QRect common = a.intersected(b);
    return common.isEmpty() ? 0 : std::int64_t{common.width()} * common.height();
}

} // namespace

MonitorValue QtMonitorPlatform::GetSystemMetrics(std::int32_t nIndex) {
    const QScreen* primary = QGuiApplication::primaryScreen();
    const QRect desktop = primary != nullptr ? primary->virtualGeometry() : QRect();
    switch (nIndex) {
    case SM_CMONITORS:
        return {static_cast<std::int32_t>(QGuiApplication::screens().size())};
    case SM_XVIRTUALSCREEN:
        return {desktop.x()};
    case SM_YVIRTUALSCREEN:
        return {desktop.y()};
    case SM_CXVIRTUALSCREEN:
        return {desktop.width()};
    case SM_CYVIRTUALSCREEN:
        return {desktop.height()};
    default:
        return {0};
    }
}

MonitorValue QtMonitorPlatform::MonitorFromRect(const RECT& lprc, std::int32_t dwFlags) {
    // An empty rectangle still has a place: its top left pixel. The far edge must stay an int.
    const auto extent = [](std::int32_t from, std::int32_t to) {
        const std::int64_t room = std::min<std::int64_t>(
            std::int64_t{std::numeric_limits<int>::max()} - from + 1, std::numeric_limits<int>::max());
        return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{to} - from, 1, room));
    };
    return {monitorFromArea(
        QRect(lprc.left, lprc.top, extent(lprc.left, lprc.right), extent(lprc.top, lprc.bottom)), dwFlags)};
}

MonitorValue QtMonitorPlatform::MonitorFromWindow(std::int32_t hwnd, std::int32_t dwFlags) {
    const QWidget* window = m_windows.objectOf(hwnd);
    return {monitorFromArea(window != nullptr ? window->frameGeometry() : QRect(), dwFlags)};
}

MonitorValue QtMonitorPlatform::GetMonitorInfoA(std::int32_t hMonitor, MONITORINFO& lpmi) {
    const QScreen* screen = m_screens.objectOf(hMonitor);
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
    return {primary != nullptr ? primary->geometry().width() * TwipsPerPixelX().value : 0};
}

MonitorResult<double> QtMonitorPlatform::ScreenHeight() {
    const QScreen* primary = QGuiApplication::primaryScreen();
    return {primary != nullptr ? primary->geometry().height() * TwipsPerPixelY().value : 0};
}

MonitorResult<double> QtMonitorPlatform::TwipsPerPixelX() {
    const QScreen* primary = QGuiApplication::primaryScreen();
    return {primary != nullptr ? TwipsPerInch / primary->logicalDotsPerInchX() : StandardTwipsPerPixel};
}

MonitorResult<double> QtMonitorPlatform::TwipsPerPixelY() {
    const QScreen* primary = QGuiApplication::primaryScreen();
    return {primary != nullptr ? TwipsPerInch / primary->logicalDotsPerInchY() : StandardTwipsPerPixel};
}

MonitorValue QtMonitorPlatform::WindowHandle(const QWidget& window) {
    return {m_windows.handleOf(window.window())};
}

std::int32_t QtMonitorPlatform::monitorFromArea(const QRect& area, std::int32_t dwFlags) {
    QScreen* best = nullptr;
    std::int64_t bestOverlap = 0;
    for (QScreen* screen : QGuiApplication::screens()) {
        const std::int64_t common = overlap(area, screen->geometry());
        if (common > bestOverlap) {
            best = screen;
            bestOverlap = common;
        }
    }
    if (best == nullptr && dwFlags == MONITOR_DEFAULTTOPRIMARY) {
        best = QGuiApplication::primaryScreen();
    }
    return best != nullptr ? m_screens.handleOf(best) : 0;
}

} // namespace quorbix
