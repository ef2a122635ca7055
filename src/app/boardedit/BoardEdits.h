#pragma once
// The author's edits of the board as steps of the document's history: keys typed into a cell, Insert
// and Delete in a row, text pasted or dropped, a cell cut, and what the boxes edit on their own. What
// an edit leaves out or pushes off the board is told in the author's notes.

#include <QString>

#include <cstdint>

namespace quorbix {

class EditorApp;
class PuzzleDocument;

// Keys typed into the board from `cell`, as one step named `stepName`: a character of the board fills
// the cell and the focus moves on, from cell 51 to cell 0; a key no cell takes changes nothing.
void typeIntoCell(EditorApp& app, std::int16_t cell, const QString& typed, const QString& stepName);
// Text pasted or dropped on a cell goes in as typed from it, white space folded, and stops at the
// board's last cell; what is left out is told.
void pasteIntoCell(EditorApp& app, std::int16_t cell, const QString& text, const QString& stepName);

// Insert and Delete in the row of `cell`: the rest of the row moves right or closes up.
void insertInRow(EditorApp& app, std::int16_t cell);
void deleteInRow(PuzzleDocument& document, std::int16_t cell);

// A cut or a deleted selection leaves the cell a space.
void blankCell(PuzzleDocument& document, std::int16_t cell, const QString& stepName);

// Text pasted, dropped or cut in the category box, over the characters `start` to `end` of its text
// `category`: tabs and line ends become spaces, characters a database cannot hold are left out, and the
// box holds 15 characters at most, so what the author sees is what is saved. Returns where the caret
// goes.
int replaceInCategory(EditorApp& app, const QString& category, int start, int end, const QString& inserted,
                      const QString& stepName);

// What a box's own editing left in it, announced before the box tells the rest of the program: a
// cell's removal of its character (it keeps a space; anything else is taken out again), and typing
// in the category box, which runs together into one step per word typed.
void cellEdited(PuzzleDocument& document, std::int16_t cell, const QString& text);
void categoryEdited(PuzzleDocument& document, const QString& text);

// Tells what an edit of the board pushed off it, if anything: "Shift Puzzle Up dropped Y and R".
void tellLostCharacters(EditorApp& app, const QString& stepName, const std::string& lost);

} // namespace quorbix
