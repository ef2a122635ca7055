// The puzzle list and Go To: the problems of a small database in the list, filter, sort, showing a
// puzzle from the list, the list following the board live, and the keyboard from start to end; the
// pack curated from the list (cut, paste, moves, drops, sorts) and compared with other packs.

#include "BoardTest.h"
#include "FileSystemDoubles.h"
#include "PdbFixture.h"
#include "ProblemCases.h"

#include "app/puzzlelist/ListPlacement.h"
#include "app/puzzlelist/OtherPacks.h"
#include "app/puzzlelist/PuzzleListModel.h"
#include "app/puzzlelist/frmPuzzleList.h"
#include "app/shell/EditorSettings.h"
#include "app/shell/TextBytes.h"
#include "interchange/PuzzleTexts.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QMenu>
#include <QMimeData>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QScreen>
#include <QScrollBar>
#include <QSettings>
#include <QTableView>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace quorbix {
namespace {

using testing::DialogCall;
using testing::FixturePuzzle;

// One puzzle of each kind of problem, and two without.
const std::vector<FixturePuzzle> kPuzzles = {
    {"*hello world *", "              ", "              ", "*            *", "Greeting"},
    {"*            *", "              ", "              ", "*            *", ""},
    {"*            *", "  the cat sat ", "              ", "*            *", ""},
    {"*            *", "    hello     ", "    world     ", "*            *", "Again"},
    {"*  room 101  *", "              ", "              ", "*            *", "Places"},
    {"*  the moon  *", "              ", "              ", "*            *", "Space"},
};

const QStringList kRows = {
    "1|HELLO WORLD|Greeting|",
    "2|||blank, no category",
    "3|THE CAT SAT||no category",
    "4|HELLO WORLD|Again|the same phrase as puzzle 1",
    "5|ROOM 101|Places|characters the keys cannot type: 1 0",
    "6|THE MOON|Space|",
};

class PuzzleListTest : public testing::BoardTest {
protected:
    void SetUp() override {
        testing::PdbFixture fixture;
        fixture.puzzles = kPuzzles;
        path = folder.file("six.pdb");
        testing::WriteBytes(path, fixture.bytes());
        window.databaseCommands().openFile(path);
        ASSERT_EQ(window.CurrentPuzzle(), 1);
        showActive();
    }

    // Ctrl+F from the focused cell, as the user opens it.
    frmPuzzleList& openList() {
        focusCell(0);
        press(Qt::Key_F, Qt::ControlModifier);
        auto* list = window.findChild<frmPuzzleList*>();
        EXPECT_NE(list, nullptr);
        // A tool window counts as active while its owner is (and the owner while it is), so
        // qWaitForWindowActive would not wait for the switch.
        EXPECT_TRUE(QTest::qWaitFor([list] { return QApplication::activeWindow() == list; }));
        EXPECT_EQ(QApplication::focusWidget(), list->txtFilter()) << focusName();
        return *list;
    }

    void backToTheBoard() {
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitFor([this] { return QApplication::activeWindow() == &window; }));
    }

    // The rows in the order shown, their columns joined by "|".
    static QStringList rowsShown(const frmPuzzleList& list) {
        const QAbstractItemModel& rows = *list.lstPuzzles()->model();
        QStringList shown;
        for (int r = 0; r < rows.rowCount(); ++r) {
            QStringList columns;
            for (int c = 0; c < rows.columnCount(); ++c) {
                columns << rows.index(r, c).data().toString();
            }
            shown << columns.join(u'|');
        }
        return shown;
    }

    // The puzzle of the list's current row, 0 for none.
    static int currentNumber(const frmPuzzleList& list) {
        const QModelIndex current = list.lstPuzzles()->currentIndex();
        return current.isValid() ? current.siblingAtColumn(0).data().toInt() : 0;
    }

    static QRect rowRect(const frmPuzzleList& list, int shownRow) {
        return list.lstPuzzles()->visualRect(list.lstPuzzles()->model()->index(shownRow, 1));
    }

