/*
 * Runs a real event loop around a shown window and checks that quitWhenShownIfAsked ends the loop
 * after the first paint only when QUORBIX_QUIT_WHEN_SHOWN holds "1", and not when it holds "0" or
 * is unset. PaintCounter proves at least one paint happened. A guard timer ends the loop with its
 * own code when nothing else does, so the exit code shows which of the two ended it.
 */
#include "app/shell/QuitWhenShown.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <optional>
#include <ostream>

namespace quorbix {
namespace {

class PaintCounter : public QObject {
public:
    int paints = 0;

protected:
    // Counts paint events only and returns false, so the window still receives and handles every
    // event.
    bool eventFilter(QObject*, QEvent* event) override {
        paints += event->type() == QEvent::Paint ? 1 : 0;
        return false;
    }
};

struct QuitCase {
    const char* name;
    std::optional<QByteArray> value; // of QUORBIX_QUIT_WHEN_SHOWN; none: unset
    bool quits;
};

// Gives gtest the case's name when it prints a parameter.
void PrintTo(const QuitCase& c, std::ostream* out) {
    *out << c.name;
}

class QuitWhenShownTest : public ::testing::TestWithParam<QuitCase> {
protected:
    // Unset after every case, so a value set by one case never carries into the next.
    void TearDown() override { qunsetenv("QUORBIX_QUIT_WHEN_SHOWN"); }
};

TEST_P(QuitWhenShownTest, EndsTheEventLoopAfterTheFirstPaintOnlyWhenAsked) {
    const QuitCase& c = GetParam();
    if (c.value) {
        qputenv("QUORBIX_QUIT_WHEN_SHOWN", *c.value);
    }
    QWidget window;
    window.resize(200, 100);
    PaintCounter counter;
    window.installEventFilter(&counter);
    quitWhenShownIfAsked(window);

    // Ends a loop that nothing else would end, with a code of its own.
    constexpr int kGuardCode = 2;
    // When quitting is expected, the guard waits 5000 ms so that it does not race the first paint.
    // Otherwise 300 ms is enough to show that nothing else ended the loop.
    QTimer::singleShot(c.quits ? 5000 : 300, [] { QCoreApplication::exit(kGuardCode); });
    window.show();
    const int code = QApplication::exec();

    EXPECT_EQ(code, c.quits ? 0 : kGuardCode);
    EXPECT_GE(counter.paints, 1);
    EXPECT_TRUE(window.isVisible()); // ended without closing the window
}

// The last argument makes each case's name the suffix of its generated test name.
INSTANTIATE_TEST_SUITE_P(Environment, QuitWhenShownTest,
                         ::testing::Values(QuitCase{"Set", QByteArray("1"), true},
                                           QuitCase{"Zero", QByteArray("0"), false},
                                           QuitCase{"Unset", std::nullopt, false}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace quorbix
