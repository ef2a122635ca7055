#include "app/QtUserDialogs.h"
#include "ModalDialogs.h"
#include "TempFolder.h"

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <functional>
#include <utility>

namespace quorbix {
namespace {

// Runs once the next modal dialog is up, as the user would act on it.
template <typename Dialog> void whenShown(std::function<void(Dialog&)> act) {
    testing::whenModalShown<Dialog>(Dialog::staticMetaObject.className(), std::move(act));
}

TEST(QtUserDialogsTest, WaitingForABoxThatNeverComesFailsTheTestInsteadOfHanging) {
    EXPECT_NONFATAL_FAILURE(
        {
            testing::whenModalShown<QMessageBox>(
                "the box", [](QMessageBox& box) { box.accept(); }, {}, 50);
            QTest::qWait(300);
        },
        "the box was never shown");
}

TEST(QtUserDialogsTest, MessageBoxStylesGiveTheirIconButtonsAndDefault) {
    struct Case {
        int style;
        QMessageBox::Icon icon;
        QMessageBox::StandardButtons buttons;
        QMessageBox::StandardButton defaultButton;
    };
    for (const Case& c : std::vector<Case>{
             {16, QMessageBox::Critical, QMessageBox::Ok, QMessageBox::Ok},
             {36, QMessageBox::Question, QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes},
             {48, QMessageBox::Warning, QMessageBox::Ok, QMessageBox::Ok},
             {64, QMessageBox::Information, QMessageBox::Ok, QMessageBox::Ok},
             {292, QMessageBox::Question, QMessageBox::Yes | QMessageBox::No, QMessageBox::No},
         }) {
        QMessageBox box;
        setUpMessageBox(box, "First line.\r\n\r\nSecond <b>line</b>.", c.style, "Title");
        EXPECT_EQ(box.icon(), c.icon) << c.style;
        EXPECT_EQ(box.standardButtons(), c.buttons) << c.style;
        EXPECT_EQ(box.defaultButton(), box.button(c.defaultButton)) << c.style;
        EXPECT_EQ(box.windowTitle(), "Title");
        EXPECT_EQ(box.text(), "First line.\n\nSecond <b>line</b>.");
        EXPECT_EQ(box.textFormat(), Qt::PlainText);
    }
}

TEST(QtUserDialogsTest, MessageBoxAnswersAsTheUserChose) {
    struct Case {
        int style;
        Qt::Key key;
        int answer;
    };
    QtUserDialogs dialogs;
    for (const Case& c : std::vector<Case>{{36, Qt::Key_Return, 6},
                                           {292, Qt::Key_Return, 7},
                                           {36, Qt::Key_Escape, 7},
                                           {64, Qt::Key_Return, 1},
                                           {16, Qt::Key_Escape, 1}}) {
        whenShown<QMessageBox>([key = c.key](QMessageBox& box) { QTest::keyClick(&box, key); });
        EXPECT_EQ(dialogs.MsgBox("Text", c.style, "Title"), c.answer) << c.style << " key " << c.key;
    }
    whenShown<QMessageBox>([](QMessageBox& box) { box.button(QMessageBox::Yes)->click(); });
    EXPECT_EQ(dialogs.MsgBox("Text", 292, "Title"), 6);
}

TEST(QtUserDialogsTest, InputBoxReturnsTheTextOrNothingWhenCancelled) {
    QtUserDialogs dialogs;
    whenShown<QInputDialog>([](QInputDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8("Edit Database Title"));
        EXPECT_EQ(dialog.labelText(), "Please enter the name.\nSecond line.");
        EXPECT_EQ(dialog.textValue(), QString::fromUtf8("Caf\xC3\xA9"));
        dialog.setTextValue(QString::fromUtf8("  Mots crois\xC3\xA9s"));
        dialog.accept();
    });
    EXPECT_EQ(
        dialogs.InputBox("Please enter the name.\r\nSecond line.", "Edit Database Title", "Caf\xC3\xA9"),
        "  Mots crois\xC3\xA9s");

    whenShown<QInputDialog>([](QInputDialog& dialog) {
        dialog.setTextValue("typed, then cancelled");
        dialog.reject();
    });
    EXPECT_EQ(dialogs.InputBox("Prompt", "Title", "Default"), "");
}

TEST(QtUserDialogsTest, FileDialogOffersTheFiltersAndTheRightKindOfChoice) {
    EXPECT_EQ(nameFiltersOf("Palm Databases (*.pdb)|*.pdb|All Files (*.*)|*.*"),
              QStringList({"Palm Databases (*.pdb)", "All Files (*)"}));
    EXPECT_EQ(nameFiltersOf("Text|*.txt;*.text"), QStringList({"Text (*.txt *.text)"}));

    testing::TempFolder folder;
    FileDialogSetup setup;
    setup.DialogTitle = "Create New Puzzle Database";
    setup.Filter = "Palm Databases (*.pdb)|*.pdb|All Files (*.*)|*.*";
    setup.FilterIndex = 2;
    setup.InitialFolder = folder.path().string();
    setup.MayNameNewFile = true;

    QFileDialog newFile;
    setUpFileDialog(newFile, setup);
    EXPECT_EQ(newFile.windowTitle(), "Create New Puzzle Database");
    EXPECT_EQ(newFile.acceptMode(), QFileDialog::AcceptSave);
    EXPECT_EQ(newFile.fileMode(), QFileDialog::AnyFile);
    EXPECT_TRUE(newFile.testOption(QFileDialog::DontConfirmOverwrite));
    EXPECT_EQ(newFile.selectedNameFilter(), "All Files (*)");
    EXPECT_EQ(newFile.directory().absolutePath(), QString::fromStdString(folder.path().string()));

    setup.MayNameNewFile = false;
    setup.FilterIndex = 1;
    QFileDialog existingFile;
    setUpFileDialog(existingFile, setup);
    EXPECT_EQ(existingFile.acceptMode(), QFileDialog::AcceptOpen);
    EXPECT_EQ(existingFile.fileMode(), QFileDialog::ExistingFile);
    EXPECT_EQ(existingFile.selectedNameFilter(), "Palm Databases (*.pdb)");
}

TEST(QtUserDialogsTest, ShowOpenReturnsTheChosenPathOrNothingWhenCancelled) {
    testing::TempFolder folder;
    const std::string chosen = folder.file("puzzles.pdb");
    testing::WriteBytes(chosen, {1, 2, 3});
    FileDialogSetup setup;
    setup.DialogTitle = "Open Existing Puzzle Database";
    setup.Filter = "Palm Databases (*.pdb)|*.pdb|All Files (*.*)|*.*";
    setup.InitialFolder = folder.path().string();

    QtUserDialogs dialogs;
    whenShown<QFileDialog>([&](QFileDialog& dialog) {
        dialog.selectFile(QString::fromStdString(chosen));
        static_cast<QDialog&>(dialog).accept(); // as the Open button does
    });
    EXPECT_EQ(dialogs.ShowOpen(setup), chosen);

    whenShown<QFileDialog>([](QFileDialog& dialog) { dialog.reject(); });
    EXPECT_EQ(dialogs.ShowOpen(setup), "");
}

} // namespace
} // namespace quorbix
