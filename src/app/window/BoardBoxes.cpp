#include "app/window/BoardBoxes.h"

#include "app/boardedit/BoardEdits.h"
#include "app/files/DroppedFiles.h"
#include "app/shell/EditorApp.h"
#include "app/spellcheck/SpellingMarks.h"
#include "board/BoardKeys.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>

#include <QTimer>

#include <algorithm>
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
        return KeyRole::Swallowed; // the window's Undo and Redo own the history, even when idle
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

// A menu item that shows the key doing the same in the box: the window's own shortcuts take Ctrl+X
// and Ctrl+C.
QAction* addItem(QMenu& menu, const QString& caption, const QString& keyText, bool enabled) {
    QAction* item = menu.addAction(keyText.isEmpty() ? caption : caption + u'\t' + keyText);
    item->setEnabled(enabled);
    return item;
}

} // namespace

BoardBox::BoardBox(BoardBoxContext& context, QWidget* parent) : QLineEdit(parent), m_context(context) {}

bool BoardBox::event(QEvent* event) {
    // A line edit claims Ctrl+A, Ctrl+C, Ctrl+X and other keys before the window's shortcuts see them;
    // it gives up exactly those that the menu items use.
    if (event->type() == QEvent::ShortcutOverride &&
        m_context.isMenuShortcut(QKeySequence(static_cast<QKeyEvent*>(event)->keyCombination()))) {
        event->ignore(); // not overridden: the shortcut map goes on to the menu item
        return true;
    }
    return QLineEdit::event(event);
}

void BoardBox::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    if (event->reason() == Qt::MenuBarFocusReason && m_visitSelection) {
        setSelection(m_visitSelection->first, m_visitSelection->second);
    }
    m_visitSelection.reset();
}

void BoardBox::focusOutEvent(QFocusEvent* event) {
    // Alt takes the focus to the menu bar only for a visit: the selection is kept for Edit > Cut and
    // Copy, as it stays when the menus are opened with the mouse.
    m_visitSelection.reset();
    if (event->reason() == Qt::MenuBarFocusReason && hasSelectedText()) {
        m_visitSelection.emplace(selectionStart(), selectionLength());
    }
    QLineEdit::focusOutEvent(event);
}

