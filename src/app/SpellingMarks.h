#pragma once
// Marks the misspelled words of the board with a wavy red line under their cells, following every
// change of the cells (typing, aligning, shifting, Undo, laying out, another puzzle), and offers the
// dictionary's suggestions, "Add to Dictionary" and "Ignore in This Database" on a marked cell.

#include "app/EditorSpelling.h"
#include "spelling/PhraseWords.h"

#include <QRegion>
#include <QWidget>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class QMenu;
class QTimer;

namespace quorbix {

class frmMain;

class SpellingMarks : public QWidget {
    Q_OBJECT

public:
    // Lies over the window's board, owned by it, with the user's dictionaries and word list.
    explicit SpellingMarks(frmMain& window);

    EditorSpelling& spelling() { return *m_spelling; }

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

    frmMain& m_window;
    EditorSpelling* m_spelling;
    Board m_shown;
    mutable bool m_stale = true;
    mutable std::vector<spelling::BoardWord> m_misspelled;
    QRegion m_marked;
    QTimer* m_repaint;
};

} // namespace quorbix
