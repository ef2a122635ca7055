/*
 * Offers the game's and the help's web pages: each public function passes its question, title and
 * address to offerPage, which asks first, opens the page in the desktop's browser only on Yes, and
 * tells where the page is when no browser opens.
 */
#include "app/help/WebPages.h"

#include "app/dialogs/UserDialogs.h"
#include "app/help/WebAddresses.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QString>
#include <QUrl>

namespace quorbix {
namespace {

// Gives the messages the translation context WebPages without needing a QObject.
struct Words {
    Q_DECLARE_TR_FUNCTIONS(WebPages)
};

void offerPage(UserDialogs& dialogs, const QString& question, const QString& title, const std::string& address) {
    // The && means the browser is tried only after Yes, and the second message appears only when
    // opening fails.
    if (dialogs.MsgBox(question, MsgBoxStyle::Question, title) == MsgBoxAnswer::Yes &&
        !OpenInShell(address)) {
        dialogs.MsgBox(Words::tr("No web browser could be started.  The page is at\r\n\r\n%1\r\n\r\n"
                                 "Copy the address into a browser to see it.  Help > Puzzle Editor Guide "
                                 "(Shift+F1) needs no network.")
                           .arg(QString::fromStdString(address)),
                       MsgBoxStyle::Exclamation, title);
    }
}

} // namespace

bool OpenInShell(const std::string& target) {
    // True when Qt reports that a handler accepted the address.
    return QDesktopServices::openUrl(QUrl(QString::fromStdString(target)));
}

void offerHelpPage(UserDialogs& dialogs) {
    offerPage(dialogs,
              Words::tr("Help for the Quorbix Puzzle Editor is kept \"live\" on the World Wide Web.\r\n\r\n"
                        "Would you like to go there now?"),
              Words::tr("Help"), helpPage());
}

void offerProductPage(UserDialogs& dialogs) {
    offerPage(dialogs,
              Words::tr("More information on Quorbix is available on the World Wide Web.\r\n\r\n"
                        "Would you like to go there now?"),
              Words::tr("More Information"), productPage());
}

} // namespace quorbix
