// Runs on the offscreen platform configured with two screens (two-screens.json): the primary "Main",
// 1024 x 768 at (0, 0), and "Side", 800 x 600, to its left. The platform adds screens in the order
// of their names and makes the first one primary.

#include "monitors/QtMonitorPlatform.h"
#include "monitors/clsMonitors.h"

#include <QApplication>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace quorbix {
namespace {

// Returns the screen the offscreen platform gave this name, or null when none matches; used to
// check which screen a form ended on.
QScreen* screenNamed(const char* name) {
    for (QScreen* screen : QGuiApplication::screens()) {
        if (screen->name() == QLatin1String(name)) {
            return screen;
        }
    }
    return nullptr;
}

// Left, Top, Right, Bottom, Width, Height.
using Geometry = std::array<std::int32_t, 6>;

// Flattens a monitor's six geometry properties so a whole rectangle is compared in one
// expectation.
Geometry geometryOf(const clsMonitor& m) {
    return {m.Left(), m.Top(), m.Right(), m.Bottom(), m.Width(), m.Height()};
}

class TwoScreens : public ::testing::Test {
protected:
    // Every test below relies on this two-screen layout; asserting it first keeps a wrongly read
    // configuration from showing up as wrong geometry.
    void SetUp() override {
        ASSERT_EQ(QGuiApplication::screens().size(), 2)
            << "the offscreen platform did not read two-screens.json";
        ASSERT_EQ(QGuiApplication::primaryScreen()->name().toStdString(), "Main");
    }
};

TEST_F(TwoScreens, ThePlatformReportsTheVirtualDesktopAndBothMonitors) {
    QtMonitorPlatform platform;
    EXPECT_EQ(platform.GetSystemMetrics(SM_CMONITORS).value, 2);
    // Side is 800 wide and ends where Main starts at x 0, so the virtual desktop starts at -800
    // and spans 800 + 1024 = 1824; its height is the taller screen's 768.
    EXPECT_EQ(platform.GetSystemMetrics(SM_XVIRTUALSCREEN).value, -800);
    EXPECT_EQ(platform.GetSystemMetrics(SM_YVIRTUALSCREEN).value, 0);
    EXPECT_EQ(platform.GetSystemMetrics(SM_CXVIRTUALSCREEN).value, 1824);
    EXPECT_EQ(platform.GetSystemMetrics(SM_CYVIRTUALSCREEN).value, 768);
    // An unrecognised metric index answers 0 rather than failing.
    EXPECT_EQ(platform.GetSystemMetrics(1234).value, 0);
    // At 15 twips per pixel, ScreenWidth and ScreenHeight are the primary's 1024 x 768 pixels
    // times 15.
    EXPECT_EQ(platform.TwipsPerPixelX().value, 15);
    EXPECT_EQ(platform.TwipsPerPixelY().value, 15);
    EXPECT_EQ(platform.ScreenWidth().value, 1024 * 15);
    EXPECT_EQ(platform.ScreenHeight().value, 768 * 15);

    // One-pixel rectangles probe each screen; the handles are opaque, so only their being non-zero
    // and distinct is checked.
    const std::int32_t primary = platform.MonitorFromRect({10, 10, 11, 11}, MONITOR_DEFAULTTONULL).value;
    const std::int32_t left = platform.MonitorFromRect({-10, 10, -9, 11}, MONITOR_DEFAULTTONULL).value;
    EXPECT_NE(primary, 0);
    EXPECT_NE(left, 0);
    EXPECT_NE(primary, left);
    // This rectangle spans x -100 to 50: 100 pixels lie on Side and 50 on Main, so the screen with
    // the larger intersection wins.
    EXPECT_EQ(platform.MonitorFromRect({-100, 10, 50, 11}, MONITOR_DEFAULTTONULL).value, left)
        << "the larger part";
    // Side is only 600 high, so (-10, 700) touches no screen: MONITOR_DEFAULTTONULL gives 0, while
    // MONITOR_DEFAULTTOPRIMARY falls back to the primary.
    EXPECT_EQ(platform.MonitorFromRect({-10, 700, -9, 701}, MONITOR_DEFAULTTONULL).value, 0)
        << "below the left screen";
    EXPECT_EQ(platform.MonitorFromRect({-10, 700, -9, 701}, MONITOR_DEFAULTTOPRIMARY).value, primary);

    MONITORINFO info;
    EXPECT_EQ(platform.GetMonitorInfoA(left, info).value, 0) << "cbSize is not 40";
    info.cbSize = 40;
    EXPECT_EQ(platform.GetMonitorInfoA(left, info).value, 1);
    EXPECT_EQ(info.rcMonitor, (RECT{-800, 0, 0, 600}));
    // The offscreen platform reserves nothing from the screen, so the work area equals the monitor
    // rectangle.
    EXPECT_EQ(info.rcWork, (RECT{-800, 0, 0, 600}));
    EXPECT_EQ(info.dwFlags, 0);
    EXPECT_EQ(platform.GetMonitorInfoA(primary, info).value, 1);
    EXPECT_EQ(info.dwFlags, MONITORINFOF_PRIMARY);
    // The sum of the two handles is taken as a handle naming neither screen, so the call answers
    // 0.
    EXPECT_EQ(platform.GetMonitorInfoA(primary + left, info).value, 0) << "an unknown handle";
}

TEST_F(TwoScreens, TheListHoldsBothScreensLeftOneFirstAndAFormLandsCentredOnThePrimary) {
    QtMonitorPlatform platform;
    clsMonitors monitors(platform);

    ASSERT_EQ(monitors.Monitors().Count(), 2);
    // Refresh probes from left to right, so Side, left of Main, is hit first and takes position 1,
    // leaving the primary at 2.
    const MonitorList::Entry left = monitors.Monitors().Item(1);
    const MonitorList::Entry primary = monitors.Monitors().Item(2);
    EXPECT_EQ(geometryOf(*left), (Geometry{-800, 0, 0, 600, 800, 600}));
    EXPECT_EQ(geometryOf(*primary), (Geometry{0, 0, 1024, 768, 1024, 768}));
    // Each entry's key is its handle written as a decimal string.
    EXPECT_EQ(monitors.Monitors().Key(2), std::to_string(primary->Handle()));
    EXPECT_EQ(monitors.GetMonitorFromXYPoint(1, 1, MONITOR_DEFAULTTONULL), primary->Handle());

    QWidget form;
    form.resize(300, 200);
    // Centring before show puts the 300 x 200 form in the middle of the primary's 1024 x 768:
    // (1024 - 300) / 2 = 362 and (768 - 200) / 2 = 284.
    monitors.CenterFormOnMonitor(form);
    form.show();
    EXPECT_EQ(form.frameGeometry(), QRect(362, 284, 300, 200));
    EXPECT_EQ(form.screen(), QGuiApplication::primaryScreen());

    // A reference window on the left screen takes the form there.
    QWidget reference;
    reference.setGeometry(-700, 100, 200, 100);
    reference.show();
    // With the reference on Side the form is centred there: -800 + (800 - 300) / 2 = -550 and (600
    // - 200) / 2 = 200.
    monitors.CenterFormOnMonitor(form, &reference);
    EXPECT_EQ(form.frameGeometry(), QRect(-550, 200, 300, 200));
    EXPECT_EQ(form.screen(), screenNamed("Side"));
}

TEST_F(TwoScreens, ThePickerShowsBothScreensAndReturnsTheOneClicked) {
    QtMonitorPlatform platform;
    clsMonitors monitors(platform);
    // ShowMonitorDialog blocks in a modal loop, so this zero-delay timer runs from inside that
    // loop to inspect the picker and click its buttons.
    QTimer::singleShot(0, [] {
        QWidget* picker = QApplication::activeModalWidget();
        ASSERT_NE(picker, nullptr);
        // A quarter of the primary's width; 768 x (trunc(1824 / 15) / 256) x 0.5 = 181.5 high.
        EXPECT_EQ(picker->findChild<QWidget*>(QStringLiteral("picDesktop"))->size(), QSize(256, 182));
        auto* leftButton = picker->findChild<QPushButton*>(QStringLiteral("cmdMonitor_0"));
        auto* primaryButton = picker->findChild<QPushButton*>(QStringLiteral("cmdMonitor_1"));
        if (leftButton == nullptr || primaryButton == nullptr) {
            ADD_FAILURE() << "monitor buttons missing";
            picker->close();
            return;
        }
        // Side's button sits at x 0 and the primary's starts at 112, right after it, so the
        // buttons keep the screens' left-to-right order.
        EXPECT_EQ(leftButton->geometry(), QRect(0, 0, 112, 142));
        EXPECT_EQ(primaryButton->geometry(), QRect(112, 0, 144, 182));
        EXPECT_EQ(picker->screen(), QGuiApplication::primaryScreen());
        // The primary's button is chosen, then cmdAction_0 is clicked to close the dialog and let
        // ShowMonitorDialog return.
        QTest::mouseClick(primaryButton, Qt::LeftButton);
        QTest::mouseClick(picker->findChild<QPushButton*>(QStringLiteral("cmdAction_0")), Qt::LeftButton);
    });

    // The dialog returns the chosen monitor's list position: the primary is second.
    EXPECT_EQ(monitors.ShowMonitorDialog("Pick:", "Monitors").value, 2);
}

} // namespace
} // namespace quorbix
