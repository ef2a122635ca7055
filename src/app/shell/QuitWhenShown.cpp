#include "app/shell/QuitWhenShown.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

namespace quorbix {
namespace {

class QuitOnFirstPaint : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            // Queued, so that the children painted in the same pass are drawn first. exit() rather than
            // quit(), which would first ask the windows to close.
            QMetaObject::invokeMethod(
                QCoreApplication::instance(), [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
        }
        return false;
    }
};

} // namespace

void quitWhenShownIfAsked(QWidget& window) {
    if (qEnvironmentVariableIntValue("QUORBIX_QUIT_WHEN_SHOWN") != 0) {
        window.installEventFilter(new QuitOnFirstPaint(&window));
    }
}

} // namespace quorbix
