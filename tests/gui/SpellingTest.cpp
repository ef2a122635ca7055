// Spelling on the board: the marks under misspelled words as the cells change, a marked cell's
// context menu, the personal word list shared with quorbix-pdb, Edit > Spelling Language, and an
// editor without dictionaries.

#include "BoardTest.h"
#include "ModalDialogs.h"
#include "PdbFixture.h"
#include "SpellingSupport.h"
#include "app/puzzlelist/frmPuzzleList.h"
#include "app/spellcheck/PersonalWordListDialog.h"
#include "app/spellcheck/SpellingMarks.h"
#include "board/BoardLayout.h"
#include "cli/Commands.h"
#include "spelling/PersonalWordList.h"

#include "QuorbixVersion.h"

#include <QAction>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QSettings>
#include <QStandardPaths>
#include <QTableView>
#include <QTimer>

#include <fstream>
#include <functional>
#include <sstream>
#include <utility>

namespace quorbix {
namespace {

using spelling::BoardWord;
using Words = std::vector<BoardWord>;
// The four rows hold 12, 14, 14 and 12 spaces, the row widths every showRows call in this file
// uses, so cell 12 is the first cell of the second row and cell 26 the first of the third.
constexpr const char* kBlankRows[] = {"            ", "              ", "              ", "            "};

// Each test starts with the window's SpellingMarks found, spelling pointed at the system
// dictionaries and a word list in the test's own folder, and the first verdicts already in, so the
// marks a test reads are settled ones.
class SpellingTest : public testing::BoardTest {
protected:
    void SetUp() override {
        BoardTest::SetUp();
        marks = window.findChild<SpellingMarks*>();
        ASSERT_NE(marks, nullptr);
        // usePlaces comes before awaitVerdicts so the wait is for the dictionaries just chosen,
        // and any word a test adds goes to words.txt in the test's folder.
        app.spelling().usePlaces(places());
        awaitVerdicts();
    }

    // The dictionary is read on a thread of its own once a word is checked: waits for it, and for the
    // marks that follow.
    void awaitVerdicts() {
        // A failing ASSERT inside this helper returns only from the helper, so a test that calls
        // it goes on after the failure is reported.
        ASSERT_TRUE(QTest::qWaitFor([this] { return app.spelling().hasVerdicts(); }, 30000))
            << "the dictionary was never read";
        // One pass of queued events lets whatever was posted when the verdicts arrived reach the
        // marks before the caller looks at them.
        QCoreApplication::processEvents();
    }

    // The system's dictionaries, and a word list of the test's own.
    SpellingPlaces
    places(std::vector<std::filesystem::path> dictionaryFolders = spelling::systemDictionaryFolders()) {
        // Passing folders replaces the system's entirely; the word list file is only named here,
        // and it need not exist yet.
        return {std::move(dictionaryFolders), folder.path() / "words.txt"};
    }

    void blankBoard() { showRows({kBlankRows[0], kBlankRows[1], kBlankRows[2], kBlankRows[3]}); }

    // Cell indexes run across the whole board: typeAt(12, "THE QUIK FOX") starts at the second
    // row's first cell, so QUIK lands on cells 16 to 19.
    void typeAt(int cellIndex, const QString& text) {
        focusCell(cellIndex);
        typeText(text);
    }

    // The captions of the menu a right click on the cell opens.
    QStringList rightClickMenu(int index) {
        QStringList captions;
        bool looked = false;
        // The timer is armed before the event is sent, so it runs from whichever event loop turns
        // next, the menu's own if the cell shows it modally, and closing the menu lets that loop
        // return.
        QTimer::singleShot(0, [&captions, &looked] {
            looked = true;
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (menu == nullptr) {
                ADD_FAILURE() << "no menu opened";
                return;
            }
            for (const QAction* action : menu->actions()) {
                // Separators are recorded as "-" so a test can check where they stand, as the
                // check around "Add to Dictionary" does.
                captions << (action->isSeparator() ? QStringLiteral("-") : action->text());
            }
            menu->close();
        });
        // A mouse-reason event at a point five pixels inside the cell, with the matching global
        // position.
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5),
                                cell(index)->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(cell(index), &event);
        // If the timer never ran, the list comes back empty and this expectation reports why.
        EXPECT_TRUE(QTest::qWaitFor([&looked] { return looked; })) << "no menu to look at";
        return captions;
    }

