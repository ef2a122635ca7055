#pragma once
// The editor's command line: at most one database file, opened at start-up.

#include <QString>
#include <QStringList>

namespace quorbix {

// The database file named in `arguments` (the program's name first), as an absolute path; empty when
// none is named. --help, --version and a command line that makes no sense are answered here, and
// end the program.
QString databaseFileArgument(const QStringList& arguments);

} // namespace quorbix
