/*
 * Tests the editor's Help menu: the web help question and the browser opening only on Yes, the
 * layout, fonts, centring and modality of the two About boxes, the question and colour of their
 * link, the message given when no browser can start, and the built-in guide with its find field.
 * The tests drive WindowTest's main window. Its scripted dialogs take answers in advance and
 * record every message box, and BrowserCatcher records each page the program asks to open. An
 * About box runs its own event loop, so whenBoxShown queues its checks on zero-delay timers before
 * the menu action is triggered; they then run inside that loop.
 */
#include "BrowserCatcher.h"
#include "WindowTest.h"
#include "app/help/AboutPictures.h"
#include "app/help/WebAddresses.h"
#include "app/help/frmAbout.h"
#include "app/help/frmAboutQuorbix.h"
#include "app/help/frmGuide.h"

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTimer>

#include <functional>
#include <vector>

namespace quorbix {
namespace {

using quorbix::testing::BrowserCatcher;
using quorbix::testing::DialogCall;

// The exact texts, CRLF breaks included, that the scripted dialogs must receive; a difference of
// one character fails the comparison.
const std::string kHelpQuestion =
    "Help for the Quorbix Puzzle Editor is kept \"live\" on the World Wide Web.\r\n"
    "\r\n"
    "Would you like to go there now?";
const std::string kLinkQuestion = "More information on Quorbix is available on the World Wide Web.\r\n"
                                  "\r\n"
                                  "Would you like to go there now?";
// Both addresses are built on kMakerSite, so the expected pages follow it; the help page is a
// subfolder of the product page.
const QString kHelpPage = QString::fromStdString(std::string(kMakerSite)) + "/quorbix/edithelp/";
const QString kProductPage = QString::fromStdString(std::string(kMakerSite)) + "/quorbix/";

// Runs `drive` once an About box is shown modally and has settled (its own centring done); `drive`
// must close it. `shown` receives the box, so the test can tell whether it is still alive afterwards.
void whenBoxShown(const char* name, std::function<void(QDialog&)> drive, QPointer<QDialog>* shown = nullptr,
                  int turnsLeft = 100) {
    // A zero-delay timer fires inside the event loop of the box's exec, while the call that opened
    // the box has not yet returned. If the named box is not up yet, the function re-arms itself,
    // up to turnsLeft times (100 by default), and then records a failure.
    QTimer::singleShot(0, [=] {
        auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        // The name check keeps a Help question or any other modal widget from being taken for the
        // box.
        if (box == nullptr || !box->isVisible() || box->objectName() != QLatin1String(name)) {
            if (turnsLeft > 0) {
                whenBoxShown(name, drive, shown, turnsLeft - 1);
            } else {
                ADD_FAILURE() << name << " was never shown";
            }
            return;
        }
        // A QPointer is set to null when its box is deleted, so a test can check afterwards that
        // the closed box was destroyed.
        if (shown != nullptr) {
            *shown = box;
        }
        // A second turn lets the box finish its own centring before drive runs. With box as the
        // context object, the call is dropped if the box is deleted first.
        QTimer::singleShot(0, box, [box, drive, name] {
            drive(*box);
            // A drive that left the box open would keep the test in the box's event loop;
            // rejecting it ends exec, so the failure is reported and the test goes on.
            if (box->isVisible()) {
                ADD_FAILURE() << name << " is still open";
                box->reject();
            }
        });
    });
}

// Uses EXPECT, which, unlike ASSERT, can be used in a function that returns a value; the failure
// message names the child.
template <typename T> T* child(QDialog& box, const char* name) {
    auto* found = box.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
}

// Stops at the first pixel that fails; an image with no pixels gives true.
bool everyPixel(const QImage& image, const std::function<bool(QColor)>& test) {
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (!test(image.pixelColor(x, y))) {
                return false;
            }
        }
    }
    return true;
}

// Some pixel passes exactly when it is not true that every pixel fails.
bool anyPixel(const QImage& image, const std::function<bool(QColor)>& test) {
    return !everyPixel(image, [&test](QColor colour) { return !test(colour); });
}

// One row for each About box: its object name, menu action, function key, title, fixed size,
// heading height, and its own labels.
struct AboutCase {
    const char* name;
    const char* menuItem;
    Qt::Key key;
    QString caption;
    QSize clientSize;
    int headingHeight;
    // The box's own texts: name, text, place in pixels.
    std::vector<std::tuple<const char*, QString, QRect>> texts;
};