    // Triggers the entry of the cell's spelling menu that has this caption.
    void choose(int index, const QString& caption) {
        // A fresh menu holds only the entries SpellingMarks adds, so no popup opens and the cell's
        // own entries are never searched; the first exact caption match is triggered.
        QMenu menu;
        marks->addMenuEntries(menu, static_cast<std::int16_t>(index));
        for (QAction* action : menu.actions()) {
            if (action->text() == caption) {
                action->trigger();
                return;
            }
        }
        ADD_FAILURE() << "no entry " << caption.toStdString();
    }

    SpellingMarks* marks = nullptr;
};

TEST_F(SpellingTest, MarksFollowEveryChangeOfTheCells) {
    blankBoard();
    EXPECT_EQ(marks->misspelledWords(), Words{});
    struct Step {
        const char* what;
        std::function<void()> act;
        Words marked;
    };
    // The steps share one board, each expected list resting on the steps before it: Align Line
    // Right moves the 12 letters two cells right in the 14-cell row (QUIK 18 to 21), and Shift
    // Puzzle Down puts them at 26 + 2 + 4 = 32 to 35.
    const Step steps[] = {
        {"typing", [&] { typeAt(12, QStringLiteral("THE QUIK FOX")); }, {{"QUIK", 16, 19}}},
        {"Insert",
         [&] {
             // Cell 19 holds the K; Insert opens a blank there and pushes K to 20, so the mark
             // shrinks to QUI and the lone K is not marked, and typing C into the gap makes QUICK,
             // which passes.
             focusCell(19);
             press(Qt::Key_Insert);
         },
         {{"QUI", 16, 18}}},
        {"typing into the gap", [&] { typeText(QStringLiteral("C")); }, {}},
        {"Undo", [&] { action("mnuEditUndo")->trigger(); }, {{"QUI", 16, 18}}},
        {"Undo again", [&] { action("mnuEditUndo")->trigger(); }, {{"QUIK", 16, 19}}},
        {"Align Line Right", [&] { action("mnuEditLineRight")->trigger(); }, {{"QUIK", 18, 21}}},
        {"Shift Puzzle Down", [&] { action("mnuEditShiftDown")->trigger(); }, {{"QUIK", 32, 35}}},
        {"another puzzle", [&] { window.hscPuzzle()->setValue(2); }, {}},
        {"back again", [&] { window.hscPuzzle()->setValue(1); }, {{"QUIK", 32, 35}}},
        {"Lay Out Phrase",
         [&] {
             // The phrase the command reads; laid out, QUIK falls on 18 to 21 in the second row
             // and ZORP on 34 to 37 in the third.
             dialogs.type("A QUIK AND A ZORP");
             action("mnuEditLayout")->trigger();
         },
         {{"QUIK", 18, 21}, {"ZORP", 34, 37}}},
    };
    for (const Step& step : steps) {
        step.act();
        EXPECT_EQ(marks->misspelledWords(), step.marked) << step.what;
    }
}

// A dictionary not read before is read on another thread: the board shows at once, every word passing,
// and the marks come with the dictionary.
TEST_F(SpellingTest, TheMarksComeOnceTheDictionaryIsReadBesideTheWindow) {
    const std::filesystem::path dictionaries = folder.path() / "dictionaries";
    std::filesystem::create_directories(dictionaries);
    // A one-word dictionary the process has not read before, so reading it has to happen on the
    // dictionary's own thread; the .dic file's first line is the word count.
    std::ofstream(dictionaries / "zz_ZZ.aff") << "SET UTF-8\n";
    std::ofstream(dictionaries / "zz_ZZ.dic") << "1\nthe\n";
    app.spelling().usePlaces(places({dictionaries}));
    int changes = 0;
    // Counts changed signals: none while the dictionary is being read, exactly one once its
    // verdicts arrive.
    QObject::connect(&app.spelling(), &EditorSpelling::changed, [&changes] { ++changes; });
    showRows({"THE QUIK    ", "              ", "              ", "            "});
    EXPECT_EQ(marks->misspelledWords(), Words{}) << "marked before the dictionary was read";
    EXPECT_FALSE(app.spelling().hasVerdicts());
    EXPECT_EQ(changes, 0);

    // QUIK sits on cells 4 to 7 of the first row, after THE and a blank.
    EXPECT_TRUE(QTest::qWaitFor(
        [this] {
            return marks->misspelledWords() == Words{{"QUIK", 4, 7}};
        },
        30000))
        << "the marks never came";
    EXPECT_EQ(changes, 1);
}

TEST_F(SpellingTest, ASuggestionLaysTheCorrectedPhraseOutAsOneStep) {
    // Laid out by hand, not as Lay Out Phrase would.
    showRows({"  THE       ", "QUIK BROWN    ", "              ", "FOX         "}, "Animals");
    // Kept to compare the board after Undo.
    const testing::Rows typed = rows();
    // The second row starts at cell 12, so QUIK there spans 12 to 15.
    ASSERT_EQ(marks->misspelledWords(), (Words{{"QUIK", 12, 15}}));

    // Cell 14 lies inside the word; choosing the suggestion lays the whole corrected phrase out
    // again rather than patching the four cells.
    choose(14, QStringLiteral("QUICK"));
    // std::get throws if layoutPhrase returned its other alternative, which would fail the test
    // here.
    const Board expected = std::get<Board>(layoutPhrase("THE QUICK BROWN FOX"));
    // Each expected row is rebuilt from its first cell and cell count, then compared with the row
    // the window shows.
    for (std::size_t r = 0; r < 4; ++r) {
        QString shown;
        for (std::int16_t k = 0; k < kBoardRows[r].cellCount; ++k) {
            shown +=
                QString::fromStdString(expected.cells[static_cast<std::size_t>(kBoardRows[r].firstCell + k)]);
        }
        EXPECT_EQ(row(r), shown) << "row " << r + 1;
    }
    EXPECT_EQ(window.txtCategory()->text(), "Animals");
    EXPECT_EQ(marks->misspelledWords(), Words{});

    action("mnuEditUndo")->trigger();
    EXPECT_EQ(rows(), typed);
    // Undo disabled after one Undo shows the replacement was recorded as a single step.
    EXPECT_FALSE(action("mnuEditUndo")->isEnabled()) << "more than one step";
    EXPECT_EQ(marks->misspelledWords(), (Words{{"QUIK", 12, 15}}));
}

TEST_F(SpellingTest, ASuggestionThatNoLongerFitsIsExplained) {
    // INTERNATIONAL is one letter too long for the first row, and the rows below are full.
    showRows({"INTERNATONAL", "CHARACTERISTIC", "CHARACTERISTIC", "CONSTITUTION"});
    // INTERNATONAL fills the 12-cell first row, CHARACTERISTIC fills both 14-cell rows and
    // CONSTITUTION the last, so the 13-letter correction has nowhere to go.
    const testing::Rows before = rows();
    choose(0, QStringLiteral("INTERNATIONAL"));
    // The board is untouched, nothing was put on the undo stack, and exactly one exclamation
    // message names both words.
    EXPECT_EQ(rows(), before);
    EXPECT_FALSE(action("mnuEditUndo")->isEnabled());
    ASSERT_EQ(dialogs.calls().size(), 1u);
    EXPECT_EQ(dialogs.lastCall().title, "Spelling");
    EXPECT_EQ(dialogs.lastCall().style, MsgBoxStyle::Exclamation);
    EXPECT_EQ(dialogs.lastCall().text,
              "INTERNATONAL was not replaced with INTERNATIONAL. The phrase does not fit on the board.");
}

TEST_F(SpellingTest, OnlyAMarkedCellsMenuOffersSpelling) {
    showRows({"THE QUIK    ", "              ", "              ", "            "});
    // QUIK spans 4 to 7, so 4 and 7 are its edges and 5 lies inside it; cell 1 is in THE, which
    // passes.
    for (const int cell : {4, 7}) { // the word's first and last cells offer it too
        EXPECT_TRUE(rightClickMenu(cell).contains(QStringLiteral("QUICK"))) << "cell " << cell;
    }
    const QStringList marked = rightClickMenu(5);
    // At least a suggestion, a separator, the two dictionary entries and the separator after them.
    ASSERT_GE(marked.size(), 5) << marked.join(u'|').toStdString();
    EXPECT_TRUE(marked.contains(QStringLiteral("QUICK"))) << marked.join(u'|').toStdString();
    const auto add = marked.indexOf(QStringLiteral("Add to Dictionary"));
    // indexOf gives -1 when the caption is missing; a position above 0 also keeps add - 1 in
    // range.
    ASSERT_GT(add, 0);
    EXPECT_EQ(marked[add - 1], QStringLiteral("-"));
    EXPECT_EQ(marked[add + 1], QStringLiteral("Ignore in This Database"));
    EXPECT_EQ(marked[add + 2], QStringLiteral("-")) << "the cell's own entries follow";

    const QStringList plain = rightClickMenu(1);
    EXPECT_FALSE(plain.contains(QStringLiteral("Add to Dictionary"))) << plain.join(u'|').toStdString();
    QMenu unmarked;
    // A cell outside every marked word gets no spelling entries at all.
    marks->addMenuEntries(unmarked, 1);
    EXPECT_TRUE(unmarked.actions().isEmpty());
}

// Shift+F10 and the Menu key open the menu below the cell, its first correction ready for Enter.
TEST_F(SpellingTest, ContextMenuKeysOpenTheMenuAtTheCellWithCorrectionsFirst) {
    for (const auto& [key, modifiers] :
         {std::pair{Qt::Key_F10, Qt::ShiftModifier}, {Qt::Key_Menu, Qt::NoModifier}}) {
        SCOPED_TRACE(::testing::Message() << "key " << key);
        // The board is shown afresh each round, since the round before corrected it.
        showRows({"THE QUIK    ", "              ", "              ", "            "});
        focusCell(5);
        QString chosen;
        QPoint place;
        testing::whenMenuShown("the cell's menu", [&](QMenu& menu) {
            place = menu.geometry().topLeft();
            // A failed ASSERT here leaves only the handler; Return then triggers the active
            // action, which must be the menu's first.
            ASSERT_NE(menu.activeAction(), nullptr);
            chosen = menu.activeAction()->text();
            EXPECT_EQ(menu.activeAction(), menu.actions().first());
            QTest::keyClick(&menu, Qt::Key_Return);
        });
        press(key, modifiers);
        EXPECT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() == nullptr; }));
        // The menu's top-left sits at the cell's bottom-left corner in global coordinates.
        EXPECT_EQ(place, cell(5)->mapToGlobal(cell(5)->rect().bottomLeft()));
        EXPECT_FALSE(chosen.isEmpty());
        // The correction, laid out again as a chosen suggestion is.
        EXPECT_EQ(window.readBoard().cells,
                  std::get<Board>(layoutPhrase("THE " + chosen.toStdString())).cells);
        EXPECT_EQ(marks->misspelledWords(), Words{}) << "corrected to " << chosen.toStdString();
    }
}

