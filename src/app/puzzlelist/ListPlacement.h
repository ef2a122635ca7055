#pragma once
// Where the puzzle list goes so that the board stays in sight: beside the main window, inside the work
// area of the main window's monitor.

#include <QRect>
#include <QSize>

namespace quorbix {

// The list's frame: `wanted` (its frame's size) beside `board` (the main window's frame) inside `area`,
// right of it where it fits, else left of it; else on the roomier side, narrowed down to no less than
// `minimum`; else below or above, as low as `minimum`; and only where none of that fits, as narrow as
// `minimum` against the area's edge on the roomier side, over the board's edge. Beside the board, its
// top is the board's where the area lets it be.
QRect placeBeside(const QRect& board, const QRect& area, const QSize& wanted, const QSize& minimum);

// Whether a place the author gave the list may stand: wholly inside the area and clear of the board.
bool keepsBoardInSight(const QRect& list, const QRect& board, const QRect& area);

} // namespace quorbix
