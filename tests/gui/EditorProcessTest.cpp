// The built editor as a process: killed with SIGKILL after typing, started again, the changes
// recovered and saved. A library loaded into it (EditorDriver.cpp) types and answers for the author.

#include "RecoveryEditors.h"

#include <QProcess>
#include <QProcessEnvironment>

#include <csignal>
#include <filesystem>

namespace quorbix {
namespace {

namespace fs = std::filesystem;
using testing::ReadBytes;

class EditorProcessTest : public testing::RecoveryEditorsTest {
protected:
    // The editor with `path`, driven through `steps`; the state and settings folders are the test's.
    void startEditor(QProcess& editor, const std::string& path, const QString& steps) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("XDG_STATE_HOME"), QString::fromStdString(folder.file("state")));
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), QString::fromStdString(folder.file("config")));
        environment.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(QUORBIX_EDITOR_DRIVER));
        // A sanitized editor checks that its own runtime comes first; the driver is loaded before it.
        environment.insert(QStringLiteral("ASAN_OPTIONS"), environment.value(QStringLiteral("ASAN_OPTIONS")) +
                                                               QStringLiteral(":verify_asan_link_order=0"));
        environment.insert(QStringLiteral("QUORBIX_DRIVE"), steps);
        editor.setProcessEnvironment(environment);
        editor.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        editor.start(QStringLiteral(QUORBIX_EDITOR), {QString::fromStdString(path)});
        ASSERT_TRUE(editor.waitForStarted(10000));
    }

    static bool waitForOutput(QProcess& editor, const QByteArray& line, int milliseconds) {
        QByteArray output;
        return QTest::qWaitFor(
            [&] {
                editor.waitForReadyRead(50);
                output += editor.readAllStandardOutput();
                return output.contains(line);
            },
            milliseconds);
    }
};

TEST_F(EditorProcessTest, AKilledEditorsTypingIsRecoveredAtTheNextStartAndSavedByteForByte) {
    const std::string path = copyFixture("three-puzzles.pdb");
    const auto original = ReadBytes(path);
    // What a save would write after the same typing, in this process.
    const std::vector<std::uint8_t> expected = [&] {
        auto editor = start();
        editor->window.databaseCommands().openFile(copyFixture("three-puzzles.pdb", "expected.pdb"));
        editor->type(0, QStringLiteral("word"));
        return editor->app.document().bytesAsSaved();
    }();
    ASSERT_NE(expected, original);

    QProcess killed;
    startEditor(killed, path, QStringLiteral("type:word"));
    ASSERT_TRUE(waitForOutput(killed, "driven: all", 20000));
    ASSERT_TRUE(waitForCopyOf(expected));
    ::kill(static_cast<pid_t>(killed.processId()), SIGKILL);
    ASSERT_TRUE(killed.waitForFinished(10000));
    EXPECT_EQ(killed.exitStatus(), QProcess::CrashExit);
    EXPECT_EQ(ReadBytes(path), original);

    QProcess again;
    // Ctrl+S warns of the fixture's blank puzzle, then says it saved.
    startEditor(again, path,
                QStringLiteral("answer:Recover;key:Ctrl+S;answer:OK;answer:OK;key:Ctrl+X;answer:Yes"));
    ASSERT_TRUE(again.waitForFinished(30000));
    EXPECT_EQ(again.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(again.exitCode(), 0);
    EXPECT_EQ(ReadBytes(path), expected);
    // Nothing of either run is left in the recovery folder.
    EXPECT_EQ(testing::EntriesIn(recoveryFolder()), 0u);
}

} // namespace
} // namespace quorbix