const std::vector<AboutCase> kAboutBoxes = {
    {"frmAbout",
     "mnuHelpAboutEditor",
     Qt::Key_F2,
     "About Quorbix Puzzle Editor",
     {434, 217},
     33,
     {{"Label3", "Puzzle Editor for Windows", {16, 56, 225, 25}},
      {"lblCopyright",
       QString::fromUtf8("Copyright \u00a9 2026 the Quorbix\u00a0Puzzle\u00a0Editor\u00a0authors\r\nAll "
                         "rights reserved.\r\n\r\n"
                         "\u00a9 2026 Velmora"),
       {16, 96, 225, 81}}}},
    {"frmAboutQuorbix",
     "mnuHelpAboutQuorbix",
     Qt::Key_F3,
     "About Quorbix",
     {434, 218},
     41,
     {{"Label2",
       "Quorbix is a word-puzzle game for the Palm family of personal organizers. It offers several rounds "
       "of "
       "play, graphics and puzzle databases that can be updated, animated graphics and optional sound "
       "effects.",
       {16, 72, 225, 105}}}},
};

class HelpMenuTest : public quorbix::testing::WindowTest {
protected:
    // An open database, so that the cells take the focus.
    void openThreePuzzles() {
        // choose gives the path that the Open command's file dialog returns; clearCalls then drops
        // the calls made during Open, so later counts start from zero.
        dialogs.choose(copyFixture("three-puzzles.pdb"));
        action("mnuFileOpen")->trigger();
        ASSERT_EQ(window.CurrentPuzzle(), 1);
        dialogs.clearCalls();
    }

    void expectFont(QWidget* widget, const QString& family, qreal points, bool bold, bool italic) {
        const QFont font = widget->font();
        EXPECT_EQ(font.family(), family) << widget->objectName().toStdString();
        EXPECT_DOUBLE_EQ(font.pointSizeF(), points) << widget->objectName().toStdString();
        EXPECT_EQ(font.bold(), bold) << widget->objectName().toStdString();
        EXPECT_EQ(font.italic(), italic) << widget->objectName().toStdString();
    }

