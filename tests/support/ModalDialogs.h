#pragma once
// Acting on a modal dialog or a popup menu from a test: the code under test shows it and waits in its
// own event loop, so the test's hand comes in from a timer once it is up.

#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QMenu>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>

namespace quorbix::testing {

// Runs `act` on the widget that `find` gives, once it gives one that is shown. When none comes within
// `patienceMs` the test fails, rather than the run hanging on a window that nobody answers. `act` must
// close the widget; one left open fails the test and is closed.
template <typename Shown>
void whenShown(const std::string& what, std::function<Shown*()> find, std::function<void(Shown&)> act,
               int patienceMs) {
    auto* poll = new QTimer;
    poll->setInterval(5);
    QObject::connect(
        poll, &QTimer::timeout, poll,
        [poll, what, find = std::move(find), act = std::move(act), deadline = QDeadlineTimer(patienceMs)] {
            Shown* shown = find();
            if (shown == nullptr || !shown->isVisible()) {
                if (deadline.hasExpired()) {
                    ADD_FAILURE() << what << " was never shown";
                    poll->deleteLater();
                }
                return;
            }
            poll->stop();
            poll->deleteLater();
            act(*shown);
            if (shown->isVisible()) {
                ADD_FAILURE() << what << " is still open";
                shown->close();
            }
        });
    poll->start();
}

// The next modal dialog of type Dialog for which `wanted` holds.
template <typename Dialog>
void whenModalShown(const std::string& what, std::function<void(Dialog&)> act,
                    std::function<bool(const Dialog&)> wanted = {}, int patienceMs = 5000) {
    whenShown<Dialog>(
        what,
        [wanted = std::move(wanted)]() -> Dialog* {
            auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
            return dialog != nullptr && (!wanted || wanted(*dialog)) ? dialog : nullptr;
        },
        std::move(act), patienceMs);
}

// The next popup menu, such as a context menu.
inline void whenMenuShown(const std::string& what, std::function<void(QMenu&)> act, int patienceMs = 5000) {
    whenShown<QMenu>(
        what, [] { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); }, std::move(act),
        patienceMs);
}

} // namespace quorbix::testing
