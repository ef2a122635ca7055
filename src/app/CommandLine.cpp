/*
 * Reads the one database file the command line may name and opens it once the event loop runs,
 * after the window is shown. Both steps work on QString paths, and the open goes through
 * openDatabaseFile as any other open does.
 */
#include "app/CommandLine.h"

#include "app/DatabaseCommands.h"
#include "app/frmMain.h"

#include <QCommandLineParser>
#include <QFileInfo>
#include <QTimer>

#include <cstdio>

namespace quorbix {

QString databaseFileArgument(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Edits puzzle databases of the Quorbix word-puzzle game."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("FILE"), QStringLiteral("A puzzle database (.pdb) to open."),
                                 QStringLiteral("[FILE]"));
    // QCommandLineParser::process itself answers --help, --version and an unknown option, and ends
    // the program in each case.
    parser.process(arguments);
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1) {
        std::fputs("Only one puzzle database can be opened at a time.\n\n", stderr);
        // showHelp prints the help and exits with code 1, so a second file never reaches the
        // return.
        parser.showHelp(1);
    }
    return files.isEmpty() ? QString() : QFileInfo(files.front()).absoluteFilePath();
}

void openWhenShown(frmMain& window, const QString& path) {
    if (path.isEmpty()) {
        return;
    }
    // A zero-delay single shot waits for the event loop; the window as context drops the call if
    // the window is gone first.
    QTimer::singleShot(0, &window, [&window, file = path.toStdString()] { openDatabaseFile(window, file); });
}

} // namespace quorbix
