/*
 * Exercises the puzzle editor's main window through the WindowTest fixture, which supplies the
 * window, the application with its database, a scripted dialog recorder and a temporary folder.
 * The tests check the starting state, menu captions and shortcuts, board geometry and fonts, tab
 * order, and text encoding. They also check how moving between puzzles stores the board into the
 * record being shown, that access keys are unique, and the exit path. The exit tests drive close()
 * or the Exit action against queued dialog answers, then inspect the recorded calls, the end
 * counter and the bytes on disk. Most tests open a three-puzzle fixture first, and the helpers
 * cell, row and puzzle read back the board and the records.
 */
#include "WindowTest.h"

#include <QAction>
#include <QApplication>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <filesystem>
#include <set>

namespace quorbix {
namespace {

using quorbix::testing::DialogCall;
using quorbix::testing::ReadBytes;

// The exact question and title the exit path must show; both the plain question box and the
// failed-save choice are compared against them.
const std::string kExitQuestion = "Are you sure you want to exit the puzzle editor?";
const std::string kExitTitle = "Exit Quorbix Puzzle Editor";

// Commands that need a loaded puzzle: none is in the always-available set, so each starts disabled
// and must become enabled once a database opens.
const std::vector<const char*> kEditingCommandNames = {
    "mnuFileSave",     "mnuEditAdd",        "mnuEditDelete",    "mnuEditShiftUp", "mnuEditShiftDown",
    "mnuEditLineLeft", "mnuEditLineCenter", "mnuEditLineRight", "mnuEditLeft",    "mnuEditCenter",
    "mnuEditRight",    "mnuEditClear",      "mnuEditTitle",
};

// Empty subclass giving these tests their own suite name while they use the window, app, dialogs,
// folder and helper calls inherited from WindowTest.
class MainWindowTest : public quorbix::testing::WindowTest {};

TEST_F(MainWindowTest, StartsBlankWithOnlyNewOpenExitAndHelpAvailable) {
    EXPECT_EQ(window.objectName(), "frmMain");
    EXPECT_EQ(window.windowTitle(), "Quorbix Puzzle Editor 1.0");
    EXPECT_EQ(window.lblPuzzleNumber()->text(), "Puzzle 0 of 0");
    EXPECT_EQ(window.CurrentPuzzle(), 0);
    EXPECT_TRUE(window.hscPuzzleTag());
    // The stored name is fixed width and space padded, so it is trimmed before comparing.
    EXPECT_EQ(trimSpaces(app.database().Header.name.view()), "Unnamed Puzzle Database");
    EXPECT_EQ(app.database().Header.numRecords, 1);
    EXPECT_TRUE(app.database().DatabasePath.empty());
    EXPECT_NE(app.AppMonitors(), nullptr);

    // Every cell starts as a single space and stays disabled until a puzzle is shown.
    for (int i = 0; i < kCellCount; ++i) {
        EXPECT_EQ(cell(i)->text(), " ") << i;
        EXPECT_FALSE(cell(i)->isEnabled()) << i;
    }
    EXPECT_EQ(window.txtCategory()->text(), "");
    EXPECT_FALSE(window.txtCategory()->isEnabled());
    QScrollBar* scroll = window.hscPuzzle();
    EXPECT_FALSE(scroll->isEnabled());
    // The range 1 to 200 holds while the scroll bar is disabled; once a three-puzzle database
    // opens, the page-step test shows movement stopping at 3.
    EXPECT_EQ(scroll->minimum(), 1);
    EXPECT_EQ(scroll->maximum(), 200);
    EXPECT_EQ(scroll->value(), 1);
    EXPECT_EQ(scroll->singleStep(), 1);
    EXPECT_EQ(scroll->pageStep(), 10);

    // Only these commands work with no database; every other mnu action must be disabled, which
    // the loop checks by looking each name up here.
    const std::set<QString> alwaysAvailable = {"mnuFileNew",
                                               "mnuFileOpen",
                                               "mnuFileRecentDatabases",
                                               "mnuFileExit",
                                               "mnuEditSpellingLanguage",
                                               "mnuHelpHelp",
                                               "mnuHelpGuide",
                                               "mnuHelpAboutEditor",
                                               "mnuHelpAboutQuorbix"};
    // Counting the non-separator actions catches commands added or removed without updating this
    // test; the total is pinned at 41.
    int commands = 0;
    for (const QAction* action : window.findChildren<QAction*>()) {
        if (action->objectName().startsWith("mnu") && !action->isSeparator()) {
            ++commands;
            EXPECT_EQ(action->isEnabled(), alwaysAvailable.count(action->objectName()) == 1)
                << action->objectName().toStdString();
        }
    }
    EXPECT_EQ(commands, 41);
    // The menus themselves stay enabled even when most of their items are not.
    for (const QMenu* menu : window.menuBar()->findChildren<QMenu*>()) {
        EXPECT_TRUE(menu->isEnabled());
    }

    window.ShowPuzzle(0, false); // no puzzle to show: still nothing to edit
    EXPECT_FALSE(cell(0)->isEnabled());
    EXPECT_FALSE(action("mnuFileSave")->isEnabled());
}

TEST_F(MainWindowTest, MenuBarHasEveryItemWithItsCaptionAndShortcut) {
    struct Item {
        QString name;
        QString caption;
        QString shortcut;
        // The defaulted comparison lets EXPECT_EQ compare name, caption and shortcut of a whole
        // entry at once.
        bool operator==(const Item&) const = default;
    };
    // Order matters: each menu is followed by its items exactly as the menu bar lists them, with
    // separators written as "-".
    const std::vector<Item> expected = {
        {"mnuFile", "&File", ""},
        {"mnuFileNew", "&New Puzzle Database", "Ctrl+N"},
        {"mnuFileOpen", "&Open Puzzle Database", "Ctrl+O"},
        {"mnuFileRecentDatabases", "&Recent Databases", ""},
        {"mnuFileSep1", "-", ""},
        {"mnuFileSave", "&Save Puzzle Database", "Ctrl+S"},
        {"mnuFileSaveAs", "Save Puzzle Database &As...", "Ctrl+Shift+S"},
        {"mnuFileSepTransfer", "-", ""},
        {"mnuFileImport", "&Import Puzzles...", ""},
        {"mnuFileExport", "&Export Puzzles...", ""},
        {"mnuFileSepPictures", "-", ""},
        {"mnuFileExportProof", "Export Proof Shee&t (PDF)...", ""},
        {"mnuFilePrint", "&Print...", "Ctrl+Shift+P"},
        {"mnuFileSep2", "-", ""},
        {"mnuFileExit", "E&xit Puzzle Editor", "Ctrl+X"},
        {"mnuEdit", "&Edit", ""},
        {"mnuEditUndo", "U&ndo", "Ctrl+Z"},
        {"mnuEditRedo", "Red&o", "Ctrl+Y"},
        {"mnuEditCopyPicture", "Copy &Board Picture", ""},
        {"mnuEditSep0", "-", ""},
        {"mnuEditCut", "Cut", "Shift+Del"},
        {"mnuEditCopy", "Cop&y", "Ctrl+Ins"},
        {"mnuEditPaste", "Past&e", "Shift+Ins"},
        {"mnuEditSepClipboard", "-", ""},
        {"mnuEditTitle", "Change Database &Title", "Ctrl+T"},
        {"mnuEditSep1", "-", ""},
        {"mnuEditAdd", "&Add New Puzzle", "Ctrl+A"},
        {"mnuEditDelete", "&Delete Current Puzzle", ""},
        {"mnuEditDuplicate", "Dupl&icate Puzzle", ""},
        {"mnuEditMoveEarlier", "&Move Puzzle Earlier", "Ctrl+Shift+PgUp"},
        {"mnuEditMoveLater", "Move Pu&zzle Later", "Ctrl+Shift+PgDown"},
        {"mnuEditSep2", "-", ""},
        {"mnuEditLineLeft", "Align Line &Left", "Ctrl+L"},
        {"mnuEditLineCenter", "Align Line &Center", "Ctrl+C"},
        {"mnuEditLineRight", "Align Line &Right", "Ctrl+R"},
        {"mnuEditSep3", "-", ""},
        {"mnuEditLeft", "Align All Left", ""},
        {"mnuEditCenter", "Align All Center", ""},
        {"mnuEditRight", "Align All Right", ""},
        {"mnuEditSep4", "-", ""},
        {"mnuEditShiftUp", "Shift Puzzle &Up", "Ctrl+U"},
        {"mnuEditShiftDown", "Shift Puzzle &Down", "Ctrl+D"},
        {"mnuEditSep5", "-", ""},
        {"mnuEditClear", "C&lear Current Puzzle", "Ctrl+E"},
        {"mnuEditSep6", "-", ""},
        {"mnuEditLayout", "Lay Out &Phrase...", "Ctrl+P"},
        {"mnuEditSep7", "-", ""},
        {"mnuEditFind", "&Find Puzzle...", "Ctrl+F"},
        {"mnuEditGoTo", "&Go To Puzzle...", "Ctrl+G"},
        {"mnuEditNextPuzzle", "Ne&xt Puzzle", "Ctrl+PgDown; Alt+Right"},
        {"mnuEditPreviousPuzzle", "Pre&vious Puzzle", "Ctrl+PgUp; Alt+Left"},
        {"mnuEditSep8", "-", ""},
        {"mnuEditSpellingLanguage", "&Spelling Language", ""},
        {"mnuHelp", "&Help", ""},
        {"mnuHelpHelp", "&Help with Puzzle Editor", "F1"},
        {"mnuHelpGuide", "Puzzle Editor &Guide", "Shift+F1"},
        {"mnuHelpSep1", "-", ""},
        {"mnuHelpAboutEditor", "About &Puzzle Editor", "F2"},
        {"mnuHelpAboutQuorbix", "About &Quorbix", "F3"},
    };

    std::vector<Item> shown;
    // Walks only one level deep, each top-level menu and then its direct actions, so a submenu
    // entry such as Recent Databases appears as a plain action with its text.
    for (const QAction* menuAction : window.menuBar()->actions()) {
        const QMenu* menu = menuAction->menu();
        ASSERT_NE(menu, nullptr);
        shown.push_back({menu->objectName(), menu->title(), ""});
        for (const QAction* action : menu->actions()) {
            shown.push_back({action->objectName(), action->isSeparator() ? "-" : action->text(),
                             QKeySequence::listToString(action->shortcuts(), QKeySequence::PortableText)});
            // A window-wide context lets a shortcut fire while a cell or the category box has
            // focus, which the Ctrl+X test further down depends on.
            if (!action->shortcut().isEmpty()) {
                EXPECT_EQ(action->shortcutContext(), Qt::WindowShortcut)
                    << action->objectName().toStdString();
            }
        }
    }
    // Asserted, so a length mismatch stops the test before either vector is indexed past its end.
    ASSERT_EQ(shown.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(shown[i], expected[i])
            << "entry " << i << ": " << shown[i].name.toStdString() << " " << shown[i].caption.toStdString()
            << " " << shown[i].shortcut.toStdString();
    }
}

TEST_F(MainWindowTest, BoardControlsStandWhereTheLayoutPutsThem) {
    // Cells are 33 by 42 and stride 40 across and 48 down: cell 11 sits at 48 + 11 × 40 = 488,
    // cell 25 at 8 + 13 × 40 = 528, and the rows at y 24, 72, 120 and 168.
    struct Place {
        int cell;
        QRect rect;
    };
    // Rows 1 and 4 start one cell further right: cell 0 stands above cell 13, cell 40 below cell 27.
    for (const Place& place : std::vector<Place>{{0, {48, 24, 33, 42}},
                                                 {11, {488, 24, 33, 42}},
                                                 {12, {8, 72, 33, 42}},
                                                 {13, {48, 72, 33, 42}},
                                                 {25, {528, 72, 33, 42}},
                                                 {26, {8, 120, 33, 42}},
                                                 {39, {528, 120, 33, 42}},
                                                 {40, {48, 168, 33, 42}},
                                                 {51, {488, 168, 33, 42}}}) {
        EXPECT_EQ(cell(place.cell)->geometry(), place.rect) << place.cell;
    }
    // The name suffix and the index property must both equal the cell's position, and the text
    // must be centred.
    for (int i = 0; i < kCellCount; ++i) {
        EXPECT_EQ(cell(i)->objectName(), QString("txtLetterBoard_%1").arg(i));
        EXPECT_EQ(cell(i)->property("index").toInt(), i);
        EXPECT_EQ(cell(i)->alignment(), Qt::AlignCenter);
    }

    // Looks widgets up by object name, so the labels and the separator line, which have no
    // accessors, can be checked too.
    const auto child = [&](const char* name) { return window.findChild<QWidget*>(name); };
    EXPECT_EQ(child("Line1")->geometry(), QRect(0, 0, 568, 1));
    EXPECT_EQ(child("Label2")->geometry(), QRect(48, 8, 473, 17));
    EXPECT_EQ(child("Label1")->geometry(), QRect(128, 224, 313, 17));
    EXPECT_EQ(child("txtCategory")->geometry(), QRect(128, 240, 313, 33));
    EXPECT_EQ(child("lblPuzzleNumber")->geometry(), QRect(128, 288, 313, 17));
    EXPECT_EQ(child("hscPuzzle")->geometry(), QRect(128, 304, 313, 17));
    // The ampersands give the labels the Alt+P and Alt+C access keys that the tab test presses.
    EXPECT_EQ(window.findChild<QLabel*>("Label2")->text(), "&Puzzle:");
    EXPECT_EQ(window.findChild<QLabel*>("Label1")->text(), "&Category:");
    EXPECT_EQ(window.hscPuzzle()->orientation(), Qt::Horizontal);

    struct FontCase {
        QWidget* widget;
        QString family;
        qreal points;
        bool bold;
        bool italic;
    };
    // For the first and last cell, the category box and the number label, the declared family,
    // fractional point size, bold and italic must match exactly.
    for (const FontCase& c :
         std::vector<FontCase>{{cell(0), "Arial", 20.25, true, false},
                               {cell(51), "Arial", 20.25, true, false},
                               {window.txtCategory(), "Arial", 14.25, true, true},
                               {window.lblPuzzleNumber(), "MS Sans Serif", 8.25, true, false}}) {
        const QFont font = c.widget->font();
        EXPECT_EQ(font.family(), c.family) << c.widget->objectName().toStdString();
        EXPECT_DOUBLE_EQ(font.pointSizeF(), c.points) << c.widget->objectName().toStdString();
        EXPECT_EQ(font.bold(), c.bold) << c.widget->objectName().toStdString();
        EXPECT_EQ(font.italic(), c.italic) << c.widget->objectName().toStdString();
        // Without Arial installed, its metric-compatible stand-in draws the text, not whatever is left.
        const QString drawnWith = QFontInfo(font).family();
        EXPECT_TRUE(drawnWith == c.family || drawnWith == "Liberation Sans") << drawnWith.toStdString();
    }
}

TEST_F(MainWindowTest, TabWalksCellsCategoryAndScrollBarAndAccessKeysReachTheirBoxes) {
    openFixture("three-puzzles.pdb");
    // Key clicks move focus only in a shown, active window, so the window is shown and activated
    // before any key is sent.
    showActive();

    // Alt+C and Alt+P reach the category box and the first cell through the labels' access keys.
    QTest::keyClick(&window, Qt::Key_C, Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget(), window.txtCategory());
    QTest::keyClick(&window, Qt::Key_P, Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget(), cell(0));

    std::vector<QWidget*> order;
    // Expected order: cells 1 to 51, then the category box and the scroll bar, wrapping back to
    // cell 0.
    for (int i = 1; i < kCellCount; ++i) {
        order.push_back(cell(i));
    }
    order.push_back(window.txtCategory());
    order.push_back(window.hscPuzzle());
    order.push_back(cell(0));
    for (QWidget* next : order) {
        // Each Tab goes to whatever holds focus now, so a wrong step fails at the widget where the
        // order breaks.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), next) << next->objectName().toStdString();
    }
}

TEST_F(MainWindowTest, ScrollBarShowsAFocusMarkWhenTabReachesIt) {
    openFixture("three-puzzles.pdb");
    showActive();
    QScrollBar* scroll = window.hscPuzzle();
    // The category box takes focus directly so the reference picture shows the scroll bar without
    // focus.
    window.txtCategory()->setFocus(Qt::OtherFocusReason);
    const QImage unfocused = scroll->grab().toImage();

    QTest::keyClick(window.txtCategory(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), scroll);
    const QImage focused = scroll->grab().toImage();

    // The pixels must differ while the scroll bar has focus and must match the unfocused picture
    // again after Tab moves on.
    EXPECT_TRUE(focused != unfocused) << "no focus mark";
    QTest::keyClick(scroll, Qt::Key_Tab);
    EXPECT_TRUE(scroll->grab().toImage() == unfocused) << "the mark stays after the focus has left";
}

TEST_F(MainWindowTest, FirstShownPuzzleFillsTheBoardAndEnablesEditing) {
    openFixture("three-puzzles.pdb");

    // Row 0 shows 12 cells and rows 1 and 2 show 14; the letters stored in lower case appear in
    // upper case.
    EXPECT_EQ(row(0), "            ");
    EXPECT_EQ(row(1), "    HELLO     ");
    EXPECT_EQ(row(2), "    WORLD     ");
    EXPECT_EQ(row(3), "            ");
    EXPECT_EQ(window.txtCategory()->text(), "Greeting");
    EXPECT_EQ(window.lblPuzzleNumber()->text(), "Puzzle 1 of 3");
    EXPECT_EQ(window.CurrentPuzzle(), 1);
    EXPECT_EQ(window.hscPuzzle()->value(), 1);
    EXPECT_TRUE(window.hscPuzzleTag());

    EXPECT_TRUE(window.hscPuzzle()->isEnabled());
    EXPECT_TRUE(window.txtCategory()->isEnabled());
    for (int i = 0; i < kCellCount; ++i) {
        EXPECT_TRUE(cell(i)->isEnabled()) << i;
    }
    // Once a puzzle is shown, every editing command becomes available.
    for (const char* name : kEditingCommandNames) {
        EXPECT_TRUE(action(name)->isEnabled()) << name;
    }
}

TEST_F(MainWindowTest, MovingToAnotherPuzzleStoresTheBoardIntoTheShownOneOnly) {
    openFixture("three-puzzles.pdb");
    // Copies taken before editing prove that only puzzle 1, the one on screen, receives the edits.
    const PuzzleRecord second = puzzle(2);
    const PuzzleRecord third = puzzle(3);

    cell(0)->setText("Q");
    cell(51)->setText("!");
    window.txtCategory()->setText("  Animals  ");
    // Moving the scroll bar first stores the board into puzzle 1, then shows puzzle 2.
    window.hscPuzzle()->setValue(2);

    // Stored rows are 15 bytes. Rows 1 and 4 put their 12 cells between asterisks and add a space
    // ("*q", 11 spaces, "* "). Rows 2 and 3 hold 14 cells and one space, and letters are stored in
    // lower case.
    EXPECT_EQ(puzzle(1).Row1.view(), "*q           * ");
    EXPECT_EQ(puzzle(1).Row2.view(), "    hello      ");
    EXPECT_EQ(puzzle(1).Row4.view(), "*           !* ");
    // Leading spaces are dropped and the category is padded to 15: "Animals" plus 8 spaces.
    EXPECT_EQ(puzzle(1).Category.view(), "Animals        ");
    EXPECT_EQ(puzzle(2), second);
    EXPECT_EQ(row(0), "   THE CAT  ");
    EXPECT_EQ(row(1), "  SAT ON THE  ");
    EXPECT_EQ(row(2), "     MAT      ");
    EXPECT_EQ(window.txtCategory()->text(), "Phrase");
    EXPECT_EQ(window.lblPuzzleNumber()->text(), "Puzzle 2 of 3");
    EXPECT_EQ(window.CurrentPuzzle(), 2);

    // Called directly, ShowPuzzle moves the scroll bar itself; that must not store the board again.
    cell(12)->setText("X");
    window.ShowPuzzle(3, false);
    // Cell 12 is the first cell of row 2, so the shown "  SAT ON THE  " is stored as "x sat on
    // the" followed by three spaces.
    EXPECT_EQ(puzzle(2).Row2.view(), "x sat on the   ");
    EXPECT_EQ(puzzle(3), third);
    // ShowPuzzle moves the value to 3 itself, and the label follows.
    EXPECT_EQ(window.hscPuzzle()->value(), 3);
    EXPECT_EQ(window.lblPuzzleNumber()->text(), "Puzzle 3 of 3");
    EXPECT_EQ(window.txtCategory()->text(), "");

    // The page step of 10 stops at the last puzzle; nothing changes at the end of the range.
    window.hscPuzzle()->triggerAction(QAbstractSlider::SliderPageStepAdd);
    EXPECT_EQ(window.CurrentPuzzle(), 3);
    // One step back shows puzzle 2 again, carrying the X that was stored when leaving it.
    window.hscPuzzle()->triggerAction(QAbstractSlider::SliderSingleStepSub);
    EXPECT_EQ(window.CurrentPuzzle(), 2);
    EXPECT_EQ(row(1), "X SAT ON THE  ");
}

TEST_F(MainWindowTest, ShowPuzzleDiscardingTheBoardLeavesTheShownPuzzleAlone) {
    openFixture("three-puzzles.pdb");
    const PuzzleRecord first = puzzle(1);
    cell(16)->setText("J");
    // Discarding skips storing the edit to cell 16, the H of HELLO, yet puzzle 2 is still shown.
    window.ShowPuzzle(2, true);
    EXPECT_EQ(puzzle(1), first);
    EXPECT_EQ(row(0), "   THE CAT  ");
}

TEST_F(MainWindowTest, ShowPuzzleZeroChangesNothing) {
    openFixture("three-puzzles.pdb");
    cell(3)->setText("Z");
    window.txtCategory()->setText("Edited");
    // Snapshots of the board and the records; the loop checks that both discard settings leave
    // them, and the position, untouched.
    const Board board = window.readBoard();
    const PuzzleStore puzzles = app.database().Puzzles;

    for (bool discard : {false, true}) {
        window.ShowPuzzle(0, discard);
        EXPECT_EQ(window.readBoard(), board);
        EXPECT_EQ(app.database().Puzzles, puzzles);
        EXPECT_EQ(window.CurrentPuzzle(), 1);
        EXPECT_EQ(window.lblPuzzleNumber()->text(), "Puzzle 1 of 3");
        EXPECT_TRUE(window.hscPuzzleTag());
    }
}

TEST_F(MainWindowTest, ScrollBarFlagDecidesWhetherItsChangesShowPuzzles) {
    openFixture("three-puzzles.pdb");
    const PuzzleStore puzzles = app.database().Puzzles;
    cell(0)->setText("Z");

    // With the flag down, scroll bar changes are ignored: nothing is stored or shown, and the edit
    // stays on the board.
    window.setHscPuzzleTag(false);
    window.hscPuzzle()->setValue(2);
    EXPECT_EQ(window.CurrentPuzzle(), 1);
    EXPECT_EQ(cell(0)->text(), "Z");
    EXPECT_EQ(app.database().Puzzles, puzzles);
    EXPECT_EQ(window.lblPuzzleNumber()->text(), "Puzzle 1 of 3");

    // With the flag up again, a maximum below the value shows the puzzle at the new value, storing first.
    window.setHscPuzzleTag(true);
    window.hscPuzzle()->setValue(3);
    cell(0)->setText("Y");
    // Lowering the maximum below 3 makes Qt clamp the value to 2 and emit valueChanged, so the
    // edited board goes into puzzle 3 before puzzle 2 is shown.
    window.hscPuzzle()->setMaximum(2);
    EXPECT_EQ(window.CurrentPuzzle(), 2);
    EXPECT_EQ(puzzle(3).Row1.view(), "*y           * ");
    EXPECT_EQ(row(0), "   THE CAT  ");
}

TEST_F(MainWindowTest, BoardTextCrossesToBytesThroughWindows1252) {
    // The board holds bytes; showBoard turns them into widget text and readBoard turns the text
    // back into bytes.
    Board board = Board::blank();
    // A single byte above 0x7F must appear as its two-byte UTF-8 form in the widgets and read back
    // as the same byte.
    board.cells[5] = "\xE9";
    board.category = "Caf\xE9";
    window.showBoard(board);
    EXPECT_EQ(cell(5)->text(), QString::fromUtf8("\xC3\xA9"));
    EXPECT_EQ(window.txtCategory()->text(), QString::fromUtf8("Caf\xC3\xA9"));
    EXPECT_EQ(window.readBoard(), board);

    cell(6)->setText(QString(QChar(0x0101))); // no byte for it
    // A character with no byte reads back as "?".
    EXPECT_EQ(window.readBoard().cells[6], "?");

    window.ClearBoard();
    // ClearBoard resets every cell and the category to the blank board.
    EXPECT_EQ(window.readBoard(), Board::blank());
}

// The menus and items that had their captions, access keys included, from the start.
const std::set<QString> kFirstMenuItems = {
    "mnuFile",
    "mnuFileNew",
    "mnuFileOpen",
    "mnuFileSave",
    "mnuFileExit",
    "mnuEdit",
    "mnuEditTitle",
    "mnuEditAdd",
    "mnuEditDelete",
    "mnuEditLineLeft",
    "mnuEditLineCenter",
    "mnuEditLineRight",
    "mnuEditLeft",
    "mnuEditCenter",
    "mnuEditRight",
    "mnuEditShiftUp",
    "mnuEditShiftDown",
    "mnuEditClear",
    "mnuHelp",
    "mnuHelpHelp",
    "mnuHelpAboutEditor",
    "mnuHelpAboutQuorbix",
};

// One entry of a level: the object name, matched against kFirstMenuItems, and the caption that may
// hold an access key.
struct MenuEntryShown {
    QString name;
    QString caption;
};

// The entries that one press of an access key chooses among: the menu bar's menus, or one menu's items.
void collectMenuLevels(const QList<QAction*>& actions, std::vector<std::vector<MenuEntryShown>>& levels) {
    // A submenu is recursed into before the current level finishes, so deeper levels are pushed
    // before their parents and the menu bar's own level ends up last.
    std::vector<MenuEntryShown> level;
    for (const QAction* action : actions) {
        if (action->isSeparator()) {
            continue;
        }
        if (const QMenu* menu = action->menu()) {
            level.push_back({menu->objectName(), menu->title()});
            collectMenuLevels(menu->actions(), levels);
        } else {
            level.push_back({action->objectName(), action->text()});
        }
    }
    levels.push_back(level);
}

// An added item goes without one only when the first items of its menu hold every letter of its caption
// (Cut: Align Line Center, Shift Puzzle Up, Change Database Title), whose keys must stay theirs alone.
TEST_F(MainWindowTest, EveryAddedMenuItemHasAnAccessKeyNoOtherItemOfItsMenuUses) {
    std::vector<std::vector<MenuEntryShown>> levels;
    collectMenuLevels(window.menuBar()->actions(), levels);
    for (const auto& level : levels) {
        // Gathers the lower-case letter of each first item's key: mnemonic gives "Alt+C", right(1)
        // keeps "C", and toLower makes it "c". A caption without an ampersand adds nothing.
        QString firstItemsKeys;
        for (const MenuEntryShown& entry : level) {
            if (kFirstMenuItems.count(entry.name) == 1) {
                firstItemsKeys += QKeySequence::mnemonic(entry.caption).toString().right(1).toLower();
            }
        }
        for (const MenuEntryShown& added : level) {
            if (kFirstMenuItems.count(added.name) == 1) {
                continue;
            }
            // The key is kept whole, such as "Alt+X", for comparing with other entries; it is
            // empty when the caption has no ampersand.
            const std::string key = QKeySequence::mnemonic(added.caption).toString().toStdString();
            // True when every letter of the caption is already used by a first item, the only case
            // in which a missing key passes.
            const bool noLetterLeft = std::all_of(added.caption.begin(), added.caption.end(), [&](QChar c) {
                return !c.isLetter() || firstItemsKeys.contains(c.toLower());
            });
            EXPECT_TRUE(!key.empty() || noLetterLeft) << added.name.toStdString() << " has no access key";
            // Compares against every other entry of the same level, first items included; added
            // items without a key skip the comparison.
            for (const MenuEntryShown& other : level) {
                if (other.name != added.name && !key.empty()) {
                    EXPECT_NE(key, QKeySequence::mnemonic(other.caption).toString().toStdString())
                        << added.caption.toStdString() << " takes the key of " << other.caption.toStdString();
                }
            }
        }
    }
}

TEST_F(MainWindowTest, ExitAnsweredNoKeepsWindowBoardDatabaseAndFile) {
    const std::string path = openFixture("three-puzzles.pdb");
    // The raw file bytes are kept to prove that answering No writes nothing.
    const auto fileBefore = ReadBytes(path);
    cell(0)->setText("Q");
    const Board board = window.readBoard();
    const PuzzleStore puzzles = app.database().Puzzles;

    // The null entry stands for closing the window itself and the other triggers the Exit command,
    // so both routes must ask the same question.
    for (QAction* exit : {static_cast<QAction*>(nullptr), action("mnuFileExit")}) {
        // The recorded calls are cleared each round so that exactly one dialog per route is
        // counted.
        dialogs.clearCalls();
        dialogs.answer(MsgBoxAnswer::No);
        if (exit != nullptr) {
            exit->trigger();
        } else {
            EXPECT_FALSE(window.close()); // the close box, the system menu and Alt+F4 arrive here
        }
        ASSERT_EQ(dialogs.calls().size(), 1u);
        EXPECT_EQ(dialogs.lastCall().text, kExitQuestion);
        EXPECT_EQ(dialogs.lastCall().style, MsgBoxStyle::Question);
        EXPECT_EQ(dialogs.lastCall().title, kExitTitle);
    }
    // No end call and monitors still present: the program kept running on both routes.
    EXPECT_EQ(endCalls, 0);
    EXPECT_NE(app.AppMonitors(), nullptr);
    EXPECT_EQ(window.readBoard(), board);
    EXPECT_EQ(app.database().Puzzles, puzzles);
    EXPECT_EQ(window.CurrentPuzzle(), 1);
    EXPECT_EQ(ReadBytes(path), fileBefore);
}

TEST_F(MainWindowTest, ExitAnsweredYesStoresTheBoardSavesAndEnds) {
    const std::string path = openFixture("three-puzzles.pdb");
    cell(0)->setText("Q");
    // Yes leads to storing the board into puzzle 1, saving to the opened path, and ending.
    dialogs.answer(MsgBoxAnswer::Yes);

    EXPECT_TRUE(window.close());

    EXPECT_EQ(endCalls, 1);
    // Ending releases the monitors and counts exactly one end call.
    EXPECT_EQ(app.AppMonitors(), nullptr);
    EXPECT_EQ(puzzle(1).Row1.view(), "*q           * ");
    // Puzzle 3 is blank: the save warning comes first, and the program still ends.
    ASSERT_EQ(dialogs.calls().size(), 2u);
    EXPECT_EQ(dialogs.calls()[1].title, "Warning");
    // Reading the file back shows that the edit reached disk, not only memory.
    const PuzzleDatabase saved = savedDatabase(path);
    EXPECT_EQ(saved.Puzzles(1).Row1.view(), "*q           * ");
}

TEST_F(MainWindowTest, ExitRightAfterStartWritesNoFile) {
    // With no path yet there is nothing to save: only the question appears and the temporary
    // folder stays empty.
    dialogs.answer(MsgBoxAnswer::Yes);
    EXPECT_TRUE(window.close());
    EXPECT_EQ(endCalls, 1);
    EXPECT_EQ(dialogs.calls().size(), 1u);
    EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
}

// Opens the fixture, points the document at a file inside a folder that does not exist so that
// saving there fails, and leaves an edit on the board.
class ExitAfterAFailedSave : public MainWindowTest {
protected:
    void SetUp() override {
        openFixture("three-puzzles.pdb");
        app.document().setPath(folder.file("no-such-folder/three-puzzles.pdb"));
        cell(0)->setText("Q");
    }

