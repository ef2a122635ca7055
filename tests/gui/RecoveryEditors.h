#pragma once
// Runs of the editor over one recovery folder of the test's own: each starts with its own scripted
// dialogs, and ends in order (the exit question) or as a crash or a kill ends it, with its objects
// going but nothing of the orderly end.

#include "ScriptedDialogs.h"
#include "TempFolder.h"
#include "app/recovery/RecoveryCopy.h"
#include "app/recovery/RecoveryFolder.h"
#include "app/shell/AppLook.h"
#include "app/shell/EditorApp.h"
#include "app/window/frmMain.h"

#include <QApplication>
#include <QFile>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace quorbix::testing {

struct Editor {
    ScriptedDialogs dialogs;
    int endCalls = 0;
    EditorApp app{dialogs, [this] { ++endCalls; }};
    frmMain window{app};

    // Typed into a cell of the board as the keyboard would, in the active window.
    void type(int cell, const QString& text) {
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        window.txtLetterBoard(static_cast<std::int16_t>(cell))->setFocus(Qt::OtherFocusReason);
        QTest::keyClicks(static_cast<QWidget*>(nullptr), text); // each key to the cell the focus moved to
    }
};

class RecoveryEditorsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { installFontSubstitutes(); }

    RecoveryEditorsTest() : m_previousState(qgetenv("XDG_STATE_HOME")) {
        qputenv("XDG_STATE_HOME", QFile::encodeName(QString::fromStdString(folder.file("state"))));
    }
    ~RecoveryEditorsTest() override { qputenv("XDG_STATE_HOME", m_previousState); }

    static std::unique_ptr<Editor> start() { return std::make_unique<Editor>(); }

    // A copy of a file of tests/data in the test's folder.
    std::string copyFixture(const std::string& name, const std::string& copyName = {}) {
        const std::string path = folder.file(copyName.empty() ? name : copyName);
        std::filesystem::copy_file(std::string(QUORBIX_TEST_DATA) + "/" + name, path);
        return path;
    }

    std::string openFixture(Editor& editor, const std::string& name, const std::string& copyName = {}) {
        const std::string path = copyFixture(name, copyName);
        editor.window.databaseCommands().openFile(path);
        EXPECT_EQ(editor.app.document().path(), path) << "not opened";
        return path;
    }

    std::filesystem::path recoveryFolder() const { return RecoveryFolder::defaultPath().toStdString(); }

    // The files of the recovery folder whose names end so.
    std::vector<std::filesystem::path> filesEndingIn(const std::string& ending) const {
        std::vector<std::filesystem::path> found;
        std::error_code missing;
        for (const auto& entry : std::filesystem::directory_iterator(recoveryFolder(), missing)) {
            if (entry.path().filename().string().ends_with(ending)) {
                found.push_back(entry.path());
            }
        }
        return found;
    }

    // The copies in the folder, read as the next start reads them; a failure for one that is not whole.
    std::vector<RecoveryCopy> copies() const {
        std::vector<RecoveryCopy> found;
        for (const auto& path : filesEndingIn(".recovery")) {
            auto read = decodeRecoveryCopy(ReadBytes(path.string()));
            if (auto* copy = std::get_if<ReadCopy>(&read)) {
                found.push_back(std::move(copy->copy));
            } else {
                ADD_FAILURE() << path << ": " << std::get<QString>(read).toStdString();
            }
        }
        return found;
    }

    // Waits, as long as a copy may take after a change, until a copy in the folder holds these bytes.
    bool waitForCopyOf(const std::vector<std::uint8_t>& bytes) const {
        return QTest::qWaitFor(
            [&] {
                for (const auto& path : filesEndingIn(".recovery")) {
                    auto read = decodeRecoveryCopy(ReadBytes(path.string()));
                    const auto* copy = std::get_if<ReadCopy>(&read);
                    if (copy != nullptr && copy->copy.bytes == bytes) {
                        return true;
                    }
                }
                return false;
            },
            2000);
    }

    bool waitForNoCopy() const {
        return QTest::qWaitFor([&] { return filesEndingIn(".recovery").empty(); }, 2000);
    }

    TempFolder folder;

private:
    QByteArray m_previousState;
};

} // namespace quorbix::testing
