#pragma once
// Which rows of the puzzle list show: those whose phrase or category holds the filter text, whatever
// its case, and only those with problems when asked.

#include <QSortFilterProxyModel>

namespace quorbix {

class PuzzleListModel;

class PuzzleListFilter : public QSortFilterProxyModel {
public:
    explicit PuzzleListFilter(PuzzleListModel& puzzles, QObject* parent = nullptr);

    void setText(const QString& text);
    void setOnlyProblems(bool only);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    const PuzzleListModel& m_puzzles;
    QString m_text;
    bool m_onlyProblems = false;
};

} // namespace quorbix
