// A cell holds exactly one character of the board's alphabet whatever the user does: cutting and
// deleting leave a space, and pasted or dropped text goes in as typed keys would. The category box
// takes pastes whole, less the characters a category cannot hold. Each case is stored and read back.

#include "BoardTest.h"
#include "ModalDialogs.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QMenu>
#include <QMimeData>

#include <functional>
#include <string>
#include <vector>

namespace quorbix {
namespace {

using testing::whenMenuShown;

class CellRulesTest : public testing::BoardTest {
protected:
    // Right-clicks the box and picks the menu item with the access key `key`.
    void fromContextMenu(QLineEdit* box, Qt::Key key) {
        whenMenuShown("the context menu", [key](QMenu& menu) { QTest::keyClick(&menu, key); });
        QContextMenuEvent event(QContextMenuEvent::Mouse, box->rect().center(),
                                box->mapToGlobal(box->rect().center()));
        QApplication::sendEvent(box, &event);
        // The closed menu hands the focus back through the event loop; keys sent before it has would
        // have nowhere to go.
        EXPECT_TRUE(QTest::qWaitFor(
            [] {
                return QApplication::activePopupWidget() == nullptr && QApplication::focusWidget() != nullptr;
            },
            5000));
    }

    // Saves with Ctrl+S and reads the puzzle back from the file, as another run of the editor would.
    PuzzleRecord savedPuzzle(std::int16_t number) {
        press(Qt::Key_S, Qt::ControlModifier);
        return savedDatabase(app.database().DatabasePath).Puzzles(number);
    }

    // Shows another puzzle and this one again, from memory.
    void showAgain() {
        const std::int16_t number = window.CurrentPuzzle();
        window.hscPuzzle()->setValue(number == 1 ? 2 : 1);
        window.hscPuzzle()->setValue(number);
    }
};

TEST_F(CellRulesTest, EveryWayOfRemovingACellsCharacterLeavesASpace) {
    struct Case {
        std::string name;
        int cell;
        std::function<void(QLineEdit*)> remove;
    };
    const std::vector<Case> cases = {
        {"Shift+Delete", 16, [](QLineEdit*) { press(Qt::Key_Delete, Qt::ShiftModifier); }},
        {"Cut from the context menu", 17, [this](QLineEdit* box) { fromContextMenu(box, Qt::Key_T); }},
        {"Delete from the context menu", 18, [this](QLineEdit* box) { fromContextMenu(box, Qt::Key_D); }},
        // The box's own editing key, which the board leaves to it.
        {"Ctrl+Delete", 30, [](QLineEdit*) { press(Qt::Key_Delete, Qt::ControlModifier); }},
    };
    const Board start = window.readBoard();
    // Backspace takes nothing out of a cell, with or without Ctrl.
    focusCell(34);
    press(Qt::Key_Backspace);
    press(Qt::Key_Backspace, Qt::ControlModifier);
    EXPECT_EQ(cell(34)->text(), "D");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        focusCell(c.cell);
        const QString removed = cell(c.cell)->text();
        c.remove(cell(c.cell));
        EXPECT_EQ(cell(c.cell)->text(), " ");
        expectCurrent(c.cell);
        if (c.name.find("Cut") != std::string::npos || c.name.find("Shift") != std::string::npos) {
            EXPECT_EQ(QApplication::clipboard()->text(), removed);
        }
    }
    EXPECT_EQ(rows(), (testing::Rows{"            ", "       LO     ", "     ORLD     ", "            "}));

    const PuzzleRecord saved = savedPuzzle(1);
    EXPECT_EQ(saved.Row1.view(), "*            * ");
    EXPECT_EQ(saved.Row2.view(), "       lo      ");
    EXPECT_EQ(saved.Row3.view(), "     orld      ");
    EXPECT_EQ(saved.Row4.view(), "*            * ");

    // One step each, and the editor's Undo is the only one.
    const Board removed = window.readBoard();
    for (std::size_t i = 0; i < cases.size(); ++i) {
        press(Qt::Key_Z, Qt::ControlModifier);
    }
    EXPECT_EQ(window.readBoard(), start);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        press(Qt::Key_Y, Qt::ControlModifier);
    }
    EXPECT_EQ(window.readBoard(), removed);

    showAgain();
    EXPECT_EQ(rows(), (testing::Rows{"            ", "       LO     ", "     ORLD     ", "            "}));
}

