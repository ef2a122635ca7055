#pragma once
// What the whole program shares while it runs: the open document, the settings, the spelling state,
// the dialogs in use, the monitor list that centres every window, and the way the program ends.

#include "app/dialogs/UserDialogs.h"
#include "app/shell/AuthorNotes.h"
#include "app/shell/EditorSettings.h"
#include "app/shell/EditorSpelling.h"
#include "app/shell/PuzzleDocument.h"
#include "app/shell/RecoveryKeeper.h"

#include <functional>
#include <memory>

class QWidget;

namespace quorbix {

class MonitorPlatform;
class clsMonitors;

class EditorApp {
public:
    using EndAction = std::function<void()>;

    // The program's: Qt's dialogs, which remember their folder and size in the settings. Creates
    // AppMonitors over the screens Qt knows; the database starts closed (DatabasePath empty). Without
    // an end action, EndProgram leaves the event loop.
    explicit EditorApp(EndAction endAction = {});
    // The same over dialogs of the caller's, which tests script.
    explicit EditorApp(UserDialogs& dialogs, EndAction endAction = {});
    ~EditorApp();
    EditorApp(const EditorApp&) = delete;
    EditorApp& operator=(const EditorApp&) = delete;

    PuzzleDocument& document() { return m_document; }
    const PuzzleDocument& document() const { return m_document; }
    const PuzzleDatabase& database() const { return m_document.database(); }
    UserDialogs& dialogs() { return *m_dialogs; }
    EditorSettings& settings() { return m_settings; }
    EditorSpelling& spelling() { return m_spelling; }
    AuthorNotes& notes() { return m_notes; }
    // The recovery copy of the open database, in the user's recovery folder.
    RecoveryKeeper& recovery() { return m_recovery; }
    // Null once the program has ended.
    clsMonitors* AppMonitors() const { return m_appMonitors.get(); }

    // Centres the form on the work area of the primary monitor.
    void CenterForm(QWidget& form);
    // Releases AppMonitors, ends the recovery session in order (its copy goes), then ends the program.
    void EndProgram();
    bool hasEnded() const { return m_ended; }

private:
    EditorApp(UserDialogs* dialogs, EndAction endAction);

    EditorSettings m_settings;
    std::unique_ptr<UserDialogs> m_ownDialogs;
    UserDialogs* m_dialogs;
    PuzzleDocument m_document;
    EditorSpelling m_spelling;
    AuthorNotes m_notes;
    RecoveryKeeper m_recovery{m_document, m_notes};
    EndAction m_endAction;
    std::unique_ptr<MonitorPlatform> m_platform;
    std::unique_ptr<clsMonitors> m_appMonitors;
    bool m_ended = false;
};

} // namespace quorbix