TEST_F(SpellingTest, IgnoringAWordLastsForThatDatabase) {
    showRows({"THE QUIK    ", "              ", "              ", "            "});
    // Ignoring marks nothing afterwards and writes no word list file.
    choose(5, QStringLiteral("Ignore in This Database"));
    EXPECT_EQ(marks->misspelledWords(), Words{});
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "words.txt"));

    // In another database the same rows are marked again, so the ignored word belonged to the
    // first database only.
    window.databaseCommands().openFile(copyFixture("three-puzzles.pdb", "other.pdb"));
    dialogs.clearCalls();
    showRows({"THE QUIK    ", "              ", "              ", "            "});
    EXPECT_EQ(marks->misspelledWords(), (Words{{"QUIK", 4, 7}}));
}

// The editor's word list is where quorbix-pdb looks for it, and a word added in the editor passes both.
TEST_F(SpellingTest, AWordAddedToTheDictionaryPassesInTheEditorAndTheTool) {
    // The program's own name and paths, in a home of the test's own, all restored afterwards.
    struct Restore {
        // Captured when restore is built, before anything below changes them.
        QString name = QCoreApplication::applicationName();
        std::optional<QByteArray> dataHome = variable("XDG_DATA_HOME");
        std::optional<QByteArray> home = variable("HOME");
        // Tells an unset variable apart from an empty one, so the destructor can unset it again
        // instead of setting it empty.
        static std::optional<QByteArray> variable(const char* name) {
            return qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt;
        }
        static void set(const char* name, const std::optional<QByteArray>& value) {
            value ? qputenv(name, *value) : qunsetenv(name);
        }
        // Runs when the test returns, even after a failed ASSERT, and turns test mode back on.
        ~Restore() {
            QStandardPaths::setTestModeEnabled(true);
            QCoreApplication::setApplicationName(name);
            set("XDG_DATA_HOME", dataHome);
            set("HOME", home);
        }
    } restore;
    // The program's real name and test mode off make QStandardPaths resolve from HOME and
    // XDG_DATA_HOME as the tool would.
    QCoreApplication::setApplicationName(QString::fromUtf8(kProgramName));
    QStandardPaths::setTestModeEnabled(false);
    struct Case {
        const char* dataHome; // null: unset
        std::string home;
    };
    // One case with XDG_DATA_HOME set under the test folder, one with it unset and only HOME to go
    // by.
    const Case cases[] = {{"data", folder.file("home")}, {nullptr, folder.file("home")}};
    SpellingPlaces userPlaces;
    for (const Case& c : cases) {
        if (c.dataHome != nullptr) {
            qputenv("XDG_DATA_HOME", QByteArray::fromStdString(folder.file(c.dataHome)));
        } else {
            qunsetenv("XDG_DATA_HOME");
        }
        qputenv("HOME", QByteArray::fromStdString(c.home));
        userPlaces = SpellingPlaces::forUser();
        EXPECT_EQ(userPlaces.personalWordList, spelling::personalWordListPath())
            << (c.dataHome ? c.dataHome : "no XDG_DATA_HOME");
        // Both resolved paths must stay inside the test's folder before any word is added;
        // userPlaces keeps the last case's places.
        ASSERT_TRUE(userPlaces.personalWordList.string().starts_with(folder.path().string()));
    }

    testing::PdbFixture fixture;
    fixture.puzzles = {{"*the quik fox*", "              ", "              ", "*            *", "Animals"}};
    const std::string path = folder.file("quik.pdb");
    testing::WriteBytes(path, fixture.bytes());
    window.databaseCommands().openFile(path);
    // The editor now uses the same word list path quorbix-pdb resolves.
    app.spelling().usePlaces(userPlaces);
    awaitVerdicts();
    ASSERT_EQ(marks->misspelledWords(), (Words{{"QUIK", 4, 7}}));

    // Runs the command line in-process with four arguments; it returns 1 while QUIK is misspelled
    // and 0 once the word was added.
    const auto check = [&] {
        std::ostringstream out;
        std::ostringstream err;
        const char* argv[] = {"quorbix-pdb", "check", "--spelling", path.c_str()};
        return cli::runQuorbixPdb(4, argv, std::cin, out, err);
    };
    EXPECT_EQ(check(), 1);
    choose(5, QStringLiteral("Add to Dictionary"));
    EXPECT_EQ(marks->misspelledWords(), Words{});
    EXPECT_EQ(check(), 0);

    // Another window of the editor reads the word list afresh.
    EditorSpelling later(userPlaces, app.settings());
    EXPECT_TRUE(later.accepts("QUIK", "elsewhere.pdb"));
}

