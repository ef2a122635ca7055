#include "app/PhraseCommand.h"

#include "app/EditorApp.h"
#include "app/frmMain.h"
#include "board/BoardLayout.h"
#include "text/Windows1252.h"

#include <QAction>

#include <string>
#include <variant>

namespace quorbix {
namespace {

const std::string kTitle = "Lay Out Phrase";
const std::string kPrompt = "Type the puzzle's phrase. It will be wrapped and centred on the board.";

// The laid-out board, or the reason for the user (UTF-8) why the phrase cannot be laid out. A
// character without a byte is named as typed, rather than reaching the board as "?".
std::variant<Board, std::string> layoutTyped(const std::string& utf8) {
    const auto bytes = cp1252::utf8ToBytesExactly(utf8);
    if (const auto* unmapped = std::get_if<cp1252::UnmappedCharacter>(&bytes)) {
        const std::string quoted = unmapped->utf8.empty() ? "" : " \"" + unmapped->utf8 + "\"";
        return "The character" + quoted + " at position " + std::to_string(unmapped->position) +
               " cannot be placed on the board.";
    }
    auto laid = layoutPhrase(std::get<std::string>(bytes));
    if (const auto* error = std::get_if<PhraseLayoutError>(&laid)) {
        return cp1252::bytesToUtf8(error->message);
    }
    return std::get<Board>(std::move(laid));
}

// The prompt comes back after an error with the text as typed, for the user to mend.
void mnuEditLayoutClick(frmMain& window) {
    UserDialogs& dialogs = window.app().dialogs();
    std::string offered = cp1252::bytesToUtf8(boardPhrase(window.readBoard()));
    for (;;) {
        std::string answer = dialogs.InputBox(kPrompt, kTitle, offered);
        if (answer.empty()) {
            return;
        }
        const auto laid = layoutTyped(answer);
        if (const auto* reason = std::get_if<std::string>(&laid)) {
            dialogs.MsgBox(*reason, MsgBoxStyle::Exclamation, kTitle);
            offered = std::move(answer);
            continue;
        }
        window.editBoard(window.commandName("mnuEditLayout"), [&laid](Board& board) {
            std::string category = std::move(board.category);
            board = std::get<Board>(laid);
            board.category = std::move(category);
        });
        return;
    }
}

} // namespace

void connectPhraseCommand(frmMain& window) {
    QObject::connect(window.action("mnuEditLayout"), &QAction::triggered, &window,
                     [&window] { mnuEditLayoutClick(window); });
}

} // namespace quorbix
