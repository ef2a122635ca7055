#pragma once
// The author's edits of the board as steps of the document's history: keys typed into a cell, Insert
// and Delete in a row, text pasted or dropped, a cell cut, and what the boxes edit on their own. A cell
// takes text as typed keys, character by character through the board's rules; the category box takes
// a paste whole, less the characters a database cannot hold.

#include <QString>

#include <cstdint>

namespace quorbix {

class PuzzleDocument;

// Types `text` into the board from `cell` as keys typed one by one would, as one step named `stepName`,
// and moves the focus on to the cell after the last character taken.
void typeIntoCell(PuzzleDocument& document, std::int16_t cell, const QString& text, const QString& stepName);

// Insert and Delete in the row of `cell`: the rest of the row moves right or closes up.
void insertInRow(PuzzleDocument& document, std::int16_t cell);
void deleteInRow(PuzzleDocument& document, std::int16_t cell);

// A cut or a deleted selection leaves the cell a space.
void blankCell(PuzzleDocument& document, std::int16_t cell, const QString& stepName);

// The category box's text replaced, as a paste, a cut or a dropped text leaves it.
void replaceCategory(PuzzleDocument& document, const QString& category, const QString& stepName);
// The text less the characters that the category does not hold: those the database's single-byte
// code page has no byte for, and control characters.
QString categoryHeldText(const QString& text);

// What a box's own editing left in it, announced before the box tells the rest of the program: a
// cell's removal of its character (it keeps a space; anything else is taken out again), and typing
// in the category box, which runs together into one step per word typed.
void cellEdited(PuzzleDocument& document, std::int16_t cell, const QString& text);
void categoryEdited(PuzzleDocument& document, const QString& text);

} // namespace quorbix