    // The phrases in the database's order, the board stored.
    std::vector<std::string> phrases() const {
        std::vector<std::string> shown;
        for (std::int16_t number = 1; number <= app.database().puzzleCount(); ++number) {
            shown.push_back(interchange::phraseText(app.document().storedPuzzle(number)));
        }
        return shown;
    }

    // What a save would write.
    std::vector<std::uint8_t> bytes() const {
        PuzzleDatabase database = app.database();
        database.Puzzles(window.CurrentPuzzle()) = app.document().storedPuzzle(window.CurrentPuzzle());
        return encodeDatabase(database.Header, database.Puzzles);
    }

    // The item of the list's menu with the caption.
    static void chooseFromMenu(frmPuzzleList& list, const QString& caption) {
        QMenu menu;
        list.fillMenu(menu);
        for (QAction* item : menu.actions()) {
            if (item->text() == caption) {
                ASSERT_TRUE(item->isEnabled()) << caption.toStdString();
                item->trigger();
                return;
            }
        }
        ADD_FAILURE() << "no item " << caption.toStdString();
    }

    std::string path;
};

TEST_F(PuzzleListTest, ListsEveryPuzzleWithItsProblemsAndTheirSummary) {
    frmPuzzleList& list = openList();
    EXPECT_EQ(rowsShown(list), kRows);
    EXPECT_EQ(
        list.lblSummary()->text(),
        "6 puzzles: 1 blank, 2 without a category, 1 phrase used twice, 1 with characters the keys cannot "
        "type");
    EXPECT_EQ(list.windowTitle(), "Puzzle List - Fixture");
    // A tool window of the main window: above it, without a task-bar entry of its own.
    EXPECT_TRUE(list.isWindow());
    EXPECT_EQ(list.windowType(), Qt::Tool);
    EXPECT_EQ(list.parentWidget(), &window);
    EXPECT_EQ(QApplication::focusWidget(), list.txtFilter());
    EXPECT_EQ(currentNumber(list), 1); // the puzzle shown
    EXPECT_TRUE(dialogs.calls().empty());
}

TEST_F(PuzzleListTest, FilterMatchesPhraseOrCategoryAsYouTypeAndTheBoxKeepsProblems) {
    const struct {
        const char* typed;
        bool onlyProblems;
        std::vector<int> puzzles;
        int current; // the puzzle shown (1) while it matches, else none
    } cases[] = {
        {"moon", false, {6}, 0},   {"GREET", false, {1}, 1},           {"hello", false, {1, 4}, 1},
        {"o w", false, {1, 4}, 1}, {"", true, {2, 3, 4, 5}, 0},        {"hello", true, {4}, 0},
        {"zz", false, {}, 0},      {"", false, {1, 2, 3, 4, 5, 6}, 1},
    };
    const PuzzleStore before = app.database().Puzzles;
    frmPuzzleList& list = openList();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        list.chkOnlyProblems()->setChecked(c.onlyProblems);
        list.txtFilter()->clear();
        QTest::keyClicks(list.txtFilter(), QString::fromLatin1(c.typed));
        QStringList expected;
        for (int number : c.puzzles) {
            expected << kRows[number - 1];
        }
        EXPECT_EQ(rowsShown(list), expected);
        EXPECT_EQ(currentNumber(list), c.current);
    }
    EXPECT_EQ(app.database().Puzzles, before);
    EXPECT_EQ(window.CurrentPuzzle(), 1);
}

