#pragma once
// Undo and Redo for the puzzle on the board. Each step holds the cells, the category and the focus as
// they were before and after one change, and its name for the Edit menu ("Undo Typing"); the history
// starts afresh with every other puzzle.

#include "board/BoardModel.h"

#include <QObject>
#include <QPointer>
#include <QUndoStack>

#include <cstdint>
#include <functional>
#include <optional>

class QWidget;

namespace quorbix {

class frmMain;

class BoardHistory : public QObject {
public:
    // Drives the window's Undo and Redo items, and records the edits the boxes make on their own
    // (typing in the category box, a cell's character removed), which never pass through edit().
    explicit BoardHistory(frmMain& window);

    // Builds the step that `change` makes of the board as shown, with the focus moved on to
    // `focusCellAfter` when one is given, and lets the history apply it. A change that leaves the
    // board as it was is no step: only the focus moves.
    void edit(const QString& name, const std::function<void(Board&)>& change,
              std::optional<std::int16_t> focusCellAfter);
    void clear() { m_steps.clear(); }

    // The cells and the category box as shown, the current cell, and the widget with the focus.
    struct View {
        Board board;
        std::int16_t currentCell;
        QPointer<QWidget> focus;
    };
    // Shows the view and tells that the board changed; a step's redo and undo come here.
    void show(const View& view);

private:
    View current(Board board) const;
    void showFocus(const View& view) const;
    void categoryEdited();
    void cellEdited(std::int16_t index, const QString& text);

    frmMain& m_window;
    QUndoStack m_steps;
    // The boxes as they stood before the edit in progress: a box announces a user's edit (textEdited)
    // before it announces the new text to everyone (textChanged), which is when this follows it.
    Board m_shown;
};

} // namespace quorbix
