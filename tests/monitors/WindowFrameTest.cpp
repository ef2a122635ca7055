#include "monitors/WindowFrame.h"

#include <QTest>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

namespace quorbix {
namespace {

// The offscreen platform frames a window when it shows it, unless the window asks for no frame: a
// frameless window that later asks for one stands in for a window that a window manager frames late.
TEST(WindowFrame, TheLastActionRunsOnceWhenAFrameComesAroundTheWindow) {
    QWidget window(nullptr, Qt::FramelessWindowHint);
    window.resize(200, 100);
    window.show();
    ASSERT_EQ(window.frameGeometry().size(), window.size());

    int replaced = 0;
    int calls = 0;
    whenFrameKnown(window, [&replaced] { ++replaced; });
    whenFrameKnown(window, [&calls] { ++calls; });
    window.move(10, 10);
    QCoreApplication::processEvents();
    EXPECT_EQ(calls, 0) << "no frame yet";

    window.hide();
    window.windowHandle()->destroy(); // the next show makes a native window with the new flags
    window.setWindowFlags(Qt::Window);
    window.show();
    EXPECT_TRUE(QTest::qWaitFor([&calls] { return calls > 0; }, 2000));
    EXPECT_NE(window.frameGeometry().size(), window.size());

    // Done with: later events and calls on a framed window run nothing.
    whenFrameKnown(window, [&calls] { ++calls; });
    window.move(20, 20);
    window.resize(220, 120);
    QCoreApplication::processEvents();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(replaced, 0);
}

} // namespace
} // namespace quorbix
