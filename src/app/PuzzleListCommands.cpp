/*
 * Handles Edit > Find Puzzle and Edit > Go To Puzzle. Find reopens one puzzle-list window kept as
 * a direct child of the main window. Go To asks for a number, checks it against the database's
 * puzzle count and shows that puzzle.
 */
#include "app/PuzzleListCommands.h"

#include "app/EditorApp.h"
#include "app/frmMain.h"
#include "app/frmPuzzleList.h"

#include <QAction>

#include <charconv>
#include <string>

namespace quorbix {
namespace {

const std::string kGoToTitle = "Go To Puzzle";

void mnuEditFindClick(frmMain& window) {
    // Made on first use, then kept, so that it opens where it was left.
    auto* list = window.findChild<frmPuzzleList*>(QString(), Qt::FindDirectChildrenOnly);
    if (list == nullptr) {
        list = new frmPuzzleList(window);
    }
    list->open();
}

void mnuEditGoToClick(frmMain& window) {
    UserDialogs& dialogs = window.app().dialogs();
    const int count = window.app().database().puzzleCount();
    const std::string range = "from 1 to " + std::to_string(count);
    const std::string answer = dialogs.InputBox("Enter the number of the puzzle to show, " + range + ".",
                                                kGoToTitle, std::to_string(window.CurrentPuzzle()));
    // Spaces around the number are dropped; an empty or all-space answer, as Cancel gives, does
    // nothing.
    const std::string_view typed = trimSpaces(answer);
    if (typed.empty()) {
        return;
    }
    int number = 0;
    // from_chars must use up every character. "12a" stops at 'a' and is refused, as are "0" and,
    // with 40 puzzles, "41".
    const auto [end, error] = std::from_chars(typed.data(), typed.data() + typed.size(), number);
    if (error != std::errc() || end != typed.data() + typed.size() || number < 1 || number > count) {
        dialogs.MsgBox("There is no puzzle \"" + std::string(typed) + "\": the puzzles are numbered " +
                           range + ".",
                       MsgBoxStyle::Exclamation, kGoToTitle);
        return;
    }
    // Here number is already within 1..count.
    window.ShowPuzzle(static_cast<std::int16_t>(number), false);
}

} // namespace

void connectPuzzleListCommands(frmMain& window) {
    QObject::connect(window.action("mnuEditFind"), &QAction::triggered, &window,
                     [&window] { mnuEditFindClick(window); });
    QObject::connect(window.action("mnuEditGoTo"), &QAction::triggered, &window,
                     [&window] { mnuEditGoToClick(window); });
}

} // namespace quorbix
