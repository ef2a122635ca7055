/*
 * Builds the main window's menu bar from one table read in order. An entry that opens a menu
 * becomes the current menu, and each later entry becomes an action or a separator in it. Every
 * item takes its entry's name as objectName so that other code can find it, and each shortcut
 * works anywhere in the window.
 */
#include "app/MainMenu.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

namespace quorbix {
namespace {

// In menu-bar order: a menu, then its items; "-" is a separator. Items added since the first set take
// access keys that no other item of their menu uses.
struct MenuEntry {
    const char* name;
    const char* caption;
    // Null means no shortcut; separators and menu headings leave it null.
    const char* shortcut = nullptr;
    // True only for the menu headings; such an entry starts the menu that receives every item
    // after it.
    bool opensMenu = false;
};

// The first entry must open a menu, because the builder starts with no current menu to add items
// to.
constexpr MenuEntry kMenuBar[] = {
    {"mnuFile", "&File", nullptr, true},
    {"mnuFileNew", "&New Puzzle Database", "Ctrl+N"},
    {"mnuFileOpen", "&Open Puzzle Database", "Ctrl+O"},
    {"mnuFileSep1", "-"},
    {"mnuFileSave", "&Save Puzzle Database", "Ctrl+S"},
    {"mnuFileSaveAs", "Save Puzzle Database &As...", "Ctrl+Shift+S"},
    {"mnuFileSepTransfer", "-"},
    {"mnuFileImport", "&Import Puzzles..."},
    {"mnuFileExport", "&Export Puzzles..."},
    {"mnuFileSep2", "-"},
    {"mnuFileExit", "E&xit Puzzle Editor", "Ctrl+X"},
    {"mnuEdit", "&Edit", nullptr, true},
    {"mnuEditUndo", "U&ndo", "Ctrl+Z"},
    {"mnuEditRedo", "Red&o", "Ctrl+Y"},
    {"mnuEditSep0", "-"},
    {"mnuEditTitle", "Change Database &Title", "Ctrl+T"},
    {"mnuEditSep1", "-"},
    {"mnuEditAdd", "&Add New Puzzle", "Ctrl+A"},
    {"mnuEditDelete", "&Delete Current Puzzle"},
    {"mnuEditSep2", "-"},
    {"mnuEditLineLeft", "Align Line &Left", "Ctrl+L"},
    {"mnuEditLineCenter", "Align Line &Center", "Ctrl+C"},
    {"mnuEditLineRight", "Align Line &Right", "Ctrl+R"},
    {"mnuEditSep3", "-"},
    {"mnuEditLeft", "Align All Left"},
    {"mnuEditCenter", "Align All Center"},
    {"mnuEditRight", "Align All Right"},
    {"mnuEditSep4", "-"},
    {"mnuEditShiftUp", "Shift Puzzle &Up", "Ctrl+U"},
    {"mnuEditShiftDown", "Shift Puzzle &Down", "Ctrl+D"},
    {"mnuEditSep5", "-"},
    {"mnuEditClear", "C&lear Current Puzzle", "Ctrl+E"},
    {"mnuEditSep6", "-"},
    {"mnuEditLayout", "Lay Out &Phrase...", "Ctrl+P"},
    {"mnuEditSep7", "-"},
    {"mnuEditFind", "&Find Puzzle...", "Ctrl+F"},
    {"mnuEditGoTo", "&Go To Puzzle...", "Ctrl+G"},
    {"mnuHelp", "&Help", nullptr, true},
    {"mnuHelpHelp", "&Help with Puzzle Editor", "F1"},
    {"mnuHelpSep1", "-"},
    {"mnuHelpAboutEditor", "About &Puzzle Editor", "F2"},
    {"mnuHelpAboutQuorbix", "About &Quorbix", "F3"},
};

} // namespace

void buildMainMenu(QMainWindow& window) {
    QMenu* menu = nullptr;
    for (const MenuEntry& entry : kMenuBar) {
        const QString name = QString::fromLatin1(entry.name);
        const QString caption = QString::fromLatin1(entry.caption);
        if (entry.opensMenu) {
            menu = window.menuBar()->addMenu(caption);
            menu->setObjectName(name);
            continue;
        }
        // An entry is a separator only when its whole caption is "-". A separator is still a
        // QAction, so it takes its entry's name like any item.
        QAction* action = caption == u'-' ? menu->addSeparator() : menu->addAction(caption);
        action->setObjectName(name);
        if (entry.shortcut != nullptr) {
            action->setShortcut(QKeySequence(QString::fromLatin1(entry.shortcut)));
            // WindowShortcut lets the key fire wherever focus is inside the window, not only while
            // the menu is open.
            action->setShortcutContext(Qt::WindowShortcut);
        }
    }
}

} // namespace quorbix
