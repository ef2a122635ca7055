// Pictures from the editor: the print preview's pages, the proof sheet written as a PDF, and the board
// shown put on the clipboard as the render room draws it.

#include "../render/RenderSupport.h"
#include "BoardTest.h"
#include "app/pictures/PictureCommands.h"
#include "render/BoardPicture.h"

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QStatusBar>

namespace quorbix {
namespace {

using testing::ReadBytes;

// The board fixture starts with the three-puzzle database open and puzzle 1 shown.
class PictureCommandsTest : public testing::BoardTest {};

TEST_F(PictureCommandsTest, ThePrintPreviewShowsEveryPageOfTheProofSheet) {
    // Three puzzles, open already; then 255.
    for (const auto& [fixture, pages] : {std::pair{"", 1}, std::pair{"full-255-puzzles.pdb", 43}}) {
        SCOPED_TRACE(pages);
        // An empty fixture name stands for the database already open, so only the 255-puzzle case
        // opens a file.
        if (*fixture != '\0') {
            window.databaseCommands().openFile(copyFixture(fixture));
        }
        const render::ProofSheet sheet = PictureCommands(app).proofSheet();
        // The preview is owned here and deleted at the end of each pass. It is shown and exposed
        // before pageCount() is read, so that the page count is checked on a laid-out preview.
        std::unique_ptr<QPrintPreviewDialog> preview(PictureCommands::makePrintPreview(window, sheet));
        preview->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(preview.get()));
        auto* pagesShown = preview->findChild<QPrintPreviewWidget*>();
        ASSERT_NE(pagesShown, nullptr);
        EXPECT_EQ(pagesShown->pageCount(), pages);
        // The preview's page count must agree with render::proofPageCount for the same sheet.
        EXPECT_EQ(render::proofPageCount(sheet), pages);
        preview->close();
    }
}

// The typed word is on the board only, yet the proof shows it and the spelling check flags it, so
// the sheet is made from the board as it stands and not from the stored puzzle.
TEST_F(PictureCommandsTest, TheProofSheetIsWrittenWithTheBoardAsItStandsAndItsProblemsNamed) {
    focusCell(12);
    typeText("proofed"); // on the board only, not yet stored
    const std::string pdf = folder.file("proof.pdf");
    dialogs.choose(pdf);
    action("mnuFileExportProof")->trigger();
    EXPECT_EQ(dialogs.lastCall().title, "Export Proof Sheet");
    EXPECT_EQ(dialogs.lastCall().text, "The proof sheet of 3 puzzles, 1 page, was written to \"proof.pdf\".");

    const auto bytes = ReadBytes(pdf);
    const auto pages = testing::ReadPdf(QByteArray(reinterpret_cast<const char*>(bytes.data()),
                                                   static_cast<qsizetype>(bytes.size())));
    ASSERT_EQ(pages.size(), 1u);
    std::string text;
    for (const auto& word : pages[0].words) {
        text += word.text + " ";
    }
    // The words are joined with spaces, so a row written as "PROOFED" reads "P R O O F E D", one
    // word per cell.
    EXPECT_NE(text.find("P R O O F E D"), std::string::npos) << "the board as it stands: " << text;
    EXPECT_NE(text.find("spelling: PROOFED"), std::string::npos) << "though the dictionary was still read: " << text;
    EXPECT_NE(text.find("blank"), std::string::npos) << "puzzle 3's problem: " << text;

    // An existing file is replaced only after the question, whose No leaves it be.
    dialogs.clearCalls();
    // Choosing the same path raises a question that defaults to No; answering No must leave the
    // file's bytes identical.
    dialogs.choose(pdf).answer(MsgBoxAnswer::No);
    action("mnuFileExportProof")->trigger();
    EXPECT_EQ(dialogs.lastCall().style, MsgBoxStyle::QuestionDefaultNo);
    EXPECT_EQ(ReadBytes(pdf), bytes);
}

TEST_F(PictureCommandsTest, CopyPicturePutsTheBoardShownOnTheClipboard) {
    focusCell(0);
    typeText("pic");
    action("mnuEditCopyPicture")->trigger();
    const QImage copied = QApplication::clipboard()->image();
    const QImage drawn =
        render::boardImage({app.document().board(), 1, 3}, render::boardImageSize(0).width() *
                                                              static_cast<int>(window.devicePixelRatio()));
    ASSERT_FALSE(copied.isNull());
    // The copied image is converted to the drawn image's format first, so only the pixels are
    // compared.
    EXPECT_EQ(copied.convertToFormat(drawn.format()), drawn);
    EXPECT_EQ(window.statusBar()->currentMessage(), "The picture of puzzle 1 is on the clipboard.");
}

} // namespace
} // namespace quorbix
