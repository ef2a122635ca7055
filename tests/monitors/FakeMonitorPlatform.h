#pragma once
// A MonitorPlatform with monitors laid out by the test. It records the probes and the MONITORINFO
// sizes it is handed, and any call can be made to answer a chosen result (an error number, or a
// forced value) after a number of ordinary answers.

#include "monitors/MonitorPlatform.h"

#include <QWidget>

#include <algorithm>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace quorbix::testing {

struct FakeMonitor {
    std::int32_t handle = 0;
    RECT rcMonitor;
    RECT rcWork;
};

class FakeMonitorPlatform : public MonitorPlatform {
public:
    static constexpr std::int32_t UnknownWindow = 9000; // the hwnd of every widget not mapped by hand

    // A system without the multi-monitor calls, with one screen of the given pixels.
    static FakeMonitorPlatform oldScreen(std::int32_t width, std::int32_t height, double twipsPerPixel = 15) {
        FakeMonitorPlatform platform;
        platform.multiMonitor = false;
        platform.screenWidthTwips = width * twipsPerPixel;
        platform.screenHeightTwips = height * twipsPerPixel;
        platform.tx = platform.ty = twipsPerPixel;
        return platform;
    }

    // Monitors whose work area is the whole monitor; the first one is the primary.
    static FakeMonitorPlatform monitors(std::vector<RECT> rects) {
        FakeMonitorPlatform platform;
        std::int32_t handle = 100;
        for (const RECT& rect : rects) {
            platform.monitorSet.push_back({handle++, rect, rect});
        }
        const RECT& primary = rects.front();
        platform.screenWidthTwips = (primary.right - primary.left) * platform.tx;
        platform.screenHeightTwips = (primary.bottom - primary.top) * platform.ty;
        return platform;
    }

    // From the call after `afterCalls` ordinary answers on, the call named by `key` answers `result`.
    // Keys: "GetSystemMetrics 78", "MonitorFromRect", "MonitorFromWindow", "GetMonitorInfoA" or
    // "GetMonitorInfoA 101" (one handle), "ScreenWidth", "ScreenHeight", "TwipsPerPixelX",
    // "TwipsPerPixelY", "WindowHandle".
    void answer(const std::string& key, MonitorValue result, int afterCalls = 0) {
        m_overrides[key] = {afterCalls, result};
    }

    MonitorValue GetSystemMetrics(std::int32_t nIndex) override {
        const RECT desktop = virtualDesktop();
        const std::map<std::int32_t, std::int32_t> metrics = {
            {SM_CMONITORS, static_cast<std::int32_t>(monitorSet.size())},
            {SM_XVIRTUALSCREEN, desktop.left},
            {SM_YVIRTUALSCREEN, desktop.top},
            {SM_CXVIRTUALSCREEN, desktop.right - desktop.left},
            {SM_CYVIRTUALSCREEN, desktop.bottom - desktop.top},
        };
        const auto metric = metrics.find(nIndex);
        const std::int32_t value = multiMonitor && metric != metrics.end() ? metric->second : 0;
        return overridden("GetSystemMetrics " + std::to_string(nIndex)).value_or(MonitorValue{value});
    }

    MonitorValue MonitorFromRect(const RECT& lprc, std::int32_t dwFlags) override {
        probes.push_back(lprc);
        if (const auto result = overridden("MonitorFromRect")) {
            return *result;
        }
        if (!multiMonitor) {
            return monitorFailure(MonitorError::MissingFunction);
        }
        for (const FakeMonitor& monitor : monitorSet) {
            if (lprc.left >= monitor.rcMonitor.left && lprc.left < monitor.rcMonitor.right &&
                lprc.top >= monitor.rcMonitor.top && lprc.top < monitor.rcMonitor.bottom) {
                return {monitor.handle};
            }
        }
        return {dwFlags == MONITOR_DEFAULTTOPRIMARY ? monitorSet.front().handle : 0};
    }