// A word added by mistake comes out of the personal word list again, and is marked again.
TEST_F(SpellingTest, AWordAddedByMistakeIsRemovedFromThePersonalWordList) {
    // QUIK spans 4 to 7 and ZOR 9 to 11, so cells 5 and 10 fall inside them.
    showRows({"THE QUIK ZOR", "              ", "              ", "            "});
    choose(5, QStringLiteral("Add to Dictionary"));
    choose(10, QStringLiteral("Add to Dictionary"));
    ASSERT_EQ(marks->misspelledWords(), Words{});

    auto* menu = window.findChild<QMenu*>(QStringLiteral("mnuEditSpelling"));
    // aboutToShow is emitted by hand so the menu fills in its actions, the word list entry among
    // them, without opening.
    emit menu->aboutToShow();
    QStringList listed;
    // The handler runs once the dialog is up: it records the list, deletes the first row, checks
    // the next word is current, then closes with Escape.
    testing::whenModalShown<PersonalWordListDialog>(
        "the word list", [&listed](PersonalWordListDialog& dialog) {
            const auto words = [&dialog] {
                QStringList shown;
                for (int i = 0; i < dialog.lstWords()->count(); ++i) {
                    shown << dialog.lstWords()->item(i)->text();
                }
                return shown;
            };
            listed = words();
            dialog.lstWords()->setFocus();
            dialog.lstWords()->setCurrentRow(0);
            QTest::keyClick(dialog.lstWords(), Qt::Key_Delete);
            EXPECT_EQ(words(), QStringList{"zor"});
            EXPECT_EQ(dialog.lstWords()->currentRow(), 0); // the next word, ready to go too
            QTest::keyClick(&dialog, Qt::Key_Escape);
        });
    window.findChild<QAction*>(QStringLiteral("spellingWordList"))->trigger();

    // The words are listed in lowercase though they were added from uppercase cells.
    EXPECT_EQ(listed, (QStringList{"quik", "zor"}));
    EXPECT_EQ(marks->misspelledWords(), (Words{{"QUIK", 4, 7}}));
    EXPECT_EQ(app.spelling().personalWords(), std::vector<std::string>{"zor"}) << "the file itself";
    // No message was shown along the way.
    EXPECT_TRUE(dialogs.calls().empty());
}

