/*
 * Tests the monitor picker by driving it while clsMonitors::ShowMonitorDialog runs it modally over
 * a FakeMonitorPlatform. Each test queues a check with whenPickerShown before calling
 * ShowMonitorDialog, so the check runs inside the dialog's own event loop and must close the
 * dialog for the call to return. The checks cover the layout in pixels, worked from twips at 15 to
 * the pixel, and one button per monitor over a scaled desktop picture. They also cover how clicks
 * move the choice, where the dialog is centred, and how a platform failure reaches the returned
 * MonitorValue.
 */
#include "monitors/frmMonitor.h"
#include "FakeMonitorPlatform.h"
#include "monitors/clsMonitors.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace quorbix {
namespace {

using testing::FakeMonitorPlatform;

// Runs `drive` once the picker is shown modally; `drive` must close it.
void whenPickerShown(std::function<void(frmMonitor&)> drive, int turnsLeft = 100) {
    // A zero-delay timer fires only once an event loop runs, so this is queued before
    // ShowMonitorDialog and fires inside the dialog's modal loop.
    QTimer::singleShot(0, [drive = std::move(drive), turnsLeft] {
        auto* picker = qobject_cast<frmMonitor*>(QApplication::activeModalWidget());
        if (picker == nullptr || !picker->isVisible()) {
            // Until the picker is the active, visible modal widget, the check retries on a later
            // turn, up to 100 times, then records a failure rather than waiting forever.
            if (turnsLeft > 0) {
                whenPickerShown(drive, turnsLeft - 1);
            } else {
                ADD_FAILURE() << "the picker was never shown";
            }
            return;
        }
        drive(*picker);
        // A picker left open would keep ShowMonitorDialog blocked, so it is rejected here after
        // the failure is recorded.
        if (picker->isVisible()) {
            ADD_FAILURE() << "the picker is still open";
            picker->reject();
        }
    });
}

QPushButton* button(frmMonitor& picker, const char* name) {
    auto* found = picker.findChild<QPushButton*>(QString::fromLatin1(name));
    // EXPECT rather than ASSERT because gtest's fatal assertions only compile in functions
    // returning void; a missing button is recorded and null comes back.
    EXPECT_NE(found, nullptr) << name;
    return found;
}

FakeMonitorPlatform sideBySide() {
    FakeMonitorPlatform platform = FakeMonitorPlatform::monitors({{0, 0, 1024, 768}, {1024, 0, 2048, 768}});
    // Only the first monitor's work area is shorter than its screen, 738 of 768 pixels high, and
    // the centring checks rely on that.
    platform.monitorSet[0].rcWork = {0, 0, 1024, 738};
    return platform;
}

// OK and Cancel keep 8 pixels between them and the dialog's right edge; the prompt reaches OK.
void expectActionRow(frmMonitor& picker, int top) {
    QPushButton* ok = button(picker, "cmdAction_0");
    QPushButton* cancel = button(picker, "cmdAction_1");
    auto* prompt = picker.findChild<QLabel*>(QStringLiteral("lblPrompt"));
    ASSERT_TRUE(ok && cancel && prompt);
    // Cancel is placed from the client's right edge, and OK is placed from Cancel; both are 83 by
    // 35 pixels with 8-pixel gaps.
    EXPECT_EQ(cancel->geometry(), QRect(picker.width() - 8 - 83, top, 83, 35));
    EXPECT_EQ(ok->geometry(), QRect(cancel->x() - 8 - 83, top, 83, 35));
    // The prompt runs from x = 8 up to OK's left edge, so it takes whatever width the buttons
    // leave.
    EXPECT_EQ(prompt->geometry(), QRect(8, top, ok->x() - 8, 35));
}

TEST(frmMonitor, TwoMonitorsSideBySideMakeAQuarterScalePictureWithAButtonForEachHalf) {
    FakeMonitorPlatform platform = sideBySide();
    clsMonitors monitors(platform);
    whenPickerShown([](frmMonitor& picker) {
        EXPECT_EQ(picker.windowTitle(), "Show on");
        EXPECT_EQ(picker.findChild<QLabel*>(QStringLiteral("lblPrompt"))->text(), "Pick a monitor:");
        EXPECT_EQ(picker.frameGeometry().width(), 276) << "4140 twips";
        EXPECT_EQ(picker.findChild<QWidget*>(QStringLiteral("picDesktop"))->geometry(),
                  QRect(8, 8, 256, 204));
        // The height is three 8-pixel gaps, the 35-pixel button row and the 204-pixel picture; the
        // row's top, 220, is 8 + 204 + 8.
        EXPECT_EQ(picker.height(), 24 + 35 + 204);
        expectActionRow(picker, 220);
        // Button geometries are relative to the picture, so each monitor's button covers its own
        // half: 2048 desktop pixels across 256 picture pixels.
        EXPECT_EQ(button(picker, "cmdMonitor_0")->geometry(), QRect(0, 0, 128, 204));
        EXPECT_EQ(button(picker, "cmdMonitor_0")->text(), "Monitor 1");
        EXPECT_EQ(button(picker, "cmdMonitor_1")->geometry(), QRect(128, 0, 128, 204));
        EXPECT_EQ(button(picker, "cmdMonitor_1")->text(), "Monitor 2");
        EXPECT_TRUE(button(picker, "cmdMonitor_1")->isVisible());
        EXPECT_EQ(picker.findChild<QPushButton*>(QStringLiteral("cmdMonitor_2")), nullptr);
        // OK starts disabled, and no monitor caption is bold until a monitor is clicked.
        EXPECT_FALSE(button(picker, "cmdAction_0")->isEnabled());
        EXPECT_FALSE(button(picker, "cmdMonitor_0")->font().bold());
        // Centred on the primary's work area, 1024 x 738 pixels.
        const int frameHeight = picker.frameGeometry().height();
        // Horizontally the dialog sits at (1024 − 276) / 2 = 374; the vertical offset is worked in
        // twips and truncated by integer division.
        EXPECT_EQ(picker.frameGeometry().topLeft(), QPoint(374, (738 * 15 - frameHeight * 15) / 2 / 15));
        QTest::keyClick(&picker, Qt::Key_Escape);
    });

    // Escape closes the picker, and this yields value 0 with no error, the same as cancelling.
    const MonitorValue chosen = monitors.ShowMonitorDialog("Pick a monitor:", "Show on");

    EXPECT_EQ(chosen.error, MonitorError::None);
    EXPECT_EQ(chosen.value, 0);
}

TEST(frmMonitor, ASingleOldScreenIsOneButtonOverTheWholePictureAndTheDialogGrowsForThePrompt) {
    FakeMonitorPlatform platform = FakeMonitorPlatform::oldScreen(800, 600);
    clsMonitors monitors(platform);
    whenPickerShown([](frmMonitor& picker) {
        auto* picture = picker.findChild<QWidget*>(QStringLiteral("picDesktop"));
        // 600 x (trunc(800 / 15) / 200) x 0.5 = 79.5 pixels high.
        EXPECT_EQ(picture->geometry(), QRect(8, 8, 200, 80));
        QPushButton* only = button(picker, "cmdMonitor_0");
        EXPECT_EQ(only->geometry(), picture->rect());
        EXPECT_EQ(only->text(), "Monitor 1");
        EXPECT_EQ(picker.findChild<QPushButton*>(QStringLiteral("cmdMonitor_1")), nullptr);
        // 220 pixels outside would leave the prompt no width; it keeps 900 twips.
        EXPECT_EQ(picker.width(), 8 + 60 + 83 + 8 + 83 + 8);
        // The row sits below the 80-pixel picture: 8 + 80 + 8 = 96.
        expectActionRow(picker, 8 + 80 + 8);
        QTest::mouseClick(only, Qt::LeftButton);
        QTest::mouseClick(button(picker, "cmdAction_0"), Qt::LeftButton);
    });

    // Choices are numbered from 1, so picking the first monitor and pressing OK returns 1.
    EXPECT_EQ(monitors.ShowMonitorDialog("Pick:", "Monitors").value, 1);
}

TEST(frmMonitor, ClicksEnableOKAndMoveTheBoldCaptionAndOnlyOKReturnsTheChoice) {
    // expected is the returned value: 0 whenever the dialog ends without OK, otherwise the 1-based
    // number of the last button clicked.
    enum class Finish { OK, Cancel, Escape };
    const struct {
        const char* name;
        std::vector<int> clicks;
        Finish finish;
        std::int32_t expected;
    } cases[] = {
        {"no click: OK stays disabled", {}, Finish::OK, 0},
        {"Cancel after a click", {0}, Finish::Cancel, 0},
        {"Esc after a click", {1}, Finish::Escape, 0},
        {"a second click moves the choice", {0, 1}, Finish::OK, 2},
        {"and back", {1, 0}, Finish::OK, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FakeMonitorPlatform platform = sideBySide();
        // Each case gets a fresh platform and clsMonitors, so no choice carries over from an
        // earlier case.
        clsMonitors monitors(platform);
        whenPickerShown([&c](frmMonitor& picker) {
            QPushButton* ok = button(picker, "cmdAction_0");
            QPushButton* buttons[] = {button(picker, "cmdMonitor_0"), button(picker, "cmdMonitor_1")};
            for (const int index : c.clicks) {
                QTest::mouseClick(buttons[index], Qt::LeftButton);
                EXPECT_TRUE(ok->isEnabled());
                // Each click moves focus to OK and makes only the clicked button's caption bold.
                EXPECT_EQ(picker.focusWidget(), ok);
                for (int member = 0; member < 2; ++member) {
                    EXPECT_EQ(buttons[member]->font().bold(), member == index) << "button " << member;
                }
            }
            EXPECT_EQ(ok->isEnabled(), !c.clicks.empty());
            switch (c.finish) {
            case Finish::OK:
                QTest::mouseClick(ok, Qt::LeftButton);
                // Clicking a disabled button does nothing, so the picker must be rejected here or
                // ShowMonitorDialog would never return.
                if (c.clicks.empty()) {
                    EXPECT_TRUE(picker.isVisible()) << "a disabled OK does nothing";
                    picker.reject();
                }
                break;
            case Finish::Cancel:
                QTest::mouseClick(button(picker, "cmdAction_1"), Qt::LeftButton);
                break;
            case Finish::Escape:
                QTest::keyClick(&picker, Qt::Key_Escape);
                break;
            }
        });

        EXPECT_EQ(monitors.ShowMonitorDialog("Pick:", "Monitors").value, c.expected);
    }
}

TEST(frmMonitor, TheOwnerOnlyChoosesTheMonitorToCentreOn) {
    FakeMonitorPlatform platform = sideBySide();
    QWidget owner;
    platform.placeWindow(owner, 77, 101);
    clsMonitors monitors(platform);
    whenPickerShown([](frmMonitor& picker) {
        // The owner is not made the picker's parent.
        EXPECT_EQ(picker.parentWidget(), nullptr);
        // The picker is centred on the second monitor: (15360 − 4140) / 2 = 5610 twips, which is
        // 374 pixels, past that monitor's left edge at 1024. The picture still shows the whole
        // desktop.
        EXPECT_EQ(picker.frameGeometry().left(), (15360 - 276 * 15) / 2 / 15 + 1024);
        EXPECT_EQ(picker.findChild<QWidget*>(QStringLiteral("picDesktop"))->width(), 256);
        picker.reject();
    });

    EXPECT_EQ(monitors.ShowMonitorDialog("Pick:", "Monitors", &owner).value, 0);
}

TEST(frmMonitor, ALayoutFailureReachesTheCallerAndNothingIsShown) {
    FakeMonitorPlatform platform = sideBySide();
    clsMonitors monitors(platform);
    // This makes the fake fail that platform query with error 5. No whenPickerShown is queued,
    // because the picker is expected never to appear.
    platform.answer("GetSystemMetrics 78", monitorFailure(static_cast<MonitorError>(5)));

    const MonitorValue chosen = monitors.ShowMonitorDialog("Pick:", "Monitors");

    EXPECT_EQ(chosen.error, static_cast<MonitorError>(5));
    EXPECT_EQ(chosen.value, 0);
    // Nothing modal is left, so the failure came before any picker was shown.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

} // namespace
} // namespace quorbix
