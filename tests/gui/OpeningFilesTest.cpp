// The other ways of naming a database to open: the command line and a file dropped on the window.
// Both open as the Open command does once its dialog has given a path.

#include "WindowTest.h"
#include "app/shell/CommandLine.h"
#include "app/shell/EditorSettings.h"
#include "database/DatabaseFiles.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QMenu>
#include <QMimeData>
#include <QUrl>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace quorbix {
namespace {

const QString kStartCaption = "Quorbix Puzzle Editor 1.0";

class OpeningFilesTest : public testing::WindowTest {
protected:
    // Whatever the window has queued runs now, as it would once the event loop turns.
    static void runQueued() { QCoreApplication::processEvents(); }

    void expectOpen(const std::string& path) {
        EXPECT_EQ(app.database().DatabasePath, path);
        EXPECT_EQ(window.windowTitle(), "Editing - Three Puzzles");
        EXPECT_EQ(window.CurrentPuzzle(), 1);
        EXPECT_EQ(row(1), "    HELLO     ");
        EXPECT_TRUE(action("mnuFileSave")->isEnabled());
    }

    void expectNothingOpen() {
        EXPECT_TRUE(app.database().DatabasePath.empty());
        EXPECT_EQ(window.windowTitle(), kStartCaption);
        EXPECT_EQ(window.CurrentPuzzle(), 0);
        EXPECT_FALSE(cell(0)->isEnabled());
    }

    static std::unique_ptr<QMimeData> carrying(const std::vector<QUrl>& urls) {
        auto data = std::make_unique<QMimeData>();
        data->setUrls(QList<QUrl>(urls.begin(), urls.end()));
        return data;
    }

    // A drag entering `target` and let go there; whether each was taken.
    static std::pair<bool, bool> dragAndDrop(QWidget* target, const QMimeData& data) {
        const QPoint middle = target->rect().center();
        QDragEnterEvent enter(middle, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &enter);
        QDropEvent drop(middle, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &drop);
        return {enter.isAccepted(), drop.isAccepted()};
    }
};

TEST_F(OpeningFilesTest, CommandLineNamesAtMostOneFileMadeAbsolute) {
    EXPECT_EQ(databaseFileArgument({"quorbix-editor"}), "");
    EXPECT_EQ(databaseFileArgument({"quorbix-editor", "puzzles.pdb"}),
              QDir::current().absoluteFilePath("puzzles.pdb"));
    EXPECT_EQ(databaseFileArgument({"quorbix-editor", "/data/../data/puzzles.pdb"}), "/data/puzzles.pdb");
}

TEST_F(OpeningFilesTest, FileFromTheCommandLineOpensOnceTheWindowIsShown) {
    const std::string path = copyFixture("three-puzzles.pdb");
    window.show();
    window.databaseCommands().openWhenShown(QString::fromStdString(path));
    expectNothingOpen(); // not before the event loop runs
    runQueued();
    expectOpen(path);
    EXPECT_TRUE(dialogs.calls().empty());
}

TEST_F(OpeningFilesTest, RejectedFileFromTheCommandLineIsExplainedAndNothingIsOpen) {
    for (const std::string& path : {copyFixture("other-palm-database.pdb"), folder.file("absent.pdb")}) {
        SCOPED_TRACE(path);
        dialogs.clearCalls();
        window.databaseCommands().openWhenShown(QString::fromStdString(path));
        runQueued();
        ASSERT_EQ(dialogs.calls().size(), 1u);
        EXPECT_EQ(dialogs.lastCall().style, MsgBoxStyle::Critical);
        EXPECT_EQ(dialogs.lastCall().title, "Notice");
        expectNothingOpen();
    }
    window.databaseCommands().openWhenShown(QString());
    runQueued();
    expectNothingOpen();
}

TEST_F(OpeningFilesTest, DroppedFileOpensAfterTheBoardIsStoredAndTheOpenDatabaseSaved) {
    const std::string first = copyFixture("three-puzzles.pdb");
    const auto data = carrying({QUrl::fromLocalFile(QString::fromStdString(first))});
    EXPECT_EQ(dragAndDrop(&window, *data), std::make_pair(true, true));
    expectNothingOpen(); // opened once the drop is over
    runQueued();
    expectOpen(first);

    // Onto a cell, which would otherwise take the file's name as text.
    cell(0)->setText("Q");
    const std::string second = copyFixture("three-puzzles.pdb", "second.pdb");
    EXPECT_EQ(dragAndDrop(cell(5), *carrying({QUrl::fromLocalFile(QString::fromStdString(second))})),
              std::make_pair(true, true));
    runQueued();
    expectOpen(second);
    EXPECT_EQ(cell(5)->text(), " ");
    const auto saved = readDatabaseFile(first);
    ASSERT_TRUE(std::holds_alternative<DecodedDatabase>(saved));
    EXPECT_EQ(std::get<DecodedDatabase>(saved).puzzles.at(0).Row1.view(), "*q           * ");
}

TEST_F(OpeningFilesTest, DroppedPuzzleListAsksToBeImportedIntoTheOpenDatabase) {
    const std::string database = copyFixture("three-puzzles.pdb");
    window.databaseCommands().openFile(database);
    const std::string list = folder.file("list.csv");
    std::ofstream(list, std::ios::binary) << "category,phrase\r\nGreeting,HELLO WORLD\r\n";
    dialogs.answer(MsgBoxAnswer::Yes);

    EXPECT_EQ(dragAndDrop(cell(3), *carrying({QUrl::fromLocalFile(QString::fromStdString(list))})),
              std::make_pair(true, true));
    runQueued();

    ASSERT_EQ(dialogs.calls().size(), 1u);
    EXPECT_EQ(dialogs.lastCall().text, "Import 1 puzzle from \"list.csv\"?");
    EXPECT_EQ(app.database().DatabasePath, database); // still the same database, now of four puzzles
    EXPECT_EQ(window.CurrentPuzzle(), 4);
    EXPECT_EQ(row(1), " HELLO WORLD  ");
}

TEST_F(OpeningFilesTest, DragsOfAnythingButOneLocalFileAreRefused) {
    const QUrl file = QUrl::fromLocalFile(QString::fromStdString(copyFixture("three-puzzles.pdb")));
    struct Case {
        const char* name;
        std::vector<QUrl> urls;
    };
    const std::vector<Case> cases = {
        {"two files",
         {file, QUrl::fromLocalFile(QString::fromStdString(copyFixture("one-blank-puzzle.pdb")))}},
        {"a web address", {QUrl("https://example.org/puzzles.pdb")}},
        {"a folder", {QUrl::fromLocalFile(QString::fromStdString(folder.path().string()))}},
        {"no file at all", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(dragAndDrop(&window, *carrying(c.urls)), std::make_pair(false, false));
        runQueued();
        expectNothingOpen();
    }
    EXPECT_TRUE(dialogs.calls().empty());
}

} // namespace
} // namespace quorbix

