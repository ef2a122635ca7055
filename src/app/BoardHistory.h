#pragma once
// Undo and Redo for the puzzle on the board. Each step holds the cells, the category and the focused
// box as they were before and after one change; the history starts afresh with every other puzzle.

#include "board/BoardModel.h"

#include <QObject>
#include <QUndoStack>

#include <cstdint>
#include <functional>
#include <optional>

namespace quorbix {

class frmMain;

class BoardHistory : public QObject {
public:
    // Drives the window's Undo and Redo items, and records the edits the boxes make on their own
    // (a paste, typing in the category box), which never pass through edit().
    explicit BoardHistory(frmMain& window);

    // Shows the board as `change` leaves it, moves the focus to `focusCellAfter` when one is given,
    // highlights the focused cell's character, and records the change as one step when it changed
    // the board.
    void edit(const std::function<void(Board&)>& change, std::optional<std::int16_t> focusCellAfter);
    void clear() { m_steps.clear(); }

    // The cells and the category box as shown, the current cell, and whether the category box has
    // the focus rather than that cell.
    struct View {
        Board board;
        std::int16_t currentCell;
        bool inCategory;
    };
    void show(const View& view);

private:
    View current(Board board) const;
    void highlightFocusedCell() const;
    void record(const View& before, bool categoryTyping);

    frmMain& m_window;
    QUndoStack m_steps;
    // The boxes as they stood before the edit in progress: a box announces a user's edit (textEdited)
    // before it announces the new text to everyone (textChanged), which is when this follows it.
    Board m_shown;
};

} // namespace quorbix
