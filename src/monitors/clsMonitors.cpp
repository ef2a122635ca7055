/*
 * Keeps the list of attached monitors and answers questions about the virtual desktop and about
 * which monitor holds a point or a window. Every system call goes through a MonitorPlatform, which
 * reports failures as error values instead of throwing. The constructor calls Refresh. When the
 * monitor count is nonzero, Refresh walks the desktop in a grid of probe points and adds one entry
 * per distinct handle; when the count is 0, it adds a single screen-sized entry. Centring reads
 * the monitor's work area and the twip scale, works out the spare space in twips, and turns it
 * back into pixels only in moveForm.
 */
#include "monitors/clsMonitors.h"

#include "monitors/frmMonitor.h"

#include <QWidget>

#include <string>
#include <utility>

namespace quorbix {

namespace {

// Spacing of the probe grid in pixels. probeDesktop tests the point half a step in from each grid
// corner, so the first probe from a desktop at (0, 0) is (320, 240).
constexpr std::int32_t ProbeStepX = 640;
constexpr std::int32_t ProbeStepY = 480;

} // namespace

// The error returned by Refresh is not kept here, so a caller that needs it must call Refresh
// again itself.
clsMonitors::clsMonitors(MonitorPlatform& platform) : m_platform(platform) {
    Refresh();
}

MonitorValue clsMonitors::DesktopLeft() const {
    return MetricOrDefault(SM_XVIRTUALSCREEN, 0);
}

MonitorValue clsMonitors::DesktopTop() const {
    return MetricOrDefault(SM_YVIRTUALSCREEN, 0);
}

// The screen's pixel width is computed even when the metric will be used instead. So a failure to
// read the screen size fails the width on every system, and the same value is the fallback when
// the monitor count is 0.
MonitorValue clsMonitors::DesktopWidth() const {
    const MonitorValue screen = screenPixels(Axis::Horizontal);
    return screen.failed() ? screen : MetricOrDefault(SM_CXVIRTUALSCREEN, screen.value);
}

// DesktopWidth's logic on the vertical axis.
MonitorValue clsMonitors::DesktopHeight() const {
    const MonitorValue screen = screenPixels(Axis::Vertical);
    return screen.failed() ? screen : MetricOrDefault(SM_CYVIRTUALSCREEN, screen.value);
}

// Maps a failure to one of two results: -1 only for MissingFunction, 0 for every other error. A 0
// here therefore means either no monitor or a failed call.
std::int32_t clsMonitors::GetMonitorFromWindow(std::int32_t hwnd, std::int32_t dwFlags) const {
    const MonitorValue monitor = m_platform.MonitorFromWindow(hwnd, dwFlags);
    if (!monitor.failed()) {
        return monitor.value;
    }
    return monitor.error == MonitorError::MissingFunction ? -1 : 0;
}

void clsMonitors::CenterFormOnMonitor(QWidget& FormToCenter, const QWidget* ReferenceForm) const {
    const MonitorValue monitor = monitorToCentreOn(ReferenceForm);
    MonitorError error = monitor.error;
    // error starts as the lookup's error and is replaced by centreOnMonitor's only when a nonzero
    // handle was found. A MissingFunction from either step therefore reaches the fallback test
    // below, while any other error leaves the form where it is and is not reported.
    if (!monitor.failed() && monitor.value != 0) {
        error = centreOnMonitor(FormToCenter, monitor.value);
    }
    // Without a monitor, and on a system without the multi-monitor calls, the screen is the box.
    if (error == MonitorError::MissingFunction || (!monitor.failed() && monitor.value == 0)) {
        centreOnScreen(FormToCenter);
    }
}

// Builds a one-pixel rectangle from (x, y) to (x+1, y+1) and asks for the monitor that meets it.
// The +1 is done in 64 bits and then narrowed, so x = 2147483647 gives -1 instead of wrapping.
// Unlike GetMonitorFromWindow, every failure here gives -1.
std::int32_t clsMonitors::GetMonitorFromXYPoint(std::int32_t x, std::int32_t y, std::int32_t dwFlags) const {
    const MonitorValue right = narrow(std::int64_t{x} + 1);
    const MonitorValue bottom = narrow(std::int64_t{y} + 1);
    if (right.failed() || bottom.failed()) {
        return -1;
    }
    const MonitorValue monitor = m_platform.MonitorFromRect(RECT{x, y, right.value, bottom.value}, dwFlags);
    return monitor.failed() ? -1 : monitor.value;
}

MonitorError clsMonitors::Refresh() {
    // The list is emptied before the count is read, so a failed count leaves it empty.
    m_monitors = MonitorList();
    const MonitorValue count = m_platform.GetSystemMetrics(SM_CMONITORS);
    if (count.failed()) {
        return count.error;
    }
    return count.value != 0 ? probeDesktop() : addSingleScreen();
}

// The dialog lives only for this call. It is given this object so it can read the list and centre
// itself. ShowDialog fails only while laying the dialog out, and in that case the error is
// returned instead of a position.
MonitorValue clsMonitors::ShowMonitorDialog(const QString& Prompt, const QString& Caption,
                                            const QWidget* OwnerForm) {
    frmMonitor dialog;
    dialog.setMonitorClass(this);
    dialog.setOwner(OwnerForm);
    dialog.setDialogCaption(Caption);
    dialog.setPrompt(Prompt);
    const MonitorError error = dialog.ShowDialog();
    if (error != MonitorError::None) {
        return monitorFailure(error);
    }
    return {dialog.DialogResult()};
}

// Reads the monitor count on every call, so each desktop getter makes two metric queries. With a
// count of 0, for example, DesktopLeft returns 0 without reading SM_XVIRTUALSCREEN.
MonitorValue clsMonitors::MetricOrDefault(std::int32_t index, std::int32_t defaultValue) const {
    const MonitorValue count = m_platform.GetSystemMetrics(SM_CMONITORS);
    if (count.failed()) {
        return count;
    }
    return count.value == 0 ? MonitorValue{defaultValue} : m_platform.GetSystemMetrics(index);
}

// Returns -1 when the call is missing, 0 on any other failure or when a difference overflows, and
// otherwise the platform's own result value. Height and width are the differences of the monitor
// rectangle, not of the work area.
std::int32_t clsMonitors::ReadMonitorInfo(std::int32_t hMonitor, clsMonitor& monitor) const {
    MONITORINFO info;
    // cbSize is set before the call, as MONITORINFO requires.
    info.cbSize = MONITORINFO_SIZE;
    const MonitorValue result = m_platform.GetMonitorInfoA(hMonitor, info);
    if (result.failed()) {
        return result.error == MonitorError::MissingFunction ? -1 : 0;
    }
    monitor.setHandle(hMonitor);
    monitor.setLeft(info.rcMonitor.left);
    monitor.setRight(info.rcMonitor.right);
    monitor.setTop(info.rcMonitor.top);
    monitor.setBottom(info.rcMonitor.bottom);
    monitor.setWorkLeft(info.rcWork.left);
    monitor.setWorkRight(info.rcWork.right);
    monitor.setWorkTop(info.rcWork.top);
    monitor.setWorkBottom(info.rcWork.bottom);
    // A failing step leaves the entry filled up to it.
    const MonitorValue height = narrow(std::int64_t{info.rcMonitor.bottom} - info.rcMonitor.top);
    if (height.failed()) {
        return 0;
    }
    monitor.setHeight(height.value);
    const MonitorValue width = narrow(std::int64_t{info.rcMonitor.right} - info.rcMonitor.left);
    if (width.failed()) {
        return 0;
    }
    monitor.setWidth(width.value);
    return result.value;
}

void clsMonitors::ClearMonitors() {
    // Removes from the last position down to 1, so that no removal shifts a position still waiting
    // to be removed.
    for (std::int32_t position = m_monitors.Count(); position >= 1; --position) {
        m_monitors.Remove(position); // a failure to remove one entry does not stop the rest
    }
}

// Screen size in twips divided by twips per pixel, both rounded to the nearest integer first and
// then divided with truncation. For example, 28800 twips at 15 twips per pixel gives 1920.
MonitorValue clsMonitors::screenPixels(Axis axis) const {
    const MonitorResult<double> twips =
        axis == Axis::Horizontal ? m_platform.ScreenWidth() : m_platform.ScreenHeight();
    if (twips.failed()) {
        return monitorFailure(twips.error);
    }
    const MonitorResult<double> perPixel =
        axis == Axis::Horizontal ? m_platform.TwipsPerPixelX() : m_platform.TwipsPerPixelY();
    if (perPixel.failed()) {
        return monitorFailure(perPixel.error);
    }
    const MonitorValue roundedTwips = nearest(twips.value);
    const MonitorValue roundedPerPixel = nearest(perPixel.value);
    if (roundedTwips.failed() || roundedPerPixel.failed()) {
        return roundedTwips.failed() ? roundedTwips : roundedPerPixel;
    }
    return truncDiv(roundedTwips.value, roundedPerPixel.value);
}

// Probes each grid cell's centre with MONITOR_DEFAULTTONULL, so a point off every monitor gives 0
// and adds nothing. With top 0 and height 1080, rows start at y = 0, 480 and 960 and are probed at
// 240, 720 and 1200. Left and width are read again for every row, each time as a fresh system
// query.
MonitorError clsMonitors::probeDesktop() {
    // The bounds compare with the desktop's width and height themselves, not its right and bottom.
    const MonitorValue top = DesktopTop();
    if (top.failed()) {
        return top.error;
    }
    const MonitorValue height = DesktopHeight();
    if (height.failed()) {
        return height.error;
    }
    for (std::int64_t y = top.value; y <= height.value; y += ProbeStepY) {
        const MonitorValue left = DesktopLeft();
        if (left.failed()) {
            return left.error;
        }
        const MonitorValue width = DesktopWidth();
        if (width.failed()) {
            return width.error;
        }
        for (std::int64_t x = left.value; x <= width.value; x += ProbeStepX) {
            // ProbeStepX / 2 is the integer 320. The sum is taken in 64 bits so narrow can reject
            // a point beyond int32; that ends the whole probe with Overflow and keeps the entries
            // added so far.
            const MonitorValue probeX = narrow(x + ProbeStepX / 2);
            const MonitorValue probeY = narrow(y + ProbeStepY / 2);
            if (probeX.failed() || probeY.failed()) {
                return MonitorError::Overflow;
            }
            const std::int32_t hMonitor =
                GetMonitorFromXYPoint(probeX.value, probeY.value, MONITOR_DEFAULTTONULL);
            if (hMonitor != 0) {
                auto monitor = std::make_shared<clsMonitor>();
                // The return value is not checked, so a monitor whose info cannot be read is still
                // added, with only the fields filled before the failing step.
                ReadMonitorInfo(hMonitor, *monitor);
                // A monitor met again fails with DuplicateKey: that entry is dropped and probing goes on.
                m_monitors.Add(std::move(monitor), std::to_string(hMonitor));
            }
        }
    }
    return MonitorError::None;
}

// Used when the monitor count is 0: one entry at (0, 0) the size of the screen in pixels, with a
// work area equal to its full area, keyed "0". Its handle is not set here.
MonitorError clsMonitors::addSingleScreen() {
    ClearMonitors();
    const MonitorValue right = screenPixels(Axis::Horizontal);
    if (right.failed()) {
        return right.error;
    }
    const MonitorValue bottom = screenPixels(Axis::Vertical);
    if (bottom.failed()) {
        return bottom.error;
    }
    auto screen = std::make_shared<clsMonitor>();
    screen->setRight(right.value);
    screen->setBottom(bottom.value);
    screen->setWorkRight(right.value);
    screen->setWorkBottom(bottom.value);
    screen->setWidth(right.value);
    screen->setHeight(bottom.value);
    m_monitors.Add(std::move(screen), "0");
    return MonitorError::None;
}

MonitorValue clsMonitors::monitorToCentreOn(const QWidget* reference) const {
    if (reference == nullptr) {
        // With no reference form, asks for the monitor at pixel (1, 1) with
        // MONITOR_DEFAULTTOPRIMARY, so the primary monitor is chosen when no monitor covers that
        // point.
        return {GetMonitorFromXYPoint(1, 1, MONITOR_DEFAULTTOPRIMARY)};
    }
    const MonitorValue hwnd = m_platform.WindowHandle(*reference);
    if (hwnd.failed()) {
        return hwnd;
    }
    return {GetMonitorFromWindow(hwnd.value, MONITOR_DEFAULTTOPRIMARY)};
}

// Works in twips. The work area's size is converted with the twip scale and rounded, and the
// frame's size is converted too. For example, a 1920-pixel work area at 15 twips per pixel is
// 28800 twips and a 600-pixel frame is 9000, leaving a spare of 19800. Half of that, 9900, is
// added to left * 15, and moveForm turns it back into the monitor's left plus 660 pixels.
MonitorError clsMonitors::centreOnMonitor(QWidget& form, std::int32_t hMonitor) const {
    MONITORINFO info;
    info.cbSize = MONITORINFO_SIZE;
    const MonitorValue found = m_platform.GetMonitorInfoA(hMonitor, info);
    // Returns found.error, so the caller's screen fallback runs only when that error is
    // MissingFunction.
    if (found.failed() || found.value == 0) {
        return found.error;
    }
    const MonitorResult<TwipScale> scale = readTwipScale(m_platform);
    if (scale.failed()) {
        return scale.error;
    }
    const double tx = scale.value.x;
    const double ty = scale.value.y;
    const QSize frame = form.frameGeometry().size();
    const MonitorValue workWidth =
        nearest(static_cast<double>(std::int64_t{info.rcWork.right} - info.rcWork.left) * tx);
    const MonitorValue workHeight =
        nearest(static_cast<double>(std::int64_t{info.rcWork.bottom} - info.rcWork.top) * ty);
    if (workWidth.failed() || workHeight.failed()) {
        return MonitorError::Overflow;
    }
    // The box has the work area's size but starts at the monitor's own top left corner.
    const MonitorValue spareWidth = nearest(workWidth.value - frame.width() * tx);
    const MonitorValue spareHeight = nearest(workHeight.value - frame.height() * ty);
    if (spareWidth.failed() || spareHeight.failed()) {
        return MonitorError::Overflow;
    }
    // spareWidth.value / 2 is integer division, so an odd spare loses half a twip before the
    // monitor's corner is added.
    return moveForm(form, spareWidth.value / 2 + info.rcMonitor.left * tx,
                    spareHeight.value / 2 + info.rcMonitor.top * ty, scale.value);
}

// The same arithmetic as centreOnMonitor, but the box is the whole screen as reported in twips,
// starting at (0, 0) with no work-area allowance.
MonitorError clsMonitors::centreOnScreen(QWidget& form) const {
    const MonitorResult<double> screenWidth = m_platform.ScreenWidth();
    if (screenWidth.failed()) {
        return screenWidth.error;
    }
    const MonitorResult<double> screenHeight = m_platform.ScreenHeight();
    if (screenHeight.failed()) {
        return screenHeight.error;
    }
    const MonitorResult<TwipScale> scale = readTwipScale(m_platform);
    if (scale.failed()) {
        return scale.error;
    }
    const QSize frame = form.frameGeometry().size();
    const MonitorValue spareWidth = nearest(screenWidth.value - frame.width() * scale.value.x);
    const MonitorValue spareHeight = nearest(screenHeight.value - frame.height() * scale.value.y);
    if (spareWidth.failed() || spareHeight.failed()) {
        return MonitorError::Overflow;
    }
    return moveForm(form, spareWidth.value / 2, spareHeight.value / 2, scale.value);
}

// The only step that turns twips back into pixels. The window is not moved unless both coordinates
// convert.
MonitorError clsMonitors::moveForm(QWidget& form, double leftTwips, double topTwips, TwipScale scale) const {
    const MonitorValue x = pixelsFromTwips(leftTwips, scale.x);
    const MonitorValue y = pixelsFromTwips(topTwips, scale.y);
    if (x.failed() || y.failed()) {
        return x.failed() ? x.error : y.error;
    }
    return m_platform.MoveWindow(form, x.value, y.value);
}

} // namespace quorbix
