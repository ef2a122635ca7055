#pragma once
// The puzzle list: every puzzle of the open database with its phrase, category and problems, a
// filter, and one line that sums the problems up. A tool window of the main window: it stays above
// it, takes no task-bar entry, opens beside it on its monitor and remembers where the author put it.
// Its current row is the puzzle shown while that passes the filter. Enter or a double click shows the
// chosen puzzle through ShowPuzzle. The pack is curated here: the selected puzzles copied, cut, pasted,
// moved with keys or by dragging, the database sorted, and its phrases compared with other packs;
// each change one step of the document's history.

#include "app/files/PuzzleClipboard.h"

#include <QKeyCombination>
#include <QWidget>

#include <cstdint>
#include <vector>

class QCheckBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QMenu;
class QModelIndex;
class QTableView;

namespace quorbix {

class EditorApp;
class OtherPacks;
class PuzzleListFilter;
class PuzzleListModel;

class frmPuzzleList : public QWidget {
    Q_OBJECT

public:
    // A tool window of `mainWindow` over the open document.
    frmPuzzleList(QWidget& mainWindow, EditorApp& app);

    // Shows the list (where it was last time), brings it up to date and puts the focus in the filter.
    void open();

    QLineEdit* txtFilter() const { return m_filter; }
    QCheckBox* chkOnlyProblems() const { return m_onlyProblems; }
    QTableView* lstPuzzles() const { return m_view; }
    QLabel* lblSummary() const { return m_summary; }
    QLabel* lblOtherPacks() const { return m_otherPacksLine; }
    const OtherPacks& otherPacks() const { return *m_otherPacks; }

    // The puzzles of the selected rows, in the database's order.
    std::vector<std::int16_t> selectedPuzzles() const;
    // Selects the rows of the puzzles, the first of them current.
    void selectPuzzles(const std::vector<std::int16_t>& numbers);

    // The commands of the list's menu, each on the selected puzzles.
    void copyPuzzles();
    void cutPuzzles();
    // After the current row's puzzle, or the shown one when no row is current.
    void pastePuzzles();
    void movePuzzles(int step);
    void movePuzzlesBefore(const std::vector<std::int16_t>& numbers, std::int16_t before);
    enum class SortKey { Category, Phrase };
    void sortDatabase(SortKey key);
    // Asks for a folder of other packs (starting in the last one) and compares with its databases.
    void compareWithOtherPacks();
    // The list's menu, as its right click, Shift+F10 or the Menu key shows it.
    void fillMenu(QMenu& menu);

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void reload();
    void boardEdited();
    void filterChanged();
    // The row of the puzzle shown becomes the current one; none while the filter hides it.
    void selectShownPuzzle();
    // Shows the puzzle of the row, or of the first row when none is current.
    void showPuzzleAt(const QModelIndex& index);
    void showCaption();
    // Where it was left, while that keeps the board in sight on the board's monitor; else beside it.
    void placeBesideBoard();
    // Acts on one of the list's access keys; false for any other key.
    bool actOnAccessKey(const QKeyEvent& key);
    // Acts on a key of the list's commands while the list has the focus; false for any other key.
    bool actOnCommandKey(const QKeyEvent& key);
    bool isCommandKey(QKeyCombination key) const;
    void showMenuAt(const QPoint& place);
    void showComparison();
    // Drags reorder the database only while the rows stand in its order.
    void followSortOrder();

    QWidget& m_mainWindow;
    EditorApp& m_app;
    PuzzleListModel* m_model = nullptr;
    PuzzleListFilter* m_rows = nullptr;
    QLineEdit* m_filter = nullptr;
    QCheckBox* m_onlyProblems = nullptr;
    QTableView* m_view = nullptr;
    QLabel* m_summary = nullptr;
    QLabel* m_otherPacksLine = nullptr;
    OtherPacks* m_otherPacks = nullptr;
    PuzzleClipboard m_clipboard;
    // Its own access keys, which it answers before the main window's shortcuts.
    QKeyCombination m_filterKey;
    QKeyCombination m_onlyProblemsKey;
};

} // namespace quorbix
