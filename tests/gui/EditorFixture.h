#pragma once
// The editor as the program starts it: scripted dialogs, the shared state and the main window, with
// the database files of a test in its own temporary folder.

#include "AppLook.h"
#include "DatabaseFiles.h"
#include "EditorApp.h"
#include "ScriptedDialogs.h"
#include "TempFolder.h"
#include "frmMain.h"

#include <QLineEdit>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace quorbix::testing {

class EditorFixture : public ::testing::Test {
protected:
    static void SetUpTestSuite() { installFontSubstitutes(); } // as the program does before its first window

    // Opens a copy of a fixture the way the Open command does: no current puzzle, the scroll bar's
    // range set to the puzzles, puzzle 1 shown.
    std::string openFixture(const std::string& name) {
        const std::string path = folder.file(name);
        std::filesystem::copy_file(std::string(QUORBIX_TEST_DATA) + "/" + name, path);
        EXPECT_TRUE(LoadDatabase(app.database(), path, dialogs));
        window.setCurrentPuzzle(0);
        window.hscPuzzle()->setMinimum(1);
        window.hscPuzzle()->setMaximum(app.database().puzzleCount());
        window.ShowPuzzle(1, false);
        return path;
    }

    void showActive() {
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    QLineEdit* cell(int index) const { return window.txtLetterBoard(static_cast<std::int16_t>(index)); }

    TempFolder folder;
    ScriptedDialogs dialogs;
    int endCalls = 0;
    EditorApp app{dialogs, [this] { ++endCalls; }};
    frmMain window{app};
};

} // namespace quorbix::testing
