/*
 * Tests clsMonitors against FakeMonitorPlatform, plus the rounding and division helpers of
 * MonitorArithmetic. Constructing clsMonitors fills its list at once. It reads the desktop metrics
 * and probes a grid of one-pixel rectangles through MonitorFromRect. Each monitor hit is added
 * once, keyed by its handle in order of first hit, with geometry from GetMonitorInfoA. The fake
 * records every probe rectangle and every cbSize it is given, and answer() overrides what a named
 * call returns so each branch can be steered. Later tests check lookups by point and by window,
 * and where CenterFormOnMonitor moves a shown form.
 */
#include "monitors/clsMonitors.h"
#include "FakeMonitorPlatform.h"
#include "monitors/MonitorArithmetic.h"

#include <QWidget>

#include <gtest/gtest.h>

#include <array>
#include <cfenv>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>

namespace quorbix {

// Gives gtest a readable (left, top, right, bottom) form for RECT values in failed expectations.
void PrintTo(const RECT& rect, std::ostream* out) {
    *out << "(" << rect.left << ", " << rect.top << ", " << rect.right << ", " << rect.bottom << ")";
}

namespace {

using testing::FakeMonitorPlatform;

// Handle, Left, Right, Top, Bottom, WorkLeft, WorkRight, WorkTop, WorkBottom, Width, Height.
using MonitorValues = std::array<std::int32_t, 11>;

// Reads the properties in MonitorValues order, where Right comes before Top, unlike a RECT.
MonitorValues valuesOf(const clsMonitor& m) {
    return {m.Handle(),    m.Left(),    m.Right(),      m.Top(),   m.Bottom(), m.WorkLeft(),
            m.WorkRight(), m.WorkTop(), m.WorkBottom(), m.Width(), m.Height()};
}

// Walks positions 1..Count(), so the keys come out in list order.
std::vector<std::string> keysOf(const MonitorList& list) {
    std::vector<std::string> keys;
    for (std::int32_t position = 1; position <= list.Count(); ++position) {
        keys.push_back(list.Key(position));
    }
    return keys;
}

// Orders probes row by row, each row from left to right, as 1 x 1 rectangles: xs {320, 960} and ys
// {240} give (320, 240, 321, 241) then (960, 240, 961, 241).
std::vector<RECT> probeRects(const std::vector<std::int32_t>& xs, const std::vector<std::int32_t>& ys) {
    std::vector<RECT> probes;
    for (const std::int32_t y : ys) {
        for (const std::int32_t x : xs) {
            probes.push_back({x, y, x + 1, y + 1});
        }
    }
    return probes;
}

// The fake hands out handles 100 and 101 in the order given, and the first is the primary; its
// work area is 738 high against a screen of 768.
FakeMonitorPlatform sideBySide() {
    FakeMonitorPlatform platform = FakeMonitorPlatform::monitors({{0, 0, 1024, 768}, {1024, 0, 2048, 768}});
    platform.monitorSet[0].rcWork = {0, 0, 1024, 738};
    return platform;
}

TEST(MonitorArithmetic, NearestRoundsHalvesToEvenWhateverTheRoundingMode) {
    const struct {
        double value;
        MonitorValue expected;
    } cases[] = {
        {0.5, {0}},
        {1.5, {2}},
        {2.5, {2}},
        {-2.5, {-2}},
        {-0.4, {0}},
        {79.5, {80}},
        {2147483647.4, {2147483647}},
        {2147483648.0, monitorFailure(MonitorError::Overflow)},
        {std::nan(""), monitorFailure(MonitorError::Overflow)},
    };
    // Under FE_UPWARD, 0.5 would become 1 if nearest followed the current mode, so this shows
    // halves still go to even; the saved mode is restored for later tests.
    const int savedMode = std::fegetround();
    std::fesetround(FE_UPWARD);
    for (const auto& c : cases) {
        const MonitorValue result = nearest(c.value);
        EXPECT_EQ(result.value, c.expected.value) << c.value;
        EXPECT_EQ(result.error, c.expected.error) << c.value;
    }
    std::fesetround(savedMode);

    // truncDiv truncates toward zero, so -101 / 2 = -50.5 gives -50, not -51; INT32_MIN / -1 would
    // be 2^31, one past INT32_MAX.
    EXPECT_EQ(truncDiv(-101, 2).value, -50);
    EXPECT_EQ(truncDiv(7, 0).error, MonitorError::DivisionByZero);
    EXPECT_EQ(truncDiv(std::numeric_limits<std::int32_t>::min(), -1).error, MonitorError::Overflow);
}

// Old screens have no multi-monitor calls, so nothing is probed and one entry keyed "0" with
// handle 0 covers the screen. At 14.4 twips per pixel, 800 pixels are 11520 twips, 14.4 rounds to
// 14, and 11520 / 14 truncates to 822 (8640 / 14 to 617).
TEST(clsMonitors, RefreshProbesTheDesktopAndListsEachMonitorOnceInOrderOfFirstHit) {
    const struct {
        const char* name;
        std::function<FakeMonitorPlatform()> make;
        std::array<std::int32_t, 4> desktop; // left, top, width, height
        std::vector<RECT> probes;
        std::vector<std::string> keys;
        std::vector<MonitorValues> entries;
    } cases[] = {
        {"a single old screen without the multi-monitor calls",
         [] { return FakeMonitorPlatform::oldScreen(800, 600); },
         {0, 0, 800, 600},
         {},
         {"0"},
         {{0, 0, 800, 0, 600, 0, 800, 0, 600, 800, 600}}},
        {"an old screen at 100 dpi: the twips divide by the rounded twips per pixel",
         [] { return FakeMonitorPlatform::oldScreen(800, 600, 14.4); },
         {0, 0, 822, 617},
         {},
         {"0"},
         {{0, 0, 822, 0, 617, 0, 822, 0, 617, 822, 617}}},
        {"two monitors side by side",
         sideBySide,
         {0, 0, 2048, 768},
         probeRects({320, 960, 1600, 2240}, {240, 720}),
         {"100", "101"},
         {{100, 0, 1024, 0, 768, 0, 1024, 0, 738, 1024, 768},
          {101, 1024, 2048, 0, 768, 1024, 2048, 0, 768, 1024, 768}}},
        {"the second monitor left of the primary",
         [] {
             // The primary is listed first but lies right of the other monitor, so the leftmost
             // probes hit 101 first and it takes position 1.
             return FakeMonitorPlatform::monitors({{0, 0, 1024, 768}, {-1024, 0, 0, 768}});
         },
         {-1024, 0, 2048, 768},
         probeRects({-704, -64, 576, 1216, 1856}, {240, 720}),
         {"101", "100"},
         {{101, -1024, 0, 0, 768, -1024, 0, 0, 768, 1024, 768},
          {100, 0, 1024, 0, 768, 0, 1024, 0, 768, 1024, 768}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FakeMonitorPlatform platform = c.make();
        // The constructor has already refreshed, so the probes and list can be checked at once.
        clsMonitors monitors(platform);

        EXPECT_EQ(monitors.DesktopLeft().value, c.desktop[0]);
        EXPECT_EQ(monitors.DesktopTop().value, c.desktop[1]);
        EXPECT_EQ(monitors.DesktopWidth().value, c.desktop[2]);
        EXPECT_EQ(monitors.DesktopHeight().value, c.desktop[3]);
        EXPECT_EQ(platform.probes, c.probes);
        EXPECT_EQ(keysOf(monitors.Monitors()), c.keys);
        std::vector<MonitorValues> entries;
        for (const MonitorList::Entry& monitor : monitors.Monitors()) {
            entries.push_back(valuesOf(*monitor));
        }
        EXPECT_EQ(entries, c.entries);
        // Every GetMonitorInfoA call must carry cbSize 40.
        for (const std::int32_t size : platform.infoSizes) {
            EXPECT_EQ(size, 40);
        }
    }
}

// When GetMonitorInfoA answers 0, the entry keeps its handle 101 with all geometry 0. When the
// call fails, the zero-filled expectation shows the handle is 0 as well, yet the key stays "101".
TEST(clsMonitors, AMonitorWhoseInfoCannotBeReadStillEntersTheList) {
    const struct {
        const char* name;
        MonitorValue info;
        MonitorValues second;
    } cases[] = {
        {"GetMonitorInfoA returns 0", {0}, {101, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"GetMonitorInfoA is missing", monitorFailure(MonitorError::MissingFunction), {}},
        {"GetMonitorInfoA fails otherwise", monitorFailure(static_cast<MonitorError>(5)), {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FakeMonitorPlatform platform = sideBySide();
        // Only the call for handle 101 is overridden, so monitor 100 still reads its full
        // geometry.
        platform.answer("GetMonitorInfoA 101", c.info);
        clsMonitors monitors(platform);

        EXPECT_EQ(keysOf(monitors.Monitors()), (std::vector<std::string>{"100", "101"}));
        EXPECT_EQ(valuesOf(*monitors.Monitors().Item("101")), c.second);
        EXPECT_EQ(monitors.Monitors().Item("100")->Width(), 1024);
    }
}

TEST(clsMonitors, AFailureOtherThanADuplicateKeyStopsRefreshWithTheListAsBuilt) {
    // Stacked monitors: the first row of probes finds only the top one.
    FakeMonitorPlatform platform = FakeMonitorPlatform::monitors({{0, 0, 1024, 768}, {0, 768, 1024, 1536}});
    // Stacked monitors need the second probe row to find 101, so a failure before that row leaves
    // 101 out.
    clsMonitors monitors(platform);
    ASSERT_EQ(keysOf(monitors.Monitors()), (std::vector<std::string>{"100", "101"}));
    const MonitorList::Entry held = monitors.Monitors().Item(2);

    // Clearing the recorded probes leaves only those of the second Refresh to compare.
    platform.probes.clear();
    platform.answer("GetSystemMetrics 78", monitorFailure(static_cast<MonitorError>(5)),
                    1); // the width read at the second row
    // Refresh stops and passes the platform's error on unchanged: only the first row's two probes
    // ran, and the list keeps just the monitor found so far.
    EXPECT_EQ(monitors.Refresh(), static_cast<MonitorError>(5));

    EXPECT_EQ(keysOf(monitors.Monitors()), (std::vector<std::string>{"100"}));
    EXPECT_EQ(platform.probes, probeRects({320, 960}, {240}));
    EXPECT_EQ(held->Top(), 768) << "an entry taken from the old list stays valid";
}

// A missing call gives -1 from both lookups, while any other failure gives -1 from the point
// lookup but 0 from the window lookup.
TEST(clsMonitors, MonitorLookupsTurnFailuresIntoResultsByTheirNumbers) {
    const struct {
        const char* name;
        const char* call;
        MonitorValue answer;
        std::int32_t fromPoint;
        std::int32_t fromWindow;
    } cases[] = {
        {"found", "", {}, 101, 101},
        {"the call is missing", "*", monitorFailure(MonitorError::MissingFunction), -1, -1},
        {"the call fails otherwise", "*", monitorFailure(static_cast<MonitorError>(5)), -1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FakeMonitorPlatform platform = sideBySide();
        QWidget window;
        // Registers window 77 as lying on monitor 101, so the window lookup has something to find.
        platform.placeWindow(window, 77, 101);
        clsMonitors monitors(platform);
        platform.probes.clear();
        if (std::string(c.call) == "*") {
            platform.answer("MonitorFromRect", c.answer);
            platform.answer("MonitorFromWindow", c.answer);
        }

        EXPECT_EQ(monitors.GetMonitorFromXYPoint(1500, 10, MONITOR_DEFAULTTONULL), c.fromPoint);
        // The point lookup passes a one-pixel rectangle at (1500, 10) to MonitorFromRect, which is
        // why it shows up as a probe.
        EXPECT_EQ(platform.probes, (std::vector<RECT>{{1500, 10, 1501, 11}}));
        EXPECT_EQ(monitors.GetMonitorFromWindow(77, MONITOR_DEFAULTTONULL), c.fromWindow);
    }

    FakeMonitorPlatform platform = sideBySide();
    clsMonitors monitors(platform);
    // Both monitors end at x 2048, so x 3000 misses them: MONITOR_DEFAULTTONULL gives 0 and
    // MONITOR_DEFAULTTOPRIMARY gives the primary, 100.
    EXPECT_EQ(monitors.GetMonitorFromXYPoint(3000, 10, MONITOR_DEFAULTTONULL), 0);
    EXPECT_EQ(monitors.GetMonitorFromXYPoint(3000, 10, MONITOR_DEFAULTTOPRIMARY), 100);
    // x + 1 would pass INT32_MAX, so the lookup answers -1 instead of a handle.
    EXPECT_EQ(monitors.GetMonitorFromXYPoint(std::numeric_limits<std::int32_t>::max(), 10,
                                             MONITOR_DEFAULTTOPRIMARY),
              -1)
        << "the one-pixel rectangle cannot be formed";
}

// A shown window whose frame (outer) size is exactly `frame` pixels.
std::unique_ptr<QWidget> shownForm(QSize frame, QPoint at) {
    // Shows first so the frame exists, then shrinks the requested size by the frame's extra width
    // and height so the outer size comes out exactly as asked.
    auto form = std::make_unique<QWidget>();
    form->show();
    form->resize(frame - (form->frameGeometry().size() - form->size()));
    form->move(at);
    EXPECT_EQ(form->frameGeometry().size(), frame);
    return form;
}

// The frame is centred in a box with the monitor's left and top and the work area's width and
// height. On the sideBySide primary, x is (1024 - 320) / 2 = 352 and y is (738 - 240) / 2 = 249.
// On monitor 101, x is 1024 + 352 = 1376 and y is (768 - 240) / 2 = 264. On the old 800 x 600
// screen the form lands at (240, 180).
TEST(clsMonitors, CenterFormOnMonitorCentresTheFrameInTheWorkAreaBoxOrFallsBack) {
    // Cases where centring gives up expect the form still at this starting point.
    const QPoint start(7, 9);
    using Tweak = std::function<void(FakeMonitorPlatform&, const QWidget& reference)>;
    const Tweak none = [](FakeMonitorPlatform&, const QWidget&) {};
    const struct {
        const char* name;
        std::function<FakeMonitorPlatform()> make;
        Tweak tweak;
        QSize frame;
        bool withReference;
        QPoint expected;
    } cases[] = {
        {"4800 x 3600 twips on the primary's work area", sideBySide, none, {320, 240}, false, {352, 249}},
        {"the box starts at the monitor's top, not the work area's",
         [] {
             // The work area loses 30 pixels at the top, leaving 738, so y is 0 + (738 - 240) / 2
             // = 249.
             FakeMonitorPlatform platform = FakeMonitorPlatform::monitors({{0, 0, 1024, 768}});
             platform.monitorSet[0].rcWork = {0, 30, 1024, 768};
             return platform;
         },
         none,
         {320, 240},
         false,
         {352, 249}},
        {"the box starts at the monitor's left, not the work area's",
         [] {
             // The work area starts at 60, leaving 964 wide, so x is 0 + (964 - 320) / 2 = 322.
             FakeMonitorPlatform platform = FakeMonitorPlatform::monitors({{0, 0, 1024, 768}});
             platform.monitorSet[0].rcWork = {60, 0, 1024, 738};
             return platform;
         },
         none,
         {320, 240},
         false,
         {322, 249}},
        {"an offset of -101 twips halves toward zero",
         [] {
             // At one twip per pixel, (1000 - 1101) / 2 = -50.5 truncates to -50, and (1000 - 100)
             // / 2 = 450.
             FakeMonitorPlatform platform = FakeMonitorPlatform::monitors({{0, 0, 1000, 1000}});
             platform.tx = platform.ty = 1;
             return platform;
         },
         none,
         {1101, 100},
         false,
         {-50, 450}},
        {"the monitor's top counts in twips of ty",
         [] {
             // The work area is again 738 high, so y is the monitor's top 200 plus 249, giving
             // 449.
             FakeMonitorPlatform platform = FakeMonitorPlatform::monitors({{0, 200, 1024, 968}});
             platform.monitorSet[0].rcWork = {0, 200, 1024, 938};
             platform.ty = 12;
             return platform;
         },
         none,
         {320, 240},
         false,
         {352, 449}},
        {"GetMonitorInfoA returns 0",
         sideBySide,
         [](FakeMonitorPlatform& p, const QWidget&) { p.answer("GetMonitorInfoA", {0}); },
         {320, 240},
         false,
         start},
        {"GetMonitorInfoA fails otherwise",
         sideBySide,
         [](FakeMonitorPlatform& p, const QWidget&) { p.answer("GetMonitorInfoA", monitorFailure(static_cast<MonitorError>(5))); },
         {320, 240},
         false,
         start},
        {"twips per pixel cannot be read",
         sideBySide,
         [](FakeMonitorPlatform& p, const QWidget&) { p.answer("TwipsPerPixelX", monitorFailure(static_cast<MonitorError>(5))); },
         {320, 240},
         false,
         start},
        {"no multi-monitor calls: centred on the 800 x 600 screen",
         [] { return FakeMonitorPlatform::oldScreen(800, 600); },
         none,
         {320, 240},
         false,
         {240, 180}},
        {"on the reference form's monitor",
         sideBySide,
         [](FakeMonitorPlatform& p, const QWidget& reference) { p.placeWindow(reference, 77, 101); },
         {320, 240},
         true,
         {1376, 264}},
        {"a reference form the platform does not know: the primary",
         sideBySide,
         none,
         {320, 240},
         true,
         {352, 249}},
        {"a reference form whose hwnd cannot be read",
         sideBySide,
         [](FakeMonitorPlatform& p, const QWidget&) { p.answer("WindowHandle", monitorFailure(MonitorError::ObjectNotSet)); },
         {320, 240},
         true,
         start},
        {"a reference form's hwnd on a system without it: the screen",
         sideBySide,
         [](FakeMonitorPlatform& p, const QWidget&) {
             // Without the hwnd call, centring uses the whole 1024 x 768 screen: y is (768 - 240)
             // / 2 = 264, not the work area's 249.
             p.answer("WindowHandle", monitorFailure(MonitorError::MissingFunction));
         },
         {320, 240},
         true,
         {352, 264}},
        {"the window's monitor lookup fails otherwise: handle 0, the screen",
         sideBySide,
         [](FakeMonitorPlatform& p, const QWidget&) { p.answer("MonitorFromWindow", monitorFailure(static_cast<MonitorError>(5))); },
         {320, 240},
         true,
         {352, 264}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FakeMonitorPlatform platform = c.make();
        QWidget reference;
        clsMonitors monitors(platform);
        // The tweak runs after construction, so the changed answers reach only the centring call,
        // not the first Refresh.
        c.tweak(platform, reference);
        // Drops cbSize values recorded by Refresh, so only the centring call's sizes are checked
        // below.
        platform.infoSizes.clear();
        const std::unique_ptr<QWidget> form = shownForm(c.frame, start);

        monitors.CenterFormOnMonitor(*form, c.withReference ? &reference : nullptr);

        EXPECT_EQ(form->frameGeometry().topLeft(), c.expected);
        // Centring moves the form but keeps its frame size.
        EXPECT_EQ(form->frameGeometry().size(), c.frame);
        for (const std::int32_t size : platform.infoSizes) {
            EXPECT_EQ(size, 40);
        }
    }
}

} // namespace
} // namespace quorbix
