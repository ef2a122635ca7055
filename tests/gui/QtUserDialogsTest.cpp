#include "app/QtUserDialogs.h"
#include "TempFolder.h"

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace quorbix {
namespace {

// Runs once the next modal dialog is up, as the user would act on it, which closes it.
template <typename Dialog> void whenShown(std::function<void(Dialog&)> act) {
    auto* poll = new QTimer;
    poll->setInterval(5);
    QObject::connect(poll, &QTimer::timeout, [poll, act] {
        if (auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget())) {
            poll->stop();
            poll->deleteLater();
            act(*dialog);
            if (dialog->isVisible()) { // rather than wait for ever
                ADD_FAILURE() << "the dialog is still open";
                dialog->reject();
            }
        }
    });
    poll->start();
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

TEST(QtUserDialogsTest, QuestionWithItsOwnAnswersShowsThemInOrderAndTellsWhichWasChosen) {
    const std::vector<std::string> answers = {"Save &As...", "E&xit Anyway", "Cancel"};
    QMessageBox box;
    setUpChoiceBox(box, "Could not.\r\nWhat now?", "Exit", answers);
    EXPECT_EQ(box.icon(), QMessageBox::Question);
    EXPECT_EQ(box.windowTitle(), "Exit");
    EXPECT_EQ(box.text(), "Could not.\nWhat now?");
    QStringList captions;
    for (QAbstractButton* button : box.buttons()) {
        captions << button->text();
    }
    captions.sort(); // the buttons' order on screen is the style's
    EXPECT_EQ(captions, QStringList({"Cancel", "E&xit Anyway", "Save &As..."}));
    EXPECT_EQ(box.defaultButton()->text(), "Save &As...");
    EXPECT_EQ(box.escapeButton()->text(), "Cancel");

    QtUserDialogs dialogs;
    struct Case {
        std::function<void(QMessageBox&)> act;
        std::size_t answer;
    };
    const auto click = [](const QString& caption) {
        return [caption](QMessageBox& shown) {
            for (QAbstractButton* button : shown.buttons()) {
                if (button->text() == caption) {
                    button->click();
                }
            }
        };
    };
    for (const Case& c : std::vector<Case>{
             {[](QMessageBox& shown) { QTest::keyClick(&shown, Qt::Key_Return); }, 0},
             {[](QMessageBox& shown) { QTest::keyClick(&shown, Qt::Key_Escape); }, 2},
             {click("E&xit Anyway"), 1},
             {click("Cancel"), 2},
             {click("Save &As..."), 0},
         }) {
        whenShown<QMessageBox>(c.act);
        EXPECT_EQ(dialogs.AskChoice("Could not.", "Exit", answers), c.answer);
    }
}

} // namespace
} // namespace quorbix
