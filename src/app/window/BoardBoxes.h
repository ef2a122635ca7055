#pragma once
// The text boxes of the letter board: the 52 one-letter cells and the category box. Each takes the
// board's keys, the clipboard, its context menu and drops by its own rules and turns them into steps
// of the document; the window's menu shortcuts win over the keys a text box would keep for itself.

#include <QLineEdit>

#include <cstdint>
#include <functional>
#include <optional>
#include <utility>

class QMenu;

namespace quorbix {

class EditorApp;
class SpellingMarks;

// What the boxes share: the program, the spelling marks that add to a cell's menu, the menu keys, the
// way the focus moves to another cell, and the way to the next (+1) or previous (-1) puzzle.
struct BoardBoxContext {
    EditorApp& app;
    SpellingMarks* spelling = nullptr;
    std::function<bool(const QKeySequence&)> isMenuShortcut;
    std::function<void(std::int16_t cell)> focusCell;
    std::function<void(int step)> stepPuzzle;
};

class BoardBox : public QLineEdit {
    Q_OBJECT

public:
    BoardBox(BoardBoxContext& context, QWidget* parent);

    // The context menu: Cut, Copy, Paste, Delete and Select All, each through the box's rules.
    QMenu* contextMenu();

    // The clipboard through the box's rules, for its context menu and the Edit menu alike.
    void cutSelection();
    void pasteClipboard();
    // Whether Cut and Copy have something to act on: the selection, also while Alt has taken the
    // focus to the menu bar, which a line edit takes for leaving it.
    bool hasSelectionToCopy() const { return hasSelectedText() || m_visitSelection.has_value(); }

protected:
    bool event(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

    // A key the box's own rules decide on; true when the box must not go on with it.
    virtual bool boardKeyPressed(const QKeyEvent& key) = 0;
    virtual void paste(const QString& text, const QString& stepName) = 0;
    virtual void removeSelection(const QString& stepName) = 0;
    virtual void addMenuEntries(QMenu& /*menu*/) {}

    BoardBoxContext& m_context;

private:
    // The selection (start, length) while the focus visits the menu bar, given back on return.
    std::optional<std::pair<int, int>> m_visitSelection;
};

class BoardCell : public BoardBox {
    Q_OBJECT
    // Its place on the board, 0 to 51.
    Q_PROPERTY(int index READ index CONSTANT)

public:
    BoardCell(std::int16_t index, BoardBoxContext& context, QWidget* parent);
    int index() const { return m_index; }

protected:
    void focusInEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    bool boardKeyPressed(const QKeyEvent& key) override;
    void paste(const QString& text, const QString& stepName) override;
    void removeSelection(const QString& stepName) override;
    void addMenuEntries(QMenu& menu) override;

private:
    std::int16_t m_index;
};

class CategoryBox : public BoardBox {
    Q_OBJECT

public:
    CategoryBox(BoardBoxContext& context, QWidget* parent);

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    bool boardKeyPressed(const QKeyEvent& key) override;
    void paste(const QString& text, const QString& stepName) override;
    void removeSelection(const QString& stepName) override;

private:
    // Lets through what the box may take of `typed`; true when the box must not see the original.
    bool filterTyped(const QString& typed);
    // As the box itself would: over the selection, or at the caret, which then follows the text.
    void replaceSelection(const QString& text, const QString& stepName);
};

} // namespace quorbix