    MonitorValue MonitorFromWindow(std::int32_t hwnd, std::int32_t dwFlags) override {
        if (const auto result = overridden("MonitorFromWindow")) {
            return *result;
        }
        if (!multiMonitor) {
            return monitorFailure(MonitorError::MissingFunction);
        }
        const auto window = windowMonitors.find(hwnd);
        if (window != windowMonitors.end()) {
            return {window->second};
        }
        return {dwFlags == MONITOR_DEFAULTTOPRIMARY ? monitorSet.front().handle : 0};
    }

    MonitorValue GetMonitorInfoA(std::int32_t hMonitor, MONITORINFO& lpmi) override {
        infoSizes.push_back(lpmi.cbSize);
        if (const auto result = overridden("GetMonitorInfoA " + std::to_string(hMonitor))) {
            return *result;
        }
        if (const auto result = overridden("GetMonitorInfoA")) {
            return *result;
        }
        if (!multiMonitor) {
            return monitorFailure(MonitorError::MissingFunction);
        }
        for (const FakeMonitor& monitor : monitorSet) {
            if (monitor.handle == hMonitor && lpmi.cbSize == MONITORINFO_SIZE) {
                lpmi.rcMonitor = monitor.rcMonitor;
                lpmi.rcWork = monitor.rcWork;
                return {1};
            }
        }
        return {0};
    }

    MonitorResult<double> ScreenWidth() override { return real("ScreenWidth", screenWidthTwips); }
    MonitorResult<double> ScreenHeight() override { return real("ScreenHeight", screenHeightTwips); }
    MonitorResult<double> TwipsPerPixelX() override { return real("TwipsPerPixelX", tx); }
    MonitorResult<double> TwipsPerPixelY() override { return real("TwipsPerPixelY", ty); }

    MonitorValue WindowHandle(const QWidget& window) override {
        if (const auto result = overridden("WindowHandle")) {
            return *result;
        }
        const auto known = windowHandles.find(window.window());
        return {known != windowHandles.end() ? known->second : UnknownWindow};
    }

    // The fake's desktop is Qt's own: no origin to move.
    MonitorError MoveWindow(QWidget& window, std::int32_t left, std::int32_t top) override {
        window.move(left, top);
        return MonitorError::None;
    }

    // The window's handle, and the monitor MonitorFromWindow reports for it.
    void placeWindow(const QWidget& window, std::int32_t hwnd, std::int32_t hMonitor) {
        windowHandles[&window] = hwnd;
        windowMonitors[hwnd] = hMonitor;
    }

    RECT virtualDesktop() const {
        RECT desktop = monitorSet.empty() ? RECT{} : monitorSet.front().rcMonitor;
        for (const FakeMonitor& monitor : monitorSet) {
            desktop.left = std::min(desktop.left, monitor.rcMonitor.left);
            desktop.top = std::min(desktop.top, monitor.rcMonitor.top);
            desktop.right = std::max(desktop.right, monitor.rcMonitor.right);
            desktop.bottom = std::max(desktop.bottom, monitor.rcMonitor.bottom);
        }
        return desktop;
    }

    bool multiMonitor = true;
    std::vector<FakeMonitor> monitorSet;
    double screenWidthTwips = 0;
    double screenHeightTwips = 0;
    double tx = 15;
    double ty = 15;
    std::map<const QWidget*, std::int32_t> windowHandles;
    std::map<std::int32_t, std::int32_t> windowMonitors;

    std::vector<RECT> probes;            // every MonitorFromRect rectangle, in order
    std::vector<std::int32_t> infoSizes; // cbSize of every GetMonitorInfoA call

private:
    struct Override {
        int afterCalls = 0;
        MonitorValue result;
    };

    std::optional<MonitorValue> overridden(const std::string& key) {
        const auto found = m_overrides.find(key);
        if (found == m_overrides.end()) {
            return std::nullopt;
        }
        if (found->second.afterCalls > 0) {
            --found->second.afterCalls;
            return std::nullopt;
        }
        return found->second.result;
    }

    MonitorResult<double> real(const std::string& key, double value) {
        const auto result = overridden(key);
        return result ? MonitorResult<double>{static_cast<double>(result->value), result->error}
                      : MonitorResult<double>{value};
    }

    std::map<std::string, Override> m_overrides;
};

} // namespace quorbix::testing
