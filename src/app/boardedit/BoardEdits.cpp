#include "app/boardedit/BoardEdits.h"

#include "app/shell/EditorApp.h"
#include "app/shell/TextBytes.h"
#include "board/BoardKeys.h"
#include "text/Windows1252.h"

#include <QCoreApplication>

#include <algorithm>

namespace quorbix {
namespace {

// The steps' names, as the Edit menu shows them ("Undo Typing"), and the notes.
struct Words {
    Q_DECLARE_TR_FUNCTIONS(BoardEdits)
};

// "A", "A and B", "A, B and C".
QString listed(const QStringList& items) {
    if (items.size() <= 1) {
        return items.join(QString());
    }
    return Words::tr("%1 and %2").arg(items.mid(0, items.size() - 1).join(QStringLiteral(", ")), items.last());
}

QString characterList(const std::u32string& characters) {
    QStringList items;
    for (const char32_t character : characters) {
        items << QString::fromStdU32String(std::u32string(1, character));
    }
    return listed(items);
}

QString unkeyedNote(const std::u32string& characters) {
    return characters.size() == 1
               ? Words::tr("%1 has no key on the board and was left out.").arg(characterList(characters))
               : Words::tr("%1 have no key on the board and were left out.").arg(characterList(characters));
}

} // namespace

void typeIntoCell(EditorApp& app, std::int16_t cell, const QString& typed, const QString& stepName) {
    Board board = app.document().board();
    const std::int16_t next = typeIntoBoard(board, cell, typed.toStdString());
    // The focus moves on at once, so the next key of a fast typist already lands in the next cell.
    app.document().editBoard(stepName, [&board](Board& shown) { shown = board; }, next);
    std::u32string refused;
    for (const char32_t character : typed.toStdU32String()) {
        if (character >= 0x20 && character != 0x7F && !boardCharacterOf(character) &&
            refused.find(character) == std::u32string::npos) {
            refused += character;
        }
    }
    if (!refused.empty()) {
        app.notes().tell(unkeyedNote(refused));
    }
}

void pasteIntoCell(EditorApp& app, std::int16_t cell, const QString& text, const QString& stepName) {
    Board board = app.document().board();
    const BoardPaste paste = pasteIntoBoard(board, cell, text.toStdString());
    app.document().editBoard(
        stepName, [&board](Board& shown) { shown = board; },
        static_cast<std::int16_t>(std::min<int>(paste.next, kCellCount - 1)));
    QStringList notes;
    if (paste.leftOver > 0) {
        notes << (paste.leftOver == 1
                      ? Words::tr("The paste stopped at the last cell: 1 character left out.")
                      : Words::tr("The paste stopped at the last cell: %1 characters left out.").arg(paste.leftOver));
    }
    if (!paste.unkeyed.empty()) {
        notes << unkeyedNote(paste.unkeyed);
    }
    if (!notes.isEmpty()) {
        app.notes().tell(notes.join(u' '));
    }
}

void insertInRow(EditorApp& app, std::int16_t cell) {
    const QString stepName = Words::tr("Insert");
    const Board before = app.document().board();
    app.document().editBoard(stepName, [cell](Board& board) { insertInRow(board, cell); });
    tellLostCharacters(app, stepName, lostCharacters(before, app.document().board()));
}

void deleteInRow(PuzzleDocument& document, std::int16_t cell) {
    document.editBoard(Words::tr("Delete"), [cell](Board& board) { deleteInRow(board, cell); });
}

void blankCell(PuzzleDocument& document, std::int16_t cell, const QString& stepName) {
    document.editBoard(stepName,
                       [cell](Board& board) { board.cells[static_cast<std::size_t>(cell)].assign(1, ' '); });
}

int replaceInCategory(EditorApp& app, const QString& category, int start, int end, const QString& inserted,
                      const QString& stepName) {
    const QString kept = QString::fromStdString(categoryPasted(inserted.toStdString()));
    const QString left = category.left(start);
    const QString right = category.mid(end);
    const auto room = std::max<qsizetype>(0, static_cast<qsizetype>(kCategoryTypingLimit) - left.size() - right.size());
    const QString taken = kept.left(room);
    if (taken.size() < kept.size()) {
        app.notes().tell(Words::tr("The category holds %1 characters at most: \"%2\" was left out.")
                             .arg(kCategoryTypingLimit)
                             .arg(kept.mid(taken.size())));
    }
    app.document().editBoard(stepName,
                             [&](Board& board) { board.category = bytesFromText(left + taken + right); });
    return static_cast<int>(left.size() + taken.size());
}

void cellEdited(PuzzleDocument& document, std::int16_t cell, const QString& text) {
    // Every character that reaches a cell comes through the board's typing rules, so what a cell's
    // own editing leaves there can only be a removal: the cell keeps a space. Anything else the box
    // may have let in is taken out again.
    if (text.isEmpty()) {
        blankCell(document, cell, Words::tr("Delete"));
        return;
    }
    document.showBoardAgain();
}

void categoryEdited(PuzzleDocument& document, const QString& text) {
    // The box has taken the edit already, so the step's first redo finds it in place.
    document.editBoard(
        Words::tr("Typing"), [&text](Board& board) { board.category = bytesFromText(text); }, std::nullopt,
        StepMerge::CategoryTyping);
}

void tellLostCharacters(EditorApp& app, const QString& stepName, const std::string& lost) {
    if (lost.empty()) {
        return;
    }
    QStringList characters;
    for (const char byte : lost) {
        characters << textFromBytes(std::string_view(&byte, 1));
    }
    app.notes().tell(lost.size() == 1
                         ? Words::tr("%1 dropped %2: Undo (Ctrl+Z) brings it back.").arg(stepName, characters.front())
                         : Words::tr("%1 dropped %2: Undo (Ctrl+Z) brings them back.")
                               .arg(stepName, listed(characters)));
}

} // namespace quorbix
