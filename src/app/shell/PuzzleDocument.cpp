/*
 * Holds the open database and a working board for the puzzle shown, and puts every edit through
 * the undo history m_history as one of four kinds of step. The board and the shown puzzle's record
 * may differ: storeShownBoard writes the board into the record before puzzles are read, moved or
 * replaced, and show loads a fresh board from a record. Board steps keep only the cells and
 * category they changed and may merge with the next; puzzle, order and title steps change the
 * database itself. The history is marked clean on opening or creating, and that mark is given up
 * when the database changes outside it.
 */
#include "app/shell/PuzzleDocument.h"

#include "database/DatabaseFiles.h"
#include "board/PuzzleOrder.h"
#include "database/DatabaseRules.h"

#include <QUndoCommand>

#include <algorithm>
#include <utility>

namespace quorbix {

// One change of the board of one puzzle, kept as the cells and category it changed, so that a day of
// typing stays small. Undoing or redoing it shows that puzzle again, with the focus where it was.
class PuzzleDocument::BoardStep : public QUndoCommand {
public:
    BoardStep(PuzzleDocument& document, const QString& name, const Board& before, const Board& after,
              BoardFocus focusBefore, BoardFocus focusAfter, StepMerge merge)
        : m_document(document), m_puzzle(document.currentPuzzle()), m_focusBefore(focusBefore),
          m_focusAfter(focusAfter), m_merge(merge) {
        setText(name);
        // Only cells that differ are kept, so typing one letter on a full board stores a single
        // Change.
        for (std::size_t cell = 0; cell < before.cells.size(); ++cell) {
            if (before.cells[cell] != after.cells[cell]) {
                m_cells.push_back({static_cast<std::int16_t>(cell), before.cells[cell], after.cells[cell]});
            }
        }
        if (before.category != after.category) {
            // -1 stands for the category, which is no cell.
            m_category = Change{-1, before.category, after.category};
        }
    }

    void undo() override { apply(&Change::before, m_focusBefore); }
    void redo() override { apply(&Change::after, m_focusAfter); }

    // QUndoStack tries to merge only steps with the same id, and never one whose id is -1, which
    // is what StepMerge::None gives.
    int id() const override { return m_merge == StepMerge::None ? -1 : static_cast<int>(m_merge); }
    bool mergeWith(const QUndoCommand* other) override {
        const auto* next = static_cast<const BoardStep*>(other);
        if (next->m_puzzle != m_puzzle) {
            return false;
        }
        for (const Change& change : next->m_cells) {
            const auto mine = std::find_if(m_cells.begin(), m_cells.end(),
                                           [&](const Change& held) { return held.cell == change.cell; });
            if (mine != m_cells.end()) {
                // A cell changed in both steps keeps its first before and takes the later after: A
                // to B, then B to C, makes one change from A to C.
                mine->after = change.after;
            } else {
                m_cells.push_back(change);
            }
        }
        if (next->m_category) {
            m_category = Change{-1, m_category ? m_category->before : next->m_category->before,
                                next->m_category->after};
        }
        m_focusAfter = next->m_focusAfter;
        // Typed and rubbed out again: no step at all.
        const auto unchanged = [](const Change& change) { return change.before == change.after; };
        // When everything ends where it began, the step is obsolete and the stack drops it.
        setObsolete(std::all_of(m_cells.begin(), m_cells.end(), unchanged) &&
                    (!m_category || unchanged(*m_category)));
        return true;
    }

private:
    struct Change {
        std::int16_t cell;
        std::string before;
        std::string after;
    };

    void apply(std::string Change::*side, BoardFocus focus) {
        if (m_document.m_currentPuzzle != m_puzzle) {
            // The step's puzzle is shown first, with the shown board stored, so the change lands
            // on the right board.
            m_document.showPuzzle(m_puzzle, false);
        }
        Board board = m_document.m_board;
        for (const Change& change : m_cells) {
            board.cells[static_cast<std::size_t>(change.cell)] = change.*side;
        }
        if (m_category) {
            board.category = (*m_category).*side;
        }
        m_document.setBoard(board);
        m_document.requestFocus(focus);
    }

