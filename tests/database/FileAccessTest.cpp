// The write path under the file-system seam: what is synced, in which order, and what a failing
// call leaves behind; and reading file after file into one buffer.

#include "database/FileAccess.h"
#include "FileSystemDoubles.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <iostream>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace quorbix;
using quorbix::testing::EntriesIn;
using quorbix::testing::HookedFileSystemCalls;
using quorbix::testing::ReadBytes;
using quorbix::testing::Refused;
using quorbix::testing::TempFolder;
using quorbix::testing::WriteBytes;

namespace {

const std::vector<std::uint8_t> kOld(300, 1);
const std::vector<std::uint8_t> kNew(200, 2);

// The file to write in the folder: one that holds the old bytes when it is to be replaced.
std::string Target(const TempFolder& folder, bool replace) {
    const std::string path = folder.file("db.pdb");
    if (replace) {
        WriteBytes(path, kOld);
    }
    return path;
}

std::optional<WriteFailure> Write(bool replace, const std::string& path) {
    return replace ? replaceFile(path, kNew) : createNewFile(path, kNew);
}

} // namespace

// The bytes reach the disk before the name moves to them, and the move reaches the disk after: the
// temporary file is synced after its last write and before the rename, the folder after the rename.
TEST(FileAccess, SyncsTheFileBeforeItsRenameAndTheFolderAfter) {
    for (const bool replace : {true, false}) {
        SCOPED_TRACE(replace ? "replaceFile" : "createNewFile");
        TempFolder folder;
        const std::string path = Target(folder, replace);
        std::vector<std::string> calls;
        int written = -1;
        HookedFileSystemCalls hooks;
        hooks.onWriteAt = [&](int fd, const void* data, std::size_t size, off_t offset) {
            written = fd;
            calls.push_back("write");
            return hooks.systemWriteAt(fd, data, size, offset);
        };
        hooks.onFsync = [&](int fd) {
            calls.push_back(fd == written ? "sync the file" : "sync another descriptor");
            return hooks.systemFsync(fd);
        };
        const auto renamed = [&](const char* from, const char* to) {
            calls.push_back(std::string("rename to ") + to);
            return replace ? hooks.systemRename(from, to) : hooks.systemRenameNoReplace(from, to);
        };
        hooks.onRename = renamed;
        hooks.onRenameNoReplace = renamed;
        hooks.onSyncFolder = [&](const char* synced) {
            calls.push_back(std::string("sync folder ") + synced);
            return hooks.systemSyncFolder(synced);
        };
        const ScopedFileSystemCalls seam(hooks);

        EXPECT_FALSE(Write(replace, path).has_value());
        EXPECT_EQ(calls, (std::vector<std::string>{"write", "sync the file", "rename to " + path,
                                                   "sync folder " + folder.path().string()}));
        EXPECT_EQ(ReadBytes(path), kNew);
    }
}

struct SeamFailure {
    const char* name;
    std::function<void(HookedFileSystemCalls&)> takeOver;
    bool saved;         // the new bytes are under the name
    std::string reason; // of the failure, when not saved
};

[[maybe_unused]] static void PrintTo(const SeamFailure& c, std::ostream* os) {
    *os << c.name;
}

class FileAccessFails : public ::testing::TestWithParam<SeamFailure> {};

// Whichever call fails, the name holds its old bytes or all of the new ones, the result says which,
// and no temporary file is left beside it.
TEST_P(FileAccessFails, LeavesTheOldBytesOrTheNewAndNothingBeside) {
    for (const bool replace : {true, false}) {
        SCOPED_TRACE(replace ? "replaceFile" : "createNewFile");
        TempFolder folder;
        const std::string path = Target(folder, replace);
        HookedFileSystemCalls hooks;
        GetParam().takeOver(hooks);
        const ScopedFileSystemCalls seam(hooks);

        const auto result = Write(replace, path);
        EXPECT_EQ(!result.has_value(), GetParam().saved);
        if (result) {
            EXPECT_EQ(result->reason, GetParam().reason);
            EXPECT_EQ(result->left, replace ? FileLeft::Unchanged : FileLeft::Absent);
        }
        if (GetParam().saved) {
            EXPECT_EQ(ReadBytes(path), kNew);
        } else if (replace) {
            EXPECT_EQ(ReadBytes(path), kOld);
        } else {
            EXPECT_FALSE(std::filesystem::exists(path));
        }
        EXPECT_EQ(EntriesIn(folder.path()), replace || GetParam().saved ? 1u : 0u);
    }
}

