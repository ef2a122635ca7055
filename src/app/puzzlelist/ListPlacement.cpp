/*
 * Works out places for the puzzle list from rectangles alone, touching no window. placeBeside
 * tries the sides of the board, then below or above, then a last place over the board's edge, and
 * keeps each one inside the area with clampInto. keepsBoardInSight checks a given place against
 * the area and the board.
 */
#include "app/puzzlelist/ListPlacement.h"

#include <algorithm>

namespace quorbix {
namespace {

// `start`, moved as little as it takes for `length` to fit between `low` and `high` (inclusive).
int clampInto(int start, int length, int low, int high) {
    // For start 900, length 300, low 0 and high 1079: min(900, 780) gives 780, moved up just
    // enough to fit. When the length is longer than the range, the result is low, so the start
    // stays in sight rather than the end.
    return std::max(low, std::min(start, high - length + 1));
}

} // namespace

QRect placeBeside(const QRect& board, const QRect& area, const QSize& wanted, const QSize& minimum) {
    // The list never asks for more than the whole area.
    const QSize size = wanted.boundedTo(area.size());
    // right() and bottom() of a QRect are its last pixels inside, so these are counts of free
    // pixels and the board's neighbours begin at right() + 1 and bottom() + 1.
    const int roomRight = area.right() - board.right();
    const int roomLeft = board.left() - area.left();
    const auto atSide = [&](int width, bool right) {
        const int left = right ? board.right() + 1 : board.left() - width;
        return QRect(left, clampInto(board.top(), size.height(), area.top(), area.bottom()), width,
                     size.height());
    };
    if (roomRight >= size.width()) {
        return atSide(size.width(), true);
    }
    if (roomLeft >= size.width()) {
        return atSide(size.width(), false);
    }
    // With a wanted width of 400, 250 free on the right, 180 on the left and a minimum of 200, the
    // list goes right at 250 wide. A tie goes right.
    if (std::max(roomRight, roomLeft) >= minimum.width()) {
        return atSide(std::max(roomRight, roomLeft), roomRight >= roomLeft);
    }

    const int roomBelow = area.bottom() - board.bottom();
    const int roomAbove = board.top() - area.top();
    const int left = clampInto(board.left(), size.width(), area.left(), area.right());
    // Below wins a tie. The height shrinks to the room on that side, while the width stays the
    // wanted one, moved left as far as the area needs.
    if (std::max(roomBelow, roomAbove) >= minimum.height()) {
        const bool below = roomBelow >= roomAbove;
        const int height = std::min(size.height(), below ? roomBelow : roomAbove);
        return QRect(left, below ? board.bottom() + 1 : board.top() - height, size.width(), height);
    }

    // No room anywhere: as narrow as it may be, against the area's edge on the roomier side.
    const int width = std::min(size.width(), std::max(minimum.width(), std::max(roomRight, roomLeft)));
    // Against the area's right edge when the right has at least as much room, else against its
    // left edge.
    const int sideLeft = roomRight >= roomLeft ? area.right() - width + 1 : area.left();
    return QRect(sideLeft, clampInto(board.top(), size.height(), area.top(), area.bottom()), width,
                 size.height());
}

// A list just touching the board's edge still passes, since intersects needs a shared pixel.
bool keepsBoardInSight(const QRect& list, const QRect& board, const QRect& area) {
    return area.contains(list) && !list.intersects(board);
}

} // namespace quorbix
