#pragma once
// The database that is open and everything the editor knows about it: its file, the puzzle on the
// board and the board as the author is editing it, where the author is typing, and one history of
// every change to the database, which Undo walks back across puzzles. Its clean state is the state last
// read or written. Commands change the document through steps of that history; the window shows it
// and reports the author's gestures to it.

#include "app/recovery/FileVersion.h"
#include "board/BoardModel.h"
#include "database/PdbCodec.h"
#include "database/PuzzleDatabase.h"

#include <QObject>
#include <QString>
#include <QUndoStack>

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace quorbix {

// Where the author is typing: the cell that last had the focus (the current cell, whose row Align
// Line acts on) and whether the category box has the focus.
struct BoardFocus {
    std::int16_t cell = 0;
    bool inCategory = false;

    bool operator==(const BoardFocus&) const = default;
};

// How a step joins the one before it.
enum class StepMerge {
    None,
    CategoryTyping, // typing on in the category box, so that one Undo takes back a word
};

class PuzzleDocument : public QObject {
    Q_OBJECT

public:
    explicit PuzzleDocument(QObject* parent = nullptr);
    ~PuzzleDocument() override;

    const PuzzleDatabase& database() const { return m_database; }
    bool isOpen() const { return m_database.isOpen(); }
    const std::string& path() const { return m_database.DatabasePath; }
    std::int16_t puzzleCount() const { return m_database.puzzleCount(); }
    // Changed since it was last read or written.
    bool isModified() const { return !m_history.isClean(); }

    // The puzzle on the board (CurrentPuzzle), 0 while none is shown, and the board as it stands.
    std::int16_t currentPuzzle() const { return m_currentPuzzle; }
    const Board& board() const { return m_board; }
    // Puzzle `number` as the next store of the board leaves it: the shown one with the board in it.
    PuzzleRecord storedPuzzle(std::int16_t number) const;
    // The bytes a save would write now: the database with the board stored.
    std::vector<std::uint8_t> bytesAsSaved() const;

    BoardFocus focus() const { return m_focus; }
    std::int16_t currentCell() const { return m_focus.cell; }
    // The view tells where the focus went.
    void noteFocus(BoardFocus focus) { m_focus = focus; }
    // Asks the view to put the focus there.
    void requestFocus(BoardFocus focus) { emit focusRequested(focus); }

    // The only road between board and store: stores the board into the puzzle shown (unless
    // `discardBoard` or none is shown), then shows puzzle `number`; 0 does nothing. The board's changes
    // that are dropped can no longer be undone, so dropping them starts the history afresh.
    void showPuzzle(std::int16_t number, bool discardBoard);

    // The view's boxes were changed outside the history (by code, or by the view taking back an edit):
    // the board follows them.
    void followView(const Board& board);
    // Asks the view to show the board as it stands, and the focus where it was: a box takes back what
    // it let in on its own.
    void showBoardAgain();
    // One change of the board, as a step of the history that Undo takes back and the Edit menu names
    // ("Undo Typing"): `change` rewrites the board, and the focus moves on to `focusCellAfter` when one
    // is given. A change that leaves the board as it was is no step; only the focus moves.
    void editBoard(const QString& stepName, const std::function<void(Board&)>& change,
                   std::optional<std::int16_t> focusCellAfter = std::nullopt, StepMerge merge = StepMerge::None);

    // A file that Open accepted becomes the open database: its header, puzzles (higher slots keep what
    // they held) and path. Nothing of the board reaches it; its puzzle 1 is shown; the history starts
    // afresh, clean.
    void open(const DecodedDatabase& decoded, const std::string& path);
    // New, once its file is written: the database replaces the open one, and its puzzle 1 is shown
    // without storing the board; the history starts afresh, clean.
    void create(PuzzleDatabase database);
    // The database is as its file now holds it (after a save).
    void markSaved() {
        m_history.setClean();
        emit saved();
    }
    // Save As: the database belongs to another file from now on.
    void setPath(std::string path);
    // A recovered copy becomes the open database, as open() makes a file the open one, yet changed
    // since its file was last written: so it is saved, and kept safe until it is.
    void recover(const DecodedDatabase& decoded, const std::string& path);

    // What the database's file held when it was last read or written here (Unknown after open() and
    // create() until the caller says): what a write compares the file with, to notice another program.
    const FileVersion& diskVersion() const { return m_diskVersion; }
    void setDiskVersion(FileVersion version) { m_diskVersion = std::move(version); }

    // Steps on the whole database, each named for the Edit menu. The title as the header keeps it
    // (bytes); the same title is no step.
    void setTitle(const QString& stepName, const std::string& title);
    // Puts the puzzles in as puzzles `at` onwards and shows the first of them; false, with nothing
    // changed, when they do not fit.
    bool insertPuzzles(const QString& stepName, std::int16_t at, std::vector<PuzzleRecord> puzzles);
    // Appends a blank puzzle and shows it; nothing when the database is full.
    std::optional<std::int16_t> addPuzzle(const QString& stepName);
    // Removes the puzzle shown, with what the board shows of it, and shows the one before it (or the
    // new first); false for the last one.
    bool deleteCurrentPuzzle(const QString& stepName);
    // Takes out the puzzles `numbers`, the one shown as the board shows it, as one step; false, with
    // nothing changed, when none would be left.
    bool removePuzzles(const QString& stepName, std::vector<std::int16_t> numbers);
    // Puts the puzzles in a new order (board/PuzzleOrder.h) as one step; the board follows the puzzle
    // it showed. The present order is no step.
    void reorderPuzzles(const QString& stepName, std::vector<std::int16_t> order);

    QUndoStack& history() { return m_history; }

signals:
    // Another puzzle is on the board, or the same one read again: the board, CurrentPuzzle and the
    // puzzle count may all be new.
    void puzzleShown(int number);
    // The board changed while its puzzle stays shown.
    void boardChanged();
    void titleChanged();
    void pathChanged();
    // markSaved() was called: the file holds the database.
    void saved();
    void focusRequested(quorbix::BoardFocus focus);

private:
    class BoardStep;
    class PuzzlesStep;
    class ReorderStep;
    class TitleStep;

    // The board into the puzzle shown, as showing another one would store it.
    void storeShownBoard();
    // Shows a puzzle without storing the board, which the caller has stored or means to drop.
    void show(std::int16_t number);
    // True when the board changed.
    bool setBoard(const Board& board);
    // The history starts afresh, and the database as it is counts as unchanged.
    void startHistory();

    PuzzleDatabase m_database;
    std::int16_t m_currentPuzzle = 0;
    Board m_board = Board::blank();
    BoardFocus m_focus;
    QUndoStack m_history;
    FileVersion m_diskVersion;
};

} // namespace quorbix
