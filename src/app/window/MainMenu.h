#pragma once
// The main window's menu bar: every item with its caption, access key and window-wide shortcut. The
// items' objectNames are their names (e.g. "mnuFileNew"), separators included.

#include <QKeySequence>
#include <QString>

#include <vector>

class QAction;
class QMainWindow;
class QMenu;

namespace quorbix {

struct MainActions {
    QMenu* mnuFile = nullptr;
    QAction* mnuFileNew = nullptr;
    QAction* mnuFileOpen = nullptr;
    QAction* mnuFileSave = nullptr;
    QAction* mnuFileSaveAs = nullptr;
    QAction* mnuFileImport = nullptr;
    QAction* mnuFileExport = nullptr;
    QAction* mnuFileExportProof = nullptr;
    QAction* mnuFilePrint = nullptr;
    QAction* mnuFileExit = nullptr;

    QMenu* mnuEdit = nullptr;
    QAction* mnuEditUndo = nullptr;
    QAction* mnuEditRedo = nullptr;
    QAction* mnuEditCut = nullptr;
    QAction* mnuEditCopy = nullptr;
    QAction* mnuEditPaste = nullptr;
    QAction* mnuEditCopyPicture = nullptr;
    QAction* mnuEditTitle = nullptr;
    QAction* mnuEditAdd = nullptr;
    QAction* mnuEditDelete = nullptr;
    QAction* mnuEditDuplicate = nullptr;
    QAction* mnuEditMoveEarlier = nullptr;
    QAction* mnuEditMoveLater = nullptr;
    QAction* mnuEditLineLeft = nullptr;
    QAction* mnuEditLineCenter = nullptr;
    QAction* mnuEditLineRight = nullptr;
    QAction* mnuEditLeft = nullptr;
    QAction* mnuEditCenter = nullptr;
    QAction* mnuEditRight = nullptr;
    QAction* mnuEditShiftUp = nullptr;
    QAction* mnuEditShiftDown = nullptr;
    QAction* mnuEditClear = nullptr;
    QAction* mnuEditLayout = nullptr;
    QAction* mnuEditFind = nullptr;
    QAction* mnuEditGoTo = nullptr;
    QAction* mnuEditNextPuzzle = nullptr;
    QAction* mnuEditPreviousPuzzle = nullptr;

    QMenu* mnuHelp = nullptr;
    QAction* mnuHelpHelp = nullptr;
    QAction* mnuHelpGuide = nullptr;
    QAction* mnuHelpAboutEditor = nullptr;
    QAction* mnuHelpAboutQuorbix = nullptr;

    // Disabled until the first puzzle is shown, enabled in this order: the thirteen the editor always
    // had, then those added since. Cut, Copy and Paste follow the focused box instead.
    std::vector<QAction*> editingCommands() const;
    // Whether a menu item has this shortcut, as its first or as another.
    bool hasShortcut(const QKeySequence& keys) const;
};

MainActions buildMainMenu(QMainWindow& window);

// A menu command's name for the Edit menu's Undo and Redo: its caption without access key or dots.
QString commandName(const QAction& action);

} // namespace quorbix
