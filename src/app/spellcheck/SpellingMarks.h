#pragma once
// Marks the misspelled words of the board with a wavy red line under their cells, following every
// change of the board (typing, aligning, shifting, Undo, laying out, another puzzle), and offers the
// dictionary's suggestions, "Add to Dictionary" and "Ignore in This Database" on a marked cell.

#include "spelling/PhraseWords.h"

#include <QCoreApplication>
#include <QRegion>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class QMenu;
class QTimer;

namespace quorbix {

class EditorApp;

class SpellingMarks : public QWidget {
    Q_OBJECT

public:
    // Where a cell stands on the board, in the board's coordinates.
    using CellPlace = std::function<QRect(std::int16_t cell)>;

    // Lies over `board`, the widget that holds the cells, as its child.
    SpellingMarks(QWidget& board, CellPlace cellPlace, EditorApp& app);

    // The words on the board that do not pass, worked out when first asked after a change.
    const std::vector<spelling::BoardWord>& misspelledWords() const;
    // The misspelled word that covers the cell, if any.
    std::optional<spelling::BoardWord> misspelledWordAt(std::int16_t cell) const;

    // The entries of a marked cell's context menu, put at the menu's top; nothing for another cell.
    void addMenuEntries(QMenu& menu, std::int16_t cell);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void boardChanged();
    // Repaints where marks came or went, once the events of a change are through: the cells repaint
    // themselves, so a change that leaves the marks as they were paints nothing more.
    void repaintChangedMarks();
    QRegion marksRegion() const;
    // Writes the word over its cells and lays the phrase out again, as Lay Out Phrase does: one step.
    void replaceWord(const spelling::BoardWord& word, const std::string& replacement);
    void addToDictionary(const std::string& word);

    CellPlace m_cellPlace;
    EditorApp& m_app;
    mutable bool m_stale = true;
    mutable std::vector<spelling::BoardWord> m_misspelled;
    QRegion m_marked;
    QTimer* m_repaint;
};

} // namespace quorbix
