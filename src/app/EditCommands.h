#pragma once
// The Edit menu's eight commands that rearrange the letter board: align the row of the current cell
// or every row, and rotate the rows up or down. They change the cells only: no question, no message,
// and the focus stays where it is.

namespace quorbix {

class frmMain;

void connectEditCommands(frmMain& window);

} // namespace quorbix