void BoardBox::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Paste)) {
        pasteClipboard();
        return;
    }
    if (event->matches(QKeySequence::Cut)) {
        cutSelection();
        return;
    }
    const auto held = event->modifiers() & ~Qt::KeypadModifier;
    // The keyboard's context-menu keys; a platform that turns the Menu key into a context-menu event
    // of its own brings it to the same place.
    if ((event->key() == Qt::Key_Menu && held == Qt::NoModifier) ||
        (event->key() == Qt::Key_F10 && held == Qt::ShiftModifier)) {
        QContextMenuEvent atBox(QContextMenuEvent::Keyboard, QPoint(), QPoint(), event->modifiers());
        contextMenuEvent(&atBox);
        return;
    }
    // Nothing else in a box means PageDown and PageUp: they step through the puzzles.
    if ((event->key() == Qt::Key_PageDown || event->key() == Qt::Key_PageUp) && held == Qt::NoModifier) {
        m_context.stepPuzzle(event->key() == Qt::Key_PageDown ? 1 : -1);
        return;
    }
    if (boardKeyPressed(*event)) {
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void BoardBox::mouseReleaseEvent(QMouseEvent* event) {
    // The middle button pastes the text selected elsewhere, on systems that keep it.
    if (event->button() == Qt::MiddleButton && QApplication::clipboard()->supportsSelection()) {
        paste(QApplication::clipboard()->text(QClipboard::Selection), tr("Paste"));
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

void BoardBox::contextMenuEvent(QContextMenuEvent* event) {
    QMenu* menu = contextMenu();
    addMenuEntries(*menu);
    if (event->reason() != QContextMenuEvent::Keyboard) {
        menu->exec(event->globalPos());
    } else {
        // Opened from the keyboard: below the box, which stays in sight, with its first entry (a
        // correction, where there are some) ready for Enter once the menu shows.
        const QList<QAction*> items = menu->actions();
        const auto first = std::find_if(items.cbegin(), items.cend(), [](const QAction* item) {
            return item->isEnabled() && !item->isSeparator();
        });
        if (first != items.cend()) {
            QTimer::singleShot(0, menu, [menu, item = *first] { menu->setActiveAction(item); });
        }
        menu->exec(mapToGlobal(rect().bottomLeft()));
    }
    delete menu;
}

QMenu* BoardBox::contextMenu() {
    auto* menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("boxMenu"));
    const bool selected = hasSelectedText();
    const QString clipboard = QApplication::clipboard()->text();
    connect(addItem(*menu, tr("Cu&t"), tr("Shift+Del"), selected), &QAction::triggered, this,
            &BoardBox::cutSelection);
    connect(addItem(*menu, tr("&Copy"), tr("Ctrl+Ins"), selected), &QAction::triggered, this, &QLineEdit::copy);
    connect(addItem(*menu, tr("&Paste"), tr("Shift+Ins"), !clipboard.isEmpty()), &QAction::triggered, this,
            &BoardBox::pasteClipboard);
    connect(addItem(*menu, tr("&Delete"), QString(), selected), &QAction::triggered, this,
            [this] { removeSelection(tr("Delete")); });
    menu->addSeparator();
    connect(addItem(*menu, tr("Select &All"), QString(), !text().isEmpty()), &QAction::triggered, this,
            &QLineEdit::selectAll);
    return menu;
}

void BoardBox::cutSelection() {
    if (!hasSelectedText()) {
        return;
    }
    QApplication::clipboard()->setText(selectedText());
    removeSelection(tr("Cut"));
}

void BoardBox::pasteClipboard() {
    paste(QApplication::clipboard()->text(), tr("Paste"));
}

// A database or a puzzle list dragged over a box is the window's to open, not text for the box.
void BoardBox::dragEnterEvent(QDragEnterEvent* event) {
    if (droppedFile(event->mimeData())) {
        event->acceptProposedAction();
        return;
    }
    QLineEdit::dragEnterEvent(event);
}

void BoardBox::dragMoveEvent(QDragMoveEvent* event) {
    if (droppedFile(event->mimeData())) {
        event->acceptProposedAction();
        return;
    }
    QLineEdit::dragMoveEvent(event);
}

void BoardBox::dropEvent(QDropEvent* event) {
    if (const auto file = droppedFile(event->mimeData())) {
        event->acceptProposedAction();
        openDroppedFile(m_context.app, *file);
        return;
    }
    // Text is pasted where it falls.
    if (event->mimeData() != nullptr && event->mimeData()->hasText()) {
        event->acceptProposedAction();
        setFocus(Qt::MouseFocusReason);
        paste(event->mimeData()->text(), tr("Drop"));
        return;
    }
    QLineEdit::dropEvent(event);
}

BoardCell::BoardCell(std::int16_t index, BoardBoxContext& context, QWidget* parent)
    : BoardBox(context, parent), m_index(index) {
    setObjectName(QStringLiteral("txtLetterBoard_%1").arg(index));
    connect(this, &QLineEdit::textEdited, this,
            [this](const QString& text) { cellEdited(m_context.app.document(), m_index, text); });
}

void BoardCell::focusInEvent(QFocusEvent* event) {
    BoardBox::focusInEvent(event);
    setSelection(0, 1);
    m_context.app.document().noteFocus(BoardFocus{m_index, false});
}

void BoardCell::mousePressEvent(QMouseEvent* event) {
    // A click shows the cell's character highlighted, as any other way into the cell does, instead of
    // dropping a caret into a one-character box.
    if (event->button() == Qt::LeftButton) {
        setSelection(0, 1);
        return;
    }
    QLineEdit::mousePressEvent(event);
}

void BoardCell::inputMethodEvent(QInputMethodEvent* event) {
    // Composed characters (dead keys, input methods) are typed characters too; nothing of a
    // composition in progress reaches the cell.
    typeIntoCell(m_context.app, m_index, event->commitString(), tr("Typing"));
}

bool BoardCell::boardKeyPressed(const QKeyEvent& key) {
    constexpr Qt::KeyboardModifiers kHeld = Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier |
                                            Qt::MetaModifier; // the keypad's flag is no modifier
    if ((key.modifiers() & kHeld) == 0) {
        for (const auto& [qtKey, arrow] : kArrows) {
            if (key.key() == qtKey) {
                m_context.focusCell(arrowTarget(m_index, arrow));
                return false; // what the old cell then does with the key is invisible
            }
        }
        if (key.key() == Qt::Key_Home || key.key() == Qt::Key_End) {
            m_context.focusCell(key.key() == Qt::Key_Home ? firstCellOfRow(m_index) : lastCellOfRow(m_index));
            return true;
        }
        if (key.key() == Qt::Key_Insert) {
            insertInRow(m_context.app, m_index);
            return true;
        }
        if (key.key() == Qt::Key_Delete) {
            deleteInRow(m_context.app.document(), m_index);
            return true;
        }
    }
    return consumesKey(key, [&] {
        typeIntoCell(m_context.app, m_index, key.text(), tr("Typing"));
        return true; // a cell never inserts a typed character itself
    });
}

void BoardCell::paste(const QString& text, const QString& stepName) {
    pasteIntoCell(m_context.app, m_index, text, stepName);
}

void BoardCell::removeSelection(const QString& stepName) {
    if (hasSelectedText()) {
        blankCell(m_context.app.document(), m_index, stepName);
    }
}

void BoardCell::addMenuEntries(QMenu& menu) {
    // A cell of a misspelled word offers its corrections above the rest.
    if (m_context.spelling != nullptr) {
        m_context.spelling->addMenuEntries(menu, m_index);
    }
}

CategoryBox::CategoryBox(BoardBoxContext& context, QWidget* parent) : BoardBox(context, parent) {
    setObjectName(QStringLiteral("txtCategory"));
    connect(this, &QLineEdit::textEdited, this,
            [this](const QString& text) { categoryEdited(m_context.app.document(), text); });
}

void CategoryBox::focusInEvent(QFocusEvent* event) {
    BoardBox::focusInEvent(event);
    PuzzleDocument& document = m_context.app.document();
    document.noteFocus(BoardFocus{document.currentCell(), true});
}

void CategoryBox::focusOutEvent(QFocusEvent* event) {
    BoardBox::focusOutEvent(event);
    // A menu or another window takes the focus only for a while; the author is still in the box.
    if (event->reason() != Qt::PopupFocusReason && event->reason() != Qt::ActiveWindowFocusReason &&
        event->reason() != Qt::MenuBarFocusReason) {
        PuzzleDocument& document = m_context.app.document();
        document.noteFocus(BoardFocus{document.currentCell(), false});
    }
}

void CategoryBox::inputMethodEvent(QInputMethodEvent* event) {
    const QString committed = event->commitString();
    if (!committed.isEmpty() && filterTyped(committed)) {
        return;
    }
    QLineEdit::inputMethodEvent(event);
}

bool CategoryBox::boardKeyPressed(const QKeyEvent& key) {
    // Backspace always works.
    return consumesKey(key, [&] { return key.key() != Qt::Key_Backspace && filterTyped(key.text()); });
}

bool CategoryBox::filterTyped(const QString& typed) {
    // The whole text counts, selected or not: typing over a selection still stops at 15.
    const QString accepted = QString::fromStdString(
        categoryTyped(static_cast<std::size_t>(text().size()), typed.toStdString()));
    if (accepted == typed) {
        return false;
    }
    if (!accepted.isEmpty()) {
        insert(accepted);
    }
    return true;
}

void CategoryBox::paste(const QString& text, const QString& stepName) {
    replaceSelection(text, stepName);
}

void CategoryBox::removeSelection(const QString& stepName) {
    if (hasSelectedText()) {
        replaceSelection(QString(), stepName);
    }
}

void CategoryBox::replaceSelection(const QString& inserted, const QString& stepName) {
    const int start = hasSelectedText() ? selectionStart() : cursorPosition();
    const int end = hasSelectedText() ? selectionEnd() : start;
    setCursorPosition(replaceInCategory(m_context.app, text(), start, end, inserted, stepName));
}

} // namespace quorbix
