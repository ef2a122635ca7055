#pragma once
// Cut, Copy and Paste in the cells and the category box, from the keys, the boxes' context menu, a
// middle click and a drop. A cell takes pasted text as typed keys, character by character with the
// board's rules, and a cut leaves it a space; the category box takes a paste whole, less the
// characters a database cannot hold. Every change is one step of the board's history.

#include <QObject>

class QLineEdit;
class QMenu;
class QPoint;
class QString;

namespace quorbix {

class frmMain;

class BoardClipboard : public QObject {
public:
    // Watches every cell and the category box of the window, which owns it.
    explicit BoardClipboard(frmMain& window);

    // The context menu of a box: Cut, Copy, Paste, Delete and Select All, each through the rules above.
    QMenu* contextMenu(QLineEdit& box);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void paste(QLineEdit& box, const QString& text, const QString& stepName);
    void cut(QLineEdit& box);
    void removeSelection(QLineEdit& box, const QString& stepName);
    void replaceInCategory(QLineEdit& box, const QString& text, const QString& stepName);

    frmMain& m_window;
};

} // namespace quorbix
