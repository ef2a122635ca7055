#include "database/FileAccess.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <climits>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <random>
#include <set>
#include <string_view>

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace quorbix {
namespace {

FileSystemCalls g_systemCalls;
// Atomic because writes may run on a worker thread while a test swaps the calls.
std::atomic<FileSystemCalls*> g_calls{&g_systemCalls};

FileSystemCalls& calls() {
    return *g_calls.load();
}

std::string systemReason(int error) {
    return std::strerror(error);
}

class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : m_fd(fd) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() {
        if (m_fd >= 0) {
            ::close(m_fd);
        }
    }
    int get() const { return m_fd; }
    bool valid() const { return m_fd >= 0; }
    // Closing can report a delayed write error, so it is checked where it matters.
    int release() {
        const int result = ::close(m_fd);
        m_fd = -1;
        return result;
    }

private:
    int m_fd;
};

// Opens without waiting for a writer or a device, then lets reads and writes block as usual.
int openWithoutBlocking(const char* path, int flags, mode_t mode = 0) {
    int fd;
    do {
        fd = ::open(path, flags | O_NONBLOCK | O_CLOEXEC, mode);
    } while (fd < 0 && errno == EINTR);
    if (fd >= 0) {
        const int status = ::fcntl(fd, F_GETFL);
        if (status < 0 || ::fcntl(fd, F_SETFL, status & ~O_NONBLOCK) < 0) {
            const int error = errno;
            ::close(fd);
            errno = error;
            return -1;
        }
    }
    return fd;
}

// The reason a name cannot be read or written as a file, if any: a folder or anything not regular.
std::optional<std::string> notAFile(const struct stat& info) {
    if (S_ISDIR(info.st_mode)) {
        return systemReason(EISDIR);
    }
    if (!S_ISREG(info.st_mode)) {
        return std::string(kNotARegularFile);
    }
    return std::nullopt;
}

// `offset` tells, also after a failure, how many bytes went in.
bool writeAll(int fd, std::span<const std::uint8_t> bytes, off_t& offset) {
    offset = 0;
    while (!bytes.empty()) {
        const ssize_t written = calls().writeAt(fd, bytes.data(), bytes.size(), offset);
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        bytes = bytes.subspan(static_cast<std::size_t>(written));
        offset += written;
    }
    return true;
}

bool readAll(int fd, std::vector<std::uint8_t>& bytes, std::uint64_t largest) {
    std::uint8_t buffer[65536];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        if (got == 0) {
            return true;
        }
        bytes.insert(bytes.end(), buffer, buffer + got);
        if (bytes.size() > largest) {
            errno = EFBIG;
            return false;
        }
    }
}

// Resolves a chain of symbolic links so that the file they lead to is replaced, not the link.
fs::path replacementTarget(const fs::path& path, std::error_code& error) {
    fs::path target = path;
    for (int depth = 0; depth < 40; ++depth) {
        if (!fs::is_symlink(fs::symlink_status(target, error))) {
            error.clear();
            return target;
        }
        const fs::path link = fs::read_symlink(target, error);
        if (error) {
            return {};
        }
        target = link.is_absolute() ? link : target.parent_path() / link;
    }
    error = std::make_error_code(std::errc::too_many_symbolic_link_levels);
    return {};
}

std::string temporaryName(const fs::path& target) {
    thread_local std::mt19937 generator{std::random_device{}()};
    // A shortened name keeps the temporary file within the folder's name length limit.
    const std::string base = target.filename().string().substr(0, 64);
    const std::string suffix = std::to_string(::getpid()) + "-" + std::to_string(generator() % 1000000);
    return std::string(".").append(base).append(".").append(suffix).append(".tmp");
}

// The names of the temporary files that writes of this process are making now, on any thread: the
// only ones of its own that are not left over.
class TemporariesInUse {
public:
    void add(const std::string& name) {
        const std::lock_guard lock(m_mutex);
        m_names.insert(name);
    }
    void remove(const std::string& name) {
        const std::lock_guard lock(m_mutex);
        m_names.erase(name);
    }
    bool contains(const std::string& name) {
        const std::lock_guard lock(m_mutex);
        return m_names.count(name) != 0;
    }

private:
    std::mutex m_mutex;
    std::set<std::string> m_names;
};