TEST_F(SpellingTest, TheChosenLanguageIsUsedAndRemembered) {
    // en_US of the system beside a tiny dictionary of one word.
    const auto english = testing::EnglishDictionary();
    ASSERT_TRUE(english);
    const std::filesystem::path dictionaries = folder.path() / "dictionaries";
    std::filesystem::create_directories(dictionaries);
    // A dictionary whose one word is quik, so switching to it turns the verdicts on THE and QUIK
    // around.
    std::ofstream(dictionaries / "xx_XX.aff") << "SET UTF-8\n";
    std::ofstream(dictionaries / "xx_XX.dic") << "1\nquik\n";
    app.spelling().usePlaces(places({dictionaries, english->affix.parent_path()}));
    awaitVerdicts();
    showRows({"THE QUIK    ", "              ", "              ", "            "});
    // With both dictionaries found, en_US is the one chosen at first.
    EXPECT_EQ(app.spelling().language(), "en_US");
    EXPECT_EQ(marks->misspelledWords(), (Words{{"QUIK", 4, 7}}));

    auto* menu = window.findChild<QMenu*>(QStringLiteral("mnuEditSpelling"));
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->menuAction()->text(), "&Spelling Language");
    emit menu->aboutToShow();
    QStringList listed;
    for (const QAction* action : menu->actions()) {
        // A checked entry gets a trailing "*"; the separator's text is empty.
        listed << action->text() + (action->isChecked() ? "*" : "");
    }
    EXPECT_EQ(listed, (QStringList{"&1 en_US*", "&2 xx_XX", "", "&Personal Word List..."}));

    window.findChild<QAction*>(QStringLiteral("spellingLanguage_xx_XX"))->trigger();
    awaitVerdicts();
    EXPECT_EQ(app.spelling().language(), "xx_XX");
    // Under xx_XX, THE on cells 0 to 2 is marked and QUIK passes.
    EXPECT_EQ(marks->misspelledWords(), (Words{{"THE", 0, 2}}));
    EXPECT_EQ(app.settings().spellingLanguage(), "xx_XX");
    // A new EditorSpelling built with the same settings starts in the remembered language.
    EXPECT_EQ(EditorSpelling(places({dictionaries, english->affix.parent_path()}), app.settings()).language(),
              "xx_XX");
    // A remembered language that is gone gives way to the default.
    EXPECT_EQ(EditorSpelling(places({english->affix.parent_path()}), app.settings()).language(), "en_US");
}

