#include "monitors/WindowFrame.h"

#include <QEvent>
#include <QWidget>

#include <utility>

namespace quorbix {

namespace {

bool frameKnown(const QWidget& window) {
    return window.frameGeometry().size() != window.size();
}

// Watches the window's own events until its frame shows, acts, and goes away. A child of the
// window, so it dies with it.
class FrameWatch : public QObject {
public:
    FrameWatch(QWidget& window, std::function<void()> action)
        : QObject(&window), m_window(window), m_action(std::move(action)) {
        setObjectName(QStringLiteral("quorbixFrameWatch"));
        window.installEventFilter(this);
    }

    void replaceAction(std::function<void()> action) { m_action = std::move(action); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // The frame comes with the window manager's reparenting, which moves the inside; the paint
        // of the newly mapped window follows it.
        const QEvent::Type type = event->type();
        const bool mayBeFramed = type == QEvent::Move || type == QEvent::Resize || type == QEvent::Paint ||
                                 type == QEvent::WindowActivate;
        if (watched == &m_window && mayBeFramed && m_window.isVisible() && frameKnown(m_window)) {
            m_window.removeEventFilter(this);
            setObjectName(QString()); // a call from the action starts a watch of its own
            deleteLater();
            m_action();
        }
        return false;
    }

private:
    QWidget& m_window;
    std::function<void()> m_action;
};

} // namespace

void whenFrameKnown(QWidget& window, std::function<void()> action) {
    if (frameKnown(window)) {
        return;
    }
    auto* waiting = dynamic_cast<FrameWatch*>(
        window.findChild<QObject*>(QStringLiteral("quorbixFrameWatch"), Qt::FindDirectChildrenOnly));
    if (waiting != nullptr) {
        waiting->replaceAction(std::move(action));
    } else {
        new FrameWatch(window, std::move(action));
    }
}

} // namespace quorbix
