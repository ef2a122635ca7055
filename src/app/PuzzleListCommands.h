#pragma once
// Edit > Find Puzzle opens the puzzle list; Edit > Go To Puzzle asks for a number and shows that puzzle.

namespace quorbix {

class frmMain;

void connectPuzzleListCommands(frmMain& window);

} // namespace quorbix
