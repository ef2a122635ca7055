#include "render/tool/RenderTool.h"

#include <QGuiApplication>

#include <exception>
#include <iostream>

namespace {

// Qt's notes (no runtime folder, a missing font folder) are not the tool's messages, which all start
// with "quorbix-pdb: "; only its fatal errors are passed on.
void keepQtQuiet(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg) {
        std::cerr << "quorbix-pdb: " << message.toStdString() << '\n';
    }
}

} // namespace

int main(int argc, char** argv) {
    // Drawn off screen whatever the environment says: the commands neither need a display nor wait for one.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(keepQtQuiet);
    // Qt takes options such as -platform out of its arguments; the tool's own must reach it whole.
    int qtArgc = 1;
    char* qtArgv[] = {argv[0], nullptr};
    QGuiApplication application(qtArgc, qtArgv);
    try {
        return quorbix::render::runRenderCommandLine(argc, argv, std::cout, std::cerr);
    } catch (const std::exception& error) {
        std::cerr << "quorbix-pdb: " << error.what() << '\n';
        return quorbix::cli::ExitCode::Failed;
    }
}
