#pragma once
// Lay Out Phrase in the Edit menu: the user types the puzzle's phrase and the board takes it wrapped
// into rows and centred, in place of its cells; the category box stays as it is.

namespace quorbix {

class frmMain;

void connectPhraseCommand(frmMain& window);

} // namespace quorbix
