// Runs on two screens whose primary is not at the top left of Qt's desktop: the offscreen platform
// configured by a screens file of tests/monitors (the program is built once for each), and a real X
// server whose window manager frames each window some moments after it shows
// (on-two-x-monitors.sh). Every window of the program lands with its frame centred on the
// primary's work area.

#include "WindowTest.h"

#include <QApplication>
#include <QDialog>
#include <QScreen>
#include <QTimer>

namespace quorbix {
namespace {

class PrimaryMonitorTest : public quorbix::testing::WindowTest {
protected:
    void SetUp() override {
        ASSERT_EQ(QGuiApplication::screens().size(), 2) << "the offscreen platform did not read its screens";
        ASSERT_NE(QGuiApplication::primaryScreen()->geometry().topLeft(), QPoint(0, 0))
            << "the primary must not be at the desktop's top left";
    }

    // The frame's centre within a pixel of the work area's, both in Qt's desktop.
    static bool centredOnPrimary(const QWidget& form) {
        const QPoint offset =
            form.frameGeometry().center() - QGuiApplication::primaryScreen()->availableGeometry().center();
        return std::abs(offset.x()) <= 1 && std::abs(offset.y()) <= 1;
    }

    static std::string where(const QWidget& form) {
        const QRect frame = form.frameGeometry();
        const QRect work = QGuiApplication::primaryScreen()->availableGeometry();
        return QStringLiteral("frame %1,%2 %3x%4; work area %5,%6 %7x%8")
            .arg(frame.x())
            .arg(frame.y())
            .arg(frame.width())
            .arg(frame.height())
            .arg(work.x())
            .arg(work.y())
            .arg(work.width())
            .arg(work.height())
            .toStdString();
    }
};

TEST_F(PrimaryMonitorTest, TheMainWindowIsCentredOnThePrimary) {
    showActive();
    // The window centres itself once more after it is shown, when its frame counts.
    EXPECT_TRUE(QTest::qWaitFor([this] { return centredOnPrimary(window); }, 2000)) << where(window);
    EXPECT_NE(window.frameGeometry().size(), window.size()) << "the frame was there to be centred";
    EXPECT_EQ(window.screen(), QGuiApplication::primaryScreen());
}

TEST_F(PrimaryMonitorTest, EachAboutBoxIsCentredOnThePrimary) {
    showActive();
    for (const auto& [menuItem, boxName] :
         {std::pair{"mnuHelpAboutEditor", "frmAbout"}, std::pair{"mnuHelpAboutQuorbix", "frmAboutQuorbix"}}) {
        SCOPED_TRACE(boxName);
        bool seen = false;
        QTimer::singleShot(0, [&seen, name = QString::fromLatin1(boxName)] {
            QDialog* box = nullptr;
            const bool shown = QTest::qWaitFor([&box, &name] {
                box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
                return box != nullptr && box->isVisible() && box->objectName() == name;
            });
            if (!shown) {
                ADD_FAILURE() << "the box never showed";
                if (box != nullptr) {
                    box->reject();
                }
                return;
            }
            seen = true;
            EXPECT_TRUE(QTest::qWaitFor([box] { return centredOnPrimary(*box); }, 2000)) << where(*box);
            EXPECT_EQ(box->screen(), QGuiApplication::primaryScreen());
            box->reject();
        });
        action(menuItem)->trigger();
        EXPECT_TRUE(seen);
    }
}

} // namespace
} // namespace quorbix