    // A minimum size equal to the maximum means the box cannot be resized. The icon must exist yet
    // be fully transparent, so that the title bar shows no picture.
    void expectLayout(QDialog& box, const AboutCase& c) {
        EXPECT_EQ(box.windowTitle(), c.caption);
        EXPECT_EQ(box.size(), c.clientSize);
        EXPECT_EQ(box.minimumSize(), box.maximumSize());
        EXPECT_EQ(box.parentWidget(), &window);
        EXPECT_TRUE(box.isModal());
        EXPECT_FALSE(box.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
        EXPECT_FALSE(box.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
        EXPECT_FALSE(box.windowFlags().testFlag(Qt::WindowContextHelpButtonHint));
        const QImage icon = box.windowIcon().pixmap(16, 16).toImage();
        ASSERT_FALSE(icon.isNull());
        EXPECT_TRUE(everyPixel(icon, [](QColor colour) { return colour.alpha() == 0; }))
            << "the box shows no icon";

        auto* heading = child<QLabel>(box, "Label1");
        EXPECT_EQ(heading->text(), "Quorbix");
        EXPECT_EQ(heading->geometry(), QRect(16, 16, 225, c.headingHeight));
        expectFont(heading, "Arial", 26.25, true, false);
        for (const auto& [name, text, place] : c.texts) {
            auto* label = child<QLabel>(box, name);
            EXPECT_EQ(label->text(), text) << name;
            EXPECT_EQ(label->geometry(), place) << name;
            EXPECT_TRUE(label->wordWrap()) << name;
        }

        auto* image = child<QLabel>(box, "Image1");
        EXPECT_EQ(image->geometry(), QRect(264, 8, 160, 160));
        // The device-independent size checks the logical 160 by 160 on a screen of any pixel
        // ratio.
        EXPECT_EQ(image->pixmap().deviceIndependentSize(), QSizeF(160, 160));

        auto* link = child<QLabel>(box, "lblLink");
        EXPECT_EQ(link->text(), "More Information");
        EXPECT_EQ(link->geometry(), QRect(8, 192, 239, 13));
        expectFont(link, "MS Sans Serif", 8.25, false, false);
        EXPECT_TRUE(link->font().underline());
        EXPECT_TRUE(link->alignment().testFlag(Qt::AlignHCenter));

        auto* ok = child<QPushButton>(box, "cmdOK");
        EXPECT_EQ(ok->text(), "&OK");
        EXPECT_EQ(ok->geometry(), QRect(304, 184, 89, 25));
        EXPECT_TRUE(ok->isDefault());
    }

    // A window manager gives the activation back to the main window when a box closes; the
    // offscreen platform leaves that to the test.
    void reactivate() { showActive(); }

    // Allows one pixel either way, because halving an odd difference between the frame and the
    // work area rounds.
    void expectCentredOnPrimary(QDialog& box) {
        const QRect work = QGuiApplication::primaryScreen()->availableGeometry();
        const QRect frame = box.frameGeometry();
        EXPECT_NEAR(frame.center().x(), work.center().x(), 1);
        EXPECT_NEAR(frame.center().y(), work.center().y(), 1);
    }

    BrowserCatcher browser;
};

// No is answered first and Yes second, and each turn expects exactly one message box, so Yes opens
// the page with no further question.
TEST_F(HelpMenuTest, HelpAsksAndOpensTheHelpPageOnlyOnYes) {
    for (const MsgBoxAnswer answer : {MsgBoxAnswer::No, MsgBoxAnswer::Yes}) {
        SCOPED_TRACE(static_cast<int>(answer));
        dialogs.clearCalls();
        dialogs.answer(answer);
        action("mnuHelpHelp")->trigger();

        ASSERT_EQ(dialogs.calls().size(), 1u);
        EXPECT_EQ(dialogs.lastCall().kind, DialogCall::Kind::MsgBox);
        EXPECT_EQ(dialogs.lastCall().text, kHelpQuestion);
        EXPECT_EQ(dialogs.lastCall().style, MsgBoxStyle::Question);
        EXPECT_EQ(dialogs.lastCall().title, "Help");
    }
    // Only the Yes opened anything.
    EXPECT_EQ(browser.opened(), std::vector<QString>{kHelpPage});
    // Asking for help opens no database.
    EXPECT_TRUE(app.database().DatabasePath.empty());
}

// The function keys must reach the menu even though a line edit has the focus. F1 is answered No
// so that nothing opens, and each About box is closed with Escape. The unchanged text shows that
// none of the keys typed into the field.
TEST_F(HelpMenuTest, FunctionKeysReachTheHelpMenuFromACellAndTheCategoryBox) {
    openThreePuzzles();
    showActive();
    for (QLineEdit* focused : {cell(5), window.txtCategory()}) {
        SCOPED_TRACE(focused->objectName().toStdString());
        focused->setFocus();
        const QString text = focused->text();

        dialogs.clearCalls();
        dialogs.answer(MsgBoxAnswer::No);
        QTest::keyClick(focused, Qt::Key_F1);
        ASSERT_EQ(dialogs.calls().size(), 1u);
        EXPECT_EQ(dialogs.lastCall().title, "Help");

        for (const AboutCase& c : kAboutBoxes) {
            bool shown = false;
            whenBoxShown(c.name, [&shown](QDialog& box) {
                shown = true;
                QTest::keyClick(&box, Qt::Key_Escape);
            });
            // keyClick returns only after the box's event loop ends, so shown has already been set
            // when it is checked.
            QTest::keyClick(focused, c.key);
            EXPECT_TRUE(shown) << c.name;
            // The offscreen platform does not give activation back after a box closes, so the next
            // key would otherwise go to an inactive window.
            reactivate();
        }
        EXPECT_EQ(focused->text(), text);
    }
}

// Each box is opened twice. After each trigger returns, the QPointer is null, which shows the box
// was deleted. The second box must show the same layout at the same place, and close() must end it
// like OK.
TEST_F(HelpMenuTest, EachAboutBoxIsMadeAfreshLaidOutAndCentredEveryTime) {
    for (const AboutCase& c : kAboutBoxes) {
        SCOPED_TRACE(c.name);
        QPointer<QDialog> first;
        QPointer<QDialog> second;
        QPoint firstPlace;
        whenBoxShown(
            c.name,
            [&](QDialog& box) {
                expectLayout(box, c);
                expectCentredOnPrimary(box);
                firstPlace = box.frameGeometry().topLeft();
                QTest::keyClick(&box, Qt::Key_Escape);
            },
            &first);
        action(c.menuItem)->trigger();
        EXPECT_TRUE(first.isNull()) << "a closed box is gone";

        whenBoxShown(
            c.name,
            [&](QDialog& box) {
                EXPECT_TRUE(first.isNull());
                expectLayout(box, c);
                expectCentredOnPrimary(box);
                EXPECT_EQ(box.frameGeometry().topLeft(), firstPlace);
                box.close(); // the close box ends it as OK does
            },
            &second);
        action(c.menuItem)->trigger();
        EXPECT_TRUE(second.isNull());
        // Neither opening or closing a box shows any message box.
        EXPECT_TRUE(dialogs.calls().empty());
    }
}

TEST_F(HelpMenuTest, LinkAsksTheSameQuestionInBothBoxesAndOpensTheProductPageOnlyOnYes) {
    for (const AboutCase& c : kAboutBoxes) {
        SCOPED_TRACE(c.name);
        dialogs.clearCalls();
        // Answers are queued No then Yes, one for each click on the link.
        dialogs.answer(MsgBoxAnswer::No).answer(MsgBoxAnswer::Yes);
        std::vector<QString> openedAfterNo;
        whenBoxShown(c.name, [&](QDialog& box) {
            auto* link = child<QLabel>(box, "lblLink");
            QTest::mouseClick(link, Qt::LeftButton);
            openedAfterNo = browser.opened();
            EXPECT_TRUE(box.isVisible());
            QTest::mouseClick(link, Qt::LeftButton);
            EXPECT_TRUE(box.isVisible()) << "the box stays open after the browser is asked";
            QTest::keyClick(&box, Qt::Key_Return); // OK is the default button
        });
        // Taken before the trigger because the browser's record grows across both boxes of the
        // loop.
        const std::size_t openedBefore = browser.opened().size();
        action(c.menuItem)->trigger();

        // The No answer opened nothing, and the Yes answer opened exactly one page, the product
        // page.
        EXPECT_EQ(openedAfterNo.size(), openedBefore);
        ASSERT_EQ(browser.opened().size(), openedBefore + 1);
        EXPECT_EQ(browser.opened().back(), kProductPage);
        ASSERT_EQ(dialogs.calls().size(), 2u);
        for (const DialogCall& call : dialogs.calls()) {
            EXPECT_EQ(call.text, kLinkQuestion);
            EXPECT_EQ(call.style, MsgBoxStyle::Question);
            EXPECT_EQ(call.title, "More Information");
        }
    }
}

// While a box is modal, Qt blocks input sent to the main window's QWindow. The letter, F1, Ctrl+A
// and a click on the menu bar must change nothing, and after OK every visible piece of state and
// the focus must be as before.
TEST_F(HelpMenuTest, MainWindowTakesNoInputWhileABoxIsShownAndIsUnchangedAfterOK) {
    openThreePuzzles();
    showActive();
    cell(5)->setFocus();
    const Board board = window.readBoard();
    const PuzzleStore puzzles = app.database().Puzzles;
    const QString caption = window.windowTitle();
    const QRect place = window.frameGeometry();

    for (const AboutCase& c : kAboutBoxes) {
        SCOPED_TRACE(c.name);
        whenBoxShown(c.name, [&](QDialog& box) {
            EXPECT_EQ(QApplication::activeModalWidget(), &box);
            // Keys and clicks as the window system delivers them to the main window.
            QWindow* mainWindow = window.windowHandle();
            QTest::keyClick(mainWindow, Qt::Key_Q);
            QTest::keyClick(mainWindow, Qt::Key_F1);
            QTest::keyClick(mainWindow, Qt::Key_A, Qt::ControlModifier);
            // The Help menu is the menu bar's last action; the centre of its rectangle is mapped
            // from menu bar to window coordinates for the click.
            const QRect helpMenu = window.menuBar()->actionGeometry(window.menuBar()->actions().back());
            QTest::mouseClick(mainWindow, Qt::LeftButton, {},
                              window.menuBar()->mapTo(&window, helpMenu.center()));
            EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "no menu opened";
            EXPECT_EQ(window.readBoard(), board);
            EXPECT_TRUE(dialogs.calls().empty());
            QTest::mouseClick(child<QPushButton>(box, "cmdOK"), Qt::LeftButton);
        });
        QTest::keyClick(cell(5), c.key);
        reactivate();
    }

    EXPECT_TRUE(dialogs.calls().empty());
    EXPECT_EQ(window.readBoard(), board);
    EXPECT_EQ(app.database().Puzzles, puzzles);
    EXPECT_EQ(window.CurrentPuzzle(), 1);
    EXPECT_EQ(window.windowTitle(), caption);
    EXPECT_EQ(window.frameGeometry(), place);
    EXPECT_TRUE(action("mnuEditAdd")->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), cell(5));
}

// At pixel ratios 1 and 2 each picture keeps a logical size of 160 by 160 and uses only pure black
// and white. At ratio 2 the image has 320 by 320, or 102400 pixels, so black must be more than
// 5120 and fewer than 51200.
TEST(AboutPictures, AreBlackAndWhiteAtEveryPixelRatioAndDifferFromEachOther) {
    for (const qreal ratio : {1.0, 2.0}) {
        SCOPED_TRACE(ratio);
        const QImage editor = editorPicture(ratio).toImage();
        const QImage game = gamePicture(ratio).toImage();
        for (const QImage& picture : {editor, game}) {
            EXPECT_EQ(picture.deviceIndependentSize(), QSizeF(160, 160));
            int black = 0;
            // The lambda counts black pixels while it checks the colours. everyPixel stops at the
            // first colour that is neither black nor white, so the count is complete only when the
            // check passes.
            EXPECT_TRUE(everyPixel(picture, [&black](QColor colour) {
                black += colour == Qt::black ? 1 : 0;
                return colour == Qt::black || colour == Qt::white;
            }));
            // A drawing, not an empty or a solid square.
            const int pixels = picture.width() * picture.height();
            EXPECT_GT(black, pixels / 20);
            EXPECT_LT(black, pixels / 2);
        }
        EXPECT_NE(editor, game);
    }
}

// The boxes are built directly and never exec'd, so no modal loop runs. Against a dark window
// palette, the grabbed link label must contain at least one pixel exactly in the link colour.
TEST_F(HelpMenuTest, AboutBoxLinksTakeThePalettesLinkColour) {
    // The light theme's blue, and a light blue that reads on a dark theme.
    for (const QColor linkColour : {QColor(0, 0, 255), QColor(0x8a, 0xb4, 0xf8)}) {
        QPalette palette = QApplication::palette();
        palette.setColor(QPalette::Window, QColor(0x30, 0x30, 0x30));
        palette.setColor(QPalette::WindowText, QColor(0xee, 0xee, 0xee));
        palette.setColor(QPalette::Link, linkColour);
        frmAbout editorBox(window, app);
        frmAboutQuorbix gameBox(window, app);
        for (QDialog* box : std::initializer_list<QDialog*>{&editorBox, &gameBox}) {
            SCOPED_TRACE(box->objectName().toStdString() + " " + linkColour.name().toStdString());
            box->setPalette(palette);
            const QImage drawn = box->findChild<QLabel*>("lblLink")->grab().toImage();
            // The underline is drawn solid in the text's colour.
            EXPECT_TRUE(anyPixel(drawn, [&](QColor colour) { return colour.rgb() == linkColour.rgb(); }));
        }
    }
}

} // namespace
} // namespace quorbix

