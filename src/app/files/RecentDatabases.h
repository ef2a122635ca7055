#pragma once
// File > Recent Databases: the last eight databases opened or saved, kept in the editor's settings.
// Each shows its file's name, its path as a tooltip; choosing one opens it as Open does. One that is
// no longer there is taken off the list, with a note.

class QAction;
class QMenu;

namespace quorbix {

class DatabaseCommands;
class EditorApp;

// The submenu, put into `fileMenu` after `after` and filled each time it opens. From now on every file
// the open database is read from or written to goes to the head of the list.
QMenu* addRecentDatabasesMenu(QMenu& fileMenu, const QAction& after, EditorApp& app,
                              DatabaseCommands& commands);

} // namespace quorbix