// The list and quorbix-pdb check hold to one table of problems: each puzzle's problems in the list's
// words, and the line that sums them up.
TEST_F(PuzzleListTest, NamesTheProblemsOfTheSharedTable) {
    app.spelling().usePlaces({{}, folder.path() / "words.txt"}); // no dictionary: no word is misspelled
    for (const testing::ProblemCase& c : testing::kProblemCases) {
        SCOPED_TRACE(c.name);
        testing::PdbFixture fixture;
        fixture.puzzles = c.puzzles;
        const std::string file = folder.file(std::string(c.name) + ".pdb");
        testing::WriteBytes(file, fixture.bytes());
        window.databaseCommands().openFile(file);
        backToTheBoard();
        frmPuzzleList& list = openList();
        QStringList expected;
        for (const PuzzleProblems& problems : c.problems) {
            expected << textFromBytes(problemWords(problems));
        }
        QStringList shown;
        for (const QString& row : rowsShown(list)) {
            shown << row.section(u'|', 3);
        }
        EXPECT_EQ(shown, expected);
        EXPECT_EQ(list.lblSummary()->text(), QString::fromStdString(c.summary));
        press(Qt::Key_Escape);
    }
}

TEST(PuzzleListPlace, BesideTheBoardInsideTheWorkArea) {
    const QRect area(0, 0, 1600, 900);
    const QSize wanted(640, 400);
    const QSize minimum(200, 150);
    const struct {
        const char* where;
        QRect board;
        QRect list;
    } cases[] = {
        {"right", {100, 100, 568, 360}, {668, 100, 640, 400}},
        {"left, no room right", {900, 100, 568, 360}, {260, 100, 640, 400}},
        {"narrowed on the roomier side", {516, 272, 568, 360}, {1084, 272, 516, 400}},
        {"top kept inside the area", {100, 700, 568, 180}, {668, 500, 640, 400}},
        {"below, no room beside", {-200, 100, 1700, 300}, {0, 400, 640, 400}},
        {"above, less room below", {-200, 500, 1700, 300}, {0, 100, 640, 400}},
        {"nowhere: as narrow as it may be, at the roomier side's edge",
         {50, 50, 1500, 800},
         {1400, 50, 200, 400}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        const QRect list = placeBeside(c.board, area, wanted, minimum);
        EXPECT_EQ(list, c.list);
        EXPECT_TRUE(area.contains(list));
    }
    // An author's place stands while it keeps the board in sight.
    EXPECT_TRUE(keepsBoardInSight({0, 0, 300, 300}, {300, 0, 568, 360}, area));
    EXPECT_FALSE(keepsBoardInSight({0, 0, 301, 300}, {300, 0, 568, 360}, area));
    EXPECT_FALSE(keepsBoardInSight({1400, 0, 300, 300}, {300, 0, 568, 360}, area));
}

TEST_F(PuzzleListTest, ColumnsSortAndNumberOrderIsTheDefault) {
    frmPuzzleList& list = openList();
    QHeaderView* header = list.lstPuzzles()->horizontalHeader();
    const auto clickHeading = [header](int column) {
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                          QPoint(header->sectionViewportPosition(column) + 5, header->height() / 2));
    };
    const auto numbers = [&list] {
        std::vector<int> shown;
        for (const QString& row : rowsShown(list)) {
            shown.push_back(row.section(u'|', 0, 0).toInt());
        }
        return shown;
    };
    EXPECT_EQ(numbers(), (std::vector<int>{1, 2, 3, 4, 5, 6}));
    clickHeading(2); // category; puzzles 2 and 3 have none and keep their order
    EXPECT_EQ(numbers(), (std::vector<int>{2, 3, 4, 1, 5, 6}));
    clickHeading(2);
    EXPECT_EQ(numbers(), (std::vector<int>{6, 5, 1, 4, 2, 3}));
    clickHeading(1);
    EXPECT_EQ(numbers(), (std::vector<int>{2, 1, 4, 5, 3, 6}));
    clickHeading(0);
    EXPECT_EQ(numbers(), (std::vector<int>{1, 2, 3, 4, 5, 6}));
}

