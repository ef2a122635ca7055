/*
 * Both commands move the current puzzle through the document's showPuzzle. goToPuzzle asks in an
 * input box, again and again, until the answer is empty or a number in range. stepPuzzle moves by
 * a fixed step and does nothing past either end.
 */
#include "app/puzzlelist/GoToPuzzle.h"

#include "app/shell/EditorApp.h"

#include <QCoreApplication>

namespace quorbix {
namespace {

// Gives these free functions tr with the translation context GoToPuzzle.
struct Words {
    Q_DECLARE_TR_FUNCTIONS(GoToPuzzle)
};

} // namespace

void goToPuzzle(EditorApp& app) {
    UserDialogs& dialogs = app.dialogs();
    PuzzleDocument& document = app.document();
    const QString title = Words::tr("Go To Puzzle");
    const int count = document.puzzleCount();
    const QString range = Words::tr("from 1 to %1").arg(count);
    // After a number that is no puzzle's, the question comes back with it, to be put right.
    QString offered = QString::number(document.currentPuzzle());
    for (;;) {
        const QString typed =
            dialogs
                .InputBox(Words::tr("Enter the number of the puzzle to show, %1.").arg(range), title, offered)
                .trimmed();
        // An empty answer, whether from Cancel or a cleared field, ends the command.
        if (typed.isEmpty()) {
            return;
        }
        bool isNumber = false;
        const int number = typed.toInt(&isNumber);
        // toInt fails on text such as 3a or 2.5, and a count of 0 leaves no number in range.
        if (isNumber && number >= 1 && number <= count) {
            document.showPuzzle(static_cast<std::int16_t>(number), false);
            return;
        }
        dialogs.MsgBox(Words::tr("There is no puzzle \"%1\": the puzzles are numbered %2.").arg(typed, range),
                       MsgBoxStyle::Exclamation, title);
        offered = typed;
    }
}

void stepPuzzle(EditorApp& app, int step) {
    PuzzleDocument& document = app.document();
    const int number = document.currentPuzzle() + step;
    // With no current puzzle (0) there is no step. At puzzle 1, a step of -1 gives 0, so nothing
    // happens.
    if (document.currentPuzzle() > 0 && number >= 1 && number <= document.puzzleCount()) {
        document.showPuzzle(static_cast<std::int16_t>(number), false);
    }
}

} // namespace quorbix