TemporariesInUse g_temporariesInUse;

// Holds a temporary file's name among those in use for as long as it lives.
class TemporaryInUse {
public:
    explicit TemporaryInUse(std::string name) : m_name(std::move(name)) { g_temporariesInUse.add(m_name); }
    ~TemporaryInUse() { g_temporariesInUse.remove(m_name); }
    TemporaryInUse(const TemporaryInUse&) = delete;
    TemporaryInUse& operator=(const TemporaryInUse&) = delete;

private:
    std::string m_name;
};

// The process that made a name of temporaryName's form (".NAME.PID-N.tmp"), or 0 for any other name.
pid_t temporaryFileProcess(std::string_view name) {
    constexpr std::string_view kSuffix = ".tmp";
    if (name.size() < 2 || name.front() != '.' || !name.ends_with(kSuffix)) {
        return 0;
    }
    name.remove_suffix(kSuffix.size());
    const std::size_t dot = name.rfind('.');
    if (dot == std::string_view::npos || dot < 2) {
        return 0;
    }
    const std::string_view tag = name.substr(dot + 1);
    const std::size_t dash = tag.find('-');
    const auto isNumber = [](std::string_view text, std::size_t longest) {
        return !text.empty() && text.size() <= longest &&
               std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    if (dash == std::string_view::npos || !isNumber(tag.substr(0, dash), 10) ||
        !isNumber(tag.substr(dash + 1), 6)) {
        return 0;
    }
    long long pid = 0;
    std::from_chars(tag.data(), tag.data() + dash, pid);
    return pid > 0 && pid <= INT_MAX ? static_cast<pid_t>(pid) : 0;
}

// Errors that say the folder, not the file, refuses: the file itself may still take the bytes.
bool folderRefuses(int error) {
    return error == EACCES || error == EPERM || error == EROFS || error == EBUSY;
}

// Gives the replacement the old file's owner and group; a user who may not give a file away may
// still give it a group of theirs. Whatever the system refuses stays as it is.
void keepOwner(int fd, const struct stat& old) {
    struct stat now {};
    if (::fstat(fd, &now) != 0 || (now.st_uid == old.st_uid && now.st_gid == old.st_gid)) {
        return;
    }
    if (::fchown(fd, old.st_uid, old.st_gid) != 0 && now.st_gid != old.st_gid) {
        [[maybe_unused]] const int ignored = ::fchown(fd, static_cast<uid_t>(-1), old.st_gid);
    }
}

FileStamp stampOf(const struct stat& info) {
    return FileStamp{static_cast<std::uint64_t>(info.st_size),
                     static_cast<std::int64_t>(info.st_mtim.tv_sec) * 1'000'000'000 + info.st_mtim.tv_nsec,
                     static_cast<std::uint64_t>(info.st_dev), static_cast<std::uint64_t>(info.st_ino)};
}

WriteFailure failure(std::string reason, FileLeft left) {
    return WriteFailure{std::move(reason), left, {}};
}

// Removes the temporary file of a failed write; false after adding to the failure's reason that it
// is left beside the target.
bool removeTemporary(const fs::path& temporary, WriteFailure& result) {
    if (calls().unlink(temporary.c_str()) == 0 || errno == ENOENT) {
        return true;
    }
    result.reason += "; its temporary file " + temporary.filename().string() +
                     " could not be removed from beside it (" + systemReason(errno) + ")";
    return false;
}

// Publishes without replacing: renameat2 where the file system has it, else a hard link, which
// fails in the same way when the name is taken.
std::optional<WriteFailure> publishNoReplace(const fs::path& from, const fs::path& to) {
    if (calls().renameNoReplace(from.c_str(), to.c_str()) == 0) {
        return std::nullopt;
    }
    const auto refused = [&] {
        WriteFailure result = errno == EEXIST ? failure("it already exists", FileLeft::Existing)
                                              : failure(systemReason(errno), FileLeft::Absent);
        removeTemporary(from, result);
        return result;
    };
    if ((errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP) ||
        ::link(from.c_str(), to.c_str()) != 0) {
        return refused();
    }
    if (calls().unlink(from.c_str()) == 0) {
        return std::nullopt;
    }
    // The file is published under both names: the new one is taken back, so that success always
    // means one file and nothing beside it.
    const int error = errno;
    if (calls().unlink(to.c_str()) != 0) {
        return failure("it was written, but its temporary file " + from.filename().string() +
                           " could not be removed from beside it (" + systemReason(error) + ")",
                       FileLeft::Absent);
    }
    errno = error;
    return refused();
}

// The fallback for a file whose folder takes no new file: the same file is written over, its old
// bytes kept in memory and written back should anything fail. `why` is the folder's refusal, which
// is the reason reported when the file cannot be written in place either.
std::optional<WriteFailure> writeInPlace(const fs::path& target, const struct stat& old,
                                         std::span<const std::uint8_t> bytes, const std::string& why,
                                         const BeforeWritingInPlace& beforeWriting) {
    FileDescriptor file(openWithoutBlocking(target.c_str(), O_RDWR));
    struct stat info {};
    if (!file.valid() || ::fstat(file.get(), &info) != 0 || info.st_dev != old.st_dev ||
        info.st_ino != old.st_ino || !S_ISREG(info.st_mode)) {
        return failure(why, FileLeft::Unchanged);
    }
    std::vector<std::uint8_t> previous;
    if (!readAll(file.get(), previous, kLargestReadableFile)) {
        return failure(why, FileLeft::Unchanged);
    }
    if (beforeWriting) {
        beforeWriting();
    }

    off_t written = 0;
    const auto put = [&](std::span<const std::uint8_t> content) {
        return writeAll(file.get(), content, written) &&
               ::ftruncate(file.get(), static_cast<off_t>(content.size())) == 0 &&
               calls().fsync(file.get()) == 0;
    };
    if (put(bytes)) {
        return std::nullopt; // synced: a late error from closing cannot lose these bytes
    }
    if (written == 0) {
        return failure(systemReason(errno), FileLeft::Unchanged); // refused before a byte went in
    }
    WriteFailure result{systemReason(errno), FileLeft::Restored, {}};
    if (!put(previous) || file.release() != 0) {
        result.left = FileLeft::Damaged;
        result.restoreReason = systemReason(errno);
    }
    return result;
}

enum class Publish {
    Replace,   // over the file a symbolic link leads to, keeping its mode; in place where need be
    CreateNew, // only while the name is free
    Private,   // over whatever is under the name itself, owner-only, never in place
};

std::optional<WriteFailure> writeFile(const std::string& path, std::span<const std::uint8_t> bytes,
                                      Publish publish,
                                      const BeforeWritingInPlace& beforeWritingInPlace = {}) {
    if (path.empty()) {
        return failure("no file name was given", FileLeft::Absent);
    }
    // The kernel's own lookup sees through names such as /dev/stdout that lead to no path.
    struct stat old {};
    if (publish != Publish::Private && ::stat(path.c_str(), &old) == 0) {
        if (const auto reason = notAFile(old)) {
            return failure(*reason, FileLeft::Absent);
        }
    }
    std::error_code error;
    // A new file is made under the name itself: a symbolic link there is a name already taken. A
    // private file replaces the name itself, so a link there never leads the bytes elsewhere.
    const fs::path target =
        publish == Publish::Replace ? replacementTarget(fs::path(path), error) : fs::path(path);
    if (error) {
        return failure(error.message(), FileLeft::Absent);
    }
    const bool exists =
        (publish == Publish::Replace ? ::stat(target.c_str(), &old) : ::lstat(target.c_str(), &old)) == 0;
    if (exists && publish == Publish::CreateNew) {
        return failure("it already exists", FileLeft::Existing);
    }
    if (exists && (publish == Publish::Replace || S_ISDIR(old.st_mode))) {
        if (const auto reason = notAFile(old)) {
            return failure(*reason, FileLeft::Absent);
        }
    }
    const FileLeft untouched = exists ? FileLeft::Unchanged : FileLeft::Absent;
    const bool mayWriteInPlace = exists && publish == Publish::Replace;

    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    fs::path temporary;
    // Named as in use before it exists, so that another thread's tidying never takes it meanwhile.
    std::optional<TemporaryInUse> inUse;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temporary = folder / temporaryName(target);
        inUse.reset();
        inUse.emplace(temporary.filename().string());
        // Private until it takes the old file's mode, so the new bytes are never more open than the old.
        fd = calls().createExclusive(temporary.c_str(), exists || publish == Publish::Private ? 0600 : 0666);
        if (fd < 0 && errno != EEXIST) {
            const int refusal = errno;
            if (mayWriteInPlace && folderRefuses(refusal)) {
                return writeInPlace(target, old, bytes, systemReason(refusal), beforeWritingInPlace);
            }
            return failure(systemReason(refusal), untouched);
        }
    }
    if (fd < 0) {
        return failure(systemReason(EEXIST), untouched);
    }
    FileDescriptor file(fd);

    const auto fail = [&](int savedErrno) -> std::optional<WriteFailure> {
        if (file.valid()) {
            file.release();
        }
        WriteFailure result = failure(systemReason(savedErrno), untouched);
        removeTemporary(temporary, result);
        return result;
    };

    if (publish == Publish::Private) {
        // Whatever the umask: read and write for the owner, nothing for anyone else.
        if (::fchmod(file.get(), 0600) != 0) {
            return fail(errno);
        }
    } else if (exists) {
        keepOwner(file.get(), old); // before the mode, since a change of owner clears set-id bits
        if (::fchmod(file.get(), old.st_mode & 07777) != 0) {
            return fail(errno);
        }
    }
    off_t written = 0;
    if (!writeAll(file.get(), bytes, written)) {
        return fail(errno);
    }
    // Synced before it is published, so that a crash never leaves the name on bytes not yet on disk.
    if (calls().fsync(file.get()) != 0) {
        return fail(errno);
    }
    if (file.release() != 0) {
        return fail(errno);
    }
    if (publish == Publish::CreateNew) {
        if (auto refused = publishNoReplace(temporary, target)) {
            return refused;
        }
    } else if (calls().rename(temporary.c_str(), target.c_str()) != 0) {
        const int refusal = errno;
        WriteFailure refused = failure(systemReason(refusal), untouched);
        // A sticky folder, or a file mounted on its own, refuses the rename but may take the bytes.
        if (removeTemporary(temporary, refused) && mayWriteInPlace && folderRefuses(refusal)) {
            return writeInPlace(target, old, bytes, systemReason(refusal), beforeWritingInPlace);
        }
        return refused;
    }
    // The rename lasts through a crash only once the folder is synced. Should that fail, the file is
    // whole under its name all the same, so the save stands.
    calls().syncFolder(folder.c_str());
    removeAbandonedTemporaryFiles(folder.string());
    return std::nullopt;
}

} // namespace

