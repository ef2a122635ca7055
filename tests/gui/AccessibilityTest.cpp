// What a screen reader and a keyboard-only author find on the window: the names, values and
// descriptions that the accessibility interfaces give, the focus order, and the tooltips of the
// controls and of the commands that have no shortcut to tell what they are.

#include "BoardTest.h"
#include "app/puzzlelist/frmPuzzleList.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>
#include <QTableView>

namespace quorbix {
namespace {

class AccessibilityTest : public testing::BoardTest {
protected:
    // Returns the requested text from the widget's accessibility interface. When the widget has
    // none, it records a failure and returns an empty string.
    static QString said(QWidget* widget, QAccessible::Text text) {
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
        EXPECT_NE(accessible, nullptr) << widget->objectName().toStdString();
        return accessible != nullptr ? accessible->text(text) : QString();
    }
};

TEST_F(AccessibilityTest, CellsAreNamedByRowAndCellWithTheirLetterAndTheirRowsWords) {
    // Cells are numbered row by row from 0, with 12 cells in row 1, so cell 16 is row 2's fifth
    // and cell 25 its fourteenth. The description is the row's letters, or "blank row".
    const struct {
        int cell;
        QString name;
        QString value;
        QString description;
    } cases[] = {
        {0, "Row 1, cell 1", " ", "blank row"},   {16, "Row 2, cell 5", "H", "HELLO"},
        {25, "Row 2, cell 14", " ", "HELLO"},     {30, "Row 3, cell 5", "W", "WORLD"},
        {51, "Row 4, cell 12", " ", "blank row"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cell);
        EXPECT_EQ(said(cell(c.cell), QAccessible::Name), c.name);
        EXPECT_EQ(said(cell(c.cell), QAccessible::Value), c.value);
        EXPECT_EQ(said(cell(c.cell), QAccessible::Description), c.description);
    }
    // Typing, and another puzzle, tell the row anew.
    focusCell(22);
    typeText("w ok");
    EXPECT_EQ(said(cell(13), QAccessible::Description), "HELLO W OK");
    EXPECT_EQ(said(cell(22), QAccessible::Value), "W");
    // Ctrl+PageDown moves to another puzzle, and the same cell must now describe that puzzle's row
    // 2.
    press(Qt::Key_PageDown, Qt::ControlModifier);
    EXPECT_EQ(said(cell(13), QAccessible::Description), "SAT ON THE");
    EXPECT_EQ(said(cell(13), QAccessible::Name), "Row 2, cell 2");
}

TEST_F(AccessibilityTest, CategoryScrollBarAndPuzzleNumberHaveNames) {
    EXPECT_EQ(said(window.txtCategory(), QAccessible::Name), "Category");
    EXPECT_EQ(said(window.txtCategory(), QAccessible::Value), "Greeting");
    // The scroll bar's name counts puzzles from 1 and follows its value.
    EXPECT_EQ(said(window.hscPuzzle(), QAccessible::Name), "Puzzle 1 of 3");
    EXPECT_EQ(said(window.lblPuzzleNumber(), QAccessible::Name), "Puzzle 1 of 3");

    window.hscPuzzle()->setValue(3);
    EXPECT_EQ(said(window.hscPuzzle(), QAccessible::Name), "Puzzle 3 of 3");
    // The value interface must report the position the scroll bar was set to.
    QAccessibleValueInterface* value =
        QAccessible::queryAccessibleInterface(window.hscPuzzle())->valueInterface();
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->currentValue().toInt(), 3);
    EXPECT_EQ(said(window.lblPuzzleNumber(), QAccessible::Name), "Puzzle 3 of 3");
}

TEST_F(AccessibilityTest, ThePuzzleListsFilterAndTableHaveNames) {
    // Find opens the puzzle list, which is then looked up among the window's children.
    action("mnuEditFind")->trigger();
    auto* list = window.findChild<frmPuzzleList*>();
    ASSERT_NE(list, nullptr);
    // Only the start of the filter's name is fixed.
    EXPECT_TRUE(said(list->txtFilter(), QAccessible::Name).startsWith(QStringLiteral("Find")))
        << said(list->txtFilter(), QAccessible::Name).toStdString();
    EXPECT_EQ(said(list->lstPuzzles(), QAccessible::Name), "Puzzles");
}

TEST_F(AccessibilityTest, TabGoesThroughTheCellsInReadingOrderThenCategoryAndScrollBar) {
    focusCell(0);
    // Tab must move one cell at a time through all the cells, and the loop stops at the first
    // wrong focus.
    for (int i = 1; i < kCellCount; ++i) {
        press(Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), cell(i)) << "after cell " << i - 1 << ": " << focusName();
    }
    press(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), window.txtCategory()) << focusName();
    press(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), window.hscPuzzle()) << focusName();
    // From the scroll bar, Tab wraps round to the first cell, and Backtab from there goes back to
    // the scroll bar.
    press(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), cell(0)) << focusName();
    press(Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), window.hscPuzzle()) << focusName();
}

TEST_F(AccessibilityTest, ControlsAndCommandsWithoutShortcutsSayWhatTheyAreInTooltips) {
    EXPECT_FALSE(window.hscPuzzle()->toolTip().isEmpty());
    EXPECT_FALSE(window.txtCategory()->toolTip().isEmpty());
    int withoutShortcut = 0;
    for (const QAction* menuAction : window.menuBar()->actions()) {
        const QMenu* menu = menuAction->menu();
        // Each menu in the menu bar must show tooltips for its items.
        EXPECT_TRUE(menu->toolTipsVisible()) << menu->objectName().toStdString();
        for (const QAction* item : menu->actions()) {
            // Separators and items that have a shortcut are skipped.
            if (item->isSeparator() || !item->shortcut().isEmpty()) {
                continue;
            }
            ++withoutShortcut;
            // Qt makes the caption the tooltip of an item that has none of its own.
            QString caption = item->text();
            // Mnemonic ampersands are removed so the caption matches the text Qt would fall back
            // to.
            caption.remove(u'&');
            EXPECT_NE(item->toolTip(), caption) << item->objectName().toStdString() << " has no tooltip";
            EXPECT_FALSE(item->toolTip().isEmpty()) << item->objectName().toStdString();
        }
    }
    // At least six items must have been checked, so the loop cannot pass by finding none.
    EXPECT_GE(withoutShortcut, 6);
}

} // namespace
} // namespace quorbix
