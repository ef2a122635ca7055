#pragma once
// The editor's one main window: the menu bar, the letter board with its category box, the puzzle
// label and the scroll bar that picks the puzzle, and the orderly end of the program.

#include "board/BoardModel.h"

#include <QMainWindow>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>

class QAction;
class QLabel;
class QLineEdit;
class QScrollBar;

namespace quorbix {

class BoardHistory;
class BoardKeyHandler;
class EditorApp;

class frmMain : public QMainWindow {
    Q_OBJECT

public:
    // Builds the window and runs its load handler: blank board, editing commands disabled, centred.
    explicit frmMain(EditorApp& app);

    EditorApp& app() const { return m_app; }

    // The only road between board and store: stores the board into the current puzzle (unless
    // DiscardBoard or none is shown), then shows PuzzleNumber; 0 does nothing. The scroll bar's range
    // follows the puzzle count here, so a command that adds or removes puzzles only calls this.
    void ShowPuzzle(std::int16_t PuzzleNumber, bool DiscardBoard);
    // Every cell " ", the category box empty; nothing else changes.
    void ClearBoard();

    // The cells and the category box as bytes, and back; the board model works on these.
    Board readBoard() const;
    void showBoard(const Board& board);
    // Every change the user makes to the board goes through here, as one step that Undo takes back
    // and the Edit menu names ("Undo Typing"): `change` rewrites the board as shown, which is then
    // shown, and the focus moves on to `focusCellAfter` when one is given. Edits the boxes make on
    // their own are recorded as well.
    void editBoard(const QString& stepName, const std::function<void(Board&)>& change,
                   std::optional<std::int16_t> focusCellAfter = std::nullopt);
    // A menu command's name for the Edit menu's Undo and Redo: its caption without access key or dots.
    QString commandName(const char* actionName) const;

    // The puzzle on the board, 0 when none is shown.
    std::int16_t CurrentPuzzle() const { return m_currentPuzzle; }
    void setCurrentPuzzle(std::int16_t number) { m_currentPuzzle = number; }
    // The cell that most recently received the focus, 0 until one has; Align Line acts on its row.
    std::int16_t CurrentCell() const;

    // The scroll bar's flag: true ("1") lets a change of its value show that puzzle; false ("0")
    // makes the change handler do nothing, for code that moves the scroll bar itself.
    bool hscPuzzleTag() const { return m_hscPuzzleTag; }
    void setHscPuzzleTag(bool active) { m_hscPuzzleTag = active; }

    QLineEdit* txtLetterBoard(std::int16_t index) const {
        return m_cells.at(static_cast<std::size_t>(index));
    }
    QLineEdit* txtCategory() const { return m_category; }
    // The index of a box of the board among the cells, -1 for the category box or any other widget.
    static int cellIndexOf(const QObject& box);
    QScrollBar* hscPuzzle() const { return m_scrollBar; }
    QLabel* lblPuzzleNumber() const { return m_puzzleNumber; }
    // A menu item by its name, e.g. action("mnuFileSave").
    QAction* action(const char* name) const;

signals:
    // The board shown changed through an edit, its Undo or its Redo.
    void boardEdited();
    // ShowPuzzle showed a puzzle (after storing the one shown before, unless it was discarded).
    void puzzleShown(int PuzzleNumber);

protected:
    // The unload handler: the exit question, then store, save and end.
    void closeEvent(QCloseEvent* event) override;

private:
    void buildBoard();
    void loadForm();
    void setEditingEnabled(bool enabled);
    void hscPuzzleChange(int value);

    EditorApp& m_app;
    std::array<QLineEdit*, kCellCount> m_cells{};
    QLineEdit* m_category = nullptr;
    QLabel* m_puzzleNumber = nullptr;
    QScrollBar* m_scrollBar = nullptr;
    BoardKeyHandler* m_boardKeys = nullptr;
    BoardHistory* m_history = nullptr;
    std::int16_t m_currentPuzzle = 0;
    bool m_hscPuzzleTag = true;
};

} // namespace quorbix
