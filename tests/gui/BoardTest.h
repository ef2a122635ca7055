#pragma once
// The main window with three-puzzles.pdb open and puzzle 1 on the board, active so that the focus
// moves, and keys delivered as the keyboard delivers them.

#include "WindowTest.h"

#include <QApplication>
#include <QInputMethodEvent>

#include <array>
#include <string>

namespace quorbix::testing {

using Rows = std::array<QString, 4>;

class BoardTest : public WindowTest {
protected:
    void SetUp() override {
        openFixture("three-puzzles.pdb");
        showActive();
    }

    // Puts four rows (12, 14, 14 and 12 characters) and a category on the board.
    void showRows(const std::array<std::string, 4>& rows, const std::string& category = "Greeting") {
        Board board;
        for (std::size_t r = 0; r < rows.size(); ++r) {
            EXPECT_EQ(rows[r].size(), static_cast<std::size_t>(kBoardRows[r].cellCount)) << rows[r];
            for (std::int16_t k = 0; k < kBoardRows[r].cellCount; ++k) {
                board.cells[static_cast<std::size_t>(kBoardRows[r].firstCell + k)] = rows[r].substr(k, 1);
            }
        }
        board.category = category;
        window.showBoard(board);
    }

    Rows rows() const { return {row(0), row(1), row(2), row(3)}; }

    void focusCell(int index) {
        cell(index)->setFocus(Qt::OtherFocusReason);
        ASSERT_EQ(QApplication::focusWidget(), cell(index));
    }

    // The cell has the focus, shows its first character highlighted and is the current cell.
    void expectCurrent(int index) {
        EXPECT_EQ(QApplication::focusWidget(), cell(index)) << "focus on " << focusName();
        EXPECT_EQ(window.CurrentCell(), index);
        EXPECT_EQ(cell(index)->selectionStart(), 0);
        EXPECT_EQ(cell(index)->selectedText(), cell(index)->text().left(1));
    }

    static std::string focusName() {
        const QWidget* focus = QApplication::focusWidget();
        return focus != nullptr ? focus->objectName().toStdString() : "nothing";
    }

    // A key as the keyboard delivers it: to whichever widget has the focus, through the shortcut map.
    // Without a text given, the key's own character goes with it ("\b" for Backspace, none for the arrows).
    static void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
                      const QString& text = {}) {
        if (text.isNull()) {
            QTest::keyClick(QApplication::focusWidget(), key, modifiers);
        } else {
            QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), key, text, modifiers);
        }
    }
    static void typeText(const QString& text) { QTest::keyClicks(static_cast<QWidget*>(nullptr), text); }

    static void commitComposed(QWidget* widget, const QString& committed, const QString& preedit = {}) {
        QInputMethodEvent event(preedit, {});
        event.setCommitString(committed);
        QApplication::sendEvent(widget, &event);
    }
};

} // namespace quorbix::testing
