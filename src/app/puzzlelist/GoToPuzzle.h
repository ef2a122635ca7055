#pragma once
// Edit > Go To Puzzle, Next Puzzle and Previous Puzzle.

namespace quorbix {

class EditorApp;

// Asks for a number and shows that puzzle; a number out of range is asked for again.
void goToPuzzle(EditorApp& app);
// Shows the puzzle `step` places on (-1: the one before), when there is one; the board is stored first.
void stepPuzzle(EditorApp& app, int step);

} // namespace quorbix
