#pragma once
// A database file dropped on the main window opens as if chosen in the Open dialog, and a puzzle list
// (.csv, .txt or .json) asks to be imported. Only a drag of exactly one local file is taken; anything
// else is left to the boxes (text) or refused.

#include <QObject>

namespace quorbix {

class frmMain;

class DatabaseDrop : public QObject {
public:
    // Watches the window and its boxes, which would otherwise take a file's name as dropped text.
    explicit DatabaseDrop(frmMain& window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    frmMain& m_window;
};

} // namespace quorbix
