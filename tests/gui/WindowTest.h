#pragma once
// The real main window over scripted dialogs, with a temporary folder for the files it reads and writes.

#include "ScriptedDialogs.h"
#include "TempFolder.h"
#include "app/files/DatabaseStorage.h"
#include "app/shell/AppLook.h"
#include "app/shell/EditorApp.h"
#include "app/window/frmMain.h"
#include "database/DatabaseFiles.h"

#include <QAction>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

// Texts in failures as text.
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

namespace quorbix::testing {

class WindowTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { installFontSubstitutes(); } // as the program does before its first window

    // A copy of a file of tests/data in the test's folder, under its own name unless another is given.
    std::string copyFixture(const std::string& name, const std::string& copyName = {}) {
        const std::string path = folder.file(copyName.empty() ? name : copyName);
        std::filesystem::copy_file(std::string(QUORBIX_TEST_DATA) + "/" + name, path);
        return path;
    }

    // Opens a copy of a fixture as the Open command does once the file is chosen: puzzle 1 shown.
    std::string openFixture(const std::string& name) {
        const std::string path = copyFixture(name);
        window.databaseCommands().openFile(path);
        EXPECT_EQ(app.database().DatabasePath, path) << "not opened";
        return path;
    }

    // Focus events reach the widgets only in the active window.
    void showActive() {
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    // A menu item of the window by its name, e.g. "mnuFileSave".
    QAction* action(const char* name) const {
        auto* found = window.findChild<QAction*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << "no menu item " << name;
        return found;
    }

    QLineEdit* cell(int index) const { return window.txtLetterBoard(static_cast<std::int16_t>(index)); }

    // The row's cells joined, as the user reads them.
    QString row(std::size_t rowIndex) const {
        QString text;
        for (std::int16_t k = 0; k < kBoardRows[rowIndex].cellCount; ++k) {
            text += cell(kBoardRows[rowIndex].firstCell + k)->text();
        }
        return text;
    }

    const PuzzleRecord& puzzle(std::int16_t number) { return app.database().Puzzles(number); }

    // The database in a file, as another run of the editor would open it.
    static PuzzleDatabase savedDatabase(const std::string& path) {
        PuzzleDatabase database;
        auto read = readDatabaseFile(path);
        if (const auto* decoded = std::get_if<DecodedDatabase>(&read)) {
            adoptDatabase(database, *decoded, path);
        } else {
            ADD_FAILURE() << readFailureText(path, std::get<ReadFailure>(read)).toStdString();
        }
        return database;
    }

    TempFolder folder;
    ScriptedDialogs dialogs;
    int endCalls = 0;
    EditorApp app{dialogs, [this] { ++endCalls; }};
    frmMain window{app};
};

} // namespace quorbix::testing
