#pragma once
// The program's own look: fonts that stand in for the Windows ones, and its icon.

#include <QFont>
#include <QIcon>

namespace quorbix {

// "Arial" and "MS Sans Serif" are rarely installed here; metric-compatible families stand in for them
// so that the board keeps its proportions. A real Arial still wins where it exists.
void installFontSubstitutes();

QFont windowsFont(const QString& family, qreal points, bool bold = false, bool italic = false);

// The program's icon: a small letter board, the same picture as the installed icon.
QIcon appIcon();

} // namespace quorbix