int FileSystemCalls::createExclusive(const char* path, mode_t mode) {
    int fd;
    do {
        fd = ::open(path, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

ssize_t FileSystemCalls::writeAt(int fd, const void* data, std::size_t size, off_t offset) {
    return ::pwrite(fd, data, size, offset);
}

int FileSystemCalls::rename(const char* from, const char* to) {
    return ::rename(from, to);
}

int FileSystemCalls::renameNoReplace(const char* from, const char* to) {
    return ::renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE);
}

int FileSystemCalls::fsync(int fd) {
    return ::fsync(fd);
}

int FileSystemCalls::syncFolder(const char* folder) {
    FileDescriptor directory(::open(folder, O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    return directory.valid() ? ::fsync(directory.get()) : -1;
}

int FileSystemCalls::unlink(const char* path) {
    return ::unlink(path);
}

ScopedFileSystemCalls::ScopedFileSystemCalls(FileSystemCalls& calls) : m_previous(g_calls) {
    g_calls = &calls;
}

ScopedFileSystemCalls::~ScopedFileSystemCalls() {
    g_calls = m_previous;
}

bool FileExists(const std::string& path) {
    struct stat info {};
    if (path.empty() || ::stat(path.c_str(), &info) != 0 || S_ISDIR(info.st_mode)) {
        return false;
    }
    if (!S_ISREG(info.st_mode)) {
        return true;
    }
    FileDescriptor file(openWithoutBlocking(path.c_str(), O_RDONLY));
    return file.valid() && ::fstat(file.get(), &info) == 0 && !S_ISDIR(info.st_mode);
}

std::optional<FileStamp> fileStamp(const std::string& path) {
    struct stat info {};
    if (path.empty() || ::stat(path.c_str(), &info) != 0) {
        return std::nullopt;
    }
    return stampOf(info);
}

std::variant<std::span<const std::uint8_t>, ReadRefusal> readRegularFile(const std::string& path,
                                                                         std::uint64_t largest,
                                                                         std::vector<std::uint8_t>& buffer,
                                                                         FileStamp* stamp) {
    using Kind = ReadRefusal::Kind;
    if (path.empty()) {
        return ReadRefusal{Kind::Failed, "no file name was given"};
    }
    const auto systemRefusal = [] {
        return ReadRefusal{errno == ENOENT ? Kind::Missing : Kind::Failed, systemReason(errno)};
    };
    // The type is tested before the open, so that a device is never opened, and again after it, in
    // case the name was changed in between.
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        return systemRefusal();
    }
    if (const auto reason = notAFile(info)) {
        return ReadRefusal{Kind::NotAFile, *reason};
    }
    // Opened without waiting, as a FIFO put under the name meanwhile would make it wait; the reads of
    // a regular file never wait, so the flag can stay.
    int fd;
    do {
        fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    FileDescriptor file(fd);
    if (!file.valid() || ::fstat(file.get(), &info) != 0) {
        return systemRefusal();
    }
    if (const auto reason = notAFile(info)) {
        return ReadRefusal{Kind::NotAFile, *reason};
    }
    if (static_cast<std::uint64_t>(info.st_size) > largest) {
        return ReadRefusal{Kind::TooLarge, "it is " + std::to_string(info.st_size) + " bytes long",
                           static_cast<std::uint64_t>(info.st_size)};
    }
    // One byte more than the file holds: the read that fills the rest of the buffer is the one that
    // reaches the end. The buffer only grows, so a run of files like sizes reads without allocating.
    const auto room = static_cast<std::size_t>(std::min<std::uint64_t>(info.st_size, largest) + 1);
    if (buffer.size() < room) {
        buffer.resize(room);
    }
    std::size_t size = 0;
    for (;;) {
        if (size == buffer.size()) { // the file grew since it was opened
            if (size > largest) {
                return ReadRefusal{Kind::TooLarge,
                                   "it grew while it was read past " + std::to_string(largest) + " bytes"};
            }
            buffer.resize(static_cast<std::size_t>(
                std::min<std::uint64_t>(std::max<std::size_t>(2 * size, 4096), largest + 1)));
        }
        const ssize_t got = ::read(file.get(), buffer.data() + size, buffer.size() - size);
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            return ReadRefusal{Kind::Failed, systemReason(errno)};
        }
        if (got == 0) {
            break;
        }
        size += static_cast<std::size_t>(got);
    }
    if (stamp != nullptr) {
        // Taken after the read, so that a write that went on meanwhile shows in its time.
        *stamp = ::fstat(file.get(), &info) == 0 ? stampOf(info) : FileStamp{};
    }
    return std::span<const std::uint8_t>(buffer.data(), size);
}

std::variant<std::vector<std::uint8_t>, ReadRefusal>
readRegularFile(const std::string& path, std::uint64_t largest, FileStamp* stamp) {
    std::vector<std::uint8_t> bytes;
    auto read = readRegularFile(path, largest, bytes, stamp);
    if (auto* refusal = std::get_if<ReadRefusal>(&read)) {
        return std::move(*refusal);
    }
    bytes.resize(std::get<std::span<const std::uint8_t>>(read).size());
    return bytes;
}

std::variant<std::span<const std::uint8_t>, std::string>
readFileBytes(const std::string& path, std::vector<std::uint8_t>& buffer, FileStamp* stamp) {
    auto read = readRegularFile(path, kLargestReadableFile, buffer, stamp);
    const auto* refusal = std::get_if<ReadRefusal>(&read);
    if (refusal == nullptr) {
        return std::get<std::span<const std::uint8_t>>(read);
    }
    if (refusal->kind != ReadRefusal::Kind::TooLarge) {
        return refusal->reason;
    }
    return refusal->size != 0 ? "the file is " + std::to_string(refusal->size) +
                                    " bytes long, far more than any puzzle database"
                              : std::string("the file is far larger than any puzzle database");
}

std::variant<std::vector<std::uint8_t>, std::string> readFileBytes(const std::string& path,
                                                                   FileStamp* stamp) {
    std::vector<std::uint8_t> bytes;
    auto read = readFileBytes(path, bytes, stamp);
    if (auto* reason = std::get_if<std::string>(&read)) {
        return std::move(*reason);
    }
    bytes.resize(std::get<std::span<const std::uint8_t>>(read).size());
    return bytes;
}

std::optional<std::string> appendToFile(const std::string& path, std::span<const std::uint8_t> bytes) {
    FileDescriptor file(openWithoutBlocking(path.c_str(), O_WRONLY | O_APPEND | O_CREAT, 0666));
    struct stat info {};
    if (!file.valid() || ::fstat(file.get(), &info) != 0) {
        // A FIFO without a reader refuses a writer that will not wait.
        return errno == ENXIO ? std::string(kNotARegularFile) : systemReason(errno);
    }
    if (const auto reason = notAFile(info)) {
        return *reason;
    }
    while (!bytes.empty()) {
        const ssize_t written = ::write(file.get(), bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) {
            return systemReason(errno);
        }
        bytes = bytes.subspan(static_cast<std::size_t>(std::max<ssize_t>(written, 0)));
    }
    if (file.release() != 0) {
        return systemReason(errno);
    }
    return std::nullopt;
}

std::optional<WriteFailure> replaceFile(const std::string& path, std::span<const std::uint8_t> bytes,
                                        const BeforeWritingInPlace& beforeWritingInPlace) {
    return writeFile(path, bytes, Publish::Replace, beforeWritingInPlace);
}

std::optional<WriteFailure> createNewFile(const std::string& path, std::span<const std::uint8_t> bytes) {
    return writeFile(path, bytes, Publish::CreateNew);
}

std::optional<WriteFailure> replacePrivateFile(const std::string& path, std::span<const std::uint8_t> bytes) {
    return writeFile(path, bytes, Publish::Private);
}

int removeAbandonedTemporaryFiles(const std::string& folder) {
    const int folderFd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderFd < 0) {
        return 0;
    }
    DIR* entries = ::fdopendir(folderFd);
    if (entries == nullptr) {
        ::close(folderFd);
        return 0;
    }
    int removed = 0;
    while (const dirent* entry = ::readdir(entries)) {
        const pid_t process = temporaryFileProcess(entry->d_name);
        // This process's own are left over unless a write is making them now (on another thread); a
        // process that runs under another user answers EPERM, and is alive too.
        const bool ended = process == ::getpid() ? !g_temporariesInUse.contains(entry->d_name)
                                                 : process != 0 && ::kill(process, 0) != 0 && errno == ESRCH;
        struct stat info {};
        if (!ended || ::fstatat(folderFd, entry->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0 ||
            !S_ISREG(info.st_mode) || info.st_uid != ::geteuid()) {
            continue;
        }
        if (::unlinkat(folderFd, entry->d_name, 0) == 0) {
            ++removed;
        }
    }
    ::closedir(entries);
    return removed;
}

} // namespace quorbix
