#pragma once
// The main window's menu bar: every item with its caption, access key and window-wide shortcut.
// Items are found by objectName (the item's name, e.g. "mnuFileNew"); separators are actions too.

#include <array>

class QMainWindow;

namespace quorbix {

// Disabled until the first puzzle is shown; enabled in this order.
inline constexpr std::array<const char*, 13> kEditingCommands = {
    "mnuFileSave",     "mnuEditAdd",        "mnuEditDelete",    "mnuEditShiftUp", "mnuEditShiftDown",
    "mnuEditLineLeft", "mnuEditLineCenter", "mnuEditLineRight", "mnuEditLeft",    "mnuEditCenter",
    "mnuEditRight",    "mnuEditClear",      "mnuEditTitle",
};

// Editing commands added since, enabled after those thirteen.
inline constexpr std::array<const char*, 6> kLaterEditingCommands = {
    "mnuEditLayout", "mnuFileSaveAs", "mnuFileImport", "mnuFileExport", "mnuEditFind", "mnuEditGoTo"};

void buildMainMenu(QMainWindow& window);

} // namespace quorbix
