#pragma once
// The commands that act on the database as a whole or on whole puzzles: New, Open, Save and Save As
// in the File menu; Change Database Title, Add, Delete and Clear in the Edit menu.

#include "database/DatabaseFiles.h"

#include <QCoreApplication>
#include <QString>

#include <string>

namespace quorbix {

class EditorApp;

class DatabaseCommands {
    Q_DECLARE_TR_FUNCTIONS(DatabaseCommands)

public:
    explicit DatabaseCommands(EditorApp& app) : m_app(app) {}

    // New saves the database open so far first when it changed, as Open does.
    void newDatabase();
    void open();
    // A save that fails offers Save As.
    void save();
    void saveAs();
    // Change Database Title, Add and Delete, each a step of the history named `stepName`.
    void changeTitle(const QString& stepName);
    void addPuzzle(const QString& stepName);
    void deletePuzzle(const QString& stepName);
    // The puzzle shown, as the board has it, put in again right after itself; the copy is shown.
    void duplicatePuzzle(const QString& stepName);
    // The puzzle shown traded with the one before or after it; the board follows it.
    void movePuzzle(const QString& stepName, int step);
    // Clear, a step of the history under `stepName`; the puzzle in memory gets the blank board the
    // next time the board is stored.
    void clearPuzzle(const QString& stepName);

    // Open's work once a file is chosen, for every way of naming one (the dialog, the command line, a
    // drop): stores the board and saves the database open so far, then loads the file and shows its
    // first puzzle. A file that is turned away has been explained, and the open database stays.
    void openFile(const std::string& path);
    // Opens `path` once the event loop runs, so after the window is shown; an empty path opens nothing.
    void openWhenShown(const QString& path);

    // Stores the board and saves the open database before the user leaves it, when it changed since it
    // was read or written. A failed save has been explained; the user then chooses, under `title`,
    // between Save As, going on anyway (`goOnAnswer`, the button that does `leaving`, e.g. "exit the
    // puzzle editor"), losing the changes since the last save, and Cancel. A file that another program
    // changed since is asked about before it is written over; Cancel there keeps the user where they
    // are. True when the user may go on.
    bool saveBeforeLeaving(const QString& leaving, const QString& goOnAnswer, const QString& title);

private:
    enum class SaveResult {
        Saved,
        Failed,    // the author has been told why
        Cancelled, // by the author, who was asked before a file changed on disk was written over
    };

    void tooManyPuzzles();
    bool askDatabaseTitle(std::string& title);
    // Writes the database, the board stored, to its file; the document is then unchanged.
    SaveResult saveToItsFile();
    bool saveDatabaseAs();
    // Writes `database` to its file, a recovery copy first should the file be written over in place.
    bool writeDatabase(const PuzzleDatabase& database, SaveMode mode);
    // The document's file now holds the document's bytes.
    void markWritten();

    EditorApp& m_app;
};

} // namespace quorbix
