#include "app/BoardHistory.h"

#include "app/TextBytes.h"
#include "app/frmMain.h"

#include <QAction>
#include <QLineEdit>
#include <QUndoCommand>

#include <utility>

namespace quorbix {
namespace {

// Which steps run together into one: a step merges into the one before it when both carry the same id.
enum StepMergeId : int {
    NoMerge = -1,
    CategoryTyping = 1, // typing on in the category box, so that one Undo takes back a word
};

const QString kTyping = QStringLiteral("Typing");
const QString kDelete = QStringLiteral("Delete");

// One change of the board; pushing it onto the history applies it.
class BoardStep : public QUndoCommand {
public:
    BoardStep(BoardHistory& history, const QString& name, BoardHistory::View before, BoardHistory::View after,
              StepMergeId mergeId)
        : m_history(history), m_before(std::move(before)), m_after(std::move(after)), m_mergeId(mergeId) {
        setText(name);
    }

    void undo() override { m_history.show(m_before); }
    void redo() override { m_history.show(m_after); }

    int id() const override { return m_mergeId; }
    bool mergeWith(const QUndoCommand* other) override {
        m_after = static_cast<const BoardStep*>(other)->m_after;
        setObsolete(m_after.board == m_before.board); // typed and rubbed out again: no step at all
        return true;
    }

private:
    BoardHistory& m_history;
    BoardHistory::View m_before;
    BoardHistory::View m_after;
    StepMergeId m_mergeId;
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
    // The items say what they take back or bring again: "Undo Typing".
    const auto namedAfterStep = [](QAction* item) {
        return [item, caption = item->text()](const QString& step) {
            item->setText(step.isEmpty() ? caption : caption + u' ' + step);
        };
    };
    connect(&m_steps, &QUndoStack::undoTextChanged, undo, namedAfterStep(undo));
    connect(&m_steps, &QUndoStack::redoTextChanged, redo, namedAfterStep(redo));

    for (std::int16_t index = 0; index < kCellCount; ++index) {
        QLineEdit* cell = window.txtLetterBoard(index);
        connect(cell, &QLineEdit::textEdited, this,
                [this, index](const QString& text) { cellEdited(index, text); });
        // The box's text rather than the signal's: a step may have rewritten it while the box was
        // still announcing its own edit.
        connect(cell, &QLineEdit::textChanged, this, [this, index, cell] {
            m_shown.cells[static_cast<std::size_t>(index)] = bytesFromText(cell->text());
        });
    }
    QLineEdit* category = window.txtCategory();
    connect(category, &QLineEdit::textEdited, this, &BoardHistory::categoryEdited);
    connect(category, &QLineEdit::textChanged, this,
            [this, category] { m_shown.category = bytesFromText(category->text()); });
}

BoardHistory::View BoardHistory::current(Board board) const {
    return {std::move(board), m_window.CurrentCell(), m_window.focusWidget()};
}

void BoardHistory::edit(const QString& name, const std::function<void(Board&)>& change,
                        std::optional<std::int16_t> focusCellAfter) {
    View before = current(m_window.readBoard());
    View after = before;
    change(after.board);
    if (focusCellAfter) {
        after.currentCell = *focusCellAfter;
        after.focus = m_window.txtLetterBoard(*focusCellAfter);
    }
    if (after.board == before.board) {
        showFocus(after);
        return;
    }
    m_steps.push(new BoardStep(*this, name, std::move(before), std::move(after), NoMerge));
}

void BoardHistory::categoryEdited() {
    // The box has taken the edit already, so the step's first redo finds it in place.
    m_steps.push(
        new BoardStep(*this, kTyping, current(m_shown), current(m_window.readBoard()), CategoryTyping));
}

void BoardHistory::cellEdited(std::int16_t index, const QString& text) {
    // Every character that reaches a cell comes through the board's typing rules, so what a cell's
    // own editing leaves there can only be a removal: the cell keeps a space. Anything else the box
    // may have let in is taken out again.
    View before = current(m_shown);
    View after = before;
    if (text.isEmpty()) {
        after.board.cells[static_cast<std::size_t>(index)].assign(1, ' ');
    }
    if (after.board == before.board) {
        m_window.showBoard(before.board);
        showFocus(before);
        return;
    }
    m_steps.push(new BoardStep(*this, kDelete, std::move(before), std::move(after), NoMerge));
}

void BoardHistory::show(const View& view) {
    m_window.showBoard(view.board);
    showFocus(view);
    emit m_window.boardEdited();
}

void BoardHistory::showFocus(const View& view) const {
    // Through the cell first, so that its focus handler makes it the current cell again.
    QLineEdit* cell = m_window.txtLetterBoard(view.currentCell);
    if (m_window.CurrentCell() != view.currentCell) {
        cell->setFocus(Qt::OtherFocusReason);
    }
    if (view.focus != nullptr && m_window.focusWidget() != view.focus) {
        view.focus->setFocus(Qt::OtherFocusReason);
    }
    // New text leaves the caret behind it; a cell shows its character highlighted, as on every way in.
    if (m_window.focusWidget() == cell) {
        cell->setSelection(0, 1);
    }
}

} // namespace quorbix
