/*
 * Carries out the picture commands through the render functions. proofSheet builds the sheet from
 * a copy of the database with the board's puzzle written into it, plus a spelling check when a
 * language is set. print shows that sheet through Qt's print preview, and exportProofSheet turns
 * it into PDF bytes for a file the user picks. copyPicture draws only the board shown and puts it
 * on the clipboard. Failures are reported in message boxes; success is reported in a box for the
 * export and in the notes for the copy.
 */
#include "app/pictures/PictureCommands.h"

#include "app/files/DatabaseFileDialogs.h"
#include "app/files/DatabaseStorage.h"
#include "app/shell/EditorApp.h"
#include "app/shell/TextBytes.h"
#include "database/FileAccess.h"
#include "interchange/PuzzleTexts.h"
#include "render/BoardPicture.h"

#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QScreen>

namespace quorbix {

// The database is copied, so writing the board's puzzle into the copy leaves the document as it
// is. With no current puzzle (0) the copy stays as stored.
render::ProofSheet PictureCommands::proofSheet() {
    PuzzleDocument& document = m_app.document();
    PuzzleDatabase database = document.database();
    if (document.currentPuzzle() > 0) {
        database.Puzzles(document.currentPuzzle()) = document.storedPuzzle(document.currentPuzzle());
    }
    render::MisspelledWords misspelled;
    if (!m_app.spelling().language().empty()) {
        // Every misspelled word is named, also in the moment after the start when the dictionary is read.
        m_app.spelling().waitForVerdicts();
        // The path is captured by value and the spelling object by reference. With no language set
        // the check stays empty.
        misspelled = [&spelling = m_app.spelling(), path = database.DatabasePath](const PuzzleRecord& puzzle) {
            return spelling.misspelledWords(puzzle, path);
        };
    }
    return render::proofSheet(database, misspelled);
}

// The paint handler keeps its own copy of the sheet, so the preview can paint its pages again at
// any time after the caller's sheet is gone. The dialog's parent is owner.
QPrintPreviewDialog* PictureCommands::makePrintPreview(QWidget& owner, const render::ProofSheet& sheet) {
    auto* preview = new QPrintPreviewDialog(&owner);
    preview->setObjectName(QStringLiteral("dlgPrintPreview"));
    preview->setWindowTitle(tr("Print Proof Sheet - %1").arg(sheet.title));
    preview->printer()->setPageSize(render::localePageSize());
    preview->printer()->setDocName(sheet.title);
    QObject::connect(preview, &QPrintPreviewDialog::paintRequested, preview,
                     [sheet](QPrinter* printer) { render::paintProofSheet(*printer, sheet); });
    return preview;
}

void PictureCommands::print(QWidget& owner) {
    QPrintPreviewDialog* preview = makePrintPreview(owner, proofSheet());
    // It is deleted when closed, since this exec is its only use.
    preview->setAttribute(Qt::WA_DeleteOnClose);
    preview->exec();
}

void PictureCommands::exportProofSheet() {
    UserDialogs& dialogs = m_app.dialogs();
    const QString title = tr("Export Proof Sheet");
    // The file is chosen with ShowOpen through outputFileDialog; an empty path, as after a
    // cancelled dialog, ends the command with nothing written.
    const std::string path =
        dialogs.ShowOpen(outputFileDialog(m_app.database(), title, tr("PDF Documents (*.pdf)|*.pdf"))).toStdString();
    if (path.empty()) {
        return;
    }
    // askWriteMode settles whether a file already there may be replaced; no answer ends the
    // command with nothing written.
    const auto mode = askWriteMode(dialogs, path);
    if (!mode) {
        return;
    }
    const render::ProofSheet sheet = proofSheet();
    const QByteArray pdf = render::proofSheetPdf(sheet, render::localePageSize());
    const QString name = QFileInfo(QString::fromStdString(path)).fileName();
    // Empty bytes mean the drawing failed; the file is not written then, so no empty PDF is left
    // behind.
    if (pdf.isEmpty()) {
        dialogs.MsgBox(tr("The proof sheet could not be drawn, so \"%1\" was not written.").arg(name),
                       MsgBoxStyle::Critical, title);
        return;
    }
    // A view of the PDF's bytes that copies nothing; pdf lives until the function ends, past the
    // write.
    const std::span bytes(reinterpret_cast<const std::uint8_t*>(pdf.constData()), static_cast<std::size_t>(pdf.size()));
    // Without the user's Yes, a file that appears under the name meanwhile is not replaced.
    if (const auto failure = *mode == SaveMode::Replace ? replaceFile(path, bytes) : createNewFile(path, bytes)) {
        // failure carries the reason and what became of the file, which fileLeftText puts into
        // words.
        dialogs.MsgBox(tr("The proof sheet could not be written to \"%1\": %2.\r\n\r\n%3")
                           .arg(QString::fromStdString(path), QString::fromStdString(failure->reason),
                                fileLeftText(*failure)),
                       MsgBoxStyle::Critical, title);
        return;
    }
    // Puts each count with its noun through interchange::plural.
    const auto counted = [](int count, const char* one, const char* many) {
        return QString::fromStdString(interchange::plural(count, one, many));
    };
    dialogs.MsgBox(tr("The proof sheet of %1, %2, was written to \"%3\".")
                       .arg(counted(static_cast<int>(sheet.puzzles.size()), "puzzle", "puzzles"),
                            counted(render::proofPageCount(sheet), "page", "pages"), name),
                   MsgBoxStyle::Information, title);
}

// The image has the board's width from boardImageSize times the screen's ratio. With a width of
// 400 and a ratio of 1.5 it is 600 pixels wide, and setDevicePixelRatio(1.5) makes it paste at 400
// logical pixels.
void PictureCommands::copyPicture() {
    PuzzleDocument& document = m_app.document();
    const render::PuzzleView view{document.board(), document.currentPuzzle(), document.puzzleCount()};
    // Sharp on the screen it will likely be pasted on.
    const QScreen* screen = QGuiApplication::primaryScreen();
    // With no primary screen, a ratio of 1 is used.
    const qreal scale = screen != nullptr ? screen->devicePixelRatio() : 1.0;
    QImage image = render::boardImage(view, static_cast<int>(render::boardImageSize(0).width() * scale));
    image.setDevicePixelRatio(scale);
    QGuiApplication::clipboard()->setImage(image);
    m_app.notes().tell(tr("The picture of puzzle %1 is on the clipboard.").arg(document.currentPuzzle()));
}

} // namespace quorbix
