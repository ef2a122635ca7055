/*
 * Sends clipboard work in the board's cells and category box through the window's board history
 * instead of the boxes' own editing. An event filter on each box catches the paste and cut keys,
 * the context menu, a middle-button release and text drops, and hands them to paste, cut or
 * removeSelection. A box counts as a cell when frmMain::cellIndexOf gives it a non-negative index.
 * Cells go through typeIntoCell, while the category box goes through replaceInCategory, which
 * rebuilds the whole category and makes it one editBoard step.
 */
#include "app/BoardClipboard.h"

#include "app/BoardKeyHandler.h"
#include "app/SpellingMarks.h"
#include "app/TextBytes.h"
#include "app/frmMain.h"
#include "text/Windows1252.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>

namespace quorbix {
namespace {

// The pasted text less the characters that the database's single-byte code page cannot hold.
QString storableText(const QString& text) {
    QString kept;
    // Walks code points rather than UTF-16 units, so a character outside the basic plane is
    // judged, and kept or dropped, as one.
    for (const char32_t character : text.toStdU32String()) {
        if (cp1252::fromUnicode(character)) {
            kept += QString::fromStdU32String(std::u32string(1, character));
        }
    }
    return kept;
}

// A menu item that shows the key doing the same in the box: the window's own shortcuts take Ctrl+X
// and Ctrl+C.
QAction* addItem(QMenu& menu, const QString& caption, const QString& keyText, bool enabled) {
    // The tab puts the key text in the menu's shortcut column; it is only a label, and no shortcut
    // is bound.
    QAction* item = menu.addAction(keyText.isEmpty() ? caption : caption + u'\t' + keyText);
    item->setEnabled(enabled);
    return item;
}

} // namespace

BoardClipboard::BoardClipboard(frmMain& window) : QObject(&window), m_window(window) {
    for (std::int16_t index = 0; index < kCellCount; ++index) {
        window.txtLetterBoard(index)->installEventFilter(this);
    }
    window.txtCategory()->installEventFilter(this);
}

bool BoardClipboard::eventFilter(QObject* watched, QEvent* event) {
    auto* box = qobject_cast<QLineEdit*>(watched); // null once the box is past its own destructor
    if (box == nullptr) {
        return false;
    }
    switch (event->type()) {
    case QEvent::KeyPress: {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Returning true stops the box's own paste and cut from running as well; Copy changes
        // nothing and is left to the box.
        if (key->matches(QKeySequence::Paste)) {
            paste(*box, QApplication::clipboard()->text(), QStringLiteral("Paste"));
            return true;
        }
        if (key->matches(QKeySequence::Cut)) {
            cut(*box);
            return true;
        }
        return false;
    }
    case QEvent::ContextMenu: {
        QMenu* menu = contextMenu(*box);
        // A cell of a misspelled word offers its corrections above the rest.
        if (auto* marks = m_window.findChild<SpellingMarks*>();
            marks != nullptr && frmMain::cellIndexOf(*box) >= 0) {
            marks->addMenuEntries(*menu, static_cast<std::int16_t>(frmMain::cellIndexOf(*box)));
        }
        menu->exec(static_cast<QContextMenuEvent*>(event)->globalPos());
        // exec blocks until the menu closes, so any item chosen has already run when the menu is
        // deleted.
        delete menu;
        return true;
    }
    case QEvent::MouseButtonRelease: {
        // The middle button pastes the text selected elsewhere, on systems that keep it.
        const auto* mouse = static_cast<QMouseEvent*>(event);
        // Other buttons, or a clipboard with no selection, fall through to the box.
        if (mouse->button() != Qt::MiddleButton || !QApplication::clipboard()->supportsSelection()) {
            return false;
        }
        paste(*box, QApplication::clipboard()->text(QClipboard::Selection), QStringLiteral("Paste"));
        return true;
    }
    case QEvent::Drop: {
        // A dropped file has been taken by the window already; text is pasted where it falls.
        auto* drop = static_cast<QDropEvent*>(event);
        if (drop->mimeData() == nullptr || !drop->mimeData()->hasText()) {
            return false;
        }
        // Focus goes to the box the text fell on before the text is pasted there.
        drop->acceptProposedAction();
        box->setFocus(Qt::MouseFocusReason);
        paste(*box, drop->mimeData()->text(), QStringLiteral("Drop"));
        return true;
    }
    default:
        return false;
    }
}

QMenu* BoardClipboard::contextMenu(QLineEdit& box) {
    auto* menu = new QMenu(&box);
    menu->setObjectName(QStringLiteral("boxMenu"));
    const bool selected = box.hasSelectedText();
    const QString clipboard = QApplication::clipboard()->text();
    connect(addItem(*menu, QStringLiteral("Cu&t"), QStringLiteral("Shift+Del"), selected),
            &QAction::triggered, this, [this, &box] { cut(box); });
    connect(addItem(*menu, QStringLiteral("&Copy"), QStringLiteral("Ctrl+Ins"), selected),
            &QAction::triggered, &box, &QLineEdit::copy);
    // Paste is enabled by the clipboard's text as it stands when the menu is built.
    connect(addItem(*menu, QStringLiteral("&Paste"), QStringLiteral("Shift+Ins"), !clipboard.isEmpty()),
            &QAction::triggered, this,
            [this, &box] { paste(box, QApplication::clipboard()->text(), QStringLiteral("Paste")); });
    connect(addItem(*menu, QStringLiteral("&Delete"), QString(), selected), &QAction::triggered, this,
            [this, &box] { removeSelection(box, QStringLiteral("Delete")); });
    menu->addSeparator();
    connect(addItem(*menu, QStringLiteral("Select &All"), QString(), !box.text().isEmpty()),
            &QAction::triggered, &box, &QLineEdit::selectAll);
    return menu;
}

void BoardClipboard::paste(QLineEdit& box, const QString& text, const QString& stepName) {
    const int cell = frmMain::cellIndexOf(box);
    if (cell >= 0) {
        // A cell gets the raw text; typeIntoCell applies the board's rules character by character.
        typeIntoCell(m_window, static_cast<std::int16_t>(cell), text, stepName);
        return;
    }
    const QString kept = storableText(text);
    // With nothing storable left there is no edit and no history step.
    if (kept.isEmpty()) {
        return;
    }
    replaceInCategory(box, kept, stepName);
}

void BoardClipboard::cut(QLineEdit& box) {
    if (!box.hasSelectedText()) {
        return;
    }
    QApplication::clipboard()->setText(box.selectedText());
    removeSelection(box, QStringLiteral("Cut"));
}

void BoardClipboard::removeSelection(QLineEdit& box, const QString& stepName) {
    if (!box.hasSelectedText()) {
        return;
    }
    const int cell = frmMain::cellIndexOf(box);
    if (cell >= 0) {
        m_window.editBoard(
            stepName, [cell](Board& board) { board.cells[static_cast<std::size_t>(cell)].assign(1, ' '); });
        return;
    }
    // Outside a cell, the selection is replaced by nothing, through the same category path as a
    // paste.
    replaceInCategory(box, QString(), stepName);
}

void BoardClipboard::replaceInCategory(QLineEdit& box, const QString& text, const QString& stepName) {
    // As the box itself would: over the selection, or at the caret, which then follows the text.
    const int start = box.hasSelectedText() ? box.selectionStart() : box.cursorPosition();
    // Example: text "ABCDE" with B to C selected gives start 1 and end 3; pasting "xy" makes
    // "AxyDE" and puts the caret at 1 + 2 = 3, just after the pasted text.
    const int end = box.hasSelectedText() ? box.selectionEnd() : start;
    const QString category = box.text().left(start) + text + box.text().mid(end);
    m_window.editBoard(stepName, [&category](Board& board) { board.category = bytesFromText(category); });
    box.setCursorPosition(start + static_cast<int>(text.size()));
}

} // namespace quorbix