TEST_F(PuzzleListTest, EnterOrDoubleClickShowsThePuzzleWithTheBoardStoredFirst) {
    focusCell(5);
    typeText("q");
    frmPuzzleList& list = openList();
    typeText("mo");
    EXPECT_EQ(rowsShown(list), QStringList{kRows[5]});
    press(Qt::Key_Return);
    EXPECT_EQ(window.CurrentPuzzle(), 6);
    EXPECT_EQ(puzzle(1).Row1.str(), "*helloqworld * "); // stored before puzzle 6 was shown
    EXPECT_EQ(row(0), "  THE MOON  ");
    EXPECT_EQ(currentNumber(list), 6);

    list.txtFilter()->clear();
    const QModelIndex third = list.lstPuzzles()->model()->index(2, 0);
    // A double click comes after the click of its first press; the click alone only selects.
    const QPoint onThird = rowRect(list, third.row()).center();
    QTest::mouseClick(list.lstPuzzles()->viewport(), Qt::LeftButton, {}, onThird);
    EXPECT_EQ(currentNumber(list), 3);
    EXPECT_EQ(window.CurrentPuzzle(), 6);
    QTest::mouseDClick(list.lstPuzzles()->viewport(), Qt::LeftButton, {}, onThird);
    EXPECT_EQ(window.CurrentPuzzle(), 3);
    EXPECT_EQ(row(1), "  THE CAT SAT ");
    EXPECT_EQ(currentNumber(list), 3);
    EXPECT_TRUE(list.isVisible()); // the list stays open for the next one
}

TEST_F(PuzzleListTest, KeyboardFromCtrlFToEscape) {
    frmPuzzleList& list = openList();
    press(Qt::Key_Down);
    EXPECT_EQ(QApplication::focusWidget(), list.lstPuzzles());
    press(Qt::Key_Down);
    press(Qt::Key_Down);
    EXPECT_EQ(currentNumber(list), 3);
    press(Qt::Key_Enter, Qt::KeypadModifier); // the keypad's Enter
    EXPECT_EQ(window.CurrentPuzzle(), 3);
    press(Qt::Key_Up);
    press(Qt::Key_Up);
    press(Qt::Key_Up); // above the first row: back to the filter
    EXPECT_EQ(QApplication::focusWidget(), list.txtFilter());
    typeText("spa");
    press(Qt::Key_Escape);
    EXPECT_FALSE(list.isVisible());

    // Opened again from the board, the filter has the focus with its text selected, ready to be typed over.
    backToTheBoard();
    EXPECT_EQ(&openList(), &list);
    EXPECT_EQ(QApplication::focusWidget(), list.txtFilter());
    EXPECT_EQ(list.txtFilter()->selectedText(), "spa");
    EXPECT_EQ(currentNumber(list), 0); // the board shows puzzle 3, which the filter hides
    press(Qt::Key_Return);             // no current row: the first that matches
    EXPECT_EQ(window.CurrentPuzzle(), 6);
    EXPECT_EQ(currentNumber(list), 6);
}

// Whatever changes, the current row is the puzzle on the board, or none while the filter hides it.
TEST_F(PuzzleListTest, TheCurrentRowFollowsThePuzzleShown) {
    frmPuzzleList& list = openList();
    const struct {
        const char* what;
        std::function<void()> act;
        int current;
    } steps[] = {
        {"opened", [] {}, 1},
        {"board stepped from the list", [] { press(Qt::Key_PageDown, Qt::ControlModifier); }, 2},
        {"filter typed", [] { typeText("hello"); }, 0},
        {"Enter with no current row", [] { press(Qt::Key_Return); }, 1},
        {"box ticked with Alt+P", [] { press(Qt::Key_P, Qt::AltModifier); }, 0},
        {"box unticked with Alt+P", [] { press(Qt::Key_P, Qt::AltModifier); }, 1},
        {"board stepped to a hidden puzzle", [this] { window.hscPuzzle()->setValue(5); }, 0},
        {"filter cleared with Alt+F and Delete",
         [] {
             press(Qt::Key_F, Qt::AltModifier);
             press(Qt::Key_Delete);
         },
         5},
        {"box ticked", [&list] { list.chkOnlyProblems()->setChecked(true); }, 5},
        {"closed, board stepped, reopened",
         [&] {
             press(Qt::Key_Escape);
             backToTheBoard();
             window.hscPuzzle()->setValue(3);
             openList();
         },
         3},
        {"reopened with the filter hiding the puzzle shown",
         [&] {
             typeText("room");
             press(Qt::Key_Escape);
             backToTheBoard();
             window.hscPuzzle()->setValue(2);
             openList();
         },
         0},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        step.act();
        EXPECT_EQ(currentNumber(list), step.current);
        EXPECT_EQ(list.lstPuzzles()->selectionModel()->selectedRows().size(), step.current == 0 ? 0 : 1);
    }
    EXPECT_TRUE(list.chkOnlyProblems()->isChecked());
    EXPECT_EQ(list.txtFilter()->text(), "room"); // Alt+P typed no "p"
}

