#pragma once
// The editor's one main window: the menu bar, the letter board with its category box, the puzzle
// label and the scroll bar that picks the puzzle, and the orderly end of the program. It shows the
// open document and hands the author's gestures to the commands; the document holds the state.

#include "app/files/DatabaseCommands.h"
#include "app/files/DiskChanges.h"
#include "app/window/BoardBoxes.h"
#include "app/window/MainMenu.h"
#include "board/BoardModel.h"

#include <QMainWindow>
#include <QPointer>

#include <array>
#include <cstdint>

class QLabel;
class QScrollBar;

namespace quorbix {

class EditorApp;
class frmGuide;
class frmPuzzleList;
struct BoardFocus;

class frmMain : public QMainWindow {
    Q_OBJECT

public:
    // Builds the window as it starts: blank board, editing commands disabled, centred.
    explicit frmMain(EditorApp& app);
    ~frmMain() override;

    EditorApp& app() const { return m_app; }
    const MainActions& actions() const { return m_actions; }
    DatabaseCommands& databaseCommands() { return m_databaseCommands; }
    // The open database's file, watched for other programs' changes.
    DatabaseFileWatch& fileWatch() { return m_fileWatch; }

    // The only road between board and store, as the document keeps it: stores the board into the
    // current puzzle (unless DiscardBoard or none is shown), then shows PuzzleNumber; 0 does nothing.
    void ShowPuzzle(std::int16_t PuzzleNumber, bool DiscardBoard);
    // Every cell " ", the category box empty; nothing else changes.
    void ClearBoard();

    // The cells and the category box as bytes, and back; the document's board follows the boxes.
    Board readBoard() const;
    void showBoard(const Board& board);

    // The puzzle on the board, 0 when none is shown.
    std::int16_t CurrentPuzzle() const;
    // The cell that most recently received the focus, 0 until one has; Align Line acts on its row.
    std::int16_t CurrentCell() const;

    // The scroll bar's flag: while it is up, a change of the scroll bar's value shows that puzzle; the
    // window lowers it while it moves the scroll bar itself.
    bool hscPuzzleTag() const { return m_hscPuzzleTag; }
    void setHscPuzzleTag(bool active) { m_hscPuzzleTag = active; }

    QLineEdit* txtLetterBoard(std::int16_t index) const { return m_cells.at(static_cast<std::size_t>(index)); }
    QLineEdit* txtCategory() const { return m_category; }
    QScrollBar* hscPuzzle() const { return m_scrollBar; }
    QLabel* lblPuzzleNumber() const { return m_puzzleNumber; }

protected:
    // Closing asks the exit question, then stores the board, saves and ends the program.
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void buildBoard();
    void buildStatusBar();
    void connectCommands();
    void followDocument();
    void loadForm();
    void setEditingEnabled(bool enabled);
    // Cut and Copy while the focused box has a selection, Paste while it may take the clipboard's text.
    void updateClipboardCommands();
    void hscPuzzleChange(int value);
    void puzzleShown(int number);
    // "Puzzle 3 of 14" under the board and as the scroll bar's name.
    void showPuzzleNumber(int number, int count);
    // The row's text, as a screen reader reads it with each of its cells.
    void describeRow(std::size_t row);
    // Writes the document's board into the boxes whose text differs.
    void showDocumentBoard();
    // The boxes changed: the document's board follows, unless the window itself is writing them.
    void boxesChanged();
    void moveFocus(const BoardFocus& focus);
    void showCaption();
    void openPuzzleList();
    void openGuide();

    EditorApp& m_app;
    DatabaseCommands m_databaseCommands;
    DatabaseFileWatch m_fileWatch;
    MainActions m_actions;
    BoardBoxContext m_boxContext;
    std::array<BoardCell*, kCellCount> m_cells{};
    CategoryBox* m_category = nullptr;
    QLabel* m_puzzleNumber = nullptr;
    QScrollBar* m_scrollBar = nullptr;
    QPointer<frmPuzzleList> m_puzzleList;
    QPointer<frmGuide> m_guide;
    // The box that Edit > Cut, Copy and Paste act on: the one with the focus, also while Alt has
    // taken it to the menu bar.
    QPointer<BoardBox> m_clipboardBox;
    bool m_hscPuzzleTag = true;
    bool m_writingBoxes = false;
};

} // namespace quorbix
