#pragma once
// The proof sheet of a database: every puzzle, six to a page, with its number, category and board, and
// what is wrong with it written in red in the margin beside it, the database's title and the page
// number at the head of each page. Painted on any paged device: a printer, a PDF writer.

#include "database/PuzzleDatabase.h"
#include "render/BoardPicture.h"

#include <QByteArray>
#include <QLocale>
#include <QPageSize>
#include <QString>

#include <functional>
#include <string>
#include <vector>

class QPagedPaintDevice;

namespace quorbix::render {

inline constexpr int kPuzzlesPerPage = 6;

struct ProofPuzzle {
    PuzzleView view;
    QString problems; // in words; empty for none
};

struct ProofSheet {
    QString title;
    std::vector<ProofPuzzle> puzzles;
};

// A puzzle's misspelled words (Windows-1252), for example through spelling::misspelledWords; none
// where spelling is not checked.
using MisspelledWords = std::function<std::vector<std::string>(const PuzzleRecord&)>;

// Every puzzle of the database with its problems: those findProblems finds and, given a spelling
// check, its misspelled words.
ProofSheet proofSheet(const PuzzleDatabase& database, const MisspelledWords& misspelled = {});

// How many pages paintProofSheet paints: one for every six puzzles begun, and at least one.
int proofPageCount(const ProofSheet& sheet);

// Paints every page on `device` (a QPrinter from a print dialog or a print preview, a QPdfWriter),
// within the margins of its page layout. False when no painter can start on the device.
bool paintProofSheet(QPagedPaintDevice& device, const ProofSheet& sheet, const PictureFonts& fonts = {});

// The sheet as a PDF document on paper of `pageSize`.
QByteArray proofSheetPdf(const ProofSheet& sheet, const QPageSize& pageSize, const PictureFonts& fonts = {});

// The paper of the locale: Letter where it measures in inches as the United States do, A4 elsewhere.
QPageSize localePageSize(const QLocale& locale = QLocale::system());

} // namespace quorbix::render
