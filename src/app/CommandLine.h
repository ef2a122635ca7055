#pragma once
// The editor's command line: at most one database file, opened at start-up.

#include <QString>
#include <QStringList>

namespace quorbix {

class frmMain;

// The database file named in `arguments` (the program's name first), as an absolute path; empty when
// none is named. --help, --version and a command line that makes no sense are answered here, and
// end the program.
QString databaseFileArgument(const QStringList& arguments);

// Opens `path` as Open does once the event loop runs, so after the window is shown; an empty path
// opens nothing.
void openWhenShown(frmMain& window, const QString& path);

} // namespace quorbix
