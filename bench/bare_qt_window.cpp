// The floor for bench/startup.sh: a Qt program that shows a window with the editor's widgets (and the
// same font substitutes) and leaves the same way once it has been painted, with none of the editor's work.
#include "BareWindow.h"
#include "app/shell/AppLook.h"
#include "app/shell/QuitWhenShown.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    quorbix::installFontSubstitutes();
    quorbix::bench::BareWindow window;
    quorbix::quitWhenShownIfAsked(window);
    window.show();
    return QApplication::exec();
}
