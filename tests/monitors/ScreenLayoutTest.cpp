// Runs on the offscreen platform configured with two screens where the primary ("Main", listed
// first) is not at the top left of Qt's desktop: the program is built once for each layout of the
// table below and picks its row by where Qt put the primary. The library's coordinates start at the
// primary's top left corner, Qt's at the desktop's.

#include "monitors/QtMonitorPlatform.h"
#include "monitors/clsMonitors.h"

#include <QApplication>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quorbix {
namespace {

struct ListedMonitor {
    const char* screen;
    RECT rect; // the library's coordinates
};

struct ScreenLayout {
    const char* description;
    QRect primaryInQt;
    RECT desktop; // left, top, width, height
    std::vector<ListedMonitor> list;
    std::vector<std::int32_t> probeRows, probeColumns; // every probe point of Refresh
    QPoint formOnPrimary; // where the 304 x 204 frame of a shown 300 x 200 form lands in Qt's desktop
    QRect referenceInQt;  // a window on the other screen
    QPoint formBesideReference;
    QSize picture;
    std::vector<QRect> buttons; // in list order
};

const ScreenLayout kLayouts[] = {
    // Two 1024 x 768 monitors, the second left of the primary.
    {"the primary right of the other screen",
     {1024, 0, 1024, 768},
     {-1024, 0, 2048, 768},
     {{"Second", {-1024, 0, 0, 768}}, {"Main", {0, 0, 1024, 768}}},
     {240, 720},
     {-704, -64, 576, 1216, 1856},
     {1024 + 360, 282},
     {100, 100, 200, 100},
     {360, 282},
     {256, 204},
     {{0, 0, 128, 204}, {128, 0, 128, 204}}},
    // The primary, 1280 x 1024, below an 800 x 600 screen. Qt's (0, 0), where a window not yet
    // placed sits, is on the smaller screen.
    {"the primary below the other screen",
     {0, 600, 1280, 1024},
     {0, -600, 1280, 1624},
     {{"Second", {0, -600, 800, 0}}, {"Main", {0, 0, 1280, 1024}}},
     {-360, 120, 600, 1080, 1560},
     {320, 960, 1600},
     {488, 600 + 410},
     {300, 100, 200, 100},
     {248, 198},
     // 1624 x (trunc(1280 / 15) / 320) x 0.75 = 323.5 high; the primary's button under the other's.
     {320, 324},
     {{0, 0, 200, 120}, {0, 120, 320, 204}}},
};

QScreen* screenNamed(const char* name) {
    for (QScreen* screen : QGuiApplication::screens()) {
        if (screen->name() == QLatin1String(name)) {
            return screen;
        }
    }
    return nullptr;
}

// Records the rectangles that Refresh probes, answering them from Qt.
class ProbeRecorder : public QtMonitorPlatform {
public:
    MonitorValue MonitorFromRect(const RECT& lprc, std::int32_t dwFlags) override {
        probes.push_back(lprc);
        return QtMonitorPlatform::MonitorFromRect(lprc, dwFlags);
    }

    std::vector<RECT> probes;
};

class ScreenLayoutTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(QGuiApplication::screens().size(), 2) << "the offscreen platform did not read its screens";
        ASSERT_EQ(QGuiApplication::primaryScreen()->name().toStdString(), "Main");
        for (const ScreenLayout& candidate : kLayouts) {
            if (QGuiApplication::primaryScreen()->geometry() == candidate.primaryInQt) {
                layout = &candidate;
            }
        }
        ASSERT_NE(layout, nullptr) << "no layout of the table has the primary where Qt put it";
        SCOPED_TRACE(layout->description);
    }

    const ScreenLayout* layout = nullptr;
};

