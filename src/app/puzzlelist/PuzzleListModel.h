#pragma once
// The puzzles of the open database as a table for the puzzle list: number, phrase, category and
// problems in words. It holds a copy of the puzzles, so nothing done to the list reaches the database:
// rows dragged to another place are only announced.

#include "board/PuzzleProblems.h"
#include "database/PuzzleDatabase.h"

#include <QAbstractTableModel>
#include <QString>

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace quorbix {

class PuzzleListModel : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column { NumberColumn, PhraseColumn, CategoryColumn, ProblemsColumn, ColumnCount };

    using QAbstractTableModel::QAbstractTableModel;

    // Puzzles 1 to n. Rows whose text changes are announced as changed; another count resets the table.
    void setPuzzles(std::vector<PuzzleRecord> puzzles);
    // One puzzle changed: its row, and the rows whose repeats it makes or ends.
    void setPuzzle(std::int16_t number, const PuzzleRecord& puzzle);

    // Problems that depend on more than the database, named after its own; "" for none.
    struct MoreFound {
        QString spelling;  // "spelling: QUIK"
        QString otherPack; // "also in pack1.pdb #3"
    };
    using MoreProblems = std::function<MoreFound(const PuzzleRecord&)>;
    void setMoreProblems(MoreProblems check);
    // Their verdict changed (another language, a word added, other packs read): every row again.
    void moreProblemsChanged();

    // What filter and sort read, without going through QVariant.
    struct Row {
        QString phrase; // the shown rows joined by single spaces, upper case
        QString category;
        QString problems; // "" when there are none
        bool misspelled = false;
        bool inOtherPack = false;
    };
    const Row& row(int index) const { return m_rows[static_cast<std::size_t>(index)]; }
    // For example "254 puzzles: 3 blank, 2 without a category, 1 phrase used twice, 4 misspelled".
    QString summary() const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // Rows are dragged by their puzzle numbers and dropped before another row, or after the last.
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QModelIndexList& indexes) const override;
    Qt::DropActions supportedDropActions() const override;
    bool dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                      const QModelIndex& parent) override;

signals:
    void summaryChanged();
    // Puzzles `numbers` were dropped before puzzle `before` (one past the last: at the end).
    void puzzlesDropped(const std::vector<std::int16_t>& numbers, std::int16_t before);

private:
    // Finds the problems of all puzzles again, the count unchanged; rows from `changedFirst` to
    // `changedLast` have new phrases or categories as well. Rows whose text changed are announced.
    void refreshProblems(int changedFirst, int changedLast);

    void showProblems(std::size_t row, const PuzzleProblems& problems);
    // Rows that are misspelled, and rows whose phrase another pack has.
    std::pair<int, int> moreCounts() const;

    std::vector<PuzzleRecord> m_puzzles;
    std::vector<Row> m_rows;
    FoundProblems m_found;
    MoreProblems m_moreProblems;
};

} // namespace quorbix