TEST_F(PuzzleListTest, FollowsTheBoardAsItChangesWithoutStoringIt) {
    frmPuzzleList& list = openList();
    backToTheBoard();
    focusCell(0);
    const PuzzleStore stored = app.database().Puzzles;
    const struct {
        const char* change;
        std::function<void()> act;
        QString first;  // puzzle 1's row afterwards
        QString fourth; // puzzle 4's row, which repeats puzzle 1 or not
        QString sixth;
    } steps[] = {
        {"typing", [] { typeText("j"); }, "1|JELLO WORLD|Greeting|", "4|HELLO WORLD|Again|", kRows[5]},
        {"Undo", [] { press(Qt::Key_Z, Qt::ControlModifier); }, kRows[0], kRows[3], kRows[5]},
        {"Redo", [] { press(Qt::Key_Y, Qt::ControlModifier); }, "1|JELLO WORLD|Greeting|",
         "4|HELLO WORLD|Again|", kRows[5]},
        {"align right", [] { press(Qt::Key_R, Qt::ControlModifier); }, "1|JELLO WORLD|Greeting|",
         "4|HELLO WORLD|Again|", kRows[5]},
        {"Clear",
         [this] {
             dialogs.answer(MsgBoxAnswer::Yes);
             press(Qt::Key_E, Qt::ControlModifier);
         },
         "1|||blank, no category", "4|HELLO WORLD|Again|", kRows[5]},
        {"Lay Out Phrase",
         [this] {
             dialogs.type("the moon");
             press(Qt::Key_P, Qt::ControlModifier);
         },
         "1|THE MOON||no category", "4|HELLO WORLD|Again|", "6|THE MOON|Space|the same phrase as puzzle 1"},
        {"shift up", [] { press(Qt::Key_U, Qt::ControlModifier); }, "1|THE MOON||no category",
         "4|HELLO WORLD|Again|", "6|THE MOON|Space|the same phrase as puzzle 1"},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.change);
        step.act();
        const QStringList shown = rowsShown(list);
        ASSERT_EQ(shown.size(), 6);
        EXPECT_EQ(shown[0], step.first);
        EXPECT_EQ(shown[3], step.fourth);
        EXPECT_EQ(shown[5], step.sixth);
        EXPECT_EQ(app.database().Puzzles, stored); // the board reaches the puzzle only when stored
    }
    EXPECT_EQ(
        list.lblSummary()->text(),
        "6 puzzles: 1 blank, 3 without a category, 1 phrase used twice, 1 with characters the keys cannot "
        "type");
}