TEST_F(ScreenLayoutTest, TheDesktopAndTheListAreMeasuredFromThePrimarysTopLeftCorner) {
    SCOPED_TRACE(layout->description);
    ProbeRecorder platform;
    clsMonitors monitors(platform);

    EXPECT_EQ(monitors.DesktopLeft().value, layout->desktop.left);
    EXPECT_EQ(monitors.DesktopTop().value, layout->desktop.top);
    EXPECT_EQ(monitors.DesktopWidth().value, layout->desktop.right);
    EXPECT_EQ(monitors.DesktopHeight().value, layout->desktop.bottom);

    std::vector<RECT> expectedProbes;
    for (const std::int32_t y : layout->probeRows) {
        for (const std::int32_t x : layout->probeColumns) {
            expectedProbes.push_back({x, y, x + 1, y + 1});
        }
    }
    EXPECT_EQ(platform.probes, expectedProbes);

    ASSERT_EQ(monitors.Monitors().Count(), static_cast<std::int32_t>(layout->list.size()));
    for (std::size_t i = 0; i < layout->list.size(); ++i) {
        const ListedMonitor& expected = layout->list[i];
        SCOPED_TRACE(expected.screen);
        const clsMonitor& entry = *monitors.Monitors().Item(static_cast<std::int32_t>(i + 1));
        const RECT& r = expected.rect;
        EXPECT_EQ((RECT{entry.Left(), entry.Top(), entry.Right(), entry.Bottom()}), r);
        // Without a window manager Qt's work area is the whole screen.
        EXPECT_EQ((RECT{entry.WorkLeft(), entry.WorkTop(), entry.WorkRight(), entry.WorkBottom()}), r);
        EXPECT_EQ(entry.Width(), r.right - r.left);
        EXPECT_EQ(entry.Height(), r.bottom - r.top);

        MONITORINFO info;
        info.cbSize = MONITORINFO_SIZE;
        ASSERT_EQ(platform.GetMonitorInfoA(entry.Handle(), info).value, 1);
        EXPECT_EQ(info.dwFlags, std::string(expected.screen) == "Main" ? MONITORINFOF_PRIMARY : 0);
        // A point of the library's desktop is found on the screen that shows it.
        EXPECT_EQ(monitors.GetMonitorFromXYPoint(r.left + 1, r.top + 1, MONITOR_DEFAULTTONULL),
                  entry.Handle());
    }
    EXPECT_EQ(monitors.GetMonitorFromXYPoint(1, 1, MONITOR_DEFAULTTONULL),
              monitors.Monitors().Item(2)->Handle())
        << "(1, 1) lies on the primary";
}

TEST_F(ScreenLayoutTest, AFormIsCentredOnThePrimaryOrOnTheReferencesScreenInQtsDesktop) {
    SCOPED_TRACE(layout->description);
    QtMonitorPlatform platform;
    clsMonitors monitors(platform);

    // The offscreen platform gives a shown window a frame of 2 pixels on each side.
    QWidget form;
    form.resize(300, 200);
    form.show();
    monitors.CenterFormOnMonitor(form);
    EXPECT_EQ(form.frameGeometry(), QRect(layout->formOnPrimary, QSize(304, 204)));
    EXPECT_EQ(form.screen(), QGuiApplication::primaryScreen());

    QWidget reference;
    reference.setGeometry(layout->referenceInQt);
    reference.show();
    monitors.CenterFormOnMonitor(form, &reference);
    EXPECT_EQ(form.frameGeometry(), QRect(layout->formBesideReference, QSize(304, 204)));
    EXPECT_EQ(form.screen(), screenNamed("Second"));
}

TEST_F(ScreenLayoutTest, ThePickerShowsEachScreenWhereItIsAndOpensOnThePrimary) {
    SCOPED_TRACE(layout->description);
    QtMonitorPlatform platform;
    clsMonitors monitors(platform);
    const ScreenLayout& expected = *layout;
    QTimer::singleShot(0, [&expected] {
        QWidget* picker = QApplication::activeModalWidget();
        ASSERT_NE(picker, nullptr);
        // The picture is a quarter of the primary's width: the unplaced dialog counts as on the primary.
        EXPECT_EQ(picker->findChild<QWidget*>(QStringLiteral("picDesktop"))->size(), expected.picture);
        std::vector<QPushButton*> buttons;
        for (std::size_t i = 0; i < expected.buttons.size(); ++i) {
            buttons.push_back(picker->findChild<QPushButton*>(QStringLiteral("cmdMonitor_%1").arg(i)));
            if (buttons.back() == nullptr) {
                ADD_FAILURE() << "monitor button " << i << " missing";
                picker->close();
                return;
            }
            EXPECT_EQ(buttons.back()->geometry(), expected.buttons[i]) << "button " << i;
            EXPECT_EQ(buttons.back()->text(), QStringLiteral("Monitor %1").arg(i + 1));
        }
        EXPECT_EQ(picker->screen(), QGuiApplication::primaryScreen());
        const QRect work = QGuiApplication::primaryScreen()->availableGeometry();
        EXPECT_LE((picker->frameGeometry().center() - work.center()).manhattanLength(), 2)
            << "centred on the primary's work area";
        QTest::mouseClick(buttons.back(), Qt::LeftButton);
        QTest::mouseClick(picker->findChild<QPushButton*>(QStringLiteral("cmdAction_0")), Qt::LeftButton);
    });

    EXPECT_EQ(monitors.ShowMonitorDialog("Pick:", "Monitors").value, 2) << "the primary is listed second";
}

} // namespace
} // namespace quorbix
