#pragma once
// The open database's file as other programs leave it: before the editor writes over a file that
// changed since it was read or written here, it asks; while nothing was changed here, a file changed on
// disk is offered to be read again; a file deleted on disk is noticed, and written again only by a save.

#include "app/recovery/FileVersion.h"

#include <QCoreApplication>
#include <QFileSystemWatcher>
#include <QObject>
#include <QTimer>

#include <string>

namespace quorbix {

class EditorApp;

enum class WriteOver {
    Write,  // the file is as it was read or written here, or the author chose to overwrite it
    SaveAs, // the author would rather keep the file and save under another name
    Cancel, // nothing is written; the work stays open and changed
};

// Asked before the open database is written to its file: when the file no longer holds what the
// editor last read or wrote there, the author chooses. A file deleted meanwhile is written again.
WriteOver askBeforeWritingOver(EditorApp& app);

// Whether two names lead to one file (or are the same name of a file not there).
bool isSameFile(const std::string& one, const std::string& other);

// Watches the open database's file, and looks at it again when the editor becomes active once more,
// since a watcher misses some replacements.
class DatabaseFileWatch : public QObject {
    Q_OBJECT

public:
    explicit DatabaseFileWatch(EditorApp& app, QObject* parent = nullptr);

    // Compares the file with what the editor last read or wrote there, and tells or asks.
    void check();

private:
    void watchFile();
    void readAgain();

    EditorApp& m_app;
    QFileSystemWatcher m_watcher;
    // Lets a program that writes the file finish before it is looked at.
    QTimer m_settle;
    // The file as the author was last told of it, so that the same change is told once.
    FileVersion m_told;
    bool m_asking = false;
};

} // namespace quorbix
