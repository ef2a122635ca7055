#pragma once
// The Help menu's commands: web help, the guide and the About boxes of the editor and of the game.

class QWidget;

namespace quorbix {

class EditorApp;

// Asks whether to go to the help page, and opens it on Yes.
void showHelp(EditorApp& app);
// Each box is made afresh, so it is centred again at every showing, and shown modally over `owner`.
void showAboutEditor(QWidget& owner, EditorApp& app);
void showAboutQuorbix(QWidget& owner, EditorApp& app);

} // namespace quorbix
