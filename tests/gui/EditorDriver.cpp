// Loaded into the built editor with LD_PRELOAD, drives it as a person at the keyboard would, so that a
// test can run the real program, kill it and start it again. QUORBIX_DRIVE holds the steps, separated
// by ';', each done as soon as the program lets it be:
//   type:TEXT       types TEXT from the first cell of the board, once a puzzle is shown
//   key:KEYS        presses KEYS (e.g. Ctrl+S) where the focus is, once no box is open
//   answer:BUTTON   clicks BUTTON (its caption without '&') in the box that is open
// Each step done is written to standard output ("driven: key:Ctrl+S"), then "driven: all"; an answered
// message box's text comes before ("box: ...").

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <functional>
#include <memory>

namespace {

// What the step does, once the program lets it be done; nothing while it does not.
std::function<void()> readyStep(const QString& step) {
    const QString kind = step.section(u':', 0, 0);
    const QString argument = step.section(u':', 1);
    QWidget* box = QApplication::activeModalWidget();
    if (kind == QLatin1String("answer")) {
        if (box == nullptr) {
            return {};
        }
        for (QAbstractButton* button : box->findChildren<QAbstractButton*>()) {
            if (button->isVisible() && button->text().remove(u'&') == argument) {
                if (auto* message = qobject_cast<QMessageBox*>(box)) {
                    std::printf("box: %s\n", qPrintable(message->text()));
                }
                return [button = QPointer<QAbstractButton>(button)] {
                    if (button) {
                        button->click();
                    }
                };
            }
        }
        return {};
    }
    if (box != nullptr) {
        return {};
    }
    QWidget* main = nullptr;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->objectName() == QLatin1String("frmMain") && window->isVisible()) {
            main = window;
        }
    }
    if (main == nullptr) {
        return {};
    }
    // A closed box may leave no window active, as a window manager would not.
    if (!main->isActiveWindow()) {
        main->activateWindow();
        return {};
    }
    if (kind == QLatin1String("key")) {
        return [main, keys = QKeySequence(argument)] {
            QTest::keySequence(QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : main,
                               keys);
        };
    }
    if (kind == QLatin1String("type")) {
        auto* first = main->findChild<QLineEdit*>(QStringLiteral("txtLetterBoard_0"));
        if (first == nullptr || !first->isEnabled()) {
            return {};
        }
        return [first, argument] {
            first->setFocus(Qt::OtherFocusReason);
            QTest::keyClicks(static_cast<QWidget*>(nullptr), argument);
        };
    }
    return [step] {
        std::fprintf(stderr, "driver: unknown step %s\n", qPrintable(step));
        std::fflush(stderr);
    };
}

void startDriving() {
    const QStringList steps = qEnvironmentVariable("QUORBIX_DRIVE").split(u';', Qt::SkipEmptyParts);
    if (steps.isEmpty()) {
        return;
    }
    auto* timer = new QTimer(qApp);
    auto next = std::make_shared<qsizetype>(0);
    QObject::connect(timer, &QTimer::timeout, qApp, [timer, steps, next] {
        const auto action = *next < steps.size() ? readyStep(steps[*next]) : std::function<void()>();
        if (!action) {
            return;
        }
        std::printf("driven: %s\n", qPrintable(steps[*next]));
        if (++*next == steps.size()) {
            std::printf("driven: all\n");
            timer->stop();
        }
        std::fflush(stdout);
        // Once this timer's turn is over: a timer does not fire again while its slot runs, and the
        // action may wait in a box's event loop.
        QTimer::singleShot(0, qApp, action);
    });
    timer->start(50);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(startDriving)
