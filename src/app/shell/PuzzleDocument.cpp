#include "app/shell/PuzzleDocument.h"

#include "database/DatabaseFiles.h"
#include "database/DatabaseRules.h"

#include <QUndoCommand>

#include <utility>

namespace quorbix {

// One change of the board of one puzzle; pushing it onto the history applies it.
class PuzzleDocument::BoardStep : public QUndoCommand {
public:
    struct Side {
        Board board;
        BoardFocus focus;
    };

    BoardStep(PuzzleDocument& document, const QString& name, Side before, Side after, StepMerge merge)
        : m_document(document), m_puzzle(document.currentPuzzle()), m_before(std::move(before)),
          m_after(std::move(after)), m_merge(merge) {
        setText(name);
    }

    void undo() override { m_document.showStepBoard(m_puzzle, m_before.board, m_before.focus); }
    void redo() override { m_document.showStepBoard(m_puzzle, m_after.board, m_after.focus); }

    int id() const override { return m_merge == StepMerge::None ? -1 : static_cast<int>(m_merge); }
    bool mergeWith(const QUndoCommand* other) override {
        const auto* next = static_cast<const BoardStep*>(other);
        if (next->m_puzzle != m_puzzle) {
            return false;
        }
        m_after = next->m_after;
        setObsolete(m_after.board == m_before.board); // typed and rubbed out again: no step at all
        return true;
    }

private:
    PuzzleDocument& m_document;
    std::int16_t m_puzzle;
    Side m_before;
    Side m_after;
    StepMerge m_merge;
};

PuzzleDocument::PuzzleDocument(QObject* parent) : QObject(parent) {
    ResetHeader(m_database.Header);
}

PuzzleDocument::~PuzzleDocument() {
    // The steps refer to the document: they go first.
    m_history.clear();
}

PuzzleRecord PuzzleDocument::storedPuzzle(std::int16_t number) const {
    PuzzleRecord record = m_database.Puzzles(number);
    if (number == m_currentPuzzle) {
        storeBoard(m_board, record);
    }
    return record;
}

void PuzzleDocument::showPuzzle(std::int16_t number, bool discardBoard) {
    if (number == 0) {
        return;
    }
    if (!discardBoard && m_currentPuzzle > 0) {
        storeBoard(m_board, m_database.Puzzles(m_currentPuzzle));
    }
    // The history belongs to the puzzle on the board: storing it and showing it again keeps it.
    if (discardBoard || number != m_currentPuzzle) {
        m_history.clear();
    }
    m_currentPuzzle = number;
    m_board = boardFromRecord(m_database.Puzzles(number));
    emit puzzleShown(number);
}

void PuzzleDocument::followView(const Board& board) {
    if (board != m_board) {
        m_board = board;
        emit boardChanged();
    }
}

void PuzzleDocument::showBoardAgain() {
    emit boardChanged();
    requestFocus(m_focus);
}

void PuzzleDocument::editBoard(const QString& stepName, const std::function<void(Board&)>& change,
                               std::optional<std::int16_t> focusCellAfter, StepMerge merge) {
    BoardStep::Side before{m_board, m_focus};
    BoardStep::Side after = before;
    change(after.board);
    if (focusCellAfter) {
        after.focus = BoardFocus{*focusCellAfter, false};
    }
    if (after.board == before.board) {
        requestFocus(after.focus);
        return;
    }
    m_history.push(new BoardStep(*this, stepName, std::move(before), std::move(after), merge));
}

void PuzzleDocument::showStepBoard(std::int16_t puzzle, const Board& board, BoardFocus focus) {
    if (puzzle != m_currentPuzzle) {
        showPuzzle(puzzle, false);
    }
    if (board != m_board) {
        m_board = board;
        emit boardChanged();
    }
    requestFocus(focus);
}

void PuzzleDocument::open(const DecodedDatabase& decoded, const std::string& path) {
    adoptDatabase(m_database, decoded, path);
    m_currentPuzzle = 0; // nothing of the board reaches the loaded database
    emit titleChanged();
    emit pathChanged();
    showPuzzle(1, false);
}

void PuzzleDocument::create(PuzzleDatabase database) {
    m_database = std::move(database);
    emit titleChanged();
    emit pathChanged();
    showPuzzle(1, true); // the board may still show a puzzle of the database open before
}

void PuzzleDocument::setPath(std::string path) {
    m_database.DatabasePath = std::move(path);
    emit pathChanged();
}

void PuzzleDocument::setTitle(const std::string& title) {
    m_database.Header.name = title;
    emit titleChanged();
}

std::optional<std::int16_t> PuzzleDocument::addPuzzle() {
    const auto added = quorbix::addPuzzle(m_database);
    if (added) {
        showPuzzle(*added, false);
    }
    return added;
}

bool PuzzleDocument::addPuzzles(std::span<const PuzzleRecord> puzzles) {
    showPuzzle(m_currentPuzzle, false); // the board reaches its puzzle before more follow
    const auto first = quorbix::addPuzzles(m_database, puzzles);
    if (first) {
        showPuzzle(*first, false);
    }
    return first.has_value();
}

bool PuzzleDocument::deleteCurrentPuzzle() {
    if (!quorbix::deletePuzzle(m_database, m_currentPuzzle)) {
        return false;
    }
    if (m_currentPuzzle > 1) {
        --m_currentPuzzle;
    }
    showPuzzle(m_currentPuzzle, true); // the board still shows the deleted puzzle
    return true;
}

} // namespace quorbix
