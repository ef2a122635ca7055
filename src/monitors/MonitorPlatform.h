#pragma once
// The system calls the monitor library stands on. Every call reports failure as an error number in
// its result instead of throwing, so the library can map each failure to the outcome it owes its
// callers: 453 is how a system without multi-monitor support answers the three monitor calls.
// Positions are pixels of the library's desktop, whose origin is the primary monitor's top left
// corner (left of or above it is negative), whatever origin the system itself uses.

#include <cstdint>

class QWidget;

namespace quorbix {

inline constexpr std::int32_t SM_XVIRTUALSCREEN = 76;
inline constexpr std::int32_t SM_YVIRTUALSCREEN = 77;
inline constexpr std::int32_t SM_CXVIRTUALSCREEN = 78;
inline constexpr std::int32_t SM_CYVIRTUALSCREEN = 79;
inline constexpr std::int32_t SM_CMONITORS = 80;

inline constexpr std::int32_t MONITOR_DEFAULTTONULL = 0;
inline constexpr std::int32_t MONITOR_DEFAULTTOPRIMARY = 1;

inline constexpr std::int32_t MONITORINFOF_PRIMARY = 1;

// The error numbers the library's outcomes are told by.
enum class MonitorError : std::int32_t {
    None = 0,
    Overflow = 6,
    SubscriptOutOfRange = 9,
    DivisionByZero = 11,
    ObjectNotSet = 91,
    InvalidPropertyValue = 380,
    MissingFunction = 453, // the system lacks the called function
    DuplicateKey = 457,    // a keyed list already holds the key
};

// Right and bottom are exclusive.
struct RECT {
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t right = 0;
    std::int32_t bottom = 0;

    friend bool operator==(const RECT&, const RECT&) = default;
};

struct MONITORINFO {
    std::int32_t cbSize = 0; // must be 40 when GetMonitorInfoA is called
    RECT rcMonitor;
    RECT rcWork;
    std::int32_t dwFlags = 0;
};
inline constexpr std::int32_t MONITORINFO_SIZE = 40;
static_assert(sizeof(MONITORINFO) == MONITORINFO_SIZE);

// A value, or the error number of the call that failed (error 0: success).
template <typename T> struct MonitorResult {
    T value{};
    MonitorError error = MonitorError::None;

    bool failed() const { return error != MonitorError::None; }
};
using MonitorValue = MonitorResult<std::int32_t>;

inline MonitorValue monitorFailure(MonitorError error) {
    return {0, error};
}

class MonitorPlatform {
public:
    virtual ~MonitorPlatform() = default;

    // 0 for an index the system does not know.
    virtual MonitorValue GetSystemMetrics(std::int32_t nIndex) = 0;
    // A monitor handle, or 0 when no monitor qualifies under MONITOR_DEFAULTTONULL.
    virtual MonitorValue MonitorFromRect(const RECT& lprc, std::int32_t dwFlags) = 0;
    virtual MonitorValue MonitorFromWindow(std::int32_t hwnd, std::int32_t dwFlags) = 0;
    // Non-zero on success; fills rcMonitor, rcWork and dwFlags. Answers 0 unless cbSize is 40.
    virtual MonitorValue GetMonitorInfoA(std::int32_t hMonitor, MONITORINFO& lpmi) = 0;

    // The screen in twips, and twips per pixel.
    virtual MonitorResult<double> ScreenWidth() = 0;
    virtual MonitorResult<double> ScreenHeight() = 0;
    virtual MonitorResult<double> TwipsPerPixelX() = 0;
    virtual MonitorResult<double> TwipsPerPixelY() = 0;

    // The window handle (hwnd) of the window that holds the widget, as MonitorFromWindow takes it.
    virtual MonitorValue WindowHandle(const QWidget& window) = 0;
    // Moves the window's outer frame to a point of the library's desktop, its size unchanged.
    virtual MonitorError MoveWindow(QWidget& window, std::int32_t left, std::int32_t top) = 0;
};

} // namespace quorbix
