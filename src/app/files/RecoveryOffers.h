#pragma once
// Unsaved changes that a crash or a kill left in recovery copies, offered back to the author: every
// copy at start-up, and a database's own copies whenever it is opened. Recover makes a copy the open
// database, changed and not yet saved; Discard removes it; Not Now leaves it for another time. A copy
// that is not whole is reported and set aside, never read in half.

#include "app/recovery/RecoveryFolder.h"

#include <QCoreApplication>

#include <string>

namespace quorbix {

class DatabaseCommands;
class EditorApp;

class RecoveryOffers {
    Q_DECLARE_TR_FUNCTIONS(RecoveryOffers)

public:
    RecoveryOffers(EditorApp& app, DatabaseCommands& commands) : m_app(app), m_commands(commands) {}

    // Every copy that editors no longer running left behind, unless offered already in this run.
    void offerAtStart();
    // The copies of the database at `path`, which has just been opened.
    void offerFor(const std::string& path);
    // offerAtStart once the event loop runs, after what start-up asked for before (a file to open).
    static void offerWhenShown(EditorApp& app, DatabaseCommands& commands);

private:
    void offer(LeftCopy& left, const ReadCopy& found);
    void recover(LeftCopy& left, const ReadCopy& found, bool databaseMissing);

    EditorApp& m_app;
    DatabaseCommands& m_commands;
};

} // namespace quorbix
