#pragma once
// The floor the editor's window is measured against: a QMainWindow with the same widgets (menus of the
// editor's shape, 52 line edits in the board's fonts, the category box, three labels and a scroll bar)
// in a client area of the same size, and nothing of the editor's own work.

#include "app/shell/AppLook.h"
#include "board/BoardModel.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>

#include <array>

namespace quorbix::bench {

// The editor's menu bar in numbers: commands, how many of them have a shortcut, separators.
struct MenuShape {
    const char* caption;
    int commands;
    int shortcuts;
    int separators;
};
inline constexpr std::array<MenuShape, 3> kMenus = {
    {{"&File", 4, 4, 2}, {"&Edit", 11, 8, 5}, {"&Help", 3, 3, 1}}};

class BareWindow : public QMainWindow {
public:
    BareWindow() {
        int key = 0;
        for (const MenuShape& shape : kMenus) {
            QMenu* menu = menuBar()->addMenu(QString::fromLatin1(shape.caption));
            for (int i = 0; i < shape.commands; ++i) {
                QAction* action = menu->addAction(QStringLiteral("Command %1").arg(i));
                if (i < shape.shortcuts) {
                    action->setShortcut(QKeySequence(Qt::CTRL | static_cast<Qt::Key>(Qt::Key_A + key++)));
                }
            }
            for (int i = 0; i < shape.separators; ++i) {
                menu->addSeparator();
            }
        }
        auto* client = new QWidget(this);
        client->setFixedSize(568, 329);
        client->setFont(windowsFont(QStringLiteral("MS Sans Serif"), 8.25));
        setCentralWidget(client);
        const QFont cellFont = windowsFont(QStringLiteral("Arial"), 20.25, true);
        for (int i = 0; i < kCellCount; ++i) {
            auto* edit = new QLineEdit(client);
            edit->setFont(cellFont);
            edit->setGeometry(8 + 40 * (i % 14), 24 + 48 * (i / 14), 33, 42);
            edits[static_cast<std::size_t>(i)] = edit;
        }
        auto* category = new QLineEdit(client);
        category->setFont(windowsFont(QStringLiteral("Arial"), 14.25, true, true));
        category->setGeometry(128, 240, 313, 33);
        for (int top : {8, 224, 288}) {
            (new QLabel(QStringLiteral("Label"), client))->setGeometry(128, top, 313, 17);
        }
        (new QScrollBar(Qt::Horizontal, client))->setGeometry(128, 304, 313, 17);
    }

    std::array<QLineEdit*, kCellCount> edits{};
};

} // namespace quorbix::bench
