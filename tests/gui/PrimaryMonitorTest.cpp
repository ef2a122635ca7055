// Runs on two screens whose primary is not at the top left of Qt's desktop: the offscreen platform
// configured by a screens file of tests/monitors (the program is built once for each), and a real X
// server whose window manager frames each window some moments after it shows
// (on-two-x-monitors.sh). Every window of the program lands with its frame centred on the
// primary's work area.

#include "WindowTest.h"
#include "app/puzzlelist/frmPuzzleList.h"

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

// On whichever monitor the board stands, the puzzle list opens on that one, inside its work area and
// clear of the board: right of it where the board stands at the left, left of it otherwise. A place the
// author then gives it there is kept.
TEST_F(PrimaryMonitorTest, ThePuzzleListOpensBesideTheBoardOnTheBoardsMonitor) {
    openFixture("three-puzzles.pdb");
    showActive();
    const auto listShown = [this]() -> frmPuzzleList* {
        action("mnuEditFind")->trigger();
        auto* list = window.findChild<frmPuzzleList*>();
        // Framed, and placed again with its own frame known, where a window manager frames it.
        const bool framed =
            list != nullptr &&
            QTest::qWaitFor([list] { return list->isVisible() && list->frameGeometry() != list->geometry(); },
                            2000);
        QTest::qWait(200);
        return framed ? list : nullptr;
    };
    for (QScreen* screen : QGuiApplication::screens()) {
        for (const bool boardAtLeft : {true, false}) {
            SCOPED_TRACE(screen->name().toStdString() +
                         (boardAtLeft ? ", board at the left" : ", board at the right"));
            const QRect area = screen->availableGeometry();
            const QPoint corner(boardAtLeft ? area.left() : area.right() - window.frameGeometry().width() + 1,
                                area.top());
            window.move(corner);
            ASSERT_TRUE(QTest::qWaitFor(
                [&] { return window.frameGeometry().topLeft() == corner && window.screen() == screen; },
                2000))
                << where(window);
            frmPuzzleList* list = listShown();
            ASSERT_NE(list, nullptr) << "the list never showed with a frame";
            const QRect placed = list->frameGeometry();
            EXPECT_EQ(list->screen(), screen) << where(*list);
            EXPECT_TRUE(area.contains(placed)) << where(*list);
            EXPECT_FALSE(placed.intersects(window.frameGeometry()))
                << where(*list) << "; board " << where(window);
            EXPECT_EQ(placed.left() > window.frameGeometry().right(), boardAtLeft) << where(*list);

            // The author moves it down a little; it opens there again.
            const QPoint put = placed.topLeft() + QPoint(0, 10);
            list->move(put);
            ASSERT_TRUE(QTest::qWaitFor([&] { return list->frameGeometry().topLeft() == put; }, 2000));
            list->close();
            list = listShown();
            ASSERT_NE(list, nullptr);
            EXPECT_EQ(list->frameGeometry().topLeft(), put) << where(*list);
            // Moved over the board, it opens beside it again.
            list->move(window.frameGeometry().center());
            ASSERT_TRUE(QTest::qWaitFor(
                [&] { return list->frameGeometry().topLeft() == window.frameGeometry().center(); }, 2000));
            list->close();
            list = listShown();
            ASSERT_NE(list, nullptr);
            EXPECT_FALSE(list->frameGeometry().intersects(window.frameGeometry())) << where(*list);
            list->close();
        }
    }
}

} // namespace
} // namespace quorbix
