#pragma once
// Edit > Spelling Language: the dictionaries installed on the system, the one in use checked (with
// none installed, the menu says so and why), and the personal word list.

class QMenu;

namespace quorbix {

class EditorApp;

// Adds the submenu to `edit`, after a separator, and returns it; it is filled each time it opens.
QMenu* addSpellingLanguageMenu(QMenu& edit, EditorApp& app);

} // namespace quorbix
