#pragma once
// Pictures of the open database: File > Print (the proof sheet through Qt's print preview and print
// dialog), File > Export Proof Sheet (the same pages as a PDF file) and Edit > Copy Board Picture (the
// board shown, as an image on the clipboard). The render room paints them, as it does for quorbix-pdb.

#include "render/ProofSheet.h"

#include <QCoreApplication>

class QPrintPreviewDialog;
class QWidget;

namespace quorbix {

class EditorApp;

class PictureCommands {
    Q_DECLARE_TR_FUNCTIONS(PictureCommands)

public:
    explicit PictureCommands(EditorApp& app) : m_app(app) {}

    // Shows the print preview over `owner`; its Print button opens the print dialog.
    void print(QWidget& owner);
    void exportProofSheet();
    void copyPicture();

    // The proof sheet of the database as the board has it, with the spelling of the language in use.
    render::ProofSheet proofSheet();
    // The preview, its pages painted from `sheet`, for print() and the tests to show.
    static QPrintPreviewDialog* makePrintPreview(QWidget& owner, const render::ProofSheet& sheet);

private:
    EditorApp& m_app;
};

} // namespace quorbix
