/*
 * Parses the program's arguments with QCommandLineParser, taking at most one positional file and
 * turning it into an absolute path.
 */
#include "app/shell/CommandLine.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>

#include <cstdio>

namespace quorbix {
namespace {

struct Words {
    // Gives tr() the CommandLine translation context for the texts below.
    Q_DECLARE_TR_FUNCTIONS(CommandLine)
};

} // namespace

QString databaseFileArgument(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(Words::tr("Edits puzzle databases of the Quorbix word-puzzle game."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("FILE"), Words::tr("A puzzle database (.pdb) to open."),
                                 QStringLiteral("[FILE]"));
    // process answers --help, --version and unknown options itself and exits.
    parser.process(arguments);
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1) {
        std::fputs(qPrintable(Words::tr("Only one puzzle database can be opened at a time.\n\n")), stderr);
        // showHelp prints the usage and exits with status 1; it does not return.
        parser.showHelp(1);
    }
    return files.isEmpty() ? QString() : QFileInfo(files.front()).absoluteFilePath();
}

} // namespace quorbix
