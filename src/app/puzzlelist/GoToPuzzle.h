#pragma once
// Edit > Go To Puzzle: asks for a number and shows that puzzle.

namespace quorbix {

class EditorApp;

void goToPuzzle(EditorApp& app);

} // namespace quorbix
