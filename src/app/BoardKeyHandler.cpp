#include "app/BoardKeyHandler.h"

#include "app/frmMain.h"
#include "board/BoardKeys.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>

#include <array>
#include <utility>

namespace quorbix {
namespace {

// What a key press means to a box. Qt brings the key and its character in one event; the board's
// rules are about the character, and only for keys that type one.
enum class KeyRole {
    OwnEditing, // the box's own handling: moving, Tab, Delete, and Ctrl combinations (paste, cut, ...)
    Swallowed,  // Alt or Meta with a key, which a line edit would insert, and the box's own undo keys
    Typed,      // a character typed, control characters such as Backspace, Enter and Escape included
};

KeyRole roleOf(const QKeyEvent& key) {
    if (key.matches(QKeySequence::Undo) || key.matches(QKeySequence::Redo)) {
        return KeyRole::Swallowed; // the window's Undo and Redo own the board's history, even when idle
    }
    const int code = key.key();
    if (code == Qt::Key_Tab || code == Qt::Key_Backtab || code == Qt::Key_Delete) {
        return KeyRole::OwnEditing;
    }
    // Typed control characters, whatever text the platform gives them.
    const bool controlCharacter = code == Qt::Key_Backspace || code == Qt::Key_Return ||
                                  code == Qt::Key_Enter || code == Qt::Key_Escape;
    if (key.text().isEmpty() && !controlCharacter) {
        return KeyRole::OwnEditing;
    }
    const Qt::KeyboardModifiers held = key.modifiers();
    const bool ctrl = held.testFlag(Qt::ControlModifier);
    const bool alt = held.testFlag(Qt::AltModifier);
    const bool meta = held.testFlag(Qt::MetaModifier);
    if (ctrl && alt && !meta) {
        return KeyRole::Typed; // AltGr, as some systems report it
    }
    if (ctrl) {
        return KeyRole::OwnEditing;
    }
    return alt || meta ? KeyRole::Swallowed : KeyRole::Typed;
}

// Whether the box must not see the key: its own editing goes on, swallowed keys stop here, and a
// typed character goes to `onTyped`, which tells whether it took the key.
template <typename OnTyped> bool consumesKey(const QKeyEvent& key, OnTyped onTyped) {
    switch (roleOf(key)) {
    case KeyRole::OwnEditing:
        return false;
    case KeyRole::Swallowed:
        return true;
    case KeyRole::Typed:
        return onTyped();
    }
    return true;
}

constexpr std::array<std::pair<Qt::Key, ArrowKey>, 4> kArrows{{{Qt::Key_Left, ArrowKey::Left},
                                                               {Qt::Key_Up, ArrowKey::Up},
                                                               {Qt::Key_Right, ArrowKey::Right},
                                                               {Qt::Key_Down, ArrowKey::Down}}};

} // namespace

BoardKeyHandler::BoardKeyHandler(frmMain& window)
    : QObject(&window), m_window(window), m_category(window.txtCategory()) {
    for (std::int16_t index = 0; index < kCellCount; ++index) {
        m_window.txtLetterBoard(index)->installEventFilter(this);
    }
    m_category->installEventFilter(this);
}

bool BoardKeyHandler::eventFilter(QObject* watched, QEvent* event) {
    // Focus events still arrive while the window is being torn down: nothing here may ask it then.
    if (watched == m_category) {
        return categoryEvent(event);
    }
    auto* cell = qobject_cast<QLineEdit*>(watched); // null once the cell is past its own destructor
    if (cell == nullptr) {
        return false;
    }
    return cellEvent(*cell, event);
}

bool BoardKeyHandler::cellEvent(QLineEdit& cell, QEvent* event) {
    // Looked up only for the events handled here: every paint and layout event passes this filter too.
    const auto index = [&cell] { return static_cast<std::int16_t>(frmMain::cellIndexOf(cell)); };
    switch (event->type()) {
    case QEvent::FocusIn:
        cell.setSelection(0, 1);
        m_currentCell = index();
        return false;
    case QEvent::MouseButtonPress:
        // A click shows the cell's character highlighted, as any other way into the cell does,
        // instead of dropping a caret into a one-character box.
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            cell.setSelection(0, 1);
            return true;
        }
        return false;
    case QEvent::KeyPress:
        return cellKeyPressed(index(), *static_cast<QKeyEvent*>(event));
    case QEvent::InputMethod:
        // Composed characters (dead keys, input methods) are typed characters too; nothing of a
        // composition in progress reaches the cell.
        typeInCell(index(), static_cast<QInputMethodEvent*>(event)->commitString());
        return true;
    default:
        return false;
    }
}

bool BoardKeyHandler::cellKeyPressed(std::int16_t index, const QKeyEvent& key) {
    constexpr Qt::KeyboardModifiers kHeld = Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier |
                                            Qt::MetaModifier; // the keypad's flag is no modifier
    if ((key.modifiers() & kHeld) == 0) {
        for (const auto& [qtKey, arrow] : kArrows) {
            if (key.key() == qtKey) {
                m_window.txtLetterBoard(arrowTarget(index, arrow))->setFocus(Qt::OtherFocusReason);
                return false; // what the old cell then does with the key is invisible
            }
        }
        if (key.key() == Qt::Key_Insert || key.key() == Qt::Key_Delete) {
            const bool insert = key.key() == Qt::Key_Insert;
            m_window.editBoard(insert ? QStringLiteral("Insert") : QStringLiteral("Delete"),
                               [&](Board& board) { (insert ? insertInRow : deleteInRow)(board, index); });
            return true;
        }
    }
    return consumesKey(key, [&] {
        typeInCell(index, key.text());
        return true; // a cell never inserts a typed character itself
    });
}

void BoardKeyHandler::typeInCell(std::int16_t index, const QString& typed) {
    typeIntoCell(m_window, index, typed, QStringLiteral("Typing"));
}

bool BoardKeyHandler::categoryEvent(QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const auto& key = *static_cast<QKeyEvent*>(event);
        // Backspace always works.
        return consumesKey(key,
                           [&] { return key.key() != Qt::Key_Backspace && filterCategoryText(key.text()); });
    }
    if (event->type() == QEvent::InputMethod) {
        const QString committed = static_cast<QInputMethodEvent*>(event)->commitString();
        return !committed.isEmpty() && filterCategoryText(committed);
    }
    return false;
}

bool BoardKeyHandler::filterCategoryText(const QString& typed) {
    // The whole text counts, selected or not: typing over a selection still stops at 15.
    const QString accepted = QString::fromStdString(
        categoryTyped(static_cast<std::size_t>(m_category->text().size()), typed.toStdString()));
    if (accepted == typed) {
        return false;
    }
    if (!accepted.isEmpty()) {
        m_category->insert(accepted);
    }
    return true;
}

void typeIntoCell(frmMain& window, std::int16_t cell, const QString& text, const QString& stepName) {
    Board typed = window.readBoard();
    const std::int16_t next = typeIntoBoard(typed, cell, text.toStdString());
    // The focus moves on at once, so the next key of a fast typist already lands in the next cell.
    window.editBoard(
        stepName, [&typed](Board& board) { board = typed; }, next);
}

} // namespace quorbix
