/*
 * Checks how the editor's Qt dialogs are set up and what they return, by driving each one from a
 * handler armed before it opens. whenShown and testing::whenModalShown run a handler once the next
 * modal dialog of a given class is up. OwnSettings gives each test settings stored in its own
 * temporary folder, and can rebuild them to stand for a new run. Pure setup functions such as
 * setUpMessageBox, setUpFileDialog, setUpChoiceBox and setUpInputBox are checked on dialogs the
 * test creates itself. Calls such as MsgBox, InputBox, ShowOpen and AskChoice block in the
 * dialog's loop until the armed handler closes it.
 */
#include "app/dialogs/QtUserDialogs.h"
#include "app/shell/EditorSettings.h"
#include "ModalDialogs.h"
#include "TempFolder.h"

#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QHeaderView>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTreeView>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <functional>
#include <utility>

namespace quorbix {
namespace {

// Runs once the next modal dialog is up, as the user would act on it.
template <typename Dialog> void whenShown(std::function<void(Dialog&)> act) {
    // The dialog is found by its Qt class name, so the handler only runs for a modal of exactly
    // that class.
    testing::whenModalShown<Dialog>(Dialog::staticMetaObject.className(), std::move(act));
}

TEST(QtUserDialogsTest, WaitingForABoxThatNeverComesFailsTheTestInsteadOfHanging) {
    // Nothing opens a box here, so the watcher's failure has to be raised inside the 300 ms wait.
    // Only then can EXPECT_NONFATAL_FAILURE catch it with the given message, rather than the test
    // hanging or failing outside the block.
    EXPECT_NONFATAL_FAILURE(
        {
            testing::whenModalShown<QMessageBox>(
                "the box", [](QMessageBox& box) { box.accept(); }, {}, 50);
            QTest::qWait(300);
        },
        "the box was never shown");
}

// Dialogs that keep what they remember in the test's own folder, never in the user's settings.
class OwnSettings {
public:
    // The reference stays valid only until the next restart, which destroys this object and builds
    // a new one.
    QtUserDialogs& dialogs() { return *m_dialogs; }
    // As the editor's next run would find them.
    void restart() {
        // The dialogs hold a reference to the settings, so they go first. The old settings object
        // is then replaced, and new dialogs are built over the new one.
        m_dialogs.reset();
        m_settings = std::make_unique<EditorSettings>(settingsFile());
        m_dialogs = std::make_unique<QtUserDialogs>(*m_settings);
    }

private:
    // Every settings object of this instance, the first and any after restart, reads and writes
    // this same file, so a restart sees what the previous dialogs stored.
    QString settingsFile() const { return QString::fromStdString(m_folder.file("settings.ini")); }
    // Declared before the pointers, so the folder exists before settingsFile is used and is
    // destroyed after the objects that use it.
    testing::TempFolder m_folder;
    std::unique_ptr<EditorSettings> m_settings = std::make_unique<EditorSettings>(settingsFile());
    // Built after m_settings because members initialise in declaration order, and the dialogs take
    // a reference to it.
    std::unique_ptr<QtUserDialogs> m_dialogs = std::make_unique<QtUserDialogs>(*m_settings);
};

TEST(QtUserDialogsTest, MessageBoxStylesGiveTheirIconButtonsAndDefault) {
    struct Case {
        int style;
        QMessageBox::Icon icon;
        QMessageBox::StandardButtons buttons;
        QMessageBox::StandardButton defaultButton;
    };
    // Each style number is paired with the icon, buttons and default button the setup must produce
    // for it. 36 and 292 differ only in which of Yes and No is the default.
    for (const Case& c : std::vector<Case>{
             {16, QMessageBox::Critical, QMessageBox::Ok, QMessageBox::Ok},
             {36, QMessageBox::Question, QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes},
             {48, QMessageBox::Warning, QMessageBox::Ok, QMessageBox::Ok},
             {64, QMessageBox::Information, QMessageBox::Ok, QMessageBox::Ok},
             {292, QMessageBox::Question, QMessageBox::Yes | QMessageBox::No, QMessageBox::No},
         }) {
        QMessageBox box;
        // The \r\n line breaks must come out as \n, and the markup must show as literal text
        // because the format is forced to PlainText.
        setUpMessageBox(box, "First line.\r\n\r\nSecond <b>line</b>.", static_cast<MsgBoxStyle>(c.style), "Title");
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
    OwnSettings settings;
    QtUserDialogs& dialogs = settings.dialogs();
    for (const Case& c : std::vector<Case>{{36, Qt::Key_Return, 6},
                                           {292, Qt::Key_Return, 7},
                                           {36, Qt::Key_Escape, 7},
                                           {64, Qt::Key_Return, 1},
                                           {16, Qt::Key_Escape, 1}}) {
        // The handler is armed before MsgBox, which blocks until the box closes. Return takes the
        // default button and Escape the escape answer, so the same style can give different
        // answers depending on the key.
        whenShown<QMessageBox>([key = c.key](QMessageBox& box) { QTest::keyClick(&box, key); });
        EXPECT_EQ(dialogs.MsgBox("Text", static_cast<MsgBoxStyle>(c.style), "Title"),
                  static_cast<MsgBoxAnswer>(c.answer))
            << c.style << " key " << c.key;
    }
    // A click on the button that is not the default still gives its own answer.
    whenShown<QMessageBox>([](QMessageBox& box) { box.button(QMessageBox::Yes)->click(); });
    EXPECT_EQ(dialogs.MsgBox("Text", MsgBoxStyle::QuestionDefaultNo, "Title"), MsgBoxAnswer::Yes);
}

// The default button has the focus; Tab goes on to the text, which the keyboard selects and copies.
TEST(QtUserDialogsTest, MessageTextCanBeCopiedWithTheKeyboard) {
    OwnSettings settings;
    QtUserDialogs& dialogs = settings.dialogs();
    // Cleared so the text checked at the end can only have come from the keyboard copy.
    QApplication::clipboard()->clear();
    bool defaultFirst = false;
    whenShown<QMessageBox>([&defaultFirst](QMessageBox& box) {
        box.activateWindow();
        // Key clicks go to the focus widget, which is only meaningful once the box is the active
        // window. The handler stops early, after recording a failure, because the box must still
        // be closed for MsgBox to return.
        if (!QTest::qWaitForWindowActive(&box)) {
            ADD_FAILURE() << "the box never became active";
            return;
        }
        defaultFirst = QApplication::focusWidget() == box.defaultButton();
        // Each key goes to whatever holds the focus after the previous one. Tab moves from the
        // default button to the text, Ctrl+A selects it, and Ctrl+C copies it.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::ControlModifier);
        box.button(QMessageBox::Ok)->click();
    });
    dialogs.MsgBox("The page is at\r\n\r\nhttp://www.example.org/", MsgBoxStyle::Exclamation, "Help");
    EXPECT_TRUE(defaultFirst);
    EXPECT_EQ(QApplication::clipboard()->text(), "The page is at\n\nhttp://www.example.org/");
}

TEST(QtUserDialogsTest, InputBoxReturnsTheTextOrNothingWhenCancelled) {
    OwnSettings settings;
    QtUserDialogs& dialogs = settings.dialogs();
    whenShown<QInputDialog>([](QInputDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8("Edit Database Title"));
        EXPECT_EQ(dialog.labelText(), "Please enter the name.\nSecond line.");
        EXPECT_EQ(dialog.textValue(), QString::fromUtf8("Caf\xC3\xA9"));
        // The leading spaces must survive, so the returned text is not trimmed.
        dialog.setTextValue(QString::fromUtf8("  Mots crois\xC3\xA9s"));
        dialog.accept();
    });
    EXPECT_EQ(
        dialogs.InputBox("Please enter the name.\r\nSecond line.", "Edit Database Title",
                         QString::fromUtf8("Caf\xC3\xA9")),
        QString::fromUtf8("  Mots crois\xC3\xA9s"));

    whenShown<QInputDialog>([](QInputDialog& dialog) {
        dialog.setTextValue("typed, then cancelled");
        // Text typed before a cancel is dropped, and InputBox returns an empty string.
        dialog.reject();
    });
    EXPECT_EQ(dialogs.InputBox("Prompt", "Title", "Default"), "");
}

TEST(QtUserDialogsTest, FileDialogOffersTheFiltersAndTheRightKindOfChoice) {
    // Each description|patterns pair becomes one Qt name filter. "(*.*)" in a description becomes
    // "(*)". A description without patterns gets them added, with ";" turned into spaces, so
    // "Text|*.txt;*.text" gives "Text (*.txt *.text)".
    EXPECT_EQ(nameFiltersOf("Palm Databases (*.pdb)|*.pdb|All Files (*.*)|*.*"),
              QStringList({"Palm Databases (*.pdb)", "All Files (*)"}));
    EXPECT_EQ(nameFiltersOf("Text|*.txt;*.text"), QStringList({"Text (*.txt *.text)"}));

    testing::TempFolder folder;
    FileDialogSetup setup;
    setup.DialogTitle = "Create New Puzzle Database";
    setup.Filter = "Palm Databases (*.pdb)|*.pdb|All Files (*.*)|*.*";
    // FilterIndex counts from 1. Index 2 selects "All Files (*)" here, and index 1 further down
    // selects the first filter.
    setup.FilterIndex = 2;
    setup.InitialFolder = QString::fromStdString(folder.path().string());
    setup.MayNameNewFile = true;

    QFileDialog newFile;
    setUpFileDialog(newFile, setup);
    EXPECT_EQ(newFile.windowTitle(), "Create New Puzzle Database");
    EXPECT_EQ(newFile.acceptMode(), QFileDialog::AcceptSave);
    EXPECT_EQ(newFile.fileMode(), QFileDialog::AnyFile);
    // Overwrite confirmation is switched off in Qt, so any question about replacing a file is left
    // to the caller.
    EXPECT_TRUE(newFile.testOption(QFileDialog::DontConfirmOverwrite));
    EXPECT_EQ(newFile.selectedNameFilter(), "All Files (*)");
    EXPECT_EQ(newFile.directory().absolutePath(), QString::fromStdString(folder.path().string()));

    // Save As starts with the file's name in the name field, in its folder.
    setup.InitialName = "puzzles.pdb";
    QFileDialog namedFile;
    setUpFileDialog(namedFile, setup);
    // The initial name is joined to the initial folder, giving the full path as the selection.
    EXPECT_EQ(namedFile.selectedFiles(), QStringList{QString::fromStdString(folder.file("puzzles.pdb"))});
    // Cleared so the open-file setup below starts without a preset name.
    setup.InitialName.clear();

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
    setup.InitialFolder = QString::fromStdString(folder.path().string());

    OwnSettings settings;
    QtUserDialogs& dialogs = settings.dialogs();
    whenShown<QFileDialog>([&](QFileDialog& dialog) {
        dialog.selectFile(QString::fromStdString(chosen));
        static_cast<QDialog&>(dialog).accept(); // as the Open button does
    });
    // The returned path is the full path of the selected file, in the same form as the one written
    // to disk.
    EXPECT_EQ(dialogs.ShowOpen(setup).toStdString(), chosen);

    whenShown<QFileDialog>([](QFileDialog& dialog) { dialog.reject(); });
    EXPECT_EQ(dialogs.ShowOpen(setup), "");
}

TEST(QtUserDialogsTest, QuestionWithItsOwnAnswersShowsThemInOrderAndTellsWhichWasChosen) {
    const QStringList answers = {"Save &As...", "E&xit Anyway", "Cancel"};
    QMessageBox box;
    setUpChoiceBox(box, "Could not.\r\nWhat now?", "Exit", answers);
    EXPECT_EQ(box.icon(), QMessageBox::Question);
    EXPECT_EQ(box.windowTitle(), "Exit");
    EXPECT_EQ(box.text(), "Could not.\nWhat now?");
    QStringList captions;
    for (QAbstractButton* button : box.buttons()) {
        captions << button->text();
    }
    // Only the set of captions is compared, ampersand mnemonics included, because the style
    // decides where each button goes.
    captions.sort(); // the buttons' order on screen is the style's
    EXPECT_EQ(captions, QStringList({"Cancel", "E&xit Anyway", "Save &As..."}));
    // In this case the first answer is the default button and "Cancel" is the escape button.
    EXPECT_EQ(box.defaultButton()->text(), "Save &As...");
    EXPECT_EQ(box.escapeButton()->text(), "Cancel");

    OwnSettings settings;
    struct Case {
        std::function<void(QMessageBox&)> act;
        int answer;
    };
    // Builds a handler that clicks every button whose caption matches exactly, mnemonic marker
    // included.
    const auto click = [](const QString& caption) {
        return [caption](QMessageBox& shown) {
            for (QAbstractButton* button : shown.buttons()) {
                if (button->text() == caption) {
                    button->click();
                }
            }
        };
    };
    // The expected answer is the index into answers. Return gives 0, the default; Escape gives 2,
    // the "Cancel" answer; a click gives that button's index.
    for (const Case& c : std::vector<Case>{
             {[](QMessageBox& shown) { QTest::keyClick(&shown, Qt::Key_Return); }, 0},
             {[](QMessageBox& shown) { QTest::keyClick(&shown, Qt::Key_Escape); }, 2},
             {click("E&xit Anyway"), 1},
             {click("Cancel"), 2},
             {click("Save &As..."), 0},
         }) {
        whenShown<QMessageBox>(c.act);
        EXPECT_EQ(settings.dialogs().AskChoice("Could not.", "Exit", answers), c.answer);
    }
}

TEST(QtUserDialogsTest, InputBoxShowsAWholeBoardOfTextWithoutScrolling) {
    const QString phrase =
        QStringLiteral("WHEN IN ROME DO AS THE ROMANS DO, MIND YOUR MANNERS!"); // 52 characters
    QInputDialog dialog;
    setUpInputBox(dialog, "Type the puzzle's phrase.", "Lay Out Phrase", phrase);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    auto* field = dialog.findChild<QLineEdit*>();
    ASSERT_NE(field, nullptr);
    // Moves the caret to the end without selecting. A field too narrow for the text would then
    // scroll its start out of view.
    field->end(false);
    // With the caret at the end, text too wide for the field would have scrolled its start away.
    const int middle = field->height() / 2;
    // Probing 4 pixels inside each edge of the contents gives position 0 on the left and the
    // text's length on the right only if all of the text is visible at once.
    EXPECT_EQ(field->cursorPositionAt({field->contentsRect().left() + 4, middle}), 0);
    EXPECT_EQ(field->cursorPositionAt({field->contentsRect().right() - 4, middle}), phrase.size());
}

// Each column of the dialog's file list, name, size, type and date, wide enough for its text and in
// sight. The list fills in the background; this waits for it.
void expectColumnsInFull(QFileDialog& dialog) {
    auto* list = dialog.findChild<QTreeView*>();
    ASSERT_NE(list, nullptr);
    // Waits until the model has at least one row under the list's root. Events are then processed
    // so that the header's column sizes reflect that row.
    ASSERT_TRUE(QTest::qWaitFor([list] { return list->model()->rowCount(list->rootIndex()) > 0; }));
    QCoreApplication::processEvents();
    const QHeaderView* header = list->header();
    QStyleOptionViewItem option;
    option.initFrom(list->viewport());
    // Only the first four sections are checked: name, size, type and date.
    for (int column = 0; column < 4; ++column) {
        const QModelIndex item = list->model()->index(0, column, list->rootIndex());
        SCOPED_TRACE(item.data().toString().toStdString());
        EXPECT_FALSE(header->isSectionHidden(column));
        // Each column must be at least as wide as the delegate's preferred width for the first
        // row's cell.
        EXPECT_GE(header->sectionSize(column),
                  list->itemDelegateForIndex(item)->sizeHint(option, item).width())
            << "cut short";
        // The column's right edge must lie inside the viewport, so no horizontal scrolling is
        // needed to see it.
        EXPECT_LE(header->sectionViewportPosition(column) + header->sectionSize(column),
                  list->viewport()->width())
            << "out of sight";
    }
}

TEST(QtUserDialogsTest, FileDialogShowsItsColumnsInFullAndRemembersItsSizeAndFolder) {
    testing::TempFolder folder;
    const std::string chosen = folder.file("Puzzles for long winter nights.pdb");
    // 20480 zero bytes give the size column a non-trivial value to fit alongside the long file
    // name.
    testing::WriteBytes(chosen, std::vector<std::uint8_t>(20480, 0));
    FileDialogSetup setup;
    setup.DialogTitle = "Open Existing Puzzle Database";
    setup.Filter = "Palm Databases (*.pdb)|*.pdb|All Files (*.*)|*.*";
    setup.InitialFolder = QString::fromStdString(folder.path().string());
    // A size the dialog would not open at by itself, so finding it after a restart proves it was
    // stored.
    const QSize chosenSize(1000, 640);

    OwnSettings settings;
    whenShown<QFileDialog>([&](QFileDialog& dialog) {
        dialog.selectFile(QString::fromStdString(chosen));
        expectColumnsInFull(dialog);
        dialog.resize(chosenSize);
        static_cast<QDialog&>(dialog).accept();
    });
    EXPECT_EQ(settings.dialogs().ShowOpen(setup).toStdString(), chosen);

    // The next run opens at the size left, and where the last file was chosen unless told otherwise.
    settings.restart();
    // With no initial folder given, the dialog must open in the folder of the last chosen file,
    // read back from the settings file.
    setup.InitialFolder.clear();
    whenShown<QFileDialog>([&](QFileDialog& dialog) {
        EXPECT_EQ(dialog.size(), chosenSize);
        EXPECT_EQ(dialog.directory().absolutePath(), QString::fromStdString(folder.path().string()));
        dialog.reject();
    });
    EXPECT_EQ(settings.dialogs().ShowOpen(setup), "");
}

} // namespace
} // namespace quorbix
