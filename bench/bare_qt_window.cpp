// The smallest Qt program with a main window, for bench/startup.sh to time beside quorbix-editor:
// a QMainWindow of the editor's size, shown, and the same way out once it has been painted.
#include "app/QuitWhenShown.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QMainWindow window;
    window.resize(568, 336);
    quorbix::quitWhenShownIfAsked(window);
    window.show();
    return QApplication::exec();
}
