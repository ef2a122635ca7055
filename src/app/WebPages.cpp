/*
 * Asks the user in a Yes/No question box whether to open the help page or the product page, and on
 * Yes passes the address to the desktop's default handler.
 */
#include "app/WebPages.h"

#include "database/UserDialogs.h"
#include "app/WebAddresses.h"

#include <QDesktopServices>
#include <QString>
#include <QUrl>

namespace quorbix {
namespace {

void offerPage(UserDialogs& dialogs, const std::string& opening, const std::string& title,
               const std::string& address) {
    // The opening ends mid-sentence, and "the World Wide Web." completes it before a blank line
    // and the question.
    const std::string question =
        opening + "the World Wide Web." + "\r\n" + "\r\n" + "Would you like to go there now?";
    if (dialogs.MsgBox(question, MsgBoxStyle::Question, title) == MsgBoxAnswer::Yes) {
        // Nothing is opened on No or when the box is closed.
        OpenInShell(address);
    }
}

} // namespace

void OpenInShell(const std::string& target) {
    QDesktopServices::openUrl(QUrl(QString::fromStdString(target)));
}

void offerHelpPage(UserDialogs& dialogs) {
    offerPage(dialogs, "Help for the Quorbix Puzzle Editor is kept \"live\" on ", "Help", HelpPage());
}

void offerProductPage(UserDialogs& dialogs) {
    offerPage(dialogs, "More information on Quorbix is available on ", "More Information", ProductPage());
}

} // namespace quorbix
