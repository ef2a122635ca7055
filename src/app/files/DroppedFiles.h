#pragma once
// A database file dropped on the main window opens as if chosen in the Open dialog, and a puzzle list
// (.csv, .txt or .json) asks to be imported. Only a drag of exactly one local file is taken; anything
// else is left to the boxes (text) or refused.

#include <QString>

#include <optional>

class QMimeData;

namespace quorbix {

class EditorApp;

// The one local file a drag carries, if that is all it carries.
std::optional<QString> droppedFile(const QMimeData* data);

// Opens or imports the dropped file once the drop is over, so that the dragging program is not kept
// waiting on our questions.
void openDroppedFile(EditorApp& app, const QString& path);

} // namespace quorbix