INSTANTIATE_TEST_SUITE_P(
    , FileAccessFails,
    ::testing::Values(SeamFailure{"TheFileCannotBeSynced",
                                  [](HookedFileSystemCalls& hooks) {
                                      hooks.onFsync = [](int) { return Refused(EIO); };
                                  },
                                  false, "Input/output error"},
                      // The file is whole under its name; only a crash could still take the rename back.
                      SeamFailure{"TheFolderCannotBeSynced",
                                  [](HookedFileSystemCalls& hooks) {
                                      hooks.onSyncFolder = [](const char*) { return Refused(EIO); };
                                  },
                                  true, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// Without renameat2's RENAME_NOREPLACE a new file is linked under its name and the temporary file
// unlinked. When that unlink fails, the link is taken back: success never leaves a second name.
TEST(FileAccess, ANewFileIsNeverLeftUnderTwoNames) {
    TempFolder folder;
    const std::string path = folder.file("db.pdb");
    HookedFileSystemCalls hooks;
    hooks.onRenameNoReplace = [](const char*, const char*) { return Refused(EINVAL); };
    int refusals = 0;
    hooks.onUnlink = [&](const char* unlinked) {
        if (std::string(unlinked).ends_with(".tmp") && refusals++ == 0) {
            return Refused(EBUSY);
        }
        return hooks.systemUnlink(unlinked);
    };
    const ScopedFileSystemCalls seam(hooks);

    const auto result = createNewFile(path, kNew);
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(result->reason, "Device or resource busy");
    EXPECT_EQ(result->left, FileLeft::Absent);
    EXPECT_EQ(EntriesIn(folder.path()), 0u);

    // Through the link, with every unlink working, the file is published alone.
    hooks.onUnlink = nullptr;
    EXPECT_FALSE(createNewFile(path, kNew).has_value());
    EXPECT_EQ(ReadBytes(path), kNew);
    EXPECT_EQ(EntriesIn(folder.path()), 1u);
}

// A failed write whose temporary file cannot be removed says so, naming it.
TEST(FileAccess, ATemporaryFileThatStaysIsNamed) {
    TempFolder folder;
    const std::string path = folder.file("db.pdb");
    WriteBytes(path, kOld);
    HookedFileSystemCalls hooks;
    hooks.onFsync = [](int) { return Refused(EIO); };
    hooks.onUnlink = [](const char*) { return Refused(EPERM); };
    const ScopedFileSystemCalls seam(hooks);

    const auto result = replaceFile(path, kNew);
    ASSERT_TRUE(result.has_value());
    std::string temporary;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
        if (entry.path() != path) {
            temporary = entry.path().filename().string();
        }
    }
    ASSERT_FALSE(temporary.empty());
    EXPECT_EQ(result->reason, "Input/output error; its temporary file " + temporary +
                                  " could not be removed from beside it (Operation not permitted)");
    EXPECT_EQ(ReadBytes(path), kOld);

    // The next write that works takes it away.
    hooks.onFsync = nullptr;
    hooks.onUnlink = nullptr;
    EXPECT_FALSE(replaceFile(path, kNew).has_value());
    EXPECT_EQ(EntriesIn(folder.path()), 1u);
}

namespace {

// The id of a process that has ended: one started and waited for.
pid_t EndedProcess() {
    const pid_t child = ::fork();
    if (child == 0) {
        ::_exit(0);
    }
    ::waitpid(child, nullptr, 0);
    return child;
}

std::string TemporaryName(const std::string& target, pid_t process) {
    return "." + target + "." + std::to_string(process) + "-4711.tmp";
}

} // namespace

// What a killed write leaves goes at the next write into its folder, and nothing else does: not a
// file whose process still runs, not a name of another form, not a link (nor what it leads to), not
// a folder, not another user's file.
TEST(FileAccess, AWriteRemovesTheTemporaryFilesOfEndedProcessesOnly) {
    TempFolder folder;
    TempFolder elsewhere;
    const pid_t ended = EndedProcess();
    const std::string abandoned = TemporaryName("db.pdb", ended);
    const std::string abandonedOther = TemporaryName("export.json", ended);
    const std::vector<std::string> kept = {
        TemporaryName("db.pdb", 1), // a process that runs
        TemporaryName("", ended),   // no name of a file before the number
        ".db.pdb." + std::to_string(ended) + ".tmp",
        "db.pdb." + std::to_string(ended) + "-4711.tmp",
        ".db.pdb." + std::to_string(ended) + "-4711.tmp.old",
    };
    for (const std::string& name : kept) {
        WriteBytes(folder.file(name), kOld);
    }
    WriteBytes(folder.file(abandoned), kOld);
    WriteBytes(folder.file(abandonedOther), kOld);
    const std::string linkTarget = elsewhere.file("precious");
    WriteBytes(linkTarget, kOld);
    const std::string link = TemporaryName("link.pdb", ended);
    std::filesystem::create_symlink(linkTarget, folder.file(link));
    const std::string subfolder = TemporaryName("folder.pdb", ended);
    std::filesystem::create_directory(folder.file(subfolder));
    const std::string othersFile = TemporaryName("theirs.pdb", ended);
    WriteBytes(folder.file(othersFile), kOld);
    const bool canGiveAway = ::chown(folder.file(othersFile).c_str(), 65534, 65534) == 0;

    EXPECT_FALSE(replaceFile(folder.file("db.pdb"), kNew).has_value());

    EXPECT_FALSE(std::filesystem::exists(folder.file(abandoned)));
    EXPECT_FALSE(std::filesystem::exists(folder.file(abandonedOther)));
    for (const std::string& name : kept) {
        EXPECT_TRUE(std::filesystem::exists(folder.file(name))) << name;
    }
    EXPECT_TRUE(std::filesystem::is_symlink(folder.file(link)));
    EXPECT_EQ(ReadBytes(linkTarget), kOld);
    EXPECT_TRUE(std::filesystem::is_directory(folder.file(subfolder)));
    if (canGiveAway) {
        EXPECT_TRUE(std::filesystem::exists(folder.file(othersFile)));
    } else {
        std::cout << "[ SKIPPED  ] another user's file: this user cannot give a file away (chown)\n";
    }
}

// A private file replaces whatever is under its name without following or opening it, and only its
// owner may read it, whatever the umask.
TEST(FileAccess, APrivateFileReplacesALinkOrAFifoUnderItsNameAndIsTheOwnersAlone) {
    TempFolder folder;
    TempFolder elsewhere;
    const std::string target = elsewhere.file("target");
    WriteBytes(target, kOld);
    const mode_t umask = ::umask(0);
    for (const std::string kind : {"nothing", "link", "fifo", "file"}) {
        SCOPED_TRACE(kind);
        const std::string path = folder.file("copy-" + kind);
        if (kind == "link") {
            std::filesystem::create_symlink(target, path);
        } else if (kind == "fifo") {
            ASSERT_TRUE(quorbix::testing::MakeFifo(path));
        } else if (kind == "file") {
            WriteBytes(path, kOld);
            std::filesystem::permissions(path, std::filesystem::perms::all);
        }
        EXPECT_FALSE(replacePrivateFile(path, kNew).has_value());
        EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(path)));
        EXPECT_EQ(ReadBytes(path), kNew);
        EXPECT_EQ(std::filesystem::status(path).permissions() & std::filesystem::perms::all,
                  std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    }
    ::umask(umask);
    EXPECT_EQ(ReadBytes(target), kOld);
    // A folder under the name is refused.
    std::filesystem::create_directory(folder.file("a-folder"));
    EXPECT_TRUE(replacePrivateFile(folder.file("a-folder"), kNew).has_value());
}

// The caller hears of a write in place before its first byte goes in, while the file still holds its
// old bytes; a write through a temporary file never calls it.
TEST(FileAccess, AWriteInPlaceIsAnnouncedBeforeItsFirstByte) {
    for (const bool folderRefuses : {true, false}) {
        SCOPED_TRACE(folderRefuses ? "in place" : "through a temporary file");
        TempFolder folder;
        const std::string path = Target(folder, true);
        HookedFileSystemCalls hooks;
        if (folderRefuses) {
            hooks.onCreateExclusive = [](const char*, mode_t) { return Refused(EACCES); };
        }
        const ScopedFileSystemCalls seam(hooks);
        std::vector<std::vector<std::uint8_t>> seen;
        EXPECT_FALSE(replaceFile(path, kNew, [&] { seen.push_back(ReadBytes(path)); }).has_value());
        EXPECT_EQ(seen, folderRefuses ? std::vector<std::vector<std::uint8_t>>{kOld}
                                      : std::vector<std::vector<std::uint8_t>>{});
        EXPECT_EQ(ReadBytes(path), kNew);
    }
}

// A save killed between writing its temporary file and renaming it leaves the file as it was and the
// temporary file beside it, until the next save into that folder.
TEST(FileAccess, TheNextWriteRemovesWhatAKilledWriteLeft) {
    TempFolder folder;
    const std::string path = Target(folder, true);
    const pid_t child = ::fork();
    if (child == 0) {
        HookedFileSystemCalls hooks;
        hooks.onRename = [](const char*, const char*) { return ::raise(SIGKILL); };
        const ScopedFileSystemCalls seam(hooks);
        replaceFile(path, kNew);
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    EXPECT_EQ(ReadBytes(path), kOld);
    ASSERT_EQ(EntriesIn(folder.path()), 2u);

    EXPECT_FALSE(replaceFile(path, kNew).has_value());
    EXPECT_EQ(EntriesIn(folder.path()), 1u);
    EXPECT_EQ(ReadBytes(path), kNew);
}

// A write that sweeps the folder while another write of the same process is under way there (on
// another thread, here from within it) leaves that write's temporary file alone: from the moment the
// file is made, however soon the sweep comes.
TEST(FileAccess, TheTemporaryFileOfAWriteUnderWayIsKept) {
    for (const char* sweepAt : {"made", "synced"}) {
        SCOPED_TRACE(sweepAt);
        TempFolder folder;
        const std::string first = Target(folder, true);
        const std::string second = folder.file("other.pdb");
        HookedFileSystemCalls hooks;
        bool nested = false;
        const auto sweep = [&] {
            if (!nested) {
                nested = true;
                EXPECT_FALSE(replaceFile(second, kNew).has_value());
            }
        };
        hooks.onCreateExclusive = [&](const char* path, mode_t mode) {
            const int fd = hooks.FileSystemCalls::createExclusive(path, mode);
            if (std::string_view(sweepAt) == "made" && fd >= 0) {
                sweep();
            }
            return fd;
        };
        hooks.onFsync = [&](int fd) {
            if (std::string_view(sweepAt) == "synced") {
                sweep();
            }
            return hooks.systemFsync(fd);
        };
        const ScopedFileSystemCalls seam(hooks);
        EXPECT_FALSE(replaceFile(first, kNew).has_value());
        EXPECT_EQ(ReadBytes(first), kNew);
        EXPECT_EQ(ReadBytes(second), kNew);
        EXPECT_EQ(EntriesIn(folder.path()), 2u);
    }
}

// One buffer through files of different sizes: each read gives exactly that file's bytes, however
// large the buffer has grown, and the identity follows the file, not the name.
TEST(FileAccess, ReadsFileAfterFileIntoOneBuffer) {
    TempFolder folder;
    const std::vector<std::uint8_t> large(70000, 7);
    const std::vector<std::uint8_t> small{1, 2, 3};
    WriteBytes(folder.file("large"), large);
    WriteBytes(folder.file("small"), small);
    WriteBytes(folder.file("empty"), {});
    std::filesystem::create_symlink(folder.file("small"), folder.file("link"));
    std::vector<std::uint8_t> buffer;
    std::vector<FileIdentity> identities;
    for (const auto& [name, expected] : std::vector<std::pair<const char*, const std::vector<std::uint8_t>*>>{
             {"small", &small}, {"large", &large}, {"empty", nullptr}, {"link", &small}}) {
        FileStamp stamp;
        const auto read = readRegularFile(folder.file(name), kLargestReadableFile, buffer, &stamp);
        const auto* bytes = std::get_if<std::span<const std::uint8_t>>(&read);
        ASSERT_NE(bytes, nullptr) << name;
        EXPECT_EQ(std::vector<std::uint8_t>(bytes->begin(), bytes->end()),
                  expected != nullptr ? *expected : std::vector<std::uint8_t>{})
            << name;
        identities.push_back(stamp.identity());
    }
    EXPECT_EQ(identities[3], identities[0]) << "a link leads to the same file";
    EXPECT_NE(identities[1], identities[0]);

    const auto tooLarge = readRegularFile(folder.file("large"), 1000, buffer);
    ASSERT_TRUE(std::holds_alternative<ReadRefusal>(tooLarge));
    EXPECT_EQ(std::get<ReadRefusal>(tooLarge).kind, ReadRefusal::Kind::TooLarge);
}

// A file whose size the system does not know beforehand, as under /proc, is read to its end.
TEST(FileAccess, ReadsAFileLongerThanItsStatedSize) {
    std::vector<std::uint8_t> buffer;
    const auto read = readRegularFile("/proc/self/status", kLargestReadableFile, buffer);
    const auto* bytes = std::get_if<std::span<const std::uint8_t>>(&read);
    ASSERT_NE(bytes, nullptr);
    const std::string text(bytes->begin(), bytes->end());
    EXPECT_TRUE(text.starts_with("Name:")) << text.substr(0, 40);
    EXPECT_NE(text.find("VmRSS"), std::string::npos) << "cut short at " << text.size() << " bytes";
}
