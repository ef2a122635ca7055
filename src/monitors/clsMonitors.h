#pragma once
// The monitor set: the virtual desktop, the list of attached monitors, the monitor under a point or
// a window, centring a form on a monitor's work area, and the monitor picker. Failed system calls
// become result values (-1 or 0) by their error numbers; see MonitorPlatform.h.

#include "monitors/MonitorArithmetic.h"
#include "monitors/MonitorList.h"
#include "monitors/MonitorPlatform.h"
#include "monitors/clsMonitor.h"

#include <cstdint>

class QString;
class QWidget;

namespace quorbix {

class clsMonitors {
public:
    explicit clsMonitors(MonitorPlatform& platform); // runs Refresh

    const MonitorList& Monitors() const { return m_monitors; }

    // The virtual desktop in pixels, asked of the system on every read. On a system without
    // multi-monitor support: the one screen at (0, 0).
    MonitorValue DesktopLeft() const;
    MonitorValue DesktopTop() const;
    MonitorValue DesktopWidth() const;
    MonitorValue DesktopHeight() const;

    // The handle of the window's monitor; -1 when the system lacks the call, 0 on any other failure.
    std::int32_t GetMonitorFromWindow(std::int32_t hwnd, std::int32_t dwFlags) const;
    // Centres the form on the work area of the reference form's monitor, or of the primary monitor
    // when reference is null. The form's frame (outer) size and position are what is measured and
    // moved (until the window exists Qt knows no frame, and its own size is measured); pixels come
    // from twips by truncation toward zero. Without the multi-monitor calls the form is centred on
    // the screen; after any other failure it stays where it is.
    void CenterFormOnMonitor(QWidget& FormToCenter, const QWidget* ReferenceForm = nullptr) const;
    // The handle of the monitor under the pixel; 0 when none qualifies, -1 when the lookup fails.
    std::int32_t GetMonitorFromXYPoint(std::int32_t x, std::int32_t y, std::int32_t dwFlags) const;
    // Rebuilds Monitors. Returns the error that stopped it, with the list as far as it was built,
    // or MonitorError::None.
    MonitorError Refresh();
    // Lets the user pick a monitor on a picture of the desktop. The value is the monitor's position
    // in Monitors (from 1), or 0 when the user cancels; an error means the dialog could not be laid
    // out and was not shown. OwnerForm only chooses the monitor the dialog is centred on.
    MonitorValue ShowMonitorDialog(const QString& Prompt, const QString& Caption,
                                   const QWidget* OwnerForm = nullptr);

    MonitorPlatform& platform() const { return m_platform; }

private:
    enum class Axis { Horizontal, Vertical };

    MonitorValue MetricOrDefault(std::int32_t index, std::int32_t defaultValue) const;
    std::int32_t ReadMonitorInfo(std::int32_t hMonitor, clsMonitor& monitor) const;
    void ClearMonitors();

    MonitorValue screenPixels(Axis axis) const;
    MonitorError probeDesktop();
    MonitorError addSingleScreen();
    MonitorValue monitorToCentreOn(const QWidget* reference) const;
    MonitorError centreOnMonitor(QWidget& form, std::int32_t hMonitor) const;
    MonitorError centreOnScreen(QWidget& form) const;
    MonitorError moveForm(QWidget& form, double leftTwips, double topTwips, TwipScale scale) const;

    MonitorPlatform& m_platform;
    MonitorList m_monitors;
};

} // namespace quorbix
