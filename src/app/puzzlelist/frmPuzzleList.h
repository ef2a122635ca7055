#pragma once
// The puzzle list: every puzzle of the open database with its phrase, category and problems, a
// filter, and one line that sums the problems up. A tool window of the main window: it stays above
// it, takes no task-bar entry, opens beside it on its monitor and remembers where the author put it.
// Its current row is the puzzle shown while that passes the filter. Enter or a double click shows the
// chosen puzzle through ShowPuzzle; the list itself never changes the database.

#include <QKeyCombination>
#include <QWidget>

#include <cstdint>

class QCheckBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QModelIndex;
class QTableView;

namespace quorbix {

class EditorApp;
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

    QWidget& m_mainWindow;
    EditorApp& m_app;
    PuzzleListModel* m_model = nullptr;
    PuzzleListFilter* m_rows = nullptr;
    QLineEdit* m_filter = nullptr;
    QCheckBox* m_onlyProblems = nullptr;
    QTableView* m_view = nullptr;
    QLabel* m_summary = nullptr;
    // Its own access keys, which it answers before the main window's shortcuts.
    QKeyCombination m_filterKey;
    QKeyCombination m_onlyProblemsKey;
};

} // namespace quorbix
