#pragma once
// Opening the maker's web pages in the user's browser, each after asking the user; where no browser
// starts, the user is given the address to copy.

#include <string>

namespace quorbix {

class UserDialogs;

// Hands the address to the desktop, which opens it in the user's browser; false when the desktop
// could not start one.
bool OpenInShell(const std::string& target);

// The Help command: asks whether to go to the help page, and opens it on Yes.
void offerHelpPage(UserDialogs& dialogs);
// The About boxes' link: asks whether to go to the product page, and opens it on Yes.
void offerProductPage(UserDialogs& dialogs);

} // namespace quorbix
