/*
 * Filters the puzzle list as a proxy that reads each source row's texts straight from the model.
 * setText and setOnlyProblems refilter only when the value really changes, and sorting ignores
 * case.
 */
#include "app/puzzlelist/PuzzleListFilter.h"

#include "app/puzzlelist/PuzzleListModel.h"

namespace quorbix {

PuzzleListFilter::PuzzleListFilter(PuzzleListModel& puzzles, QObject* parent)
    : QSortFilterProxyModel(parent), m_puzzles(puzzles) {
    setSourceModel(&puzzles);
    setSortCaseSensitivity(Qt::CaseInsensitive);
}

void PuzzleListFilter::setText(const QString& text) {
    if (text != m_text) {
        m_text = text;
        invalidateRowsFilter();
    }
}

void PuzzleListFilter::setOnlyProblems(bool only) {
    if (only != m_onlyProblems) {
        m_onlyProblems = only;
        invalidateRowsFilter();
    }
}

bool PuzzleListFilter::filterAcceptsRow(int sourceRow, const QModelIndex&) const {
    const PuzzleListModel::Row& row = m_puzzles.row(sourceRow);
    // The problems test comes first. An empty filter text then matches every row, since every
    // string contains the empty string.
    if (m_onlyProblems && row.problems.isEmpty()) {
        return false;
    }
    return row.phrase.contains(m_text, Qt::CaseInsensitive) ||
           row.category.contains(m_text, Qt::CaseInsensitive);
}

} // namespace quorbix
