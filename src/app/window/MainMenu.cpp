/*
 * Builds the main window's menu bar from one constant table, kMenuBar, read from top to bottom: a
 * row holding a QMenu member opens a new menu, and each later row adds an item or separator to
 * that menu until the next menu row. buildMainMenu creates the Qt objects, names them, sets
 * translated captions, shortcuts and tooltips, and stores each pointer in the MainActions field
 * that the row points to. hasShortcut walks the same table through forEachItem, so it checks
 * exactly the fields buildMainMenu filled. editingCommands returns a fixed subset of the items,
 * and commandName turns a caption into a plain step name.
 */
#include "app/window/MainMenu.h"

#include <QAction>
#include <QCoreApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

#include <variant>

namespace quorbix {
namespace {

// In menu-bar order: a menu, then its items; a separator has no member. Items added since the first
// set take access keys that no other item of their menu uses (Cut has none left). A command without a
// shortcut says what it does in a tooltip.
struct MenuEntry {
    // A pointer to a MainActions field. A QMenu* field marks a menu row, a QAction* field marks an
    // item row, and std::monostate marks a separator row, which fills no field.
    std::variant<QMenu* MainActions::*, QAction* MainActions::*, std::monostate> member;
    // Becomes the objectName of the menu, item or separator.
    const char* name;
    // Kept untranslated and marked with QT_TRANSLATE_NOOP so translation tools collect it;
    // buildMainMenu translates it in the "MainMenu" context. Separators leave it null and get an
    // empty caption.
    const char* caption = nullptr;
    // QKeySequence text form. When this is null, no shortcut is set and otherShortcut is ignored.
    const char* shortcut = nullptr;
    const char* otherShortcut = nullptr; // a second key for the same command, not shown in the menu
    // Translated like caption. It shows only because each menu turns tooltips on when it is built.
    const char* toolTip = nullptr;
};

using A = MainActions;
// The first row must be a menu row, because buildMainMenu adds every item to the most recent menu
// and starts with none.
const MenuEntry kMenuBar[] = {
    {&A::mnuFile, "mnuFile", QT_TRANSLATE_NOOP("MainMenu", "&File")},
    {&A::mnuFileNew, "mnuFileNew", QT_TRANSLATE_NOOP("MainMenu", "&New Puzzle Database"), "Ctrl+N"},
    {&A::mnuFileOpen, "mnuFileOpen", QT_TRANSLATE_NOOP("MainMenu", "&Open Puzzle Database"), "Ctrl+O"},
    {std::monostate{}, "mnuFileSep1"},
    {&A::mnuFileSave, "mnuFileSave", QT_TRANSLATE_NOOP("MainMenu", "&Save Puzzle Database"), "Ctrl+S"},
    {&A::mnuFileSaveAs, "mnuFileSaveAs", QT_TRANSLATE_NOOP("MainMenu", "Save Puzzle Database &As..."),
     "Ctrl+Shift+S"},
    {std::monostate{}, "mnuFileSepTransfer"},
    {&A::mnuFileImport, "mnuFileImport", QT_TRANSLATE_NOOP("MainMenu", "&Import Puzzles..."), nullptr,
     nullptr, QT_TRANSLATE_NOOP("MainMenu", "Adds the puzzles of a CSV, text or JSON list at the end")},
    {&A::mnuFileExport, "mnuFileExport", QT_TRANSLATE_NOOP("MainMenu", "&Export Puzzles..."), nullptr,
     nullptr, QT_TRANSLATE_NOOP("MainMenu", "Writes every puzzle to a CSV, text or JSON list")},
    {std::monostate{}, "mnuFileSepPictures"},
    {&A::mnuFileExportProof, "mnuFileExportProof",
     QT_TRANSLATE_NOOP("MainMenu", "Export Proof Shee&t (PDF)..."), nullptr, nullptr,
     QT_TRANSLATE_NOOP("MainMenu", "Writes every puzzle, six to a page, with its problems, to a PDF file")},
    {&A::mnuFilePrint, "mnuFilePrint", QT_TRANSLATE_NOOP("MainMenu", "&Print..."), "Ctrl+Shift+P"},
    {std::monostate{}, "mnuFileSep2"},
    {&A::mnuFileExit, "mnuFileExit", QT_TRANSLATE_NOOP("MainMenu", "E&xit Puzzle Editor"), "Ctrl+X"},
    {&A::mnuEdit, "mnuEdit", QT_TRANSLATE_NOOP("MainMenu", "&Edit")},
    {&A::mnuEditUndo, "mnuEditUndo", QT_TRANSLATE_NOOP("MainMenu", "U&ndo"), "Ctrl+Z"},
    {&A::mnuEditRedo, "mnuEditRedo", QT_TRANSLATE_NOOP("MainMenu", "Red&o"), "Ctrl+Y"},
    {&A::mnuEditCopyPicture, "mnuEditCopyPicture", QT_TRANSLATE_NOOP("MainMenu", "Copy &Board Picture"), nullptr,
     nullptr, QT_TRANSLATE_NOOP("MainMenu", "Puts a picture of the board on the clipboard")},
    {std::monostate{}, "mnuEditSep0"},
    // The window's own shortcuts take Ctrl+X and Ctrl+C, so these go by the keys that do the same.
    {&A::mnuEditCut, "mnuEditCut", QT_TRANSLATE_NOOP("MainMenu", "Cut"), "Shift+Del"},
    {&A::mnuEditCopy, "mnuEditCopy", QT_TRANSLATE_NOOP("MainMenu", "Cop&y"), "Ctrl+Ins"},
    {&A::mnuEditPaste, "mnuEditPaste", QT_TRANSLATE_NOOP("MainMenu", "Past&e"), "Shift+Ins"},
    {std::monostate{}, "mnuEditSepClipboard"},
    {&A::mnuEditTitle, "mnuEditTitle", QT_TRANSLATE_NOOP("MainMenu", "Change Database &Title"), "Ctrl+T"},
    {std::monostate{}, "mnuEditSep1"},
    {&A::mnuEditAdd, "mnuEditAdd", QT_TRANSLATE_NOOP("MainMenu", "&Add New Puzzle"), "Ctrl+A"},
    {&A::mnuEditDelete, "mnuEditDelete", QT_TRANSLATE_NOOP("MainMenu", "&Delete Current Puzzle"), nullptr,
     nullptr, QT_TRANSLATE_NOOP("MainMenu", "Removes the puzzle shown from the database, after asking")},
    {&A::mnuEditDuplicate, "mnuEditDuplicate", QT_TRANSLATE_NOOP("MainMenu", "Dupl&icate Puzzle"), nullptr,
     nullptr, QT_TRANSLATE_NOOP("MainMenu", "Puts a copy of the puzzle shown right after it")},
    {&A::mnuEditMoveEarlier, "mnuEditMoveEarlier", QT_TRANSLATE_NOOP("MainMenu", "&Move Puzzle Earlier"),
     "Ctrl+Shift+PgUp"},
    {&A::mnuEditMoveLater, "mnuEditMoveLater", QT_TRANSLATE_NOOP("MainMenu", "Move Pu&zzle Later"),
     "Ctrl+Shift+PgDown"},
    {std::monostate{}, "mnuEditSep2"},
    {&A::mnuEditLineLeft, "mnuEditLineLeft", QT_TRANSLATE_NOOP("MainMenu", "Align Line &Left"), "Ctrl+L"},
    {&A::mnuEditLineCenter, "mnuEditLineCenter", QT_TRANSLATE_NOOP("MainMenu", "Align Line &Center"), "Ctrl+C"},
    {&A::mnuEditLineRight, "mnuEditLineRight", QT_TRANSLATE_NOOP("MainMenu", "Align Line &Right"), "Ctrl+R"},
    {std::monostate{}, "mnuEditSep3"},
    {&A::mnuEditLeft, "mnuEditLeft", QT_TRANSLATE_NOOP("MainMenu", "Align All Left"), nullptr, nullptr,
     QT_TRANSLATE_NOOP("MainMenu", "Moves the text of every row to the row's left end")},
    {&A::mnuEditCenter, "mnuEditCenter", QT_TRANSLATE_NOOP("MainMenu", "Align All Center"), nullptr, nullptr,
     QT_TRANSLATE_NOOP("MainMenu", "Centres the text of every row")},
    {&A::mnuEditRight, "mnuEditRight", QT_TRANSLATE_NOOP("MainMenu", "Align All Right"), nullptr, nullptr,
     QT_TRANSLATE_NOOP("MainMenu", "Moves the text of every row to the row's right end")},
    {std::monostate{}, "mnuEditSep4"},
    {&A::mnuEditShiftUp, "mnuEditShiftUp", QT_TRANSLATE_NOOP("MainMenu", "Shift Puzzle &Up"), "Ctrl+U"},
    {&A::mnuEditShiftDown, "mnuEditShiftDown", QT_TRANSLATE_NOOP("MainMenu", "Shift Puzzle &Down"), "Ctrl+D"},
    {std::monostate{}, "mnuEditSep5"},
    {&A::mnuEditClear, "mnuEditClear", QT_TRANSLATE_NOOP("MainMenu", "C&lear Current Puzzle"), "Ctrl+E"},
    {std::monostate{}, "mnuEditSep6"},
    {&A::mnuEditLayout, "mnuEditLayout", QT_TRANSLATE_NOOP("MainMenu", "Lay Out &Phrase..."), "Ctrl+P"},
    {std::monostate{}, "mnuEditSep7"},
    {&A::mnuEditFind, "mnuEditFind", QT_TRANSLATE_NOOP("MainMenu", "&Find Puzzle..."), "Ctrl+F"},
    {&A::mnuEditGoTo, "mnuEditGoTo", QT_TRANSLATE_NOOP("MainMenu", "&Go To Puzzle..."), "Ctrl+G"},
    {&A::mnuEditNextPuzzle, "mnuEditNextPuzzle", QT_TRANSLATE_NOOP("MainMenu", "Ne&xt Puzzle"), "Ctrl+PgDown",
     "Alt+Right"},
    {&A::mnuEditPreviousPuzzle, "mnuEditPreviousPuzzle", QT_TRANSLATE_NOOP("MainMenu", "Pre&vious Puzzle"),
     "Ctrl+PgUp", "Alt+Left"},
    {&A::mnuHelp, "mnuHelp", QT_TRANSLATE_NOOP("MainMenu", "&Help")},
    {&A::mnuHelpHelp, "mnuHelpHelp", QT_TRANSLATE_NOOP("MainMenu", "&Help with Puzzle Editor"), "F1"},
    {&A::mnuHelpGuide, "mnuHelpGuide", QT_TRANSLATE_NOOP("MainMenu", "Puzzle Editor &Guide"), "Shift+F1"},
    {std::monostate{}, "mnuHelpSep1"},
    {&A::mnuHelpAboutEditor, "mnuHelpAboutEditor", QT_TRANSLATE_NOOP("MainMenu", "About &Puzzle Editor"), "F2"},
    {&A::mnuHelpAboutQuorbix, "mnuHelpAboutQuorbix", QT_TRANSLATE_NOOP("MainMenu", "About &Quorbix"), "F3"},
};

// Every item with a member, in menu-bar order.
template <typename Visit> void forEachItem(const MainActions& actions, Visit visit) {
    for (const MenuEntry& entry : kMenuBar) {
        // Menu rows and separator rows fail this test, so the visitor only ever sees QAction
        // fields.
        if (const auto* item = std::get_if<QAction* MainActions::*>(&entry.member)) {
            // *item is the pointer to the field, and actions.*(*item) reads the QAction* stored
            // there.
            visit(actions.**item);
        }
    }
}

} // namespace

// Returns the stored pointers as they are, so on a MainActions not filled by buildMainMenu they
// are null. New, Open, Exit, Undo, Redo, Cut, Copy, Paste and the Help items are not in the list.
std::vector<QAction*> MainActions::editingCommands() const {
    return {mnuFileSave,     mnuEditAdd,    mnuEditDelete, mnuEditShiftUp, mnuEditShiftDown,
            mnuEditLineLeft, mnuEditLineCenter, mnuEditLineRight, mnuEditLeft, mnuEditCenter,
            mnuEditRight,    mnuEditClear,  mnuEditTitle,  mnuEditLayout, mnuFileSaveAs,
            mnuFileImport,   mnuFileExport, mnuEditFind,   mnuEditGoTo,   mnuEditNextPuzzle,
            mnuEditPreviousPuzzle, mnuFileExportProof, mnuFilePrint, mnuEditCopyPicture, mnuEditDuplicate,
            mnuEditMoveEarlier, mnuEditMoveLater};
}

bool MainActions::hasShortcut(const QKeySequence& keys) const {
    bool found = false;
    // Each item is dereferenced, so call this only on actions returned by buildMainMenu.
    // shortcuts() holds both keys, so Alt+Right matches Next Puzzle even though its menu shows
    // only Ctrl+PgDown. Once found is true, the short-circuit skips reading the remaining items.
    forEachItem(*this, [&](const QAction* item) { found = found || item->shortcuts().contains(keys); });
    return found;
}

MainActions buildMainMenu(QMainWindow& window) {
    MainActions actions;
    // Stays null until the first menu row; an item row placed before it would be added through a
    // null pointer.
    QMenu* menu = nullptr;
    for (const MenuEntry& entry : kMenuBar) {
        const QString name = QString::fromLatin1(entry.name);
        // Separator rows have no caption and get an empty QString.
        const QString caption =
            entry.caption != nullptr ? QCoreApplication::translate("MainMenu", entry.caption) : QString();
        if (const auto* member = std::get_if<QMenu* MainActions::*>(&entry.member)) {
            // addMenu appends to the menu bar, so menus appear in table order, and the rows that
            // follow fill this menu.
            menu = window.menuBar()->addMenu(caption);
            menu->setObjectName(name);
            // QMenu hides action tooltips unless told otherwise, so without this the table's
            // toolTip text would never appear.
            menu->setToolTipsVisible(true);
            actions.**member = menu;
            continue;
        }
        const auto* item = std::get_if<QAction* MainActions::*>(&entry.member);
        // For a separator row item is null. The separator action still receives the row's name
        // below, so it can also be found by objectName.
        QAction* action = item == nullptr ? menu->addSeparator() : menu->addAction(caption);
        action->setObjectName(name);
        if (entry.shortcut != nullptr) {
            // The first key becomes the primary shortcut, which the menu displays. For example,
            // Next Puzzle gets {Ctrl+PgDown, Alt+Right}.
            QList<QKeySequence> keys{QKeySequence(QString::fromLatin1(entry.shortcut))};
            if (entry.otherShortcut != nullptr) {
                keys << QKeySequence(QString::fromLatin1(entry.otherShortcut));
            }
            action->setShortcuts(keys);
            // The keys fire while any widget of the main window has focus, not only while the menu
            // is open.
            action->setShortcutContext(Qt::WindowShortcut);
        }
        if (entry.toolTip != nullptr) {
            action->setToolTip(QCoreApplication::translate("MainMenu", entry.toolTip));
        }
        if (item != nullptr) {
            // Separators are named but not stored, since MainActions has no fields for them.
            actions.**item = action;
        }
    }
    return actions;
}

QString commandName(const QAction& action) {
    // Example: "Save Puzzle Database &As..." loses its '&' and becomes "Save Puzzle Database
    // As...", and the loop below then strips the dots to give "Save Puzzle Database As". A literal
    // "&&" is removed completely.
    QString name = action.text();
    name.remove(u'&');
    // Removes every trailing dot, not just one. A caption made only of dots becomes empty.
    while (name.endsWith(u'.')) {
        name.chop(1);
    }
    return name;
}

} // namespace quorbix
