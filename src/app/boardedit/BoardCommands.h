#pragma once
// The Edit menu's commands that rearrange the letter board without retyping it: align the row of the
// current cell or every row, rotate the rows up or down, and lay a typed phrase out. Each is one step
// named after its menu item; align and shift ask nothing and leave the focus where it is.

#include "board/BoardLayout.h"

#include <QString>

namespace quorbix {

class EditorApp;

enum class AlignRows {
    Current, // the row of the cell that last had the focus, wherever the focus is now
    All,
};

// What either pushes off the board is told in the author's notes.
void alignLines(EditorApp& app, const QString& stepName, AlignMode mode, AlignRows rows);
void shiftPuzzle(EditorApp& app, const QString& stepName, ShiftDirection direction);

// Lay Out Phrase: the author types the puzzle's phrase, and the board takes it wrapped into rows and
// centred in place of its cells; the category stays. The prompt comes back, with the text as typed,
// after a phrase that cannot be laid out.
void layOutPhrase(EditorApp& app, const QString& stepName);

} // namespace quorbix