    PuzzleDocument& m_document;
    std::int16_t m_puzzle;
    std::vector<Change> m_cells;
    std::optional<Change> m_category;
    BoardFocus m_focusBefore;
    BoardFocus m_focusAfter;
    StepMerge m_merge;
};

// Puzzles put in or taken out as a run: Add, Import and their like put in, Delete takes out. Each
// direction stores the board first, so that the puzzle shown keeps what the author sees.
class PuzzleDocument::PuzzlesStep : public QUndoCommand {
public:
    enum class Kind { Insert, Remove };

    PuzzlesStep(PuzzleDocument& document, const QString& name, Kind kind, std::int16_t at,
                std::vector<PuzzleRecord> puzzles)
        : m_document(document), m_kind(kind), m_at(at), m_puzzles(std::move(puzzles)),
          m_shownBefore(document.currentPuzzle()), m_focus(document.focus()) {
        setText(name);
    }

    void undo() override { m_kind == Kind::Insert ? remove() : insert(); }
    void redo() override { m_kind == Kind::Insert ? insert() : remove(); }

private:
    void insert() {
        // The board goes into its record first: insertion renumbers records, and show below loads
        // a board afresh from one.
        m_document.storeShownBoard();
        // Taking back a deletion puts the puzzle back into a file's 255 too, past Add's limit.
        if (m_kind == Kind::Insert) {
            quorbix::insertPuzzles(m_document.m_database, m_at, m_puzzles);
        } else {
            restorePuzzles(m_document.m_database, m_at, m_puzzles);
        }
        m_document.show(m_at);
        m_document.requestFocus(m_focus);
    }

    void remove() {
        m_document.storeShownBoard();
        // Takes out the m_puzzles.size() puzzles that start at m_at, the same run that was put in
        // or deleted.
        quorbix::removePuzzles(m_document.m_database, m_at, static_cast<std::int16_t>(m_puzzles.size()));
        // Taking back an insertion shows what was shown before it; a deletion shows the puzzle before
        // the deleted one, or the new first.
        m_document.show(m_kind == Kind::Insert ? m_shownBefore : std::max<std::int16_t>(m_at - 1, 1));
        m_document.requestFocus(m_focus);
    }

    PuzzleDocument& m_document;
    Kind m_kind;
    std::int16_t m_at;
    std::vector<PuzzleRecord> m_puzzles;
    std::int16_t m_shownBefore;
    BoardFocus m_focus;
};

// The puzzles put in another order; the board follows the puzzle it showed.
class PuzzleDocument::ReorderStep : public QUndoCommand {
public:
    ReorderStep(PuzzleDocument& document, const QString& name, std::vector<std::int16_t> order)
        : m_document(document), m_order(std::move(order)), m_inverse(m_order.size()), m_focus(document.focus()) {
        setText(name);
        for (std::size_t place = 0; place < m_order.size(); ++place) {
            // Each entry names the old number that goes to that place, counted from 1, and the
            // inverse puts each back. For [3, 1, 2], m_inverse is [2, 3, 1]: after the reorder,
            // puzzle 2 is the old 1, and the inverse puts it first again.
            m_inverse[static_cast<std::size_t>(m_order[place] - 1)] = static_cast<std::int16_t>(place + 1);
        }
    }

    void undo() override { apply(m_inverse); }
    void redo() override { apply(m_order); }

private:
    void apply(const std::vector<std::int16_t>& order) {
        m_document.storeShownBoard();
        const std::int16_t shown = m_document.currentPuzzle();
        quorbix::reorderPuzzles(m_document.m_database, order);
        // The shown puzzle's number is found in the order, and its place there is its new number:
        // with [3, 1, 2] and puzzle 1 shown, puzzle 2 is shown next.
        const auto place = std::find(order.begin(), order.end(), shown);
        m_document.show(static_cast<std::int16_t>(place - order.begin() + 1));
        m_document.requestFocus(m_focus);
    }

