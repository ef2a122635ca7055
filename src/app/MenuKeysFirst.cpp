/*
 * Filters events on watched editors. On ShortcutOverride it compares the pressed keys with every
 * QAction shortcut under the window. On a match it leaves the event ignored, so the window's menu
 * item gets the key instead of the editor.
 */
#include "app/MenuKeysFirst.h"

#include <QAction>
#include <QKeyEvent>
#include <QWidget>

namespace quorbix {

MenuKeysFirst::MenuKeysFirst(QWidget& window) : QObject(&window), m_window(window) {}

void MenuKeysFirst::watch(QWidget& editor) {
    editor.installEventFilter(this);
}

bool MenuKeysFirst::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride) {
        const QKeySequence pressed(static_cast<QKeyEvent*>(event)->keyCombination());
        const auto actions = m_window.findChildren<QAction*>();
        for (const QAction* action : actions) {
            if (!action->shortcut().isEmpty() && action->shortcut() == pressed) {
                event->ignore(); // not overridden: the shortcut map goes on to the menu item
                // Returning true keeps the editor from seeing the override and claiming the key.
                return true;
            }
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace quorbix
