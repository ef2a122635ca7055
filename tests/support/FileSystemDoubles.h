#pragma once
// Test doubles for the file system under the database room: calls a test takes over one by one, and
// files that are not regular files.

#include "database/FileAccess.h"

#include <cerrno>
#include <functional>
#include <string>

#include <sys/stat.h>
#include <sys/sysmacros.h>

namespace quorbix::testing {

// Each call goes to the system unless the test has given a hook for it.
class HookedFileSystemCalls : public FileSystemCalls {
public:
    std::function<int(const char* path, mode_t mode)> onCreateExclusive;
    std::function<ssize_t(int fd, const void* data, std::size_t size, off_t offset)> onWriteAt;
    std::function<int(const char* from, const char* to)> onRename;
    std::function<int(const char* from, const char* to)> onRenameNoReplace;
    std::function<int(int fd)> onFsync;
    std::function<int(const char* folder)> onSyncFolder;
    std::function<int(const char* path)> onUnlink;

    int createExclusive(const char* path, mode_t mode) override {
        return onCreateExclusive ? onCreateExclusive(path, mode)
                                 : FileSystemCalls::createExclusive(path, mode);
    }
    ssize_t writeAt(int fd, const void* data, std::size_t size, off_t offset) override {
        return onWriteAt ? onWriteAt(fd, data, size, offset)
                         : FileSystemCalls::writeAt(fd, data, size, offset);
    }
    int rename(const char* from, const char* to) override {
        return onRename ? onRename(from, to) : FileSystemCalls::rename(from, to);
    }
    int renameNoReplace(const char* from, const char* to) override {
        return onRenameNoReplace ? onRenameNoReplace(from, to) : FileSystemCalls::renameNoReplace(from, to);
    }
    int fsync(int fd) override { return onFsync ? onFsync(fd) : FileSystemCalls::fsync(fd); }
    int syncFolder(const char* folder) override {
        return onSyncFolder ? onSyncFolder(folder) : FileSystemCalls::syncFolder(folder);
    }
    int unlink(const char* path) override {
        return onUnlink ? onUnlink(path) : FileSystemCalls::unlink(path);
    }
    int systemCreateExclusive(const char* path, mode_t mode) {
        return FileSystemCalls::createExclusive(path, mode);
    }
    ssize_t systemWriteAt(int fd, const void* data, std::size_t size, off_t offset) {
        return FileSystemCalls::writeAt(fd, data, size, offset);
    }
    int systemRenameNoReplace(const char* from, const char* to) {
        return FileSystemCalls::renameNoReplace(from, to);
    }
    int systemRename(const char* from, const char* to) { return FileSystemCalls::rename(from, to); }
    int systemFsync(int fd) { return FileSystemCalls::fsync(fd); }
    int systemSyncFolder(const char* folder) { return FileSystemCalls::syncFolder(folder); }
    int systemUnlink(const char* path) { return FileSystemCalls::unlink(path); }
};

// What a refused system call returns.
inline int Refused(int error) {
    errno = error;
    return -1;
}

inline bool MakeFifo(const std::string& path) {
    return ::mkfifo(path.c_str(), 0666) == 0;
}

// A character device like /dev/null; false where making one needs a privilege the test lacks.
inline bool MakeDeviceNode(const std::string& path) {
    return ::mknod(path.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0;
}

inline constexpr const char* kNoDeviceNode =
    "making a device node needs root (mknod), so this case cannot be set up here";

} // namespace quorbix::testing
