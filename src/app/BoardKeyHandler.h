#pragma once
// The keyboard of the letter board and the category box. A cell takes one board character at a time
// and hands the focus on, so a phrase can be typed straight through; the arrow keys move in the shape
// of the board; Insert and Delete open and close gaps in a row. The category box takes the same
// characters, as typed, up to 15.

#include <QObject>

#include <cstdint>

class QKeyEvent;
class QLineEdit;
class QString;

namespace quorbix {

class frmMain;

class BoardKeyHandler : public QObject {
public:
    // Watches every cell and the category box of the window, which owns the handler.
    explicit BoardKeyHandler(frmMain& window);

    // The cell that most recently received the focus; 0 until one has.
    std::int16_t CurrentCell() const { return m_currentCell; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool cellEvent(QLineEdit& cell, QEvent* event);
    bool cellKeyPressed(std::int16_t index, const QKeyEvent& key);
    void typeInCell(std::int16_t index, const QString& typed);
    bool categoryEvent(QEvent* event);
    // Lets through what the box may take of `typed`; true when the box must not see the original.
    bool filterCategoryText(const QString& typed);

    frmMain& m_window;
    QLineEdit* m_category;
    std::int16_t m_currentCell = 0;
};

// Types `text` into the board from `cell` as keys typed one by one would, as one step of the history
// named `stepName`, and moves the focus on to the cell after the last character taken.
void typeIntoCell(frmMain& window, std::int16_t cell, const QString& text, const QString& stepName);

} // namespace quorbix
