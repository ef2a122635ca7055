#pragma once
// The real main window over scripted dialogs, with a temporary folder for the files it reads and writes.

#include "app/AppLook.h"
#include "app/DatabaseCommands.h"
#include "database/DatabaseFiles.h"
#include "app/EditorApp.h"
#include "ScriptedDialogs.h"
#include "TempFolder.h"
#include "app/frmMain.h"

#include <QLineEdit>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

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
        openDatabaseFile(window, path);
        EXPECT_EQ(app.database().DatabasePath, path) << "not opened";
        return path;
    }

    // Focus events reach the widgets only in the active window.
    void showActive() {
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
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

    TempFolder folder;
    ScriptedDialogs dialogs;
    int endCalls = 0;
    EditorApp app{dialogs, [this] { ++endCalls; }};
    frmMain window{app};
};

} // namespace quorbix::testing