namespace quorbix {
namespace {

// Where no browser starts (the offscreen platform has none), each web page's question on Yes ends in a
// message that gives the address to copy; No asks nothing more.
class NoBrowserTest : public quorbix::testing::WindowTest {};

// On the offscreen platform no browser starts. Yes therefore gives two message boxes, the question
// and then an exclamation with the address, while No gives only the question.
TEST_F(NoBrowserTest, AWebPageThatCannotBeOpenedIsGivenAsAnAddressToCopy) {
    if (QGuiApplication::platformName() != QLatin1String("offscreen")) {
        GTEST_SKIP() << "a platform that may start a browser";
    }
    // Builds the exact message for a page, with the address between blank lines.
    const auto noBrowser = [](const QString& page) {
        return "No web browser could be started.  The page is at\r\n\r\n" + page.toStdString() +
               "\r\n\r\nCopy the address into a browser to see it.  Help > Puzzle Editor Guide (Shift+F1) "
               "needs no network.";
    };
    dialogs.answer(MsgBoxAnswer::Yes);
    action("mnuHelpHelp")->trigger();
    ASSERT_EQ(dialogs.calls().size(), 2u);
    EXPECT_EQ(dialogs.lastCall().text, noBrowser(kHelpPage));
    EXPECT_EQ(dialogs.lastCall().style, MsgBoxStyle::Exclamation);
    EXPECT_EQ(dialogs.lastCall().title, "Help");

    dialogs.clearCalls();
    dialogs.answer(MsgBoxAnswer::No);
    action("mnuHelpHelp")->trigger();
    EXPECT_EQ(dialogs.calls().size(), 1u);

    dialogs.clearCalls();
    dialogs.answer(MsgBoxAnswer::Yes);
    // The scripted message box returns at once, so the About box is still open after the click and
    // is rejected here.
    whenBoxShown("frmAbout", [](QDialog& box) {
        QTest::mouseClick(child<QLabel>(box, "lblLink"), Qt::LeftButton);
        box.reject();
    });
    action("mnuHelpAboutEditor")->trigger();
    ASSERT_EQ(dialogs.calls().size(), 2u);
    EXPECT_EQ(dialogs.lastCall().text, noBrowser(kProductPage));
    EXPECT_EQ(dialogs.lastCall().title, "More Information");
}

// The guide comes from inside the program: Shift+F1 shows it with no network, and its find field
// goes from match to match, round the end, and says when a word is not there.
TEST_F(HelpMenuTest, TheGuideOpensWithShiftF1OfflineAndFindsAWord) {
    showActive();
    // The guide is created as a child of the main window, which is how findChild finds it.
    QTest::keyClick(&window, Qt::Key_F1, Qt::ShiftModifier);
    auto* guide = window.findChild<frmGuide*>();
    ASSERT_NE(guide, nullptr);
    // A window of the main window counts as active while its owner is, so wait for the switch itself.
    ASSERT_TRUE(QTest::qWaitFor([guide] { return QApplication::activeWindow() == guide; }));
    EXPECT_EQ(QApplication::focusWidget(), guide->txtGuide()); // ready to be read
    EXPECT_EQ(guide->windowTitle(), "Puzzle Editor Guide");
    EXPECT_EQ(guide->txtGuide()->source().scheme(), "qrc");
    const QString text = guide->txtGuide()->toPlainText();
    EXPECT_TRUE(text.startsWith("Quorbix Puzzle Editor Guide")) << text.left(80).toStdString();
    for (const char* topic : {"Keys", "File menu", "Edit menu", "The puzzle list", "Curating a pack", "Spelling",
                              "Import and export", "Pictures and proof sheets", "Saving",
                              "Recovery after a crash", "Screen readers"}) {
        EXPECT_TRUE(text.contains(QString::fromLatin1(topic))) << topic;
    }

    // Returns the selected text and where the selection starts in the document.
    const auto found = [guide] {
        const QTextCursor cursor = guide->txtGuide()->textCursor();
        return std::pair{cursor.selectedText(), cursor.selectionStart()};
    };
    QTest::keyClick(guide, Qt::Key_F, Qt::ControlModifier);
    ASSERT_EQ(QApplication::focusWidget(), guide->txtFind());
    // Typed in lower case while each selection reads "Shift+F10", so finding ignores case. Matches
    // are counted in the plain text; at least two are needed so that going round the end moves the
    // selection.
    QTest::keyClicks(guide->txtFind(), "shift+f10");
    const int matches = static_cast<int>(text.count(QStringLiteral("Shift+F10")));
    ASSERT_GE(matches, 2);
    std::vector<int> places;
    for (int match = 0; match < matches; ++match) {
        QTest::keyClick(guide->txtFind(), Qt::Key_Return);
        const auto [word, at] = found();
        EXPECT_EQ(word, "Shift+F10");
        // Each Return must move strictly forward through the document.
        EXPECT_TRUE(places.empty() || at > places.back()) << "match " << match + 1 << " follows the one before";
        places.push_back(at);
    }
    const int firstAt = places.front();
    const int lastAt = places.back();
    // One Return past the last match goes round to the first and says so; Shift+Return then
    // searches backwards from the first, round to the last.
    QTest::keyClick(guide->txtFind(), Qt::Key_Return); // round the end, to the first again
    EXPECT_EQ(found().second, firstAt);
    EXPECT_EQ(guide->lblFound()->text(), "Went on from the start.");
    QTest::keyClick(guide->txtFind(), Qt::Key_Return, Qt::ShiftModifier); // back round to the last
    EXPECT_EQ(found().second, lastAt);

    guide->txtFind()->clear();
    QTest::keyClicks(guide->txtFind(), "zebra");
    // A word that is absent leaves the previous selection in place and reports the word in quotes.
    QTest::keyClick(guide->txtFind(), Qt::Key_Return);
    EXPECT_EQ(guide->lblFound()->text(), "\"zebra\" is not in the guide.");
    EXPECT_EQ(found().second, lastAt); // the last match stays selected

    // Escape in the find field closes the guide; the empty browser record shows that nothing went
    // to the network.
    QTest::keyClick(guide->txtFind(), Qt::Key_Escape);
    EXPECT_FALSE(guide->isVisible());
    EXPECT_TRUE(browser.opened().empty());
}

} // namespace
} // namespace quorbix
