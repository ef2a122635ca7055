/*
 * Connects the Edit menu's alignment and row-shift items to changes of the board. Each item's
 * triggered signal runs its change through the window's editBoard under the command's name. The
 * six align items differ only in mode and in whether they pass the window's CurrentCell or
 * kAllRows.
 */
#include "app/EditCommands.h"

#include "app/frmMain.h"
#include "board/BoardLayout.h"

#include <QAction>

#include <cstdint>

namespace quorbix {
namespace {

struct AlignCommand {
    const char* name;
    std::int16_t mode;
    bool currentRowOnly; // the row of the cell that last had the focus, wherever the focus is now
};
constexpr AlignCommand kAlignCommands[] = {
    {"mnuEditLineLeft", AlignMode::Left, true},   {"mnuEditLineCenter", AlignMode::Center, true},
    {"mnuEditLineRight", AlignMode::Right, true}, {"mnuEditLeft", AlignMode::Left, false},
    {"mnuEditCenter", AlignMode::Center, false},  {"mnuEditRight", AlignMode::Right, false},
};
// Given to AlignLines in place of a cell index, so that every row is aligned.
constexpr std::int16_t kAllRows = -1;

struct ShiftCommand {
    const char* name;
    // 1 for the up item and 2 for the down item, as ShiftPuzzle takes them.
    std::int16_t direction;
};
constexpr ShiftCommand kShiftCommands[] = {{"mnuEditShiftUp", 1}, {"mnuEditShiftDown", 2}};

template <typename Change> void onBoard(frmMain& window, const char* name, Change change) {
    // The change is copied into the connection; name points at a string literal, which lives as
    // long as the program.
    QObject::connect(window.action(name), &QAction::triggered, &window,
                     [&window, name, change] { window.editBoard(window.commandName(name), change); });
}

} // namespace

void connectEditCommands(frmMain& window) {
    for (const AlignCommand& command : kAlignCommands) {
        onBoard(window, command.name, [&window, command](Board& board) {
            // The window is captured by reference, so CurrentCell is read each time the item is
            // triggered, not when it is connected.
            AlignLines(board, command.mode, command.currentRowOnly ? window.CurrentCell() : kAllRows);
        });
    }
    for (const ShiftCommand& command : kShiftCommands) {
        onBoard(window, command.name, [command](Board& board) { ShiftPuzzle(board, command.direction); });
    }
}

} // namespace quorbix
