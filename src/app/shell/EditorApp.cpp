#include "app/shell/EditorApp.h"

#include "app/dialogs/QtUserDialogs.h"
#include "monitors/QtMonitorPlatform.h"
#include "monitors/WindowFrame.h"
#include "monitors/clsMonitors.h"

#include <QCoreApplication>

namespace quorbix {

EditorApp::EditorApp(EndAction endAction) : EditorApp(nullptr, std::move(endAction)) {}

EditorApp::EditorApp(UserDialogs& dialogs, EndAction endAction) : EditorApp(&dialogs, std::move(endAction)) {}

EditorApp::EditorApp(UserDialogs* dialogs, EndAction endAction)
    : m_ownDialogs(dialogs != nullptr ? nullptr : std::make_unique<QtUserDialogs>(m_settings)),
      m_dialogs(dialogs != nullptr ? dialogs : m_ownDialogs.get()),
      m_spelling(SpellingPlaces::forUser(), m_settings), m_endAction(std::move(endAction)),
      m_platform(std::make_unique<QtMonitorPlatform>()),
      m_appMonitors(std::make_unique<clsMonitors>(*m_platform)) {
    if (!m_endAction) {
        // exit() rather than quit(): quit() would ask every window to close, and so ask the exit question
        // again.
        m_endAction = [] { QCoreApplication::exit(0); };
    }
}

EditorApp::~EditorApp() = default;

void EditorApp::CenterForm(QWidget& form) {
    if (m_appMonitors) {
        m_appMonitors->CenterFormOnMonitor(form);
        // The outer size is what is centred; a frame that comes after the window shows changes it.
        whenFrameKnown(form, [this, &form] { CenterForm(form); });
    }
}

void EditorApp::EndProgram() {
    m_appMonitors.reset();
    m_recovery.endSession();
    m_ended = true;
    m_endAction();
}

} // namespace quorbix
