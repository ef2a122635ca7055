/*
 * Keeps its own copy of the database's puzzles and, row by row, the texts shown: phrase, category
 * and problems. The problems join what findProblems finds across all puzzles with the words an
 * outside check gives for spelling and other packs. setPuzzles and setPuzzle compare with the copy
 * and update only what differs. refreshProblems then runs findProblems again over all puzzles and
 * announces changed rows in runs. A drag carries puzzle numbers, and a drop only sends
 * puzzlesDropped.
 */
#include "app/puzzlelist/PuzzleListModel.h"

#include "app/shell/TextBytes.h"
#include "board/BoardLayout.h"

#include <QDataStream>
#include <QIODevice>
#include <QMimeData>

#include <algorithm>
#include <utility>

namespace quorbix {
namespace {

// Rows dragged within the list, by their puzzles' numbers; never offered to other programs.
const QString kDraggedRows = QStringLiteral("application/x-quorbix-list-rows");

// The phrase and category of a row; its problems depend on the other puzzles too.
void showTexts(PuzzleListModel::Row& row, const PuzzleRecord& puzzle) {
    row.phrase = textFromBytes(recordPhrase(puzzle));
    row.category = textFromBytes(trimSpaces(puzzle.Category.view()));
}

} // namespace

// The one place where a puzzle's problems become the list's words.
void PuzzleListModel::showProblems(std::size_t row, const PuzzleProblems& problems) {
    // m_rows, m_puzzles and m_found.puzzles are indexed alike, one entry per puzzle.
    Row& shown = m_rows[row];
    shown.problems = textFromBytes(problemWords(problems));
    // Without a check set, the spelling and other-pack words stay empty.
    const MoreFound more = m_moreProblems ? m_moreProblems(m_puzzles[row]) : MoreFound{};
    // The found problems come first, then spelling, then other pack, joined by commas. A repeat
    // and a misspelling give the repeat's words, a comma, then the spelling words.
    for (const QString* words : {&more.spelling, &more.otherPack}) {
        if (!words->isEmpty()) {
            shown.problems += (shown.problems.isEmpty() ? QString() : QStringLiteral(", ")) + *words;
        }
    }
    // These flags feed moreCounts and so the summary.
    shown.misspelled = !more.spelling.isEmpty();
    shown.inOtherPack = !more.otherPack.isEmpty();
}

// first counts rows with misspellings, second counts rows also found in another pack.
std::pair<int, int> PuzzleListModel::moreCounts() const {
    std::pair<int, int> counts;
    for (const Row& row : m_rows) {
        counts.first += row.misspelled ? 1 : 0;
        counts.second += row.inOtherPack ? 1 : 0;
    }
    return counts;
}

void PuzzleListModel::setMoreProblems(MoreProblems check) {
    m_moreProblems = std::move(check);
    moreProblemsChanged();
}

// The check runs again on every row, since its answer may have changed for any of them; the stored
// findProblems results are used again as they are. The summary is announced only when the counts
// move.
void PuzzleListModel::moreProblemsChanged() {
    const auto countsBefore = moreCounts();
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        showProblems(i, m_found.puzzles[i]);
    }
    if (!m_rows.empty()) {
        emit dataChanged(index(0, ProblemsColumn), index(rowCount() - 1, ProblemsColumn));
    }
    if (moreCounts() != countsBefore) {
        emit summaryChanged();
    }
}

void PuzzleListModel::setPuzzles(std::vector<PuzzleRecord> puzzles) {
    // A different count resets the whole model. With the same count the rows are compared one by
    // one and updated in place.
    if (puzzles.size() != m_puzzles.size()) {
        beginResetModel();
        m_puzzles = std::move(puzzles);
        m_found = quorbix::findProblems(m_puzzles);
        m_rows.assign(m_puzzles.size(), {});
        for (std::size_t i = 0; i < m_rows.size(); ++i) {
            showTexts(m_rows[i], m_puzzles[i]);
            showProblems(i, m_found.puzzles[i]);
        }
        endResetModel();
        emit summaryChanged();
        return;
    }
    // first and last bound the changed rows. When none changed, first stays past the end and last
    // at -1, so no row counts as changed for that reason alone.
    int first = static_cast<int>(m_puzzles.size());
    int last = -1;
    for (std::size_t i = 0; i < puzzles.size(); ++i) {
        if (puzzles[i] != m_puzzles[i]) {
            m_puzzles[i] = puzzles[i];
            showTexts(m_rows[i], puzzles[i]);
            first = std::min(first, static_cast<int>(i));
            last = static_cast<int>(i);
        }
    }
    refreshProblems(first, last);
}

void PuzzleListModel::setPuzzle(std::int16_t number, const PuzzleRecord& puzzle) {
    // Puzzle numbers start at 1. A number out of range, or a puzzle equal to the one kept, is
    // ignored.
    const int index = number - 1;
    if (index < 0 || index >= static_cast<int>(m_puzzles.size()) ||
        m_puzzles[static_cast<std::size_t>(index)] == puzzle) {
        return;
    }
    m_puzzles[static_cast<std::size_t>(index)] = puzzle;
    showTexts(m_rows[static_cast<std::size_t>(index)], puzzle);
    refreshProblems(index, index);
}