TEST_F(PuzzleListTest, AddDeleteTitleOpenAndNewRefreshIt) {
    frmPuzzleList& list = openList();
    backToTheBoard();
    focusCell(0);

    press(Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(rowsShown(list).size(), 7);
    EXPECT_EQ(rowsShown(list).last(), "7|||blank, no category");
    EXPECT_EQ(currentNumber(list), 7);

    window.hscPuzzle()->setValue(1);
    EXPECT_EQ(currentNumber(list), 1);
    dialogs.answer(MsgBoxAnswer::Yes);
    action("mnuEditDelete")->trigger();
    const QStringList afterDelete = rowsShown(list);
    ASSERT_EQ(afterDelete.size(), 6);
    EXPECT_EQ(afterDelete[0], "1|||blank, no category");
    EXPECT_EQ(afterDelete[2], "3|HELLO WORLD|Again|"); // no earlier puzzle has its phrase now
    EXPECT_EQ(list.lblSummary()->text(),
              "6 puzzles: 2 blank, 3 without a category, 1 with characters the keys cannot type");

    dialogs.choose(copyFixture("three-puzzles.pdb"));
    action("mnuFileOpen")->trigger();
    EXPECT_EQ(rowsShown(list), (QStringList{"1|HELLO WORLD|Greeting|", "2|THE CAT SAT ON THE MAT|Phrase|",
                                            "3|||blank, no category"}));
    EXPECT_EQ(list.windowTitle(), "Puzzle List - Three Puzzles");
    EXPECT_EQ(currentNumber(list), 1);

    dialogs.type("Moon Book");
    action("mnuEditTitle")->trigger();
    EXPECT_EQ(list.windowTitle(), "Puzzle List - Moon Book");

    dialogs.choose(folder.file("new.pdb")).type("Fresh");
    action("mnuFileNew")->trigger();
    EXPECT_EQ(rowsShown(list), QStringList{"1|||blank, no category"});
    EXPECT_EQ(list.lblSummary()->text(), "1 puzzle: 1 blank, 1 without a category");
    EXPECT_EQ(list.windowTitle(), "Puzzle List - Fresh");
}

TEST_F(PuzzleListTest, GoToAsksForANumberAndShowsThatPuzzle) {
    // Every answer but the last is no puzzle's number and is refused; the question then comes back
    // with it, to be typed over. The last shows its puzzle, or cancels.
    const struct {
        std::vector<std::string> answers;
        int shown; // the puzzle on the board afterwards
    } cases[] = {
        {{"4"}, 4},     {{""}, 4}, // cancelled
        {{" 2 "}, 2},   {{"0", "7", "3x", "-1", "5"}, 5},
        {{"9", ""}, 5}, // cancelled after an error
    };
    focusCell(3);
    typeText("z");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answers.front());
        const std::string before = std::to_string(window.CurrentPuzzle());
        dialogs.clearCalls();
        for (const std::string& answer : c.answers) {
            dialogs.type(answer);
        }
        press(Qt::Key_G, Qt::ControlModifier);
        ASSERT_EQ(dialogs.calls().size(), 2 * c.answers.size() - 1);
        for (std::size_t i = 0; i < c.answers.size(); ++i) {
            const DialogCall& asked = dialogs.calls()[2 * i];
            EXPECT_EQ(asked.text, "Enter the number of the puzzle to show, from 1 to 6.");
            EXPECT_EQ(asked.title, "Go To Puzzle");
            // The puzzle shown first, then the refused answer as typed, to be put right.
            EXPECT_EQ(asked.defaultText, i == 0 ? before : c.answers[i - 1]);
            if (i + 1 < c.answers.size()) {
                const DialogCall& told = dialogs.calls()[2 * i + 1];
                EXPECT_EQ(told.text, "There is no puzzle \"" + c.answers[i] +
                                         "\": the puzzles are numbered from 1 to 6.");
                EXPECT_EQ(told.style, MsgBoxStyle::Exclamation);
            }
        }
        EXPECT_EQ(window.CurrentPuzzle(), c.shown);
    }
    EXPECT_EQ(puzzle(1).Row1.str(), "*helzo world * "); // stored when Go To left it
}

TEST_F(PuzzleListTest, RemembersItsPlaceAndSizeInTheSettingsOfTheRun) {
    frmPuzzleList& first = openList();
    // Where the author put it: below the board, clear of it.
    const QRect board = window.frameGeometry();
    const QRect area = window.screen()->availableGeometry();
    const QMargins frame(first.geometry().left() - first.frameGeometry().left(),
                         first.geometry().top() - first.frameGeometry().top(),
                         first.frameGeometry().right() - first.geometry().right(),
                         first.frameGeometry().bottom() - first.geometry().bottom());
    const QRect place =
        QRect(area.left(), board.bottom() + 1, 320, area.bottom() - board.bottom()).marginsRemoved(frame);
    ASSERT_LE(first.minimumSizeHint().width(), place.width()) << "too wide to go beside a board";
    ASSERT_GT(place.height(), 40) << "no room below the board";
    first.setGeometry(place);
    press(Qt::Key_Escape);
    delete &first;

    backToTheBoard();
    frmPuzzleList& again = openList();
    EXPECT_EQ(again.geometry(), place);
    // The tests' own settings: the user's stay untouched.
    const QString settingsFile = EditorSettings().fileName();
    EXPECT_TRUE(QFile::exists(settingsFile)) << settingsFile.toStdString();
    EXPECT_FALSE(settingsFile.startsWith(QDir::homePath())) << settingsFile.toStdString();
}

