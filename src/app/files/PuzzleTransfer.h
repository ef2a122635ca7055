#pragma once
// File > Import Puzzles and Export Puzzles: the puzzles of a CSV, text or JSON file added after the
// last puzzle, and the open database written out in those forms, read and written by the same room
// as quorbix-pdb build and export.

#include "interchange/PuzzleInput.h"

#include <QCoreApplication>
#include <QString>

#include <string>
#include <vector>

namespace quorbix {

class EditorApp;

class PuzzleTransfer {
    Q_DECLARE_TR_FUNCTIONS(PuzzleTransfer)

public:
    explicit PuzzleTransfer(EditorApp& app) : m_app(app) {}

    void importPuzzles();
    void exportPuzzles();
    // Import's work once a file is chosen, by the dialog or by a drop: nothing changes until the user
    // has confirmed a list without errors that fits the database.
    void importFile(const std::string& path);

    // Whether a file's name makes it a puzzle list that import takes.
    static bool isPuzzleListName(const std::string& path);
    // `intro`, then the errors of a puzzle list one to a line, the first 20 of them.
    static QString errorsText(const QString& intro, const std::vector<interchange::InputError>& errors);

private:
    EditorApp& m_app;
};

} // namespace quorbix