void PuzzleListModel::refreshProblems(int changedFirst, int changedLast) {
    // Run over all puzzles, since a change in one row can make or end a repeat in another.
    FoundProblems found = findProblems(m_puzzles);
    const auto moreBefore = moreCounts();
    // Announced in runs of neighbouring rows, so that a typed letter costs one notice, or two when
    // it makes or ends a repeat further down.
    int runStart = -1;
    // Closes the open run before row end with one dataChanged over all its columns.
    const auto announce = [this, &runStart](int end) {
        if (runStart >= 0) {
            emit dataChanged(index(runStart, 0), index(end - 1, ColumnCount - 1));
            runStart = -1;
        }
    };
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        const int row = static_cast<int>(i);
        bool changed = row >= changedFirst && row <= changedLast;
        // A changed phrase may be spelled otherwise, whatever else it shares with the others.
        if (changed || found.puzzles[i] != m_found.puzzles[i]) {
            showProblems(i, found.puzzles[i]);
            changed = true;
        }
        // With rows 2 and 3 changed out of five: the run starts at 2, row 4 closes it with one
        // notice for rows 2 and 3, and the last announce finds no open run.
        if (changed && runStart < 0) {
            runStart = row;
        } else if (!changed) {
            announce(row);
        }
    }
    announce(static_cast<int>(m_rows.size()));
    // The old counts are compared before m_found is replaced, since they are kept in it.
    const bool countsChanged = found.counts != m_found.counts || moreCounts() != moreBefore;
    m_found = std::move(found);
    if (countsChanged) {
        emit summaryChanged();
    }
}

QString PuzzleListModel::summary() const {
    // summaryLine combines the found counts with the extra words, such as 2 misspelled.
    const auto [misspelled, inOtherPacks] = moreCounts();
    std::vector<std::string> more;
    if (misspelled > 0) {
        more.push_back(std::to_string(misspelled) + " misspelled");
    }
    if (inOtherPacks > 0) {
        more.push_back(std::to_string(inOtherPacks) + " also in other packs");
    }
    return QString::fromStdString(summaryLine(m_found.counts, more));
}

int PuzzleListModel::rowCount(const QModelIndex& parent) const {
    // A flat table: a valid parent has no children.
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

int PuzzleListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant PuzzleListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) {
        return {};
    }
    const Row& shown = row(index.row());
    if (role == Qt::DisplayRole || role == Qt::ToolTipRole) {
        switch (index.column()) {
        case NumberColumn:
            // The number is the row plus one, aligned right, with no tooltip.
            return role == Qt::DisplayRole ? QVariant(index.row() + 1) : QVariant();
        case PhraseColumn:
            return shown.phrase;
        case CategoryColumn:
            return shown.category;
        case ProblemsColumn:
            return shown.problems;
        default:
            return {};
        }
    }
    if (role == Qt::TextAlignmentRole && index.column() == NumberColumn) {
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    }
    return {};
}

QVariant PuzzleListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) {
        return {};
    }
    switch (section) {
    case NumberColumn:
        return tr("No.");
    case PhraseColumn:
        return tr("Phrase");
    case CategoryColumn:
        return tr("Category");
    case ProblemsColumn:
        return tr("Problems");
    default:
        return {};
    }
}

Qt::ItemFlags PuzzleListModel::flags(const QModelIndex& index) const {
    // Between rows (no index) is a place to drop too.
    return index.isValid() ? QAbstractTableModel::flags(index) | Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled
                           : Qt::ItemIsDropEnabled;
}

QStringList PuzzleListModel::mimeTypes() const {
    return {kDraggedRows};
}

// Rows become 1-based puzzle numbers, sorted and without repeats, since a row selected in several
// columns comes once per column. They are written as 16-bit numbers.
QMimeData* PuzzleListModel::mimeData(const QModelIndexList& indexes) const {
    std::vector<std::int16_t> numbers;
    for (const QModelIndex& index : indexes) {
        numbers.push_back(static_cast<std::int16_t>(index.row() + 1));
    }
    std::sort(numbers.begin(), numbers.end());
    numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    for (const std::int16_t number : numbers) {
        out << number;
    }
    auto* data = new QMimeData;
    data->setData(kDraggedRows, bytes);
    return data;
}

Qt::DropActions PuzzleListModel::supportedDropActions() const {
    // Only moves; dropMimeData refuses any other action.
    return Qt::MoveAction;
}

bool PuzzleListModel::dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int,
                                   const QModelIndex& parent) {
    if (data == nullptr || action != Qt::MoveAction || !data->hasFormat(kDraggedRows)) {
        return false;
    }
    // Dropped on a row: before it; between rows: before the next; below the last: at the end.
    const int before = parent.isValid() ? parent.row() : (row >= 0 ? row : rowCount());
    // One number that cannot be read, or that is no row, refuses the whole drop.
    std::vector<std::int16_t> numbers;
    QDataStream in(data->data(kDraggedRows));
    while (!in.atEnd()) {
        std::int16_t number = 0;
        in >> number;
        if (in.status() != QDataStream::Ok || number < 1 || number > rowCount()) {
            return false;
        }
        numbers.push_back(number);
    }
    if (numbers.empty()) {
        return false;
    }
    // before counts from 0, so the signal gets the 1-based number of the puzzle the rows go
    // before; rowCount() + 1 means the end.
    emit puzzlesDropped(numbers, static_cast<std::int16_t>(before + 1));
    // The list's rows change when the database does, not by the drag itself.
    return false;
}

} // namespace quorbix
