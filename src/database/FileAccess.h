#pragma once
// The file system as the database room uses it: whole-file reads and safe replacement.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include <sys/types.h>

namespace quorbix {

// True when the name leads to a regular file that opens for reading, or to a FIFO, socket or device,
// which is not opened, so that it cannot hold the caller up; false for a folder or a missing or
// unreadable file.
bool FileExists(const std::string& path);

inline constexpr std::uint64_t kLargestReadableFile = 64ull << 20;

// The reason given for a FIFO, a socket or a device where a file is read or written.
inline constexpr const char* kNotARegularFile = "it is not a regular file";

// Why a file was not read.
struct ReadRefusal {
    enum class Kind {
        Missing,  // nothing under the name
        NotAFile, // a folder, or a FIFO, socket or device, which is never read
        TooLarge, // more bytes than the caller takes
        Failed,   // the system refused
    };
    Kind kind;
    std::string reason;     // the system's words, or ours for a name that is not a regular file
    std::uint64_t size = 0; // for TooLarge: the file's size, 0 when it grew while it was read
};

// A file as the system knows it, whatever name leads to it.
struct FileIdentity {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;

    bool operator==(const FileIdentity&) const = default;
};

// Which file a name led to and how it stood when it was looked at: enough to notice, without reading
// it, that it was written or replaced since.
struct FileStamp {
    std::uint64_t size = 0;
    std::int64_t modifiedNs = 0; // nanoseconds since 1970
    std::uint64_t device = 0;
    std::uint64_t inode = 0;

    FileIdentity identity() const { return {device, inode}; }
    bool operator==(const FileStamp&) const = default;
};

// The stamp of the file a name leads to (through symbolic links); nothing when there is none.
std::optional<FileStamp> fileStamp(const std::string& path);

// The bytes of a regular file of at most `largest` bytes. The name is opened without waiting for a
// writer or a device, so that a FIFO cannot hold the caller up; only a regular file is read. `stamp`,
// when given, receives the stamp of the file read, taken from the same open.
std::variant<std::vector<std::uint8_t>, ReadRefusal>
readRegularFile(const std::string& path, std::uint64_t largest, FileStamp* stamp = nullptr);
// The same into `buffer`, which keeps its memory for the next file (it only grows): the bytes are the
// span's, at its start. A file is read with one call and a second that finds its end.
std::variant<std::span<const std::uint8_t>, ReadRefusal>
readRegularFile(const std::string& path, std::uint64_t largest, std::vector<std::uint8_t>& buffer,
                FileStamp* stamp = nullptr);

// A database file's bytes (at most kLargestReadableFile), or the reason why they cannot be read.
std::variant<std::vector<std::uint8_t>, std::string> readFileBytes(const std::string& path,
                                                                   FileStamp* stamp = nullptr);
// The same into a buffer kept from file to file, as readRegularFile does.
std::variant<std::span<const std::uint8_t>, std::string>
readFileBytes(const std::string& path, std::vector<std::uint8_t>& buffer, FileStamp* stamp = nullptr);

// Appends the bytes to a regular file, which is made when it is missing; anything else under the
// name is refused without waiting on it. The reason when the bytes were not all written.
std::optional<std::string> appendToFile(const std::string& path, std::span<const std::uint8_t> bytes);

// What a failed write left under the target's name.
enum class FileLeft {
    Absent,    // no file was there and none was written
    Unchanged, // the file that was there keeps every byte
    Existing,  // a new file was asked for, and the file already there keeps every byte
    Restored,  // the file was being written in place and has been given back its previous bytes
    Damaged,   // the file was being written in place and its previous bytes could not be written back
};

struct WriteFailure {
    std::string reason; // what went wrong
    FileLeft left = FileLeft::Absent;
    std::string restoreReason; // for Damaged: why the previous bytes could not be written back
};

// Called just before a file is written over in place, when a crash from then on could leave it half
// written: the caller's chance to put the bytes somewhere safe first.
using BeforeWritingInPlace = std::function<void()>;

// Writes a temporary file beside the target, syncs it and renames it over the target, so that the
// target holds either its old bytes or all of the new ones. A symbolic link is followed and its target
// replaced; the replaced file's mode is kept, and its owner and group where the system allows. When the
// folder cannot take a new file but the file itself may be written, it is written in place instead,
// with its previous bytes held in memory and written back should the write fail. After a write, the
// temporary files that writes of processes no longer running left in the folder are removed.
std::optional<WriteFailure> replaceFile(const std::string& path, std::span<const std::uint8_t> bytes,
                                        const BeforeWritingInPlace& beforeWritingInPlace = {});

// As replaceFile for a name that must not exist yet: the temporary file is published under it only
// while it is free, so a file that appeared in the meantime stays and the failure says so (Existing).
std::optional<WriteFailure> createNewFile(const std::string& path, std::span<const std::uint8_t> bytes);

// As replaceFile for a file only its owner may read (mode 0600), such as a copy kept against a crash:
// whatever is under the name, a symbolic link included, is replaced and never followed or opened, and
// the file is never written in place.
std::optional<WriteFailure> replacePrivateFile(const std::string& path, std::span<const std::uint8_t> bytes);

// Removes from `folder` the temporary files that writes of this room left behind: those of processes
// that ended before they could finish (a kill, a crash), and this process's own that a failed write
// could not remove. Only regular files of the calling user whose names are those of the temporary
// files; nothing is followed or waited on. The number removed.
int removeAbandonedTemporaryFiles(const std::string& folder);

// The system calls through which files are written, so that a test can make one of them fail.
class FileSystemCalls {
public:
    virtual ~FileSystemCalls() = default;
    // open() with O_CREAT | O_EXCL for writing.
    virtual int createExclusive(const char* path, mode_t mode);
    virtual ssize_t writeAt(int fd, const void* data, std::size_t size, off_t offset);
    virtual int rename(const char* from, const char* to);
    // renameat2() with RENAME_NOREPLACE; EINVAL or ENOSYS where the file system lacks it.
    virtual int renameNoReplace(const char* from, const char* to);
    virtual int fsync(int fd);
    // Syncs the folder itself, which makes a rename in it last through a crash.
    virtual int syncFolder(const char* folder);
    virtual int unlink(const char* path);
};

// Routes the writes of this room through `calls` for as long as it lives.
class ScopedFileSystemCalls {
public:
    explicit ScopedFileSystemCalls(FileSystemCalls& calls);
    ~ScopedFileSystemCalls();
    ScopedFileSystemCalls(const ScopedFileSystemCalls&) = delete;
    ScopedFileSystemCalls& operator=(const ScopedFileSystemCalls&) = delete;

private:
    FileSystemCalls* m_previous;
};

} // namespace quorbix
