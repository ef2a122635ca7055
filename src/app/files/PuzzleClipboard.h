#pragma once
// Whole puzzles on the clipboard, for curating packs: the puzzle list's Copy, Cut and Paste. A copy
// puts the puzzles there twice: in the editor's own type, their exact rows and category, for another
// database, in this editor or another one running; and as the text format's lines, which a
// spreadsheet takes as two columns. A paste takes the editor's own type first, then text in any form
// Import reads, a block of spreadsheet cells included, through the same checks.

#include "database/PuzzleDatabase.h"

#include <QCoreApplication>
#include <QString>

#include <cstdint>
#include <memory>
#include <variant>
#include <vector>

class QMimeData;

namespace quorbix {

class EditorApp;

class PuzzleClipboard {
    Q_DECLARE_TR_FUNCTIONS(PuzzleClipboard)

public:
    // The editor's own type; its data begins with a line that names the version of its form.
    static const QString kMimeType;

    explicit PuzzleClipboard(EditorApp& app) : m_app(app) {}

    // Puzzles `numbers` of the open database, the one shown as the board has it.
    void copy(const std::vector<std::int16_t>& numbers);
    // Copies them, then takes them out as one step.
    void cut(const QString& stepName, const std::vector<std::int16_t>& numbers);
    // Puts the clipboard's puzzles in after puzzle `after`, as one step, and shows the first of them;
    // returns how many. What holds no puzzles, more than fit, or the editor's type from a newer editor is
    // refused with a message, and nothing changes: 0.
    std::int16_t paste(const QString& stepName, std::int16_t after);

    // The data a copy puts on the clipboard.
    static std::unique_ptr<QMimeData> mimeDataOf(const DatabaseHeader& header,
                                                 const std::vector<PuzzleRecord>& puzzles);
    // The puzzles the data holds, or why it holds none that can be taken.
    static std::variant<std::vector<PuzzleRecord>, QString> puzzlesOf(const QMimeData& data);

private:
    EditorApp& m_app;
};

} // namespace quorbix