TEST_F(SpellingTest, WithoutADictionaryNothingIsMarkedAndTheMenuSaysWhy) {
    testing::TempFolder empty;
    app.spelling().usePlaces(places({empty.path()}));
    // With no dictionary, nothing is read, so the verdicts are there at once.
    EXPECT_TRUE(app.spelling().hasVerdicts()) << "without a dictionary there is nothing to wait for";
    showRows({"THE QUIK    ", "              ", "              ", "            "});
    EXPECT_EQ(marks->misspelledWords(), Words{});
    EXPECT_EQ(app.spelling().language(), "");
    QMenu cellMenu;
    marks->addMenuEntries(cellMenu, 5);
    EXPECT_TRUE(cellMenu.actions().isEmpty());

    auto* menu = window.findChild<QMenu*>(QStringLiteral("mnuEditSpelling"));
    emit menu->aboutToShow();
    // The disabled notice, a separator, then the word list entry.
    ASSERT_EQ(menu->actions().size(), 3); // then the personal word list, after a separator
    EXPECT_EQ(menu->actions().last()->objectName(), "spellingWordList");
    const QAction* none = menu->actions().first();
    EXPECT_EQ(none->text(), "&No Dictionary Installed: Spelling Is Off");
    EXPECT_FALSE(none->isEnabled());
    // The tooltip names the folder that was searched.
    EXPECT_TRUE(none->toolTip().contains(QString::fromStdString(empty.path().string())))
        << none->toolTip().toStdString();
}

