#pragma once
// Edit > Spelling Language: the dictionaries installed on the system, the one in use checked; with
// none installed, the menu says so and why.

namespace quorbix {

class EditorSpelling;
class frmMain;

void buildSpellingLanguageMenu(frmMain& window, EditorSpelling& spelling);

} // namespace quorbix