TEST_F(CellRulesTest, PastedAndDroppedTextGoesInAsTypedKeysFromTheCell) {
    struct Case {
        std::string name;
        int cell;
        QString text;
        std::function<void(QLineEdit*, const QString&)> deliver;
        testing::Rows rows;
        int next;
    };
    const auto fromClipboard = [](std::function<void(QLineEdit*)> paste) {
        return [paste](QLineEdit* box, const QString& text) {
            QApplication::clipboard()->setText(text);
            paste(box);
        };
    };
    const QString mixed = QString::fromUtf8("pasted text 123 \u00e9");
    const std::vector<Case> cases = {
        {"Ctrl+V",
         12,
         mixed,
         fromClipboard([](QLineEdit*) { press(Qt::Key_V, Qt::ControlModifier); }),
         {"            ", "PASTED TEXT   ", "    WORLD     ", "            "},
         24}, // the spaces around what no key types are one space
        {"Shift+Insert",
         26,
         QString::fromUtf8("a\u03a9b\tc"),
         fromClipboard([](QLineEdit*) { press(Qt::Key_Insert, Qt::ShiftModifier); }),
         {"            ", "    HELLO     ", "AB CWORLD     ", "            "},
         30}, // a tab is a space
        {"Paste from the context menu stops at the last cell",
         50,
         "xyz",
         fromClipboard([this](QLineEdit* box) { fromContextMenu(box, Qt::Key_P); }),
         {"            ", "    HELLO     ", "    WORLD     ", "          XY"},
         51},
        {"a drop",
         8,
         "Hi!",
         [](QLineEdit* box, const QString& text) {
             // A drop goes where the drag was welcomed.
             QMimeData data;
             data.setText(text);
             QDragEnterEvent enter(box->rect().center(), Qt::CopyAction, &data, Qt::LeftButton,
                                   Qt::NoModifier);
             QApplication::sendEvent(box, &enter);
             QDropEvent drop(box->rect().center(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
             QApplication::sendEvent(box, &drop);
         },
         {"        HI! ", "    HELLO     ", "    WORLD     ", "            "},
         11},
        {"nothing the board takes",
         16,
         "123",
         fromClipboard([](QLineEdit*) { press(Qt::Key_V, Qt::ControlModifier); }),
         {"            ", "    HELLO     ", "    WORLD     ", "            "},
         16},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        window.ShowPuzzle(1, true);
        focusCell(c.cell);
        c.deliver(cell(c.cell), c.text);
        EXPECT_EQ(rows(), c.rows);
        expectCurrent(c.next);
    }

    // The last paste that took something, stored and shown again: the rows stay in their places.
    window.ShowPuzzle(1, true);
    focusCell(12);
    QApplication::clipboard()->setText(mixed);
    press(Qt::Key_V, Qt::ControlModifier);
    const PuzzleRecord saved = savedPuzzle(1);
    EXPECT_EQ(saved.Row1.view(), "*            * ");
    EXPECT_EQ(saved.Row2.view(), "pasted text    ");
    EXPECT_EQ(saved.Row3.view(), "    world      ");
    EXPECT_EQ(saved.Row4.view(), "*            * ");
    showAgain();
    EXPECT_EQ(row(1), "PASTED TEXT   ");
}

TEST_F(CellRulesTest, CategoryBoxTakesAPasteWholeLessWhatTheCategoryCannotHold) {
    QLineEdit* box = window.txtCategory();
    box->setFocus(Qt::OtherFocusReason);
    box->selectAll();
    // No byte for the Omega; control characters, which no category holds.
    QApplication::clipboard()->setText(QString::fromUtf8("Caf\u00e9 \u03a9me\tga 2\u0007\u0081"));
    press(Qt::Key_V, Qt::ControlModifier);
    // Digits and lower case as pasted, the tab a space.
    EXPECT_EQ(box->text(), QString::fromUtf8("Caf\u00e9 me ga 2"));
    EXPECT_EQ(action("mnuEditUndo")->text(), "U&ndo Paste");

    // The box holds what is stored: 15 characters.
    QApplication::clipboard()->setText("abcdefghij");
    fromContextMenu(box, Qt::Key_P);
    EXPECT_EQ(box->text(), QString::fromUtf8("Caf\u00e9 me ga 2abc"));

    EXPECT_EQ(savedPuzzle(1).Category.view(), "Caf\xe9 me ga 2abc");
    showAgain();
    EXPECT_EQ(box->text(), QString::fromUtf8("Caf\u00e9 me ga 2abc"));
}

TEST_F(CellRulesTest, EditMenusCutCopyAndPasteActOnTheFocusedBoxByItsRules) {
    const auto enabled = [this] {
        return std::vector<bool>{action("mnuEditCut")->isEnabled(), action("mnuEditCopy")->isEnabled(),
                                 action("mnuEditPaste")->isEnabled()};
    };
    QApplication::clipboard()->clear();
    focusCell(16); // the H of HELLO
    EXPECT_EQ(enabled(), (std::vector<bool>{true, true, false}));
    action("mnuEditCopy")->trigger();
    EXPECT_EQ(QApplication::clipboard()->text(), "H");
    EXPECT_EQ(enabled(), (std::vector<bool>{true, true, true}));

    focusCell(30);
    QApplication::clipboard()->setText("hi 5!");
    action("mnuEditPaste")->trigger(); // as typed from the cell: the digit is left out
    EXPECT_EQ(row(2), "    HI !D     ");
    expectCurrent(34);

    focusCell(17);
    action("mnuEditCut")->trigger();
    EXPECT_EQ(QApplication::clipboard()->text(), "E");
    EXPECT_EQ(row(1), "    H LLO     ");
    EXPECT_EQ(action("mnuEditUndo")->text(), "U&ndo Cut");

    QLineEdit* box = window.txtCategory();
    box->setFocus(Qt::OtherFocusReason);
    box->setSelection(0, 5);
    action("mnuEditCut")->trigger();
    EXPECT_EQ(QApplication::clipboard()->text(), "Greet");
    EXPECT_EQ(box->text(), "ing");
    EXPECT_EQ(enabled(), (std::vector<bool>{false, false, true}));
    QApplication::clipboard()->setText(QString::fromUtf8("Caf\u00e9\t"));
    action("mnuEditPaste")->trigger(); // whole, less what a category cannot hold
    EXPECT_EQ(box->text(), QString::fromUtf8("Caf\u00e9 ing"));

    // Nothing for them to act on outside the boxes.
    window.hscPuzzle()->setFocus(Qt::OtherFocusReason);
    EXPECT_EQ(enabled(), (std::vector<bool>{false, false, false}));
}

// Alt+E takes the focus to the menu bar for a moment; Cut still sees the box's selection and cuts it.
TEST_F(CellRulesTest, EditMenuOpenedFromTheKeyboardCutsTheBoxsSelection) {
    QLineEdit* box = window.txtCategory();
    box->setFocus(Qt::OtherFocusReason);
    box->setSelection(0, 5);
    bool cutOffered = false;
    whenMenuShown("the Edit menu", [this, &cutOffered](QMenu& menu) {
        cutOffered = action("mnuEditCut")->isEnabled() && action("mnuEditCopy")->isEnabled();
        menu.setActiveAction(action("mnuEditCut"));
        QTest::keyClick(&menu, Qt::Key_Return);
    });
    press(Qt::Key_E, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() == nullptr; }));
    EXPECT_TRUE(cutOffered);
    EXPECT_EQ(box->text(), "ing");
    EXPECT_EQ(QApplication::clipboard()->text(), "Greet");
    EXPECT_EQ(QApplication::focusWidget(), box) << focusName();
}

TEST_F(CellRulesTest, ContextMenusOfferOnlyCommandsThatKeepTheRules) {
    for (QLineEdit* box : {cell(16), window.txtCategory()}) {
        SCOPED_TRACE(box->objectName().toStdString());
        box->setFocus(Qt::OtherFocusReason);
        QStringList offered;
        whenMenuShown("the context menu", [&offered](QMenu& menu) {
            for (const QAction* item : menu.actions()) {
                if (!item->isSeparator()) {
                    offered << item->text().section(u'\t', 0, 0);
                }
            }
            menu.close();
        });
        QContextMenuEvent event(QContextMenuEvent::Mouse, box->rect().center(),
                                box->mapToGlobal(box->rect().center()));
        QApplication::sendEvent(box, &event);
        EXPECT_EQ(offered, (QStringList{"Cu&t", "&Copy", "&Paste", "&Delete", "Select &All"}));
    }
}

} // namespace
} // namespace quorbix