TEST_F(SpellingTest, ThePuzzleListNamesMisspelledWordsAmongTheProblems) {
    showRows({"THE QUIK ZOR", "              ", "              ", "            "});
    action("mnuEditFind")->trigger();
    auto* list = window.findChild<frmPuzzleList*>();
    ASSERT_NE(list, nullptr);
    // Finds the row whose first column is the puzzle's number and returns its fourth column, the
    // problems.
    const auto problemsOf = [list](int number) {
        const QAbstractItemModel& rows = *list->lstPuzzles()->model();
        for (int r = 0; r < rows.rowCount(); ++r) {
            if (rows.index(r, 0).data().toInt() == number) {
                return rows.index(r, 3).data().toString();
            }
        }
        return QStringLiteral("(not listed)");
    };
    EXPECT_TRUE(problemsOf(1).endsWith(QStringLiteral("spelling: QUIK, ZOR"))) << problemsOf(1).toStdString();
    EXPECT_FALSE(problemsOf(2).contains(QStringLiteral("spelling"))) << problemsOf(2).toStdString();
    // Two misspelled words on one puzzle give a summary of 1 misspelled.
    EXPECT_TRUE(list->lblSummary()->text().endsWith(QStringLiteral(", 1 misspelled")))
        << "the summary counts what the rows show: " << list->lblSummary()->text().toStdString();

    // Only problems keeps a puzzle whose one problem is a misspelled word.
    list->chkOnlyProblems()->setChecked(true);
    EXPECT_NE(problemsOf(1), QStringLiteral("(not listed)"));

    // The list follows the word list at once: QUIK drops out of puzzle 1's problems.
    choose(5, QStringLiteral("Add to Dictionary"));
    EXPECT_TRUE(problemsOf(1).endsWith(QStringLiteral("spelling: ZOR"))) << problemsOf(1).toStdString();
    // Cell 11 holds the R of ZOR, so the word becomes ZOO and the spelling problem and the
    // summary's count both go.
    typeAt(11, QStringLiteral("O")); // ZOO
    EXPECT_FALSE(problemsOf(1).contains(QStringLiteral("spelling"))) << problemsOf(1).toStdString();
    EXPECT_FALSE(list->lblSummary()->text().contains(QStringLiteral("misspelled")))
        << list->lblSummary()->text().toStdString();
}

} // namespace
} // namespace quorbix