    // Checks that the dialog at this index is the three-way choice shown after a failed save, with
    // its text, the exit title and the button captions in order.
    void expectChoiceAt(std::size_t index) const {
        ASSERT_LT(index, dialogs.calls().size());
        const DialogCall& question = dialogs.calls()[index];
        EXPECT_EQ(question.kind, DialogCall::Kind::AskChoice);
        EXPECT_EQ(question.text, "The puzzle database could not be saved.  Save it under another name or in "
                                 "another folder, or exit the puzzle editor anyway?  Your changes since the "
                                 "last save would then be lost.");
        EXPECT_EQ(question.title, kExitTitle);
        EXPECT_EQ(question.answers, (std::vector<std::string>{"Save &As...", "E&xit Anyway", "Cancel"}));
    }
};

TEST_F(ExitAfterAFailedSave, CancelKeepsTheWindowAndTheWork) {
    // Yes starts the save; after the failure the choice is answered Cancel, so close() returns
    // false and the edit remains.
    dialogs.answer(MsgBoxAnswer::Yes).pick("Cancel");
    EXPECT_FALSE(window.close());
    EXPECT_EQ(endCalls, 0);
    EXPECT_NE(app.AppMonitors(), nullptr);
    ASSERT_EQ(dialogs.calls().size(), 4u); // question, warning, the failure, the choice
    EXPECT_EQ(dialogs.calls()[2].style, MsgBoxStyle::Critical);
    expectChoiceAt(3);
    EXPECT_EQ(cell(0)->text(), "Q");
}

TEST_F(ExitAfterAFailedSave, ExitAnywayEndsWithoutWritingAnything) {
    // The fixture copy in the folder: after exiting anyway, its bytes must be unchanged and it
    // must still be the folder's only entry.
    const std::string fixture = folder.file("three-puzzles.pdb");
    const auto fixtureBytes = ReadBytes(fixture);
    dialogs.answer(MsgBoxAnswer::Yes).pick("E&xit Anyway");
    EXPECT_TRUE(window.close());
    EXPECT_EQ(endCalls, 1);
    ASSERT_EQ(dialogs.calls().size(), 4u);
    expectChoiceAt(3);
    EXPECT_EQ(ReadBytes(fixture), fixtureBytes);
    // The distance over a directory_iterator counts entries; 1 means no new file appeared.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);
}

TEST_F(ExitAfterAFailedSave, SaveAsKeepsTheWorkInAnotherFileAndEnds) {
    const std::string kept = folder.file("kept.pdb");
    // A Save As that is cancelled, or fails too, brings the question back.
    dialogs.answer(MsgBoxAnswer::Yes)
        .pick("Save &As...")
        .choose("")
        .pick("Save &As...")
        .choose(folder.file("no-such-folder/kept.pdb"))
        .pick("Save &As...")
        .choose(folder.file("kept"));

    EXPECT_TRUE(window.close());

    EXPECT_EQ(endCalls, 1);
    const std::vector<DialogCall>& calls = dialogs.calls();
    // Twelve calls: question, warning, failure and choice; then an empty Save As and the choice;
    // then a Save As with warning, failure and choice; and finally a Save As and its warning.
    ASSERT_EQ(calls.size(), 12u);
    expectChoiceAt(3);
    EXPECT_EQ(calls[4].kind, DialogCall::Kind::ShowOpen);
    EXPECT_EQ(calls[4].title, "Save Puzzle Database As");
    expectChoiceAt(5);
    EXPECT_EQ(calls[6].kind, DialogCall::Kind::ShowOpen);
    EXPECT_EQ(calls[7].title, "Warning");
    EXPECT_EQ(calls[8].style, MsgBoxStyle::Critical);
    expectChoiceAt(9);
    EXPECT_EQ(calls[10].kind, DialogCall::Kind::ShowOpen);
    EXPECT_EQ(calls[11].title, "Warning"); // puzzle 3 is blank, wherever it is saved
    // The chosen name "kept" ends up as kept.pdb, so the extension is added when missing, and the
    // database path now points there.
    EXPECT_EQ(app.database().DatabasePath, kept);
    const PuzzleDatabase saved = savedDatabase(kept);
    EXPECT_EQ(saved.Puzzles(1).Row1.view(), "*q           * ");
    // All three puzzles, the blank one included, reach the new file.
    EXPECT_EQ(saved.puzzleCount(), 3);
}

TEST_F(MainWindowTest, CtrlXInACellAsksTheExitQuestion) {
    openFixture("three-puzzles.pdb");
    showActive();
    cell(20)->setFocus();
    dialogs.answer(MsgBoxAnswer::No);

    // Ctrl+X is both the Exit shortcut and a line edit's cut key; the window shortcut takes it, so
    // the question appears. Cell 20 is position 8 of the row starting at cell 12, the O of HELLO,
    // and keeps its text.
    QTest::keyClick(cell(20), Qt::Key_X, Qt::ControlModifier);

    ASSERT_EQ(dialogs.calls().size(), 1u);
    EXPECT_EQ(dialogs.lastCall().text, kExitQuestion);
    EXPECT_EQ(cell(20)->text(), "O"); // not cut
    EXPECT_TRUE(window.isVisible());
}

TEST_F(MainWindowTest, WindowIsCentredOnThePrimaryMonitorAndHasAFixedSize) {
    showActive();
    // availableGeometry leaves out areas such as task bars, and the one-pixel tolerance absorbs
    // rounding when an odd size is halved.
    const QRect work = QGuiApplication::primaryScreen()->availableGeometry();
    const QRect frame = window.frameGeometry();
    EXPECT_NEAR(frame.center().x(), work.center().x(), 1);
    EXPECT_NEAR(frame.center().y(), work.center().y(), 1);

    EXPECT_EQ(window.centralWidget()->size(), QSize(568, 329));
    // Equal minimum and maximum fix the size, and the resize below must be refused.
    EXPECT_EQ(window.minimumSize(), window.maximumSize());
    EXPECT_EQ(window.size(), window.minimumSize());
    // No maximize button, while minimizing stays available.
    EXPECT_FALSE(window.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(window.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(window.windowIcon().isNull());

    const QSize fixed = window.size();
    window.resize(fixed + QSize(200, 100));
    EXPECT_EQ(window.size(), fixed);
}

} // namespace
} // namespace quorbix
