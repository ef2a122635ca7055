// The write path under the file-system seam: what is synced, in which order, and what a failing
// call leaves behind; and reading file after file into one buffer.

#include "database/FileAccess.h"
#include "FileSystemDoubles.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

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
        FileIdentity identity;
        const auto read = readRegularFile(folder.file(name), kLargestReadableFile, buffer, &identity);
        const auto* bytes = std::get_if<std::span<const std::uint8_t>>(&read);
        ASSERT_NE(bytes, nullptr) << name;
        EXPECT_EQ(std::vector<std::uint8_t>(bytes->begin(), bytes->end()),
                  expected != nullptr ? *expected : std::vector<std::uint8_t>{})
            << name;
        identities.push_back(identity);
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
