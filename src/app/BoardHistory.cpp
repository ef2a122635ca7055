#include "app/BoardHistory.h"

#include "app/TextBytes.h"
#include "app/frmMain.h"

#include <QAction>
#include <QLineEdit>
#include <QUndoCommand>

#include <utility>

namespace quorbix {
namespace {

// Steps are recorded once their change is on the board, so the first redo has nothing left to do.
class BoardStep : public QUndoCommand {
public:
    BoardStep(BoardHistory& history, BoardHistory::View before, BoardHistory::View after, bool categoryTyping)
        : m_history(history), m_before(std::move(before)), m_after(std::move(after)),
          m_categoryTyping(categoryTyping) {}

    void undo() override { m_history.show(m_before); }
    void redo() override {
        if (m_onBoard) {
            m_onBoard = false;
            return;
        }
        m_history.show(m_after);
    }

    // Typing on in the category box extends the step before it, so that one Undo takes back a word.
    int id() const override { return m_categoryTyping ? 1 : -1; }
    bool mergeWith(const QUndoCommand* other) override {
        m_after = static_cast<const BoardStep*>(other)->m_after;
        setObsolete(m_after.board == m_before.board); // typed and rubbed out again: no step at all
        return true;
    }

private:
    BoardHistory& m_history;
    BoardHistory::View m_before;
    BoardHistory::View m_after;
    bool m_categoryTyping;
    bool m_onBoard = true;
};

} // namespace

BoardHistory::BoardHistory(frmMain& window)
    : QObject(&window), m_window(window), m_shown(window.readBoard()) {
    QAction* undo = window.action("mnuEditUndo");
    QAction* redo = window.action("mnuEditRedo");
    connect(undo, &QAction::triggered, &m_steps, &QUndoStack::undo);
    connect(redo, &QAction::triggered, &m_steps, &QUndoStack::redo);
    connect(&m_steps, &QUndoStack::canUndoChanged, undo, &QAction::setEnabled);
    connect(&m_steps, &QUndoStack::canRedoChanged, redo, &QAction::setEnabled);
    undo->setEnabled(false);
    redo->setEnabled(false);

    for (std::int16_t index = 0; index < kCellCount; ++index) {
        QLineEdit* cell = window.txtLetterBoard(index);
        connect(cell, &QLineEdit::textEdited, this, [this] { record(current(m_shown), false); });
        connect(cell, &QLineEdit::textChanged, this, [this, index](const QString& text) {
            m_shown.cells[static_cast<std::size_t>(index)] = bytesFromText(text);
        });
    }
    QLineEdit* category = window.txtCategory();
    connect(category, &QLineEdit::textEdited, this, [this] { record(current(m_shown), true); });
    connect(category, &QLineEdit::textChanged, this,
            [this](const QString& text) { m_shown.category = bytesFromText(text); });
}

BoardHistory::View BoardHistory::current(Board board) const {
    return {std::move(board), m_window.CurrentCell(), m_window.focusWidget() == m_window.txtCategory()};
}

void BoardHistory::edit(const std::function<void(Board&)>& change,
                        std::optional<std::int16_t> focusCellAfter) {
    const View before = current(m_window.readBoard());
    Board changed = before.board;
    change(changed);
    m_window.showBoard(changed);
    if (focusCellAfter) {
        m_window.txtLetterBoard(*focusCellAfter)->setFocus(Qt::OtherFocusReason);
    }
    highlightFocusedCell();
    record(before, false);
}

void BoardHistory::highlightFocusedCell() const {
    // New text leaves the caret behind it; a cell shows its character highlighted, as on every way in.
    QLineEdit* cell = m_window.txtLetterBoard(m_window.CurrentCell());
    if (m_window.focusWidget() == cell) {
        cell->setSelection(0, 1);
    }
}

void BoardHistory::record(const View& before, bool categoryTyping) {
    View after = current(m_window.readBoard());
    if (after.board != before.board) {
        m_steps.push(new BoardStep(*this, before, std::move(after), categoryTyping));
        emit m_window.boardEdited();
    }
}

void BoardHistory::show(const View& view) {
    m_window.showBoard(view.board);
    m_window.txtLetterBoard(view.currentCell)->setFocus(Qt::OtherFocusReason);
    highlightFocusedCell();
    if (view.inCategory) {
        m_window.txtCategory()->setFocus(Qt::OtherFocusReason);
    }
    emit m_window.boardEdited();
}

} // namespace quorbix
