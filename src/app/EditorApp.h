#pragma once
// What the whole program shares while it runs: the open database, the monitor list that centres
// every window, the dialogs in use, and the way the program ends.

#include "database/PuzzleDatabase.h"
#include "database/UserDialogs.h"

#include <functional>
#include <memory>

class QWidget;

namespace quorbix {

class MonitorPlatform;
class clsMonitors;

class EditorApp {
public:
    using EndAction = std::function<void()>;

    // Creates AppMonitors over the screens Qt knows; the database starts closed (DatabasePath empty).
    // Without an end action, EndProgram leaves the event loop.
    explicit EditorApp(UserDialogs& dialogs, EndAction endAction = {});
    ~EditorApp();
    EditorApp(const EditorApp&) = delete;
    EditorApp& operator=(const EditorApp&) = delete;

    PuzzleDatabase& database() { return m_database; }
    const PuzzleDatabase& database() const { return m_database; }
    UserDialogs& dialogs() { return m_dialogs; }
    // Null once the program has ended.
    clsMonitors* AppMonitors() const { return m_appMonitors.get(); }

    // Centres the form on the work area of the primary monitor.
    void CenterForm(QWidget& form);
    // Releases AppMonitors, then ends the program.
    void EndProgram();
    bool hasEnded() const { return m_ended; }

private:
    PuzzleDatabase m_database;
    UserDialogs& m_dialogs;
    EndAction m_endAction;
    std::unique_ptr<MonitorPlatform> m_platform;
    std::unique_ptr<clsMonitors> m_appMonitors;
    bool m_ended = false;
};

} // namespace quorbix