namespace quorbix {
namespace {

// File > Recent Databases, after each way of opening and saving, and what it does when chosen.
class RecentDatabasesTest : public testing::WindowTest {
protected:
    void SetUp() override {
        // The settings file of the run is shared by its tests.
        for (const QString& path : app.settings().recentDatabases()) {
            app.settings().removeRecentDatabase(path);
        }
    }

    // The submenu as it opens: each item's caption and tooltip.
    std::vector<std::pair<QString, QString>> shown() {
        auto* menu = window.findChild<QMenu*>("mnuFileRecent");
        EXPECT_NE(menu, nullptr);
        emit menu->aboutToShow();
        std::vector<std::pair<QString, QString>> items;
        for (const QAction* item : menu->actions()) {
            items.emplace_back(item->text(), item->isEnabled() ? item->toolTip() : QStringLiteral("(off)"));
        }
        return items;
    }

    void choose(int number) {
        auto* menu = window.findChild<QMenu*>("mnuFileRecent");
        emit menu->aboutToShow();
        menu->actions().at(number - 1)->trigger();
    }

    static QString q(const std::string& path) { return QString::fromStdString(path); }
};

TEST_F(RecentDatabasesTest, ListsTheLastEightOpenedOrSavedAndOpensOne) {
    EXPECT_EQ(shown(), (std::vector<std::pair<QString, QString>>{{"&No Recent Databases", "(off)"}}));

    const std::string three = copyFixture("three-puzzles.pdb");
    const std::string reordered = copyFixture("three-puzzles-reordered.pdb");
    window.databaseCommands().openFile(three);     // Open, the command line and a drop come here
    window.databaseCommands().openFile(reordered); // saves three-puzzles.pdb first
    const std::string copy = folder.file("copy.pdb");
    dialogs.choose(copy);
    action("mnuFileSaveAs")->trigger();
    dialogs.clearCalls();
    EXPECT_EQ(shown(),
              (std::vector<std::pair<QString, QString>>{{"&1 copy.pdb", q(copy)},
                                                        {"&2 three-puzzles-reordered.pdb", q(reordered)},
                                                        {"&3 three-puzzles.pdb", q(three)}}));

    // Chosen, one opens as Open does, the database open so far saved first, and heads the list.
    choose(3);
    EXPECT_EQ(app.database().DatabasePath, three);
    EXPECT_EQ(app.settings().recentDatabases(), (QStringList{q(three), q(copy), q(reordered)}));

    // One that is gone is taken off the list, with a note; the open database stays.
    std::filesystem::remove(reordered);
    dialogs.clearCalls();
    choose(3);
    ASSERT_EQ(dialogs.calls().size(), 1u);
    EXPECT_EQ(dialogs.lastCall().text,
              "The puzzle database \"" + reordered +
                  "\" is no longer there, so it has been taken off the list of recent "
                  "databases.");
    EXPECT_EQ(dialogs.lastCall().style, MsgBoxStyle::Information);
    EXPECT_EQ(app.database().DatabasePath, three);
    EXPECT_EQ(app.settings().recentDatabases(), (QStringList{q(three), q(copy)}));

    // New databases count too; the list keeps eight, the latest first, and never one twice.
    std::vector<QString> made;
    for (int i = 1; i <= 8; ++i) {
        const std::string path = folder.file("new" + std::to_string(i) + ".pdb");
        dialogs.choose(path).type("");
        action("mnuFileNew")->trigger();
        made.push_back(q(path));
    }
    window.databaseCommands().openFile(made[2].toStdString());
    const QStringList expected{made[2], made[7], made[6], made[5], made[4], made[3], made[1], made[0]};
    EXPECT_EQ(app.settings().recentDatabases(), expected);
    // Kept in the settings, for the next run.
    EXPECT_EQ(EditorSettings().recentDatabases(), expected);
}

} // namespace
} // namespace quorbix