// The keys of the done-when: the selection cut, the end reached, pasted there; moved; all one step each.
// Ctrl+C and Ctrl+X are the list's here, not Align Line Center and Exit.
TEST_F(PuzzleListTest, TheSelectedPuzzlesAreCutPastedAndMovedWithTheKeys) {
    frmPuzzleList& list = openList();
    const auto first = bytes();
    const Board board = window.readBoard();
    QTableView& rows = *list.lstPuzzles();
    rows.setFocus(Qt::OtherFocusReason);
    list.selectPuzzles({1, 3});
    press(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text().count(u'\n'), 3) << "a title line and two puzzles";
    EXPECT_EQ(window.readBoard(), board) << "no line aligned";

    press(Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(endCalls, 0) << "the editor did not exit";
    EXPECT_EQ(phrases(), (std::vector<std::string>{"", "HELLO WORLD", "ROOM 101", "THE MOON"}));
    press(Qt::Key_End, Qt::ControlModifier);
    press(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(phrases(), (std::vector<std::string>{"", "HELLO WORLD", "ROOM 101", "THE MOON", "HELLO WORLD",
                                                   "THE CAT SAT"}));
    EXPECT_EQ(list.selectedPuzzles(), (std::vector<std::int16_t>{5, 6}));

    press(Qt::Key_PageUp, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(phrases(), (std::vector<std::string>{"", "HELLO WORLD", "ROOM 101", "HELLO WORLD",
                                                   "THE CAT SAT", "THE MOON"}));
    EXPECT_EQ(list.selectedPuzzles(), (std::vector<std::int16_t>{4, 5})) << "the moved ones stay selected";
    EXPECT_EQ(rowsShown(list)[3], "4|HELLO WORLD|Greeting|the same phrase as puzzle 2");

    for (int step = 0; step < 3; ++step) {
        action("mnuEditUndo")->trigger();
    }
    EXPECT_EQ(bytes(), first);
}

TEST_F(PuzzleListTest, RowsDroppedElsewhereMoveTheirPuzzlesAndSortsReorderTheDatabase) {
    frmPuzzleList& list = openList();
    const auto first = bytes();
    QAbstractItemModel& rows = *list.lstPuzzles()->model();
    const auto drop = [&rows](std::vector<int> dragged, int beforeRow) {
        QModelIndexList indexes;
        for (const int row : dragged) {
            indexes << rows.index(row, 0);
        }
        std::unique_ptr<QMimeData> data(rows.mimeData(indexes));
        rows.dropMimeData(data.get(), Qt::MoveAction, beforeRow, 0, {});
        QCoreApplication::processEvents(); // the move follows the drop
    };
    drop({4, 5}, 0); // ROOM 101 and THE MOON to the top
    EXPECT_EQ(phrases(), (std::vector<std::string>{"ROOM 101", "THE MOON", "HELLO WORLD", "", "THE CAT SAT",
                                                   "HELLO WORLD"}));
    drop({0}, 6); // below the last row
    EXPECT_EQ(phrases(), (std::vector<std::string>{"THE MOON", "HELLO WORLD", "", "THE CAT SAT",
                                                   "HELLO WORLD", "ROOM 101"}));
    EXPECT_EQ(interchange::phraseText(app.document().storedPuzzle(window.CurrentPuzzle())), "HELLO WORLD")
        << "the board still shows its puzzle";

    chooseFromMenu(list, QStringLiteral("Sort the Database by P&hrase"));
    EXPECT_EQ(phrases(), (std::vector<std::string>{"", "HELLO WORLD", "HELLO WORLD", "ROOM 101",
                                                   "THE CAT SAT", "THE MOON"}));
    chooseFromMenu(list, QStringLiteral("Sort the Database by Cate&gory"));
    std::vector<std::string> categories;
    for (std::int16_t number = 1; number <= app.database().puzzleCount(); ++number) {
        categories.push_back(interchange::categoryText(app.database().Puzzles(number)));
    }
    EXPECT_TRUE(std::is_sorted(categories.begin(), categories.end())) << ::testing::PrintToString(categories);

    // Sorted by another column, the rows do not stand in the database's order: nothing to drag.
    list.lstPuzzles()->sortByColumn(PuzzleListModel::PhraseColumn, Qt::AscendingOrder);
    EXPECT_FALSE(list.lstPuzzles()->dragEnabled());
    for (int step = 0; step < 4; ++step) {
        action("mnuEditUndo")->trigger();
    }
    EXPECT_EQ(bytes(), first);
}

// A folder of other packs with a pack that shares a phrase, files that are no database, a FIFO, another
// kind of file and the open database itself: read off the window's thread, each shared phrase named.
TEST_F(PuzzleListTest, ComparesWithTheOtherPacksOfAFolderAsTheAuthorTypes) {
    frmPuzzleList& list = openList();
    copyFixture("three-puzzles.pdb", "pack1.pdb"); // HELLO WORLD, THE CAT SAT ON THE MAT, blank
    testing::WriteBytes(folder.file("notes.pdb"), {'n', 'o', 't', 'e', 's'});
    ASSERT_TRUE(testing::MakeFifo(folder.file("pipe.pdb")));
    testing::WriteBytes(folder.file("readme.txt"), {'h', 'i'});

    dialogs.choose(folder.path().string());
    chooseFromMenu(list, QStringLiteral("Compare with &Other Packs..."));
    EXPECT_EQ(dialogs.lastCall().fileSetup.ChoosesFolder, true);
    ASSERT_TRUE(QTest::qWaitFor([&list] { return !list.otherPacks().isReading(); }));
    EXPECT_EQ(list.otherPacks().packCount(), 1) << "six.pdb, the open one, is not compared with itself";
    EXPECT_EQ(
        list.lblOtherPacks()->text(),
        QStringLiteral("Compared with 1 other pack in %1; 2 files named .pdb could not be read as puzzle "
                       "databases.")
            .arg(QDir::toNativeSeparators(QString::fromStdString(folder.path().string()))));
    EXPECT_EQ(rowsShown(list)[0], "1|HELLO WORLD|Greeting|also in pack1.pdb #1");
    EXPECT_EQ(rowsShown(list)[3], "4|HELLO WORLD|Again|the same phrase as puzzle 1, also in pack1.pdb #1");
    EXPECT_EQ(rowsShown(list)[5], "6|THE MOON|Space|");
    EXPECT_TRUE(list.lblSummary()->text().endsWith(QStringLiteral(", 2 also in other packs")))
        << list.lblSummary()->text().toStdString();
    EXPECT_EQ(app.settings().otherPacksFolder(), QString::fromStdString(folder.path().string()));

    backToTheBoard();
    focusCell(0); // the H of HELLO
    typeText("j");
    EXPECT_EQ(rowsShown(list)[0], "1|JELLO WORLD|Greeting|") << "kept current as the author types";
    EXPECT_TRUE(list.lblSummary()->text().endsWith(QStringLiteral(", 1 also in other packs")))
        << list.lblSummary()->text().toStdString();

    chooseFromMenu(list, QStringLiteral("&Stop Comparing"));
    EXPECT_EQ(rowsShown(list)[3], "4|HELLO WORLD|Again|");
    EXPECT_FALSE(list.lblOtherPacks()->isVisible());
}

} // namespace
} // namespace quorbix