    PuzzleDocument& m_document;
    std::vector<std::int16_t> m_order;
    std::vector<std::int16_t> m_inverse;
    BoardFocus m_focus;
};

class PuzzleDocument::TitleStep : public QUndoCommand {
public:
    TitleStep(PuzzleDocument& document, const QString& name, const std::string& title)
        : m_document(document), m_before(document.m_database.Header.name), m_after(title) {
        setText(name);
    }

    void undo() override { show(m_before); }
    void redo() override { show(m_after); }

private:
    void show(const FixedText<32>& title) {
        m_document.m_database.Header.name = title;
        emit m_document.titleChanged();
    }

    PuzzleDocument& m_document;
    FixedText<32> m_before;
    FixedText<32> m_after;
};

PuzzleDocument::PuzzleDocument(QObject* parent) : QObject(parent) {
    ResetHeader(m_database.Header);
}

PuzzleDocument::~PuzzleDocument() {
    // The steps refer to the document: they go first.
    m_history.clear();
}

PuzzleRecord PuzzleDocument::storedPuzzle(std::int16_t number) const {
    // The record may be behind the board of the shown puzzle, so that board is folded into the
    // copy.
    PuzzleRecord record = m_database.Puzzles(number);
    if (number == m_currentPuzzle) {
        storeBoard(m_board, record);
    }
    return record;
}

std::vector<std::uint8_t> PuzzleDocument::bytesAsSaved() const {
    if (m_currentPuzzle < 1) {
        return encodeDatabase(m_database.Header, m_database.Puzzles);
    }
    // A copy of the store takes the board, so the bytes hold it without the database changing.
    PuzzleStore puzzles = m_database.Puzzles;
    puzzles(m_currentPuzzle) = storedPuzzle(m_currentPuzzle);
    return encodeDatabase(m_database.Header, puzzles);
}

void PuzzleDocument::showPuzzle(std::int16_t number, bool discardBoard) {
    if (number == 0) {
        return;
    }
    if (discardBoard) {
        if (m_currentPuzzle > 0) {
            // The shown board's edits are dropped, so the history's steps no longer match the
            // database and go too, but only when a puzzle was shown.
            m_history.clear();
        }
    } else {
        storeShownBoard();
    }
    show(number);
}

void PuzzleDocument::storeShownBoard() {
    if (m_currentPuzzle > 0) {
        storeBoard(m_board, m_database.Puzzles(m_currentPuzzle));
    }
}

void PuzzleDocument::show(std::int16_t number) {
    m_currentPuzzle = number;
    // Nothing is written back here: callers store the board first if its edits must stay.
    m_board = boardFromRecord(m_database.Puzzles(number));
    emit puzzleShown(number);
}

void PuzzleDocument::startHistory() {
    m_history.clear();
    // The empty history is marked clean, so the database counts as unchanged.
    m_history.setClean();
}

void PuzzleDocument::followView(const Board& board) {
    // Whatever changed the boxes outside the history changed the database all the same.
    if (setBoard(board) && m_currentPuzzle > 0) {
        // resetClean leaves the history with no clean state, so even undoing back does not make it
        // count as unchanged.
        m_history.resetClean();
    }
}

bool PuzzleDocument::setBoard(const Board& board) {
    if (board == m_board) {
        // An equal board emits nothing and returns false, so followView marks no change.
        return false;
    }
    m_board = board;
    emit boardChanged();
    return true;
}

void PuzzleDocument::showBoardAgain() {
    emit boardChanged();
    requestFocus(m_focus);
}

void PuzzleDocument::editBoard(const QString& stepName, const std::function<void(Board&)>& change,
                               std::optional<std::int16_t> focusCellAfter, StepMerge merge) {
    Board after = m_board;
    change(after);
    const BoardFocus focusAfter = focusCellAfter ? BoardFocus{*focusCellAfter, false} : m_focus;
    if (after == m_board) {
        // An edit that changes nothing makes no step, but the focus still moves.
        requestFocus(focusAfter);
        return;
    }
    // push runs redo at once, which sets the board after; until then m_board is still the board
    // before, as the step needs.
    m_history.push(new BoardStep(*this, stepName, m_board, after, m_focus, focusAfter, merge));
}

void PuzzleDocument::open(const DecodedDatabase& decoded, const std::string& path) {
    m_diskVersion = {};
    adoptDatabase(m_database, decoded, path);
    // Nothing of the board reaches the loaded database.
    show(1);
    startHistory();
    emit titleChanged();
    emit pathChanged();
}

void PuzzleDocument::create(PuzzleDatabase database) {
    m_diskVersion = {};
    m_database = std::move(database);
    // The board may still show a puzzle of the database open before.
    show(1);
    startHistory();
    emit titleChanged();
    emit pathChanged();
}

void PuzzleDocument::recover(const DecodedDatabase& decoded, const std::string& path) {
    open(decoded, path);
    // The history is left with no clean state, so the recovered database counts as changed.
    m_history.resetClean();
}

void PuzzleDocument::setPath(std::string path) {
    m_database.DatabasePath = std::move(path);
    emit pathChanged();
}

void PuzzleDocument::setTitle(const QString& stepName, const std::string& title) {
    // Compared in the header's own form, so setting the title it already has pushes no step.
    if (FixedText<32>(title) != m_database.Header.name) {
        m_history.push(new TitleStep(*this, stepName, title));
    }
}

bool PuzzleDocument::insertPuzzles(const QString& stepName, std::int16_t at, std::vector<PuzzleRecord> puzzles) {
    // Nothing is pushed when the database's rules refuse the insertion.
    if (!canInsertPuzzles(m_database, at, puzzles.size())) {
        return false;
    }
    m_history.push(new PuzzlesStep(*this, stepName, PuzzlesStep::Kind::Insert, at, std::move(puzzles)));
    return true;
}

std::optional<std::int16_t> PuzzleDocument::addPuzzle(const QString& stepName) {
    const auto at = static_cast<std::int16_t>(puzzleCount() + 1);
    if (!insertPuzzles(stepName, at, {blankPuzzleRecord()})) {
        return std::nullopt;
    }
    return at;
}

bool PuzzleDocument::deleteCurrentPuzzle(const QString& stepName) {
    if (!canDeletePuzzle(m_database) || m_currentPuzzle < 1) {
        return false;
    }
    // Stored first, so the record the step keeps has the board's latest edits and undo puts them
    // back.
    storeShownBoard();
    m_history.push(new PuzzlesStep(*this, stepName, PuzzlesStep::Kind::Remove, m_currentPuzzle,
                                   {m_database.Puzzles(m_currentPuzzle)}));
    return true;
}

bool PuzzleDocument::removePuzzles(const QString& stepName, std::vector<std::int16_t> numbers) {
    std::sort(numbers.begin(), numbers.end());
    numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
    if (numbers.empty() || numbers.front() < 1 || numbers.back() > puzzleCount() ||
        numbers.size() >= static_cast<std::size_t>(puzzleCount())) {
        return false;
    }
    storeShownBoard();
    // Each run of neighbouring puzzles is taken out whole, the last run first, so that the numbers of
    // the runs before it still hold.
    m_history.beginMacro(stepName);
    for (auto runEnd = numbers.end(); runEnd != numbers.begin();) {
        auto runStart = std::prev(runEnd);
        // Walks back while the number before is one less: for [2, 3, 7], the run [7] is pushed
        // first, then [2, 3] at 2.
        while (runStart != numbers.begin() && *std::prev(runStart) == *runStart - 1) {
            --runStart;
        }
        std::vector<PuzzleRecord> run;
        for (auto number = runStart; number != runEnd; ++number) {
            run.push_back(m_database.Puzzles(*number));
        }
        m_history.push(new PuzzlesStep(*this, stepName, PuzzlesStep::Kind::Remove, *runStart, std::move(run)));
        runEnd = runStart;
    }
    m_history.endMacro();
    return true;
}

void PuzzleDocument::reorderPuzzles(const QString& stepName, std::vector<std::int16_t> order) {
    // An order the same as now, or one that is not an order of this database's puzzles, pushes
    // nothing.
    if (order != currentOrder(puzzleCount()) && isPuzzleOrder(m_database, order)) {
        m_history.push(new ReorderStep(*this, stepName, std::move(order)));
    }
}

} // namespace quorbix
